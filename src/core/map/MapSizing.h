#pragma once

#include "core/map/PixelRect.h"

#include <optional>
#include <utility>

namespace velmora {

// The edge or corner of a window being dragged.
enum class ESizingEdge {
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// The sizes of the map window. The whole window (client area and frame) keeps
// the proportion it has at the default client size of 1250 x 875.
class CMapSizing {
public:
    static constexpr int kClientWidth = 1250;
    static constexpr int kClientHeight = 875;
    static constexpr int kMinClientWidth = 625;
    static constexpr int kMinClientHeight = 437;
    // Largest whole window, also its maximised size.
    static constexpr int kMaxWindowWidth = 1542;
    static constexpr int kMaxWindowHeight = 1080;

    // frameWidth and frameHeight: what the frame adds to the client area.
    CMapSizing(int frameWidth = 0, int frameHeight = 0);

    int FrameWidth() const { return frameWidth_; }
    int FrameHeight() const { return frameHeight_; }

    int MinWindowWidth() const { return kMinClientWidth + frameWidth_; }
    int MinWindowHeight() const { return kMinClientHeight + frameHeight_; }

    // The window rectangle corrected for the dragged edge: a horizontal edge
    // sets the width and moves the right edge; a vertical edge sets the
    // height and moves the bottom edge; a corner keeps the width and moves its
    // own horizontal edge. A size the limits would cut is first brought within
    // them, so the proportion holds there too.
    CWindowRect Correct(ESizingEdge edge, const CWindowRect& window) const;

    // The whole window's width and height to open at inside a screen area of
    // width x height: the default client size where it fits, else the largest
    // window in the kept proportion that fits, never below the smallest.
    std::pair<int, int> FittingWindow(int areaWidth, int areaHeight) const;

    // Which edge a change of the client rectangle from before to after drags:
    // the edges that did not move tell. None when the size did not change.
    static std::optional<ESizingEdge> EdgeOfChange(const CWindowRect& before,
                                                   const CWindowRect& after);

private:
    int WidthFor(int height) const;
    int HeightFor(int width) const;
    // The window width within the limits, at which the height the proportion
    // gives is within them too.
    int ClampWidth(int width) const;
    bool Proportional(const CWindowRect& window) const;

    // The window's full size at the default client size: the kept proportion.
    int ratioWidth_;
    int ratioHeight_;
    int frameWidth_;
    int frameHeight_;
};

} // namespace velmora

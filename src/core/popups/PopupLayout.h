#pragma once

#include "core/popups/PopupRect.h"

namespace velmora {

// The parts of a popup, top to bottom.
enum class EPopupItem { Caption, Close, Picture, Tag, Name, Message, LastLine };

// The heights of a popup's text items when laid out in their widths.
struct CPopupTextHeights {
    int tag = 0;
    int name = 0;
    int message = 0;
    int lastLine = 0;
    // The widest single word of the last line, in pixels.
    int lastLineWidestWord = 0;
};

// Where the items of a popup are, relative to the popup, and how high it is.
class CPopupLayout {
public:
    static constexpr int kWidth = 170;
    // The caption strip above the inner panel, and the panel's inset on the
    // other three sides.
    static constexpr int kCaptionHeight = 25;
    static constexpr int kPanelInset = 5;

    CPopupLayout(int width, const CPopupTextHeights& heights);

    int Width() const { return width_; }
    // The last line, the message and the fixed parts around them.
    int Height() const;
    CPopupRect Item(EPopupItem item) const;
    // The inner panel: the popup without the caption strip and the insets.
    CPopupRect Panel() const;
    // The width a text item lays its text out in.
    static int TextWidth(EPopupItem item, int width);
    // The last line keeps its place at the right; a word wider than it (a
    // long map name in some languages) widens it to the left, at most to the
    // message's left edge, so the word is not broken inside.
    static int LastLineWidth(int width, int widestWord);

private:
    int width_;
    CPopupTextHeights heights_;
};

} // namespace velmora

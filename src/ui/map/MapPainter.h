#pragma once

#include "core/map/MapDrawList.h"
#include "core/map/MapLayout.h"
#include "core/model/WvWMatch.h"
#include "ui/map/MapFonts.h"
#include "ui/map/MapGlyphs.h"
#include "ui/map/MapLayerPainter.h"
#include "ui/map/MapTextPictures.h"

#include <QImage>

#include <memory>
#include <unordered_map>

namespace velmora {

// Draws the match from the dashboard's tables onto the canvas: what the map
// layout decides, with our own pictures, the guild emblems once their icons
// are made, and texts drawn once and kept.
class CMapPainter final : public IMapLayerPainter {
public:
    // The tables and the clock must outlive the painter.
    CMapPainter(const ObjectiveTable& objectives, const CWvWMatch& match, const IClock& clock);

    std::optional<std::vector<CCanvasRect>> Prepare(const CMapWindowState& state) override;
    void PaintStep(QPainter& canvas, EMapDrawStep step, const CMapWindowState& state) override;

    // The words of the clocks' dates; they must outlive the painter.
    void SetDateWords(const IDateWords* words) { layout_.SetDateWords(words); }

    // What the last Prepare decided.
    const CMapDrawList& DrawList() const { return current_; }
    const CMapFonts& Fonts() const { return fonts_; }
    // The text, circle and emblem pictures kept for the draw list.
    std::size_t KeptPictures() const;

private:
    // Only what the draw list shows is kept: pictures made for items that
    // have changed since (a clock, a countdown, an age colour) are dropped.
    void ForgetUnshownPictures();
    static std::uint64_t CircleKey(const CMapDrawItem& item);
    void Draw(QPainter& canvas, const CMapDrawItem& item);
    void DrawEdgeBox(QPainter& canvas, const CCanvasRect& edge, CRgb fill) const;
    void DrawEmblemFrame(QPainter& canvas, const CMapDrawItem& item);
    const QImage& Emblem(const CMapDrawItem& item);
    // The circle of an item drawn once per size and colours: the age and
    // heat circles of 76 objectives take few distinct colours.
    const QImage& Circle(const CMapDrawItem& item);

    const ObjectiveTable& objectives_;
    const CWvWMatch& match_;
    const IClock& clock_;
    CMapFonts fonts_;
    CMapLayout layout_{fonts_};
    CMapGlyphs glyphs_;
    CMapTextPictures texts_{fonts_};
    CMapDrawList current_;
    bool prepared_ = false;
    struct CEmblemPicture {
        // Keeps the icon (and so its address) alive while it is a key here.
        std::shared_ptr<const CGuild> guild;
        QImage picture;
    };
    std::unordered_map<const CBitmapEx*, CEmblemPicture> emblems_;
    std::unordered_map<std::uint64_t, QImage> circles_;
};

} // namespace velmora

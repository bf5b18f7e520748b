#pragma once

#include "core/popups/PopupLook.h"

#include <QColor>

#include <memory>

class QPainter;
class QRect;

namespace velmora {

// The colours a popup is painted in.
struct CPopupColours {
    QColor background;
    QColor text;
    QColor panel;
    QColor panelBorder;
    QColor caption;
};

// Paints a popup's background: the whole popup in the background colour with
// a one-pixel raised frame, then the inner panel (below the caption strip,
// inset on the other sides) in the panel colour with a one-pixel border.
// Each theme sets its colours when the metrics are refreshed.
class CPopupPaintManager {
public:
    virtual ~CPopupPaintManager() = default;
    virtual void RefreshMetrics() = 0;

    const CPopupColours& Colours() const { return colours_; }
    void DrawBackground(QPainter& painter, const QRect& popup) const;

    // The theme's paint manager with its metrics refreshed.
    static std::unique_ptr<CPopupPaintManager> ForTheme(EPopupTheme theme);

protected:
    CPopupColours colours_;
};

} // namespace velmora

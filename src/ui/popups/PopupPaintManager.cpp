/*
 * Paints the background shared by all popups and creates the theme subclass whose colours it uses.
 * ForTheme picks the subclass for the theme and calls RefreshMetrics before returning it, so
 * colours_ is filled before any DrawBackground.
 */
#include "ui/popups/PopupPaintManager.h"

#include "core/popups/PopupLayout.h"
#include "ui/popups/PopupThemeColorBlack.h"
#include "ui/popups/PopupThemeColorBlue.h"
#include "ui/popups/PopupThemeColorGreen.h"
#include "ui/popups/PopupThemeColorRed.h"

#include <QPainter>

namespace velmora {

namespace {
// The raised frame: lit on the top and left, shaded on the bottom and right,
// by this factor (percent) of the background.
constexpr int kFrameContrast = 160;

// Draws on the box's inner edge: QRect's bottom() and right() are the last row and column, so for
// a 10 by 10 box at (0, 0) the shaded lines lie on row 9 and column 9.
void DrawFrame(QPainter& painter, const QRect& box, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
}
} // namespace

void CPopupPaintManager::DrawBackground(QPainter& painter, const QRect& popup) const {
    painter.fillRect(popup, colours_.background);
    // lighter(160) and darker(160) scale the background's brightness up and down by a factor of
    // 1.6, which gives the raised look.
    DrawFrame(painter, popup, colours_.background.lighter(kFrameContrast),
              colours_.background.darker(kFrameContrast));
    // The panel starts kCaptionHeight down, so the caption strip keeps the background colour, and
    // is inset by kPanelInset on the other three sides.
    const QRect panel = popup.adjusted(CPopupLayout::kPanelInset, CPopupLayout::kCaptionHeight,
                                       -CPopupLayout::kPanelInset, -CPopupLayout::kPanelInset);
    painter.fillRect(panel, colours_.panel);
    DrawFrame(painter, panel, colours_.panelBorder, colours_.panelBorder);
}

std::unique_ptr<CPopupPaintManager> CPopupPaintManager::ForTheme(EPopupTheme theme) {
    std::unique_ptr<CPopupPaintManager> manager;
    switch (theme) {
    case EPopupTheme::Black:
        manager = std::make_unique<CPopupThemeColorBlack>();
        break;
    case EPopupTheme::Blue:
        manager = std::make_unique<CPopupThemeColorBlue>();
        break;
    case EPopupTheme::Green:
        manager = std::make_unique<CPopupThemeColorGreen>();
        break;
    case EPopupTheme::Red:
        manager = std::make_unique<CPopupThemeColorRed>();
        break;
    }
    manager->RefreshMetrics();
    return manager;
}

} // namespace velmora

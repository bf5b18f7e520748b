/*
 * Fills colours_ with a red background and panel, yellow text and panel border, and a white
 * caption.
 */
#include "ui/popups/PopupThemeColorRed.h"

namespace velmora {

void CPopupThemeColorRed::RefreshMetrics() {
    colours_.background = QColor(255, 50, 50);
    colours_.text = QColor(255, 255, 0);
    colours_.panel = QColor(230, 70, 70);
    colours_.panelBorder = QColor(255, 255, 0);
    colours_.caption = QColor(255, 255, 255);
}

} // namespace velmora

/*
 * Fills colours_ with a blue background and panel, a light grey panel border, and white text and
 * caption.
 */
#include "ui/popups/PopupThemeColorBlue.h"

namespace velmora {

void CPopupThemeColorBlue::RefreshMetrics() {
    colours_.background = QColor(50, 50, 255);
    colours_.text = QColor(255, 255, 255);
    colours_.panel = QColor(70, 70, 250);
    colours_.panelBorder = QColor(200, 200, 200);
    colours_.caption = QColor(255, 255, 255);
}

} // namespace velmora

/*
 * Fills colours_ with a dark green background and panel, and yellow text, caption and panel
 * border.
 */
#include "ui/popups/PopupThemeColorGreen.h"

namespace velmora {

void CPopupThemeColorGreen::RefreshMetrics() {
    colours_.background = QColor(30, 120, 30);
    colours_.text = QColor(255, 255, 0);
    colours_.panel = QColor(70, 130, 70);
    colours_.panelBorder = QColor(255, 255, 0);
    colours_.caption = QColor(255, 255, 0);
}

} // namespace velmora

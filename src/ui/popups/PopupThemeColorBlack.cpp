/*
 * Fills colours_ with a near-black background, a grey panel, light grey borders, and white text
 * and caption.
 */
#include "ui/popups/PopupThemeColorBlack.h"

namespace velmora {

void CPopupThemeColorBlack::RefreshMetrics() {
    colours_.background = QColor(10, 10, 10);
    colours_.text = QColor(255, 255, 255);
    colours_.panel = QColor(70, 70, 70);
    colours_.panelBorder = QColor(200, 200, 200);
    colours_.caption = QColor(255, 255, 255);
}

} // namespace velmora

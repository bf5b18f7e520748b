/*
 * Opens a top-level window of the given title and size, and ToggleShown cycles it between
 * restored, hidden and shown.
 */
#include "ui/CompanionWnd.h"

namespace velmora {

CCompanionWnd::CCompanionWnd(const QString& title, QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(title);
    resize(clientSize);
    // Closing this window never ends the application, even when it is the last one visible.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void CCompanionWnd::ToggleShown() {
    if (isMinimized()) {
        showNormal();
    } else if (isVisible()) {
        hide();
    } else {
        show();
    }
}

} // namespace velmora

#include "app/MainWindowLoop.h"

#include "ui/KorvaneDlg.h"

#include <QApplication>

namespace velmora {

int CMainWindowLoop::Run(CKorvaneDlg& dashboard) {
    // The dashboard alone ends the program: a display or popup window left
    // open does not keep it running, nor does closing one of them end it.
    const bool quitOnLastClosed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    const QMetaObject::Connection quit = QObject::connect(
        &dashboard, &CKorvaneDlg::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    dashboard.setWindowModality(Qt::NonModal);
    dashboard.show();
    const int code = QApplication::exec();
    QObject::disconnect(quit);
    if (dashboard.isVisible()) {
        dashboard.close();
    }
    QApplication::setQuitOnLastWindowClosed(quitOnLastClosed);
    return code;
}

} // namespace velmora

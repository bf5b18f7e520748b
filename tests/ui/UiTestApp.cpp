/*
 * Sets up a single offscreen QApplication for window tests and adds two helpers. One pumps the
 * event loop until a condition holds. The other answers the next modal dialog from a polling
 * timer.
 */
#include "UiTestApp.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace velmora::test {

void EnsureApp() {
    if (QApplication::instance()) {
        return;
    }
    // This must be set before QApplication is built, so tests need no real display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QApplication keeps using argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "velmora-ui-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: widgets of static lifetime in Qt may outlive main.
    new QApplication(argc, argv);
    QFont::insertSubstitutions("Microsoft Sans Serif", {"Arimo", "Liberation Sans"});
}

bool ProcessEventsUntil(const std::function<bool()>& done) {
    // The bound is 20000 rounds of up to 5 ms of events plus a 1 ms sleep, so at least about 20
    // seconds.
    for (int round = 0; round < 20000; ++round) {
        if (done()) {
            return true;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // The condition gets one last check after the final round.
    return done();
}

void OnNextModalDialog(const std::function<void(QDialog&)>& act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        poll->stop();
        // deleteLater is used because the timer is still inside its own slot here.
        poll->deleteLater();
        act(*dialog);
        // The dialog is rejected only if act left it open.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    poll->start(1);
}

} // namespace velmora::test

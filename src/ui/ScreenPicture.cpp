/*
 * Paints the program's own windows onto one image: the main window, then the visible top-level
 * windows, drawn from their own renderings at their places on a canvas covering them and the main
 * window's screen.
 */
#include "ui/ScreenPicture.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {
// What shows where no window is.
constexpr QColor kDesktop{58, 68, 82};

bool StaysOnTop(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}
} // namespace

QImage CScreenPicture::Compose(QWidget& mainWindow) {
    std::vector<QWidget*> windows = {&mainWindow};
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != &mainWindow && widget->isWindow() && widget->isVisible()) {
            windows.push_back(widget);
        }
    }
    // The main window stays first; the stable sort moves windows that stay on top after the
    // others, keeping each group's order, so they are painted last and end up above.
    std::stable_sort(windows.begin() + 1, windows.end(),
                     [](QWidget* a, QWidget* b) { return !StaysOnTop(a) && StaysOnTop(b); });
    QRect canvas = mainWindow.screen() ? mainWindow.screen()->geometry() : QRect();
    for (const QWidget* window : windows) {
        canvas |= window->geometry();
    }
    QImage picture(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(kDesktop);
    QPainter painter(&picture);
    for (QWidget* window : windows) {
        // Offsets are taken from the canvas corner: a canvas starting at x -100 puts a window at x
        // 0 at image x 100.
        painter.drawPixmap(window->geometry().topLeft() - canvas.topLeft(), window->grab());
    }
    return picture;
}

} // namespace velmora

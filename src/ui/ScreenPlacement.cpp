/*
 * Turns the screens Qt reports into plain areas and checks stored window places against them
 * through the placement rules of CWindowPlacement.
 */
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

std::vector<CScreenArea> CScreenPlacement::Screens() {
    std::vector<CScreenArea> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The available geometry leaves out areas the desktop reserves, such as panels.
        const QRect area = screen->availableGeometry();
        areas.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return areas;
}

bool CScreenPlacement::Shows(std::int64_t x, std::int64_t y, QSize size) {
    return CWindowPlacement::IsOnAScreen(x, y, size.width(), size.height(), Screens());
}

QRect CScreenPlacement::StoredRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                        std::int64_t y2) {
    // Corners are 64-bit so stored values subtract without int overflow; corners (100, 50) and
    // (900, 650) give an 800 by 600 rectangle at (100, 50).
    const std::int64_t width = x2 - x1;
    const std::int64_t height = y2 - y1;
    if (!CWindowPlacement::IsOnAScreen(x1, y1, width, height, Screens())) {
        return {};
    }
    // On a screen, every value is a sane screen coordinate.
    return QRect(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(width),
                 static_cast<int>(height));
}

} // namespace velmora

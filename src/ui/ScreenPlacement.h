#pragma once

#include "core/settings/WindowPlacement.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace velmora {

// The screens there are now, for the placement rules of stored windows.
class CScreenPlacement {
public:
    // The available area of every screen.
    static std::vector<CScreenArea> Screens();
    // Whether a window of the size placed at (x, y) shows on a screen.
    static bool Shows(std::int64_t x, std::int64_t y, QSize size);
    // The rectangle between two stored corners when it shows on a screen,
    // otherwise a null rectangle (the caller's default place).
    static QRect StoredRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                 std::int64_t y2);
};

} // namespace velmora

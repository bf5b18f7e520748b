#pragma once

#include <QFont>

namespace velmora {

// The two emphasised faces of the dashboard, made from the window's font:
// bold for the numbers, semi-bold at 12 pixels for names and the next tick.
inline QFont BoldFont(QFont font) {
    font.setWeight(QFont::Bold);
    return font;
}

inline QFont SemiBoldFont(QFont font) {
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(12);
    return font;
}

} // namespace velmora

/*
 * Every primitive ends in surface Put calls kept inside the clip rectangle. Point checks the clip
 * per pixel, FillRect intersects with it once, and the other shapes are built from these two. Text
 * is handed to the standard font together with the same clip.
 */
#include "core/lcd/LcdPainter.h"

#include <cstdlib>

namespace velmora {

CLcdPainter::CLcdPainter(ILcdSurface& surface) : surface_(surface) {
    ResetClip();
}

void CLcdPainter::SetClip(const CLcdRect& clip) {
    // Intersecting with the surface keeps the clip from covering pixels the surface does not have.
    clip_ = clip.Intersect(CLcdRect::At(0, 0, surface_.Width(), surface_.Height()));
}

void CLcdPainter::ResetClip() {
    clip_ = CLcdRect::At(0, 0, surface_.Width(), surface_.Height());
}

void CLcdPainter::Point(int x, int y, LcdColour colour) {
    if (clip_.Contains(x, y)) {
        surface_.Put(x, y, colour);
    }
}

void CLcdPainter::FillRect(const CLcdRect& rect, LcdColour colour) {
    const CLcdRect area = rect.Intersect(clip_);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            surface_.Put(x, y, colour);
        }
    }
}

void CLcdPainter::FrameRect(const CLcdRect& rect, LcdColour colour) {
    if (rect.Width() <= 0 || rect.Height() <= 0) {
        return;
    }
    // The four strips overlap at the corners, which are drawn twice in the same colour.
    FillRect({rect.left, rect.top, rect.right, rect.top + 1}, colour);
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    FillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

void CLcdPainter::Line(int x0, int y0, int x1, int y1, LcdColour colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's integer line: error tracks the distance from the ideal line, and each step moves
    // x, y or both until the line ends exactly on (x1, y1).
    int error = dx + dy;
    for (;;) {
        Point(x0, y0, colour);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void CLcdPainter::Disc(int cx, int cy, int radius, LcdColour colour) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // The radius/2 slack rounds the edge outward. For radius 2 the limit is 5, so (1, 2)
            // is drawn and (2, 2) at 8 is not. A negative radius draws nothing.
            if (x * x + y * y <= radius * radius + radius / 2) {
                Point(cx + x, cy + y, colour);
            }
        }
    }
}

void CLcdPainter::Text(int x, int y, std::u16string_view text, const CLcdTextStyle& style,
                       LcdColour colour) {
    CLcdFont::Standard().Draw(surface_, x, y, text, style, colour, clip_);
}

void CLcdPainter::TextCentred(const CLcdRect& rect, std::u16string_view text,
                              const CLcdTextStyle& style, LcdColour colour) {
    const int width = CLcdFont::Standard().TextWidth(text, style);
    // A text wider than the rectangle gets a negative offset and starts left of it; only the clip
    // trims it.
    Text(rect.left + (rect.Width() - width) / 2, rect.top, text, style, colour);
}

void CLcdPainter::Picture(int x, int y, const CBitmapEx& picture) {
    for (int py = 0; py < picture.Height(); ++py) {
        for (int px = 0; px < picture.Width(); ++px) {
            // Alpha is dropped, and each pixel goes through Point so the picture is clipped.
            Point(x + px, y + py, picture.Pixel(px, py) & 0xFFFFFFu);
        }
    }
}

} // namespace velmora

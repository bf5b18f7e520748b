#pragma once

#include "core/emblems/BitmapEx.h"
#include "core/lcd/LcdFont.h"
#include "core/lcd/LcdSurface.h"

#include <string_view>

namespace velmora {

// Drawing on a display surface without smoothing: every primitive sets whole
// pixels, only inside the clip rectangle (the whole surface at first).
class CLcdPainter {
public:
    explicit CLcdPainter(ILcdSurface& surface);

    void SetClip(const CLcdRect& clip);
    void ResetClip();

    void Point(int x, int y, LcdColour colour);
    void FillRect(const CLcdRect& rect, LcdColour colour);
    // A one-pixel outline inside the rectangle.
    void FrameRect(const CLcdRect& rect, LcdColour colour);
    void Line(int x0, int y0, int x1, int y1, LcdColour colour);
    // Pixels whose centres lie within radius of (cx, cy).
    void Disc(int cx, int cy, int radius, LcdColour colour);
    void Text(int x, int y, std::u16string_view text, const CLcdTextStyle& style, LcdColour colour);
    // Centred horizontally on the rectangle, drawn from its top.
    void TextCentred(const CLcdRect& rect, std::u16string_view text, const CLcdTextStyle& style,
                     LcdColour colour);
    // A picture with its top-left at (x, y).
    void Picture(int x, int y, const CBitmapEx& picture);

private:
    ILcdSurface& surface_;
    CLcdRect clip_;
};

} // namespace velmora

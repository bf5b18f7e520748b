/*
 * Adapts a CBitmapEx picture to ILcdSurface so the painter and font can draw into it; Put ignores
 * points outside the picture and keeps only the low 24 bits of each colour.
 */
#pragma once

#include "core/emblems/BitmapEx.h"
#include "core/lcd/LcdSurface.h"

namespace velmora {

// Draws the colour pages into a 32-bit picture.
class CLcdColourSurface final : public ILcdSurface {
public:
    explicit CLcdColourSurface(CBitmapEx& picture) : picture_(picture) {}
    int Width() const override { return picture_.Width(); }
    int Height() const override { return picture_.Height(); }
    void Put(int x, int y, LcdColour colour) override {
        if (x >= 0 && y >= 0 && x < picture_.Width() && y < picture_.Height()) {
            picture_.SetPixel(x, y, colour & 0xFFFFFFu);
        }
    }

private:
    // A reference, so the picture has to outlive the surface.
    CBitmapEx& picture_;
};

} // namespace velmora

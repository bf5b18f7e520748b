#pragma once

#include "core/emblems/BitmapEx.h"
#include "core/lcd/LcdFont.h"
#include "core/lcd/LcdGreyPicture.h"
#include "core/lcd/LcdMonoBitmap.h"
#include "core/lcd/LcdPage.h"

namespace velmora {

// How a text class is drawn on a kind of display: the font scale, the rows
// between the control's top and the letters, and the weight of the class.
struct CLcdTextClass {
    int scale = 1;
    int offset = 0;
    int weight = kWeightNormal;
};

// Draws display pages into pictures: monochrome pages into an 8-bit grey
// picture (white background, black ink), then cut to one bit; colour pages
// into a 32-bit picture on black.
class CLcdRenderer {
public:
    static constexpr LcdColour kMonoInk = LcdRgb(0, 0, 0);
    static constexpr LcdColour kMonoPaper = LcdRgb(255, 255, 255);

    static CLcdTextClass TextClass(ELcdKind kind, int textClass);
    static CLcdTextStyle TextStyle(ELcdKind kind, const CLcdTextControl& control);

    static CLcdGreyPicture RenderMonoGrey(const CLcdPage& page);
    static CLcdMonoBitmap RenderMono(const CLcdPage& page);
    static CBitmapEx RenderColour(const CLcdPage& page);

    // Draws the page's background and controls on the surface.
    static void Draw(ILcdSurface& surface, ELcdKind kind, const CLcdPage& page);
};

} // namespace velmora

/*
 * Turns a page into pixels. Draw paints the background at (0, 0) and then each control in list
 * order, so later controls cover earlier ones. Text classes and weights choose a font scale, a row
 * offset and boldness for each display kind. The Render methods create the surface for their kind
 * and call Draw.
 */
#include "core/lcd/LcdRenderer.h"

#include "core/lcd/LcdColourSurface.h"
#include "core/lcd/LcdPainter.h"

#include <cmath>

namespace velmora {

namespace {

// Text classes 0..3 of each display. The monochrome classes 0 and 1 are the
// same small class.
constexpr CLcdTextClass kMonoClasses[] = {
    {1, 0, kWeightNormal}, {1, 0, kWeightNormal}, {1, 1, kWeightNormal}, {2, 2, kWeightBold}};
// The colour classes run from scale 1 to 3, above the monochrome ones.
constexpr CLcdTextClass kColourClasses[] = {
    {1, 3, kWeightNormal}, {2, 1, kWeightNormal}, {2, 2, kWeightBold}, {3, 3, kWeightBold}};

void DrawText(CLcdPainter& painter, ELcdKind kind, const CLcdTextControl& control) {
    if (control.opaque) {
        // The fill still uses the full-surface clip, since the clip is narrowed only after it.
        painter.FillRect(control.rect, control.background);
    }
    const CLcdTextStyle style = CLcdRenderer::TextStyle(kind, control);
    const int offset = CLcdRenderer::TextClass(kind, control.textClass).offset;
    // Text is clipped to its own rectangle. ResetClip below restores the whole surface so the next
    // control is not clipped to this one.
    painter.SetClip(control.rect);
    int x = control.rect.left;
    if (control.centred) {
        // A centred text wider than the rectangle starts left of it and loses both ends to the
        // clip.
        x += (control.rect.Width() - CLcdFont::Standard().TextWidth(control.text, style)) / 2;
    }
    const int y = control.rect.top + offset;
    painter.Text(x, y, control.text, style, control.colour);
    painter.ResetClip();
}

void DrawBar(CLcdPainter& painter, const CLcdBarControl& bar) {
    const CLcdRect& r = bar.rect;
    // Below 3 pixels, the border leaves no inner area.
    if (r.Width() < 3 || r.Height() < 3) {
        return;
    }
    painter.FrameRect(r, bar.border);
    const CLcdRect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    painter.FillRect(inner, bar.background);
    // A value of 37.5 over an inner width of 20 gives floor(7.5) = 7 filled pixels.
    const int filled = static_cast<int>(std::floor(bar.value * inner.Width() / 100.0));
    painter.FillRect({inner.left, inner.top, inner.left + filled, inner.bottom}, bar.bar);
}

void DrawPicture(CLcdPainter& painter, const CLcdPictureControl& control) {
    if (!control.picture) {
        return;
    }
    painter.SetClip(control.rect);
    painter.Picture(control.rect.left, control.rect.top, *control.picture);
    painter.ResetClip();
}

} // namespace

CLcdTextClass CLcdRenderer::TextClass(ELcdKind kind, int textClass) {
    // Classes outside 0..3 fall back to class 0.
    const int index = textClass >= 0 && textClass <= 3 ? textClass : 0;
    return kind == ELcdKind::Mono ? kMonoClasses[index] : kColourClasses[index];
}

CLcdTextStyle CLcdRenderer::TextStyle(ELcdKind kind, const CLcdTextControl& control) {
    const CLcdTextClass textClass = TextClass(kind, control.textClass);
    const int weight = control.weight != 0 ? control.weight : textClass.weight;
    // Weight 0 takes the class weight, and text is bold from 700 on. So monochrome class 3 and
    // colour classes 2 and 3 are bold unless a lighter weight is set.
    return {textClass.scale, weight >= kWeightBold};
}

void CLcdRenderer::Draw(ILcdSurface& surface, ELcdKind kind, const CLcdPage& page) {
    CLcdPainter painter(surface);
    if (page.background) {
        painter.Picture(0, 0, *page.background);
    }
    for (const CLcdControl& control : page.controls) {
        if (const auto* text = std::get_if<CLcdTextControl>(&control)) {
            DrawText(painter, kind, *text);
        } else if (const auto* bar = std::get_if<CLcdBarControl>(&control)) {
            DrawBar(painter, *bar);
        } else if (const auto* picture = std::get_if<CLcdPictureControl>(&control)) {
            DrawPicture(painter, *picture);
        }
    }
}

CLcdGreyPicture CLcdRenderer::RenderMonoGrey(const CLcdPage& page) {
    // On white paper, undrawn pixels stay at or above kThreshold and remain unlit.
    CLcdGreyPicture grey(kMonoWidth, kMonoHeight, 255);
    Draw(grey, ELcdKind::Mono, page);
    return grey;
}

CLcdMonoBitmap CLcdRenderer::RenderMono(const CLcdPage& page) {
    return RenderMonoGrey(page).Threshold();
}

CBitmapEx CLcdRenderer::RenderColour(const CLcdPage& page) {
    CBitmapEx picture;
    picture.Create(kColourWidth, kColourHeight);
    picture.Fill(CBitmapEx::kBlack);
    CLcdColourSurface surface(picture);
    Draw(surface, ELcdKind::Colour, page);
    return picture;
}

} // namespace velmora

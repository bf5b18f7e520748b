#pragma once

#include "core/emblems/BitmapEx.h"
#include "core/lcd/LcdButtonLatch.h"
#include "core/lcd/LcdMonoBitmap.h"
#include "core/lcd/LcdPage.h"

#include <string_view>

namespace velmora {

// A keyboard display device: a monochrome and/or a colour display that shows
// the pictures it is given and reports its soft buttons (lcd::k* bits).
class IKeyboardDisplay {
public:
    virtual ~IKeyboardDisplay() = default;
    // Connects as an applet of that name; false when there is nothing to
    // connect to. The displays that are open stay open until destruction.
    virtual bool Connect(std::u16string_view appletName) = 0;
    virtual bool IsOpen(ELcdKind kind) const = 0;
    // Brings the applet's pages to the front of the open displays.
    virtual void BringToFront() = 0;
    virtual void ShowMono(const CLcdMonoBitmap& picture) = 0;
    virtual void ShowColour(const CBitmapEx& picture) = 0;
    // The buttons of one display at this sample (see CLcdButtonLatch); the
    // next call starts a new sample.
    virtual CLcdButtonSample SampleButtons(ELcdKind kind) = 0;
};

} // namespace velmora

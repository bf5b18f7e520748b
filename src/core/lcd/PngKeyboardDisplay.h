#pragma once

#include "core/lcd/KeyboardDisplay.h"
#include "core/lcd/LcdButtonLatch.h"

#include <filesystem>
#include <optional>

namespace velmora {

// A keyboard display without a device: keeps the last picture of each open
// display and, with a folder, writes it there as "mono.png" and "colour.png"
// at every update. Buttons are pressed and released by calls.
class CPngKeyboardDisplay final : public IKeyboardDisplay {
public:
    CPngKeyboardDisplay(bool mono, bool colour, std::optional<std::filesystem::path> folder = {});

    bool Connect(std::u16string_view appletName) override;
    bool IsOpen(ELcdKind kind) const override;
    void BringToFront() override {}
    void ShowMono(const CLcdMonoBitmap& picture) override;
    void ShowColour(const CBitmapEx& picture) override;
    CLcdButtonSample SampleButtons(ELcdKind kind) override;

    void Press(unsigned bits);
    void Release(unsigned bits);

    bool IsConnected() const { return connected_; }
    const CLcdMonoBitmap& LastMono() const { return lastMono_; }
    const CBitmapEx& LastColour() const { return lastColour_; }
    int MonoUpdates() const { return monoUpdates_; }
    int ColourUpdates() const { return colourUpdates_; }

private:
    bool mono_;
    bool colour_;
    std::optional<std::filesystem::path> folder_;
    bool connected_ = false;
    CLcdButtonLatch monoButtons_;
    CLcdButtonLatch colourButtons_;
    CLcdMonoBitmap lastMono_;
    CBitmapEx lastColour_;
    int monoUpdates_ = 0;
    int colourUpdates_ = 0;
};

} // namespace velmora

#pragma once

#include "core/lcd/KeyboardDisplayOwner.h"
#include "core/lcd/KeyboardDisplays.h"
#include "core/lcd/PngKeyboardDisplay.h"

#include <memory>
#include <vector>

namespace velmora::test {

// Records what the display pages report to the main window.
class CRecordingOwner final : public IKeyboardDisplayOwner {
public:
    void DisplayZoomChanged(int zoom) override { zooms.push_back(zoom); }
    void DisplayMapTypeChanged(int mapType) override { mapTypes.push_back(mapType); }
    void RenderMapAgain() override { ++renders; }
    void FollowZoom(int zoom) override { followed.push_back(zoom); }

    std::vector<int> zooms;
    std::vector<int> mapTypes;
    std::vector<int> followed;
    int renders = 0;
};

// Pages on a device without a keyboard, started with "Use LCD" on.
struct CDisplayRig {
    explicit CDisplayRig(bool mono = true, bool colour = true, int language = 0, bool useLcd = true)
        : device(mono, colour), displays(&device, &owner) {
        displays.SetLanguage(language);
        displays.StartDisplays(useLcd);
    }
    const CLcdScreen& Mono() const { return displays.Screen(ELcdKind::Mono); }
    const CLcdScreen& Colour() const { return displays.Screen(ELcdKind::Colour); }

    CPngKeyboardDisplay device;
    CRecordingOwner owner;
    CKeyboardDisplays displays;
};

} // namespace velmora::test

#pragma once

#include "core/catalogue/Labels.h"
#include "core/lcd/KeyboardDisplay.h"
#include "core/lcd/KeyboardDisplayOwner.h"
#include "core/lcd/LcdMapScaler.h"
#include "core/lcd/LcdScreen.h"
#include "core/tracking/KeyboardDisplayView.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The pages of the keyboard displays: four on the monochrome display
// (events, points per tick, owned objectives, logo) and five on the colour
// display (events, PPT and score, owned objectives, map, logo). The dashboard
// engine writes the statistics, events and protection timers through
// IKeyboardDisplayView; the main window polls the buttons every 250 ms
// (timer::kDisplay) and hands over the map after each render. The buttons
// flip pages and change the zoom position and the map type, which belong to
// the main window: changes go back to it through IKeyboardDisplayOwner.
// Everything runs on the window thread.
class CKeyboardDisplays final : public IKeyboardDisplayView {
public:
    static constexpr std::u16string_view kAppletName = u"Velmora";
    static constexpr int kPollPeriodMs = 250;
    // Display flags.
    static constexpr int kMonoBuilt = 1;
    static constexpr int kColourBuilt = 2;
    static constexpr int kMonoPages = 4;
    static constexpr int kColourPages = 5;
    static constexpr int kTimerLines = 11;
    static constexpr int kMonoTimerLines = 4;
    // Pages.
    static constexpr int kEventsPage = 0;
    static constexpr int kScorePage = 1;
    static constexpr int kCountsPage = 2;
    static constexpr int kMonoLogoPage = 3;
    static constexpr int kColourMapPage = 3;
    static constexpr int kColourLogoPage = 4;
    static constexpr int kZoomPositions = 5;
    static constexpr int kMapTypes = 3;

    // Both may be null: without a device nothing is ever built.
    CKeyboardDisplays(IKeyboardDisplay* device, IKeyboardDisplayOwner* owner);

    // The language of the texts written from now on (0..3, others English).
    void SetLanguage(int language);
    // The main window's zoom position and map type, changed by its own
    // controls: nothing is drawn here.
    void SetZoom(int zoom) { zoom_ = zoom; }
    void SetMapType(int mapType) { mapType_ = mapType; }
    int Zoom() const { return zoom_; }
    int MapType() const { return mapType_; }

    int Flags() const { return flags_; }
    int MonoPageIndex() const { return monoPage_; }
    int ColourPageIndex() const { return colourPage_; }
    const CLcdScreen& Screen(ELcdKind kind) const {
        return kind == ELcdKind::Mono ? mono_ : colour_;
    }

    // Connects to the device and, with useLcd, builds the pages of each open
    // display and shows the logos. Returns the display flags.
    int StartDisplays(bool useLcd);
    void BuildMonochromePages();
    void BuildColourPages();

    // The operations below do nothing and return 1 while no display is
    // built; otherwise they return 0.
    // The map title of the zoom position on the pages that carry it.
    int ShowCaption(int zoom);
    // The points-per-tick page for the zoom position, from the last statistics.
    int RefreshScorePage();
    // sign > 0 a gain, < 0 a loss of the home side, 0 a notice.
    int ShowEventLine(int sign, std::u16string_view text);
    int ShowTimerList(const std::array<std::u16string, kTimerLines>& texts,
                      const std::array<int, kTimerLines>& codes);
    // The buttons of both displays (timer::kDisplay).
    void PollDisplays();
    // The map window's last canvas into the colour map page.
    void RefreshColourMapPage(const CLcdCanvasView& canvas);

    // Colour of a colour timer line for a signed team code.
    static LcdColour TimerColour(int code);
    // value x 100 div the largest of the three (a largest of 0 counts as 1),
    // kept within 0..100.
    static int BarValue(long long value, long long largest);
    // (share + 5) div 10 for a share in per mille.
    static int Percent(int share);

    // IKeyboardDisplayView
    void ShowEventLine(bool gain, std::u16string_view objectiveName) override;
    void BlankEventLine() override;
    void RefreshScorePage(const CMatchStatistics& statistics) override;
    void RefreshCountsPage(const CountBlock& counts) override;
    void SetTimerList(const std::vector<CDisplayTimerEntry>& entries) override;

private:
    struct CMonoControls {
        CLcdHandle eventsTitle, eventsHeader;
        std::array<CLcdHandle, kMonoTimerLines> timers;
        CLcdHandle scoreTitle;
        std::array<CLcdHandle, 3> teamLines, bars;
        CLcdHandle columnHeads;
        std::array<CLcdHandle, 3> teamNames;
        std::array<std::array<CLcdHandle, 5>, 3> cells;
        CLcdHandle logo;
    };
    struct CColourControls {
        CLcdHandle eventsTitle, eventsHeader;
        std::array<CLcdHandle, kTimerLines> timers;
        CLcdHandle scoreTitle, pptHeading, scoreHeading;
        std::array<CLcdHandle, 3> pptValues, scoreValues, pptBars, scoreBars;
        std::array<std::array<CLcdHandle, 5>, 3> cells;
        CLcdHandle mapTitle, mapHeader, map;
    };

    bool HasMono() const { return (flags_ & kMonoBuilt) != 0; }
    bool HasColour() const { return (flags_ & kColourBuilt) != 0; }
    void UpdateMono();
    void UpdateColour();
    void PollMonoButtons();
    void PollColourButtons();
    void StepZoom(int step);
    // The map type shown on the logo and the window's buttons.
    void ShowMapType();
    std::u16string Title(int zoom) const;

    IKeyboardDisplay* device_;
    IKeyboardDisplayOwner* owner_;
    int language_ = 0;
    CLabels labels_;
    int flags_ = 0;
    int monoPage_ = 0;
    int colourPage_ = 0;
    int zoom_ = 0;
    int mapType_ = 0;
    CMatchStatistics statistics_;
    CLcdScreen mono_{ELcdKind::Mono};
    CLcdScreen colour_{ELcdKind::Colour};
    CMonoControls monoControls_;
    CColourControls colourControls_;
};

} // namespace velmora

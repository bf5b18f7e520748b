/*
 * Drives the keyboard displays. StartDisplays connects to the device and builds pages of text, bar
 * and picture controls on the mono_ and colour_ page models, keeping their handles in
 * monoControls_ and colourControls_. The refresh methods write titles, statistics, counts, timers
 * and event lines into those controls, and UpdateMono and UpdateColour render only the page being
 * shown and send it to the device. PollDisplays reads the buttons, which step zoom_, the shown
 * page and mapType_, and reports each change to the owner. While flags_ is 0, as it is before a
 * display is built, the methods that test it return 1 or do nothing.
 */
#include "core/lcd/KeyboardDisplays.h"

#include "core/lcd/LcdArtwork.h"
#include "core/lcd/LcdButtons.h"
#include "core/lcd/LcdRenderer.h"
#include "core/lcd/LcdTexts.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

// Text classes.
constexpr int kMonoSmall = 0;
constexpr int kMonoMedium = 2;
constexpr int kColourClass1 = 1;
constexpr int kColourClass2 = 2;

constexpr LcdColour kBlack = LcdRgb(0, 0, 0);
constexpr LcdColour kWhite = LcdRgb(255, 255, 255);
constexpr LcdColour kGainBackground = LcdRgb(0, 255, 0);
constexpr LcdColour kLossBackground = LcdRgb(255, 0, 0);
constexpr LcdColour kNoticeBackground = LcdRgb(255, 255, 0);
constexpr LcdColour kBarBorder = LcdRgb(128, 128, 128);
// Green, blue, red.
constexpr LcdColour kValueColours[] = {LcdRgb(0, 255, 0), LcdRgb(0, 0, 255), LcdRgb(255, 0, 0)};
constexpr LcdColour kBarBackgrounds[] = {LcdRgb(0, 128, 0), LcdRgb(0, 0, 128), LcdRgb(128, 0, 0)};
constexpr LcdColour kCountColours[] = {LcdRgb(0, 192, 0), LcdRgb(0, 0, 255), LcdRgb(255, 0, 0)};
// Row i of every three-row layout shows team kTeams[i], and the colour arrays above are indexed by
// that same row.
constexpr int kTeams[] = {kTeamGreen, kTeamBlue, kTeamRed};

// The rectangle is one line of the text class high, so each control holds a single line.
CLcdTextControl Text(int x, int y, int width, int textClass, LcdColour colour, std::u16string text,
                     int lineHeight) {
    CLcdTextControl control;
    control.rect = CLcdRect::At(x, y, width, lineHeight);
    control.textClass = textClass;
    control.colour = colour;
    control.text = std::move(text);
    return control;
}

// Line heights of the text classes.
int MonoLineHeight(int textClass) {
    // Class 2 is 13 pixels high, class 3 is 20, and any other class is 12.
    return textClass == kMonoMedium ? 13 : textClass == 3 ? 20 : 12;
}

int ColourLineHeight(int textClass) {
    constexpr int kHeights[] = {14, 19, 24, 37};
    // Classes outside 0..3 take the nearest height, so the table is never read out of range.
    return kHeights[std::clamp(textClass, 0, 3)];
}

CLcdTextControl MonoText(int x, int y, int width, int textClass, std::u16string text = {}) {
    return Text(x, y, width, textClass, kBlack, std::move(text), MonoLineHeight(textClass));
}

CLcdTextControl ColourText(int x, int y, int width, int textClass, std::u16string text = {},
                           LcdColour colour = kWhite) {
    return Text(x, y, width, textClass, colour, std::move(text), ColourLineHeight(textClass));
}

std::u16string Format(const char* format, int value) {
    // snprintf cuts any output longer than the buffer, and the result is widened from Latin-1.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return FromLatin1(buffer);
}

} // namespace

// The labels are those of language 0 until SetLanguage picks another.
CKeyboardDisplays::CKeyboardDisplays(IKeyboardDisplay* device, IKeyboardDisplayOwner* owner)
    : device_(device), owner_(owner), labels_(LoadLabels(0)) {}

void CKeyboardDisplays::SetLanguage(int language) {
    // A language outside 0..3 falls back to 0.
    language_ = language >= 0 && language <= 3 ? language : 0;
    labels_ = LoadLabels(language_);
}

int CKeyboardDisplays::StartDisplays(bool useLcd) {
    flags_ = 0;
    // Connect runs before useLcd is tested, so the applet connects even when the displays are
    // turned off; in that case nothing is built and 0 is returned.
    if (!device_ || !device_->Connect(kAppletName) || !useLcd) {
        return flags_;
    }
    if (device_->IsOpen(ELcdKind::Mono)) {
        // flags_ collects kMonoBuilt and kColourBuilt for each display that is open, and the
        // caller receives the sum.
        flags_ += kMonoBuilt;
        BuildMonochromePages();
    }
    if (device_->IsOpen(ELcdKind::Colour)) {
        flags_ += kColourBuilt;
        BuildColourPages();
    }
    if (HasMono()) {
        // Both displays start on their logo page.
        monoPage_ = kMonoLogoPage;
        mono_.ShowPage(monoPage_);
        UpdateMono();
    }
    if (HasColour()) {
        colourPage_ = kColourLogoPage;
        colour_.ShowPage(colourPage_);
        UpdateColour();
    }
    // Puts the map-type text in the colour map header; with sign 0 this is the only place the
    // notice appears.
    ShowEventLine(0, CLcdTexts::EventMapText(language_));
    return flags_;
}

void CKeyboardDisplays::BuildMonochromePages() {
    CMonoControls& m = monoControls_;
    const std::u16string title = CLcdTexts::StartTitle(language_);
    // The order of the AddPage calls fixes each page's index: events, score, counts, then logo.
    const int events = mono_.AddPage();
    m.eventsTitle = mono_.Add(events, MonoText(0, 0, 40, kMonoSmall, title));
    m.eventsHeader =
        mono_.Add(events, MonoText(40, 0, 125, kMonoSmall, CLcdTexts::EventHeader(language_)));
    for (int i = 0; i < kMonoTimerLines; ++i) {
        // Timer line i sits at y = 10 + 8i, so at 10, 18, 26 and so on.
        m.timers[i] = mono_.Add(events, MonoText(0, 10 + 8 * i, 160, kMonoSmall));
    }

    const int score = mono_.AddPage();
    m.scoreTitle = mono_.Add(score, MonoText(0, 0, 60, kMonoSmall, title));
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y 8, 20 and 32, and each row's bar sits to its right at x 60.
        m.teamLines[i] = mono_.Add(score, MonoText(0, 8 + 12 * i, 55, kMonoMedium,
                                                   CLcdTexts::TeamLabel(language_, kTeams[i])));
    }
    for (int i = 0; i < 3; ++i) {
        CLcdBarControl bar;
        bar.rect = CLcdRect::At(60, 8 + 12 * i, 100, 10);
        bar.bar = kBlack;
        bar.background = kWhite;
        bar.border = kBlack;
        m.bars[i] = mono_.Add(score, bar);
    }

    const int counts = mono_.AddPage();
    m.columnHeads = mono_.Add(
        counts, CLcdPictureControl{CLcdRect::At(0, 0, 160, 16), CLcdArtwork::MonoColumnHeads()});
    for (int i = 0; i < 3; ++i) {
        const int y = 18 + 9 * i;
        m.teamNames[i] = mono_.Add(
            counts, MonoText(0, y, 50, kMonoSmall, CLcdTexts::TeamName(language_, kTeams[i])));
        for (int j = 0; j < 5; ++j) {
            // The columns sit at x 40, 65, 90, 115 and 140, one per count, and each starts as
            // "00".
            m.cells[i][j] = mono_.Add(counts, MonoText(40 + 25 * j, y, 50, kMonoSmall, u"00"));
        }
    }

    const int logo = mono_.AddPage();
    m.logo = mono_.Add(logo, CLcdPictureControl{CLcdRect::At(0, 0, kMonoWidth, kMonoHeight),
                                                CLcdArtwork::MonoLogo(CLcdArtwork::ELogo::Plain)});
    // The applet is raised once its pages exist.
    if (device_) {
        device_->BringToFront();
    }
}

void CKeyboardDisplays::BuildColourPages() {
    CColourControls& c = colourControls_;
    const std::u16string title = CLcdTexts::StartTitle(language_);
    const std::u16string header = CLcdTexts::EventHeader(language_);
    // Returns a copy of the text control with the heavy weight set.
    auto heavy = [](CLcdTextControl control) {
        control.weight = kWeightHeavy;
        return control;
    };

    // The colour pages are added as events, score, counts, map and logo, and colourPage_ cycles
    // through these indexes.
    const int events = colour_.AddPage();
    colour_.SetBackground(events, CLcdArtwork::EventsBackground());
    c.eventsTitle = colour_.Add(events, ColourText(0, 0, 70, kColourClass1, title));
    c.eventsHeader = colour_.Add(events, heavy(ColourText(70, 0, 250, kColourClass1, header)));
    // Line n sits at y = 20n, below the header at y 0.
    for (int n = 1; n <= kTimerLines; ++n) {
        c.timers[n - 1] = colour_.Add(events, ColourText(0, 20 * n, 320, kColourClass2));
    }

    const int score = colour_.AddPage();
    colour_.SetBackground(score, CLcdArtwork::ScoreBackground());
    c.scoreTitle = colour_.Add(score, ColourText(0, 0, 70, kColourClass1, title));
    CLcdTextControl pptHeading =
        heavy(ColourText(0, 20, 320, kColourClass1, CLcdTexts::PptHeading()));
    pptHeading.centred = true;
    c.pptHeading = colour_.Add(score, pptHeading);
    CLcdTextControl scoreHeading =
        heavy(ColourText(0, 130, 320, kColourClass1, CLcdTexts::ScoreHeading()));
    scoreHeading.centred = true;
    c.scoreHeading = colour_.Add(score, scoreHeading);
    for (int i = 0; i < 3; ++i) {
        // The point rows sit at y 40, 70 and 100, and the score rows at 150, 180 and 210, each in
        // its team's colour.
        c.pptValues[i] = colour_.Add(
            score, ColourText(0, 40 + 30 * i, 50, kColourClass2, u"000", kValueColours[i]));
    }
    for (int i = 0; i < 3; ++i) {
        c.scoreValues[i] = colour_.Add(
            score, ColourText(0, 150 + 30 * i, 50, kColourClass2, u"000", kValueColours[i]));
    }
    auto bar = [](int y, int team) {
        CLcdBarControl control;
        // The bars start at x 55, to the right of the 50-pixel-wide values.
        control.rect = CLcdRect::At(55, y, 260, 20);
        control.bar = kValueColours[team];
        control.background = kBarBackgrounds[team];
        control.border = kBarBorder;
        return control;
    };
    for (int i = 0; i < 3; ++i) {
        c.pptBars[i] = colour_.Add(score, bar(40 + 30 * i, i));
    }
    for (int i = 0; i < 3; ++i) {
        c.scoreBars[i] = colour_.Add(score, bar(150 + 30 * i, i));
    }

    const int counts = colour_.AddPage();
    colour_.SetBackground(counts, CLcdArtwork::CountsBackground());
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Cell (i, j) sits at x = 30 + 60j and y = 130 + 30i, in the team's count colour.
            c.cells[i][j] = colour_.Add(counts, ColourText(30 + 60 * j, 130 + 30 * i, 50,
                                                           kColourClass2, u"00", kCountColours[i]));
        }
    }

    const int map = colour_.AddPage();
    colour_.SetBackground(map, CLcdArtwork::EventsBackground());
    c.mapTitle = colour_.Add(map, ColourText(0, 0, 70, kColourClass1, title));
    c.mapHeader = colour_.Add(map, heavy(ColourText(70, 0, 250, kColourClass1, header)));
    // The map picture sits below the 17-pixel header line and has the scaler's size, so
    // RefreshColourMapPage can swap in a scaled map.
    c.map = colour_.Add(
        map, CLcdPictureControl{CLcdRect::At(0, 17, CLcdMapScaler::kWidth, CLcdMapScaler::kHeight),
                                CLcdArtwork::MapOverview()});

    const int logo = colour_.AddPage();
    // The logo page has nothing but its background.
    colour_.SetBackground(logo, CLcdArtwork::ColourLogo());
    if (device_) {
        device_->BringToFront();
    }
}

// Any zoom that is not one of the four named maps shows the label for all maps.
std::u16string CKeyboardDisplays::Title(int zoom) const {
    switch (zoom) {
    case kMapGreen:
        return labels_.greenMap;
    case kMapBlue:
        return labels_.blueMap;
    case kMapRed:
        return labels_.redMap;
    case kMapCenter:
        return labels_.centerShort;
    default:
        return labels_.allMaps;
    }
}

int CKeyboardDisplays::ShowCaption(int zoom) {
    // Returns 1 when no display was built, and 0 once the titles are set.
    if (flags_ == 0) {
        return 1;
    }
    const std::u16string title = Title(zoom);
    if (HasMono()) {
        mono_.SetText(monoControls_.eventsTitle, title);
        mono_.SetText(monoControls_.scoreTitle, title);
        UpdateMono();
    }
    if (HasColour()) {
        colour_.SetText(colourControls_.eventsTitle, title);
        colour_.SetText(colourControls_.scoreTitle, title);
        colour_.SetText(colourControls_.mapTitle, title);
        UpdateColour();
    }
    if (owner_) {
        // The owner redraws the map to match the new title.
        owner_->RenderMapAgain();
    }
    return 0;
}

int CKeyboardDisplays::BarValue(long long value, long long largest) {
    // A largest value of 0 becomes 1, so there is no division by zero, and all-zero values give
    // empty bars.
    if (largest == 0) {
        largest = 1;
    }
    // For example, 50 with a largest of 200 gives 25. The product is taken in long long and the
    // result is clamped to 0..100.
    return static_cast<int>(std::clamp(value * 100 / largest, 0LL, 100LL));
}

int CKeyboardDisplays::Percent(int share) {
    // Divides by ten, rounding halves up for non-negative shares: 455 gives 46 and 454 gives 45.
    return (share + 5) / 10;
}

int CKeyboardDisplays::RefreshScorePage() {
    if (flags_ == 0) {
        return 1;
    }
    // A zoom of 1..4 selects that row of the statistics, and any other zoom reads row 0.
    const auto k = static_cast<std::size_t>(zoom_ >= 1 && zoom_ <= 4 ? zoom_ : 0);
    std::array<long long, 3> ppt{};
    std::array<long long, 3> score{};
    std::array<int, 3> share{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The statistics are indexed by team code, not by display row.
        const auto team = static_cast<std::size_t>(kTeams[i]);
        ppt[i] = statistics_.ppt[k][team];
        score[i] = statistics_.score[k][team];
        share[i] = statistics_.scoreShare[k][team];
    }
    // The bars are scaled against the largest of the three teams, so the leader's bar is full.
    const long long largestPpt = *std::max_element(ppt.begin(), ppt.end());
    const long long largestScore = *std::max_element(score.begin(), score.end());
    if (HasMono()) {
        for (std::size_t i = 0; i < 3; ++i) {
            mono_.SetText(monoControls_.teamLines[i],
                          CLcdTexts::PptLine(language_, kTeams[i], static_cast<int>(ppt[i])));
            mono_.SetBarValue(monoControls_.bars[i], BarValue(ppt[i], largestPpt));
        }
        UpdateMono();
    }
    if (HasColour()) {
        for (std::size_t i = 0; i < 3; ++i) {
            // %03d pads to three digits, so 7 becomes "007".
            colour_.SetText(colourControls_.pptValues[i], Format("%03d", static_cast<int>(ppt[i])));
            colour_.SetBarValue(colourControls_.pptBars[i], BarValue(ppt[i], largestPpt));
            // The colour score row shows the rounded share as a percent, such as "46%", while its
            // bar follows the raw score.
            colour_.SetText(colourControls_.scoreValues[i], Format("%02d%%", Percent(share[i])));
            colour_.SetBarValue(colourControls_.scoreBars[i], BarValue(score[i], largestScore));
        }
        UpdateColour();
    }
    return 0;
}

void CKeyboardDisplays::RefreshCountsPage(const CountBlock& counts) {
    if (flags_ == 0) {
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const CTeamCounts& team = counts[static_cast<std::size_t>(kTeams[i])];
        // The castle column shows "##" for any castle count other than 0 and stays empty
        // otherwise.
        const std::array<std::u16string, 5> cells = {
            Format("%02d", team.camps), Format("%02d", team.towers), Format("%02d", team.keeps),
            team.castles != 0 ? u"##" : u"", Format("%02d", team.guildClaims)};
        for (std::size_t j = 0; j < 5; ++j) {
            if (HasMono()) {
                mono_.SetText(monoControls_.cells[i][j], cells[j]);
            }
            if (HasColour()) {
                colour_.SetText(colourControls_.cells[i][j], cells[j]);
            }
        }
    }
    if (HasMono()) {
        UpdateMono();
    }
    if (HasColour()) {
        UpdateColour();
    }
}

int CKeyboardDisplays::ShowEventLine(int sign, std::u16string_view text) {
    if (flags_ == 0) {
        return 1;
    }
    // marked is built for every sign but is used only when the sign is not 0.
    const std::u16string marked = (sign > 0 ? u"+ " : u"- ") + std::u16string(text);
    if (HasMono()) {
        // Sign 0 blanks the mono header, so the notice appears only on the colour display.
        mono_.SetText(monoControls_.eventsHeader, sign == 0 ? std::u16string(u" ") : marked);
        UpdateMono();
    }
    if (HasColour()) {
        const CLcdHandle headers[] = {colourControls_.eventsHeader, colourControls_.mapHeader};
        if (sign != 0) {
            // A gain or loss is written to both colour headers, in black on green or red.
            for (const CLcdHandle& header : headers) {
                colour_.SetText(header, marked);
                colour_.SetTextColour(header, kBlack);
                colour_.SetTextBackground(header, true,
                                          sign > 0 ? kGainBackground : kLossBackground);
            }
        } else {
            // A notice goes unmarked, in black on yellow, to the map header only; the events
            // header keeps its last text.
            colour_.SetText(colourControls_.mapHeader, text);
            colour_.SetTextColour(colourControls_.mapHeader, kBlack);
            colour_.SetTextBackground(colourControls_.mapHeader, true, kNoticeBackground);
        }
        UpdateColour();
    }
    return 0;
}

LcdColour CKeyboardDisplays::TimerColour(int code) {
    // Codes 1..3 get bright colours and -1..-3 get darker shades of the same hue; any other code
    // is white.
    switch (code) {
    case 1:
        return LcdRgb(8, 255, 8);
    case 2:
        return LcdRgb(64, 128, 255);
    case 3:
        return LcdRgb(255, 64, 64);
    case -1:
        return LcdRgb(0, 128, 0);
    case -2:
        return LcdRgb(0, 52, 192);
    case -3:
        return LcdRgb(164, 0, 0);
    default:
        return kWhite;
    }
}

int CKeyboardDisplays::ShowTimerList(const std::array<std::u16string, kTimerLines>& texts,
                                     const std::array<int, kTimerLines>& codes) {
    if (flags_ == 0) {
        return 1;
    }
    if (HasMono()) {
        for (std::size_t i = 0; i < kMonoTimerLines; ++i) {
            // The mono display has no colour, so a negative code is marked with a trailing "*",
            // and only the first kMonoTimerLines lines are shown.
            mono_.SetText(monoControls_.timers[i], codes[i] < 0 ? texts[i] + u"*" : texts[i]);
        }
        UpdateMono();
    }
    if (HasColour()) {
        for (std::size_t i = 0; i < kTimerLines; ++i) {
            colour_.SetText(colourControls_.timers[i], texts[i]);
            colour_.SetTextColour(colourControls_.timers[i], TimerColour(codes[i]));
        }
        UpdateColour();
    }
    return 0;
}

void CKeyboardDisplays::StepZoom(int step) {
    // The second modulo keeps negative steps in range: with five positions, 0 stepped by -1 gives
    // ((-1 % 5) + 5) % 5 = 4.
    zoom_ = ((zoom_ + step) % kZoomPositions + kZoomPositions) % kZoomPositions;
    if (owner_) {
        owner_->DisplayZoomChanged(zoom_);
    }
}

void CKeyboardDisplays::ShowMapType() {
    if (HasMono()) {
        // Map type 2 shows the heat-map logo, and the other types show the event-map logo.
        mono_.SetPicture(monoControls_.logo,
                         CLcdArtwork::MonoLogo(mapType_ == 2 ? CLcdArtwork::ELogo::HeatMap
                                                             : CLcdArtwork::ELogo::EventMap));
    }
    if (owner_) {
        owner_->DisplayMapTypeChanged(mapType_);
    }
}

void CKeyboardDisplays::PollMonoButtons() {
    // A monochrome button acts on every sample while it is down.
    const unsigned buttons = device_ ? device_->SampleButtons(ELcdKind::Mono).down : 0;
    if (buttons & lcd::kMonoButton1) {
        // Pressing a page's button while that page is already chosen also steps the zoom; the
        // first press only switches to the page.
        if (monoPage_ == kEventsPage) {
            StepZoom(1);
        }
        monoPage_ = kEventsPage;
        ShowCaption(zoom_);
    }
    if (buttons & lcd::kMonoButton2) {
        if (monoPage_ == kScorePage) {
            StepZoom(1);
        }
        monoPage_ = kScorePage;
        ShowCaption(zoom_);
        RefreshScorePage();
    }
    // Button 3 switches to the counts page without stepping the zoom.
    if (buttons & lcd::kMonoButton3) {
        monoPage_ = kCountsPage;
        ShowCaption(zoom_);
        RefreshScorePage();
    }
    if (buttons & lcd::kMonoButton4) {
        // Button 4 cycles the map type only when the logo page is already chosen.
        if (monoPage_ == kMonoLogoPage) {
            mapType_ = (mapType_ + 1) % kMapTypes;
        }
        monoPage_ = kMonoLogoPage;
        ShowMapType();
    }
    // The page is shown once, after all buttons have been read, so when several buttons are down
    // in one sample the last one handled wins.
    if (mono_.ShownPage() != monoPage_) {
        mono_.ShowPage(monoPage_);
    }
    UpdateMono();
}

void CKeyboardDisplays::PollColourButtons() {
    // A colour button acts once, at the sample where it went down.
    const unsigned pressed = device_ ? device_->SampleButtons(ELcdKind::Colour).pressed : 0;
    if (pressed & lcd::kColourUp) {
        StepZoom(1);
        ShowCaption(zoom_);
        RefreshScorePage();
    }
    if (pressed & lcd::kColourDown) {
        StepZoom(-1);
        ShowCaption(zoom_);
        RefreshScorePage();
    }
    if (pressed & lcd::kColourRight) {
        // Right and left cycle through the pages, and adding kColourPages - 1 instead of
        // subtracting 1 keeps the index from going negative.
        colourPage_ = (colourPage_ + 1) % kColourPages;
        ShowCaption(zoom_);
        RefreshScorePage();
    }
    if (pressed & lcd::kColourLeft) {
        colourPage_ = (colourPage_ + kColourPages - 1) % kColourPages;
        ShowCaption(zoom_);
        RefreshScorePage();
    }
    if (pressed & lcd::kColourOk) {
        // OK cycles the map type, tells the owner, and names the new type in the map header.
        mapType_ = (mapType_ + 1) % kMapTypes;
        if (owner_) {
            owner_->DisplayMapTypeChanged(mapType_);
        }
        ShowEventLine(0, mapType_ == 2 ? CLcdTexts::HeatMapText(language_)
                                       : CLcdTexts::EventMapText(language_));
    }
    if (colour_.ShownPage() != colourPage_) {
        colour_.ShowPage(colourPage_);
    }
    UpdateColour();
}

void CKeyboardDisplays::PollDisplays() {
    if (HasMono()) {
        PollMonoButtons();
    }
    if (HasColour()) {
        PollColourButtons();
    }
    if (owner_) {
        // FollowZoom is called on every poll, even when no display is built.
        owner_->FollowZoom(zoom_);
    }
}

void CKeyboardDisplays::RefreshColourMapPage(const CLcdCanvasView& canvas) {
    if (!HasColour()) {
        return;
    }
    auto scaled = CLcdMapScaler::Scale(canvas, zoom_);
    // When scaling gives nothing, the previous map stays.
    if (!scaled) {
        return;
    }
    // The scaled bitmap moves into shared ownership so the picture control can hold it.
    colour_.SetPicture(colourControls_.map, std::make_shared<const CBitmapEx>(std::move(*scaled)));
    UpdateColour();
}

void CKeyboardDisplays::UpdateMono() {
    if (HasMono() && device_) {
        // Only the page currently shown is rendered and sent.
        device_->ShowMono(CLcdRenderer::RenderMono(mono_.Page(mono_.ShownPage())));
    }
}

void CKeyboardDisplays::UpdateColour() {
    if (HasColour() && device_) {
        device_->ShowColour(CLcdRenderer::RenderColour(colour_.Page(colour_.ShownPage())));
    }
}

void CKeyboardDisplays::ShowEventLine(bool gain, std::u16string_view objectiveName) {
    // A gain becomes sign 1 and a loss becomes sign -1.
    ShowEventLine(gain ? 1 : -1, objectiveName);
}

void CKeyboardDisplays::BlankEventLine() {
    // Sign 0 with a space blanks the mono header and shows a space on yellow in the colour map
    // header.
    ShowEventLine(0, u" ");
}

void CKeyboardDisplays::RefreshScorePage(const CMatchStatistics& statistics) {
    // The statistics are kept so that later button polls can redraw the score page for another
    // zoom.
    statistics_ = statistics;
    RefreshScorePage();
}

void CKeyboardDisplays::SetTimerList(const std::vector<CDisplayTimerEntry>& entries) {
    std::array<std::u16string, kTimerLines> texts;
    std::array<int, kTimerLines> codes{};
    // Entries beyond kTimerLines are dropped, and lines with no entry stay empty with code 0,
    // which shows as white.
    for (std::size_t i = 0; i < entries.size() && i < kTimerLines; ++i) {
        texts[i] = entries[i].text;
        codes[i] = entries[i].signedTeam;
    }
    ShowTimerList(texts, codes);
}

} // namespace velmora

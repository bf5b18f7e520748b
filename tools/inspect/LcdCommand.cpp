/*
 * Replays tracking snapshots with the keyboard displays attached to a PNG-backed device, pressing
 * the buttons given with --press at the snapshots named. It then saves every page of the mono and
 * colour screens as PNG files and prints their text lines as JSON. After each snapshot the
 * countdown timer runs once, then each press for that snapshot is polled down and up. An owner
 * object forwards zoom changes from the displays to the engine. Once the feed ends, the map
 * background, when found, is drawn on the colour map page before saving.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"
#include "TrackingRun.h"

#include "core/emblems/PngCodec.h"
#include "core/lcd/KeyboardDisplays.h"
#include "core/lcd/LcdButtons.h"
#include "core/lcd/LcdPngWriter.h"
#include "core/lcd/LcdRenderer.h"
#include "core/lcd/PngKeyboardDisplay.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace velmora::inspect {

namespace {

// The names accepted before the @ of --press, each mapped to a button value.
const std::map<std::string, unsigned> kButtons = {
    {"mono1", lcd::kMonoButton1},   {"mono2", lcd::kMonoButton2}, {"mono3", lcd::kMonoButton3},
    {"mono4", lcd::kMonoButton4},   {"left", lcd::kColourLeft},   {"right", lcd::kColourRight},
    {"up", lcd::kColourUp},         {"down", lcd::kColourDown},   {"ok", lcd::kColourOk},
    {"cancel", lcd::kColourCancel}, {"menu", lcd::kColourMenu},
};

// One --press: the button and the zero-based index of the snapshot it belongs to.
struct CPress {
    unsigned button = 0;
    long long snapshot = 0;
};

// "BUTTON@SNAPSHOT"; nothing when either part is wrong.
std::optional<CPress> ParsePress(const std::string& text) {
    const auto at = text.find('@');
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const auto button = kButtons.find(text.substr(0, at));
    const std::string number = text.substr(at + 1);
    // The number is limited to nine digits so stoll cannot overflow. For example, "ok@3" gives
    // kColourOk at snapshot 3, while "ok@", "ok@-1" or "zoom@2" give nothing.
    if (button == kButtons.end() || number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return CPress{button->second, std::stoll(number)};
}

// The main window's part: the zoom position reaches the engine's timer list.
class CInspectOwner final : public IKeyboardDisplayOwner {
public:
    explicit CInspectOwner(CTrackingRun& run) : run_(run) {}
    // Only zoom changes are acted on; the other callbacks do nothing.
    void DisplayZoomChanged(int zoom) override { run_.Engine().SetZoom(zoom); }
    void DisplayMapTypeChanged(int) override {}
    void RenderMapAgain() override {}
    void FollowZoom(int) override {}

private:
    CTrackingRun& run_;
};

void WritePages(CJson& json, const CLcdScreen& screen) {
    json.BeginArray();
    for (int page = 0; page < screen.PageCount(); ++page) {
        json.BeginObject().Key("page").Value(page).Key("lines").BeginArray();
        for (const std::u16string& line : screen.Texts(page)) {
            json.Value(std::u16string_view(line));
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
}

bool SavePages(const CLcdScreen& screen, const std::filesystem::path& folder) {
    for (int page = 0; page < screen.PageCount(); ++page) {
        const bool mono = screen.Kind() == ELcdKind::Mono;
        // Files are named by screen kind and page, for example mono-0.png or colour-2.png.
        const auto path = folder / ((mono ? "mono-" : "colour-") + std::to_string(page) + ".png");
        const bool saved =
            mono ? CLcdPngWriter::SaveMono(CLcdRenderer::RenderMono(screen.Page(page)), path)
                 : CLcdPngWriter::SaveColour(CLcdRenderer::RenderColour(screen.Page(page)), path);
        // The first page that fails to save stops saving and ends the command with exit code 1.
        if (!saved) {
            std::cerr << "velmora-inspect lcd: cannot write '" << path.string() << "'\n";
            return false;
        }
    }
    return true;
}

// The map page shows the map background of the shipped "Maps" folder, when
// there is one, as the map window's canvas.
void ShowMapBackground(CKeyboardDisplays& displays) {
    const auto background = CPngCodec::LoadFile(DataFolder() / "Maps" / "Battlefield.png");
    if (!background) {
        return;
    }
    displays.RefreshColourMapPage({background->Pixels().data(), background->Width(),
                                   background->Height(), background->Width()});
}

} // namespace

int RunLcd(const CArgs& args, std::ostream& out) {
    CTrackingRun run("lcd", args);
    const auto folder = args.Option("out");
    std::vector<CPress> presses;
    for (const std::string& text : args.Options("press")) {
        const auto press = ParsePress(text);
        // Presses are checked against the number of positional arguments before the usage check,
        // so a bad press gives exit code 2 even when no files are given.
        if (!press || press->snapshot >= static_cast<long long>(args.Positional().size())) {
            std::cerr << "velmora-inspect lcd: --press takes BUTTON@SNAPSHOT with a snapshot "
                         "index of the files given, not '"
                      << text << "'\n";
            return 2;
        }
        presses.push_back(*press);
    }
    if (!run.HasFiles() || !folder) {
        std::cerr << "usage: velmora-inspect lcd " << CTrackingRun::kUsage
                  << " --out DIR [--press BUTTON@SNAPSHOT]...\n";
        return 2;
    }
    CPngKeyboardDisplay device(true, true);
    CInspectOwner owner(run);
    CKeyboardDisplays displays(&device, &owner);
    displays.SetLanguage(run.Language());
    // The displays are attached to the views before Start.
    run.Views().display = &displays;
    run.Start();
    displays.StartDisplays(true);

    CDashboardEngine& engine = run.Engine();
    // No callback runs before each snapshot, so no timeline ticks happen here; the second callback
    // runs after each snapshot.
    const int result = run.Feed(nullptr, [&](int index, TimeSec) {
        // Timer 124 runs once at the snapshot's time.
        engine.OnCountdownTimer();
        // Presses for the same snapshot run in the order given on the command line.
        for (const CPress& press : presses) {
            if (press.snapshot != index) {
                continue;
            }
            // One poll with the button down, one after its release.
            device.Press(press.button);
            displays.PollDisplays();
            device.Release(press.button);
            displays.PollDisplays();
        }
    });
    // A failing feed's exit code is returned before anything is saved or printed.
    if (result != 0) {
        return result;
    }
    ShowMapBackground(displays);

    std::error_code error;
    // The error code is not checked; only the page saves report failure.
    std::filesystem::create_directories(*folder, error);
    if (!SavePages(displays.Screen(ELcdKind::Mono), *folder) ||
        !SavePages(displays.Screen(ELcdKind::Colour), *folder)) {
        return 1;
    }
    CJson json(out);
    // JSON is printed only after every page of both screens has saved.
    json.BeginObject().Key("mono");
    WritePages(json, displays.Screen(ELcdKind::Mono));
    json.Key("colour");
    WritePages(json, displays.Screen(ELcdKind::Colour));
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect

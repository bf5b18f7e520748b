// Rendering the map canvas (1536 x 1024) with all 76 objectives claimed,
// emblems, names, countdowns and kill banners, against filling an empty
// canvas of the same size; and the once-a-second render of the window, which
// draws only what changed. Runs on Qt's offscreen platform.
#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/emblems/Guild.h"
#include "core/emblems/PngCodec.h"
#include "core/map/MapLayout.h"
#include "core/messages/MessageCodes.h"
#include "ui/map/MapBackgrounds.h"
#include "ui/map/MapPainter.h"
#include "ui/map/WvWMapDlg.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;

const std::filesystem::path kRuntime = VELMORA_RUNTIME_DIR;
// A fixed now keeps every countdown and held time the same from run to run.
constexpr TimeSec kNow = 1'700'000'000;
constexpr int kGuilds = 12;

// A busy evening: every objective owned and claimed, every fifth under
// protection, kill activity on every map, held times of a few hours.
struct CBusyMatch {
    // Loads the catalogue and the objective names, writes one flat-coloured 256 by 256 emblem per
    // guild into a temporary directory, then fills every objective and the match.
    CBusyMatch() {
        CObjectiveCatalogue catalogue(kRuntime);
        CObjectiveCatalogue::AddFixedPlaces(siege);
        catalogue.LoadObjectiveCatalogue(false, {&objectives, &match});
        catalogue.LoadObjectiveNames(0, {&objectives, &match});
        const std::filesystem::path emblems =
            std::filesystem::temp_directory_path() / "velmora-map-bench";
        std::filesystem::create_directories(emblems);
        for (int g = 0; g < kGuilds; ++g) {
            auto guild = std::make_shared<CGuild>();
            // Guild ids differ only in their last letter, A for g = 0 up to L for g = 11.
            guild->id = u"4711-BEEF-" + std::u16string(1, static_cast<char16_t>(u'A' + g));
            CBitmapEx picture;
            picture.Create(256, 256);
            // The components stay within 0 to 255 for every g: at g = 11 they are 227, 79 and 189.
            picture.Fill(CBitmapEx::MakePixel(40 + 17 * g, 200 - 11 * g, 90 + 9 * g));
            // Saves and then loads, so each emblem reaches the guild through its emblem file.
            CPngCodec::SaveFile(picture, guild->EmblemPath(emblems));
            guild->LoadEmblem(emblems);
            guilds.push_back(std::move(guild));
        }
        for (int id = 1; id <= 76; ++id) {
            CWvWObjective& o = objectives[static_cast<std::size_t>(id)];
            // Cycles the owners over the three teams: id 1 gives 2, id 2 gives 3 and id 3 gives 1.
            o.owner = 1 + id % 3;
            o.holder = o.owner;
            // Held for 37 seconds per id, so objective 76 has been held for 2812 seconds.
            o.since = kNow - 37 * id;
            // Every fifth id, such as 5, 10 or 75, is under 300 seconds of protection.
            o.protectionLeft = id % 5 == 0 ? 300 : 0;
            o.captureCount = id % 7;
            o.heldGreen = 600 * id;
            o.heldBlue = 400 * id;
            o.heldRed = 500 * id;
            // Guilds are handed out in turn by id % 12, so ids 12, 24 and so on get the first
            // guild.
            const auto& guild = guilds[static_cast<std::size_t>(id % kGuilds)];
            o.guildId = guild->id;
            o.guildName = u"Guild of the Long Name";
            o.guildTag = u"TAG";
            o.guild = guild;
        }
        match.greenWorldName = u"Tarnished Coast";
        match.blueWorldName = u"Sorrow's Furnace";
        match.redWorldName = u"Ferguson's Crossing";
        match.endTime = kNow + 3 * 86400;
        for (int team = 1; team <= 3; ++team) {
            // Row 0 holds the totals: team t scores 150000 + 1000 * t with 200 + t points per
            // tick.
            match.scores[0].Score(team) = 150000 + 1000 * team;
            match.scores[0].Ppt(team) = 200 + team;
            for (int map = 1; map <= 4; ++map) {
                // Every team has activity on all four maps, stamped at kNow.
                match.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(team, map))] = {
                    kNow, 3, 10 * team + map};
            }
        }
        match.scores[1].bloodlustHolder = 2;
        match.scores[2].bloodlustHolder = 3;
        match.scores[3].bloodlustHolder = 1;
    }

    ObjectiveTable objectives;
    CWvWMatch match;
    SiegeTable siege;
    std::vector<std::shared_ptr<CGuild>> guilds;
};

// Built on first use and shared by all benchmarks; the first call comes before a timing loop, so
// the setup is never timed.
CBusyMatch& Busy() {
    static CBusyMatch busy;
    return busy;
}

CMapBackgrounds& Backgrounds() {
    // Loaded once; when the pictures are missing, a warning is printed and the run goes on.
    static CMapBackgrounds backgrounds = [] {
        CMapBackgrounds loaded(kRuntime);
        if (!loaded.Load()) {
            std::cerr << "map pictures missing in " << kRuntime
                      << " (build velmora_map_pictures): plain backgrounds\n";
        }
        return loaded;
    }();
    return backgrounds;
}

// The baseline for the ratio table: one fill of a canvas of the same size.
void BM_EmptyCanvasFill(benchmark::State& state) {
    QImage canvas(CMapCanvas::kWidth, CMapCanvas::kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(QColor(43, 49, 56));
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_EmptyCanvasFill)->Unit(benchmark::kMicrosecond);

// What every full render does first: a fresh copy of the background.
void BM_BackgroundCopy(benchmark::State& state) {
    const QImage& background = Backgrounds().Colour();
    for (auto _ : state) {
        // QImage is implicitly shared, so this copy is cheap; calling bits(), not constBits(),
        // forces the deep copy that a render pays for.
        QImage canvas = background;
        benchmark::DoNotOptimize(canvas.bits());
    }
}
BENCHMARK(BM_BackgroundCopy)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
    CBusyMatch& busy = Busy();
    CMapFonts fonts;
    CMapLayout layout(fonts);
    CMapWindowState window;
    // The argument picks the map type, 0 to 2, which the ratio table names normal, event and heat.
    window.mapType = static_cast<int>(state.range(0));
    window.names = true;
    window.emblems = true;
    for (auto _ : state) {
        // Builds the draw list only, with no painting.
        CMapDrawList list = layout.Build(busy.objectives, busy.match, window, kNow);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_DrawList)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A whole canvas: background copy, overlay, 76 objectives with emblems and
// names, banners. Texts and emblems are drawn into pictures on the first
// render and kept, as in the window.
void BM_FullRender(benchmark::State& state) {
    CBusyMatch& busy = Busy();
    CManualClock clock(kNow);
    CMapPainter painter(busy.objectives, busy.match, clock);
    CMapWindowState window;
    window.mapType = static_cast<int>(state.range(0));
    window.names = true;
    window.emblems = true;
    // The sepia or colour background is chosen once, from the window state.
    const QImage& background = window.UsesSepia() ? Backgrounds().Sepia() : Backgrounds().Colour();
    auto render = [&] {
        QImage canvas = background;
        painter.Prepare(window);
        // Painting on the canvas detaches it from the shared background, which stays unchanged for
        // the next render.
        QPainter canvasPainter(&canvas);
        for (const EMapDrawStep step : window.DrawSteps()) {
            painter.PaintStep(canvasPainter, step, window);
        }
        canvasPainter.end();
        return canvas;
    };
    // One render before timing fills the texts and emblems kept for later renders, so the loop
    // measures the steady state.
    render();
    for (auto _ : state) {
        QImage canvas = render();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    // The count comes from the last draw list built.
    state.counters["items"] = static_cast<double>(painter.DrawList().items.size());
}
BENCHMARK(BM_FullRender)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The window's render once a second while tracking: the clock, the
// countdowns and the event map's ageing change; the mini map holds the last
// picture, so each render copies the canvas before drawing into it.
void BM_WindowSecond(benchmark::State& state) {
    CBusyMatch& busy = Busy();
    CManualClock clock(kNow);
    CMapWindowDeps deps;
    deps.clock = &clock;
    deps.dataDirectory = kRuntime;
    deps.objectives = &busy.objectives;
    deps.match = &busy.match;
    QImage miniMap;
    CWvWMapDlg* window = nullptr;
    // The callback keeps the last canvas, as the mini map does, so the next render has to copy it
    // before drawing; it reads window, which is only set after the dialog is built.
    deps.report = [&](int, int) { miniMap = window->Canvas(); };
    CWvWMapDlg map(std::move(deps));
    window = &map;
    // Map type, names and emblems are set before the loop, so only the refreshes are timed.
    map.OnCommand(report::kMapType, static_cast<int>(state.range(0)));
    map.OnCommand(report::kMapNames, 1);
    map.OnCommand(report::kMapEmblems, 1);
    double area = 0;
    for (auto _ : state) {
        // One second passes before each refresh, so the clock and countdowns change.
        clock.Advance(1);
        map.OnCommand(report::kMapRefresh, 0);
        const QRect drawn = map.LastRenderedRegion().boundingRect();
        // Adds up the area of the bounding rectangle of each redrawn region.
        area += static_cast<double>(drawn.width()) * drawn.height();
    }
    // kAvgIterations divides the sum by the iteration count, giving the average pixels drawn per
    // render.
    state.counters["drawn_px"] = benchmark::Counter(area, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowSecond)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Stored in microseconds, since each benchmark here sets that unit.
            microseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const {
        const double fill = Find("BM_EmptyCanvasFill");
        // Without a fill result, for example when a filter left it out, no table is printed and no
        // division by zero occurs.
        if (fill <= 0) {
            return;
        }
        std::cout << "\nFull render of the canvas against an empty canvas fill (" << fill
                  << " us):\n";
        const char* types[] = {"normal", "event", "heat"};
        for (int type = 0; type < 3; ++type) {
            // The names carry the argument suffix that Arg gives them, such as "BM_FullRender/0".
            const double full = Find("BM_FullRender/" + std::to_string(type));
            const double second = Find("BM_WindowSecond/" + std::to_string(type));
            std::cout << "  " << types[type] << " map: full render " << full << " us (x"
                      << full / fill << " the fill), window's render each second " << second
                      << " us\n";
        }
    }

private:
    double Find(const std::string& name) const {
        const auto found = microseconds_.find(name);
        return found == microseconds_.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> microseconds_;
};

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is built, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Lets text asked for in Arial draw with one of the substitute fonts.
    QFont::insertSubstitutions("Arial", {"Arimo", "Liberation Sans"});
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    return 0;
}

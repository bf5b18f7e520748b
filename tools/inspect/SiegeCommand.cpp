/*
 * Works out siege countdowns at a given time without a live match. RunSiege parses --now and each
 * --entry, then loads the siege places of the objective catalogue from --dir or the data folder
 * into a CSiegeTable. It refreshes each entry in the table in the order given and runs one
 * CSiegeTimers tick at --now on a manual clock. Reports from the tick go straight to a
 * CDashboardEngine whose views are recorded, so the sounds and popups it asked for can be printed
 * beside the rows.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/siege/SiegeTimerRules.h"
#include "core/siege/SiegeTimers.h"
#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::inspect {

namespace {

// Times far beyond any real one would only overflow the countdown sums.
constexpr std::int64_t kTimeLimit = std::int64_t{1} << 50;

// One parsed --entry: a siege id, its reset time in seconds since 1970, and its siege-kind bits.
struct CEntryArg {
    int id = 0;
    TimeSec reset = 0;
    int kinds = 0;
};

// The whole text must be a number: "12x", "" and " 12" give nullopt, as do values out of T's range
// and a leading "+", which from_chars does not accept.
template <typename T> std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// ID:RESET[:KINDS]
std::optional<CEntryArg> ParseEntry(std::string_view text) {
    // Splits on every colon and keeps empty parts: "5:1000:3" gives three parts, while "5::3"
    // gives an empty middle part that WholeNumber then refuses. At npos, substr takes the rest of
    // the text.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    // KINDS defaults to 0 when absent. The id must be a siege id, the reset must lie within plus
    // or minus 2^50, and kinds must lie between 0 and kAllSiegeKinds.
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    const auto id = WholeNumber<int>(parts[0]);
    const auto reset = WholeNumber<std::int64_t>(parts[1]);
    const auto kinds = parts.size() == 3 ? WholeNumber<int>(parts[2]) : std::optional<int>(0);
    if (!id || !CSiegeTable::IsSiegeId(*id) || !reset || *reset < -kTimeLimit ||
        *reset > kTimeLimit || !kinds || *kinds < 0 || *kinds > CSiegeReset::kAllSiegeKinds) {
        return std::nullopt;
    }
    return CEntryArg{*id, *reset, *kinds};
}

// Reports go to the dashboard's report handling at once, as the siege list's
// notices do.
class CEngineReports final : public IReportSink {
public:
    explicit CEngineReports(CDashboardEngine& engine) : engine_(engine) {}
    // Each report reaches the engine inside Post, during the tick, not later.
    void Post(CReport report) override { engine_.HandleReport(std::move(report)); }

private:
    CDashboardEngine& engine_;
};

int Usage() {
    std::cerr << "usage: velmora-inspect siege --now T [--entry ID:RESET[:KINDS]]... [--dir DIR]\n"
                 "  ID 1..88, times in seconds since 1970, KINDS the siege-kind bits 0..1023\n";
    return 2;
}

} // namespace

int RunSiege(const CArgs& args, std::ostream& out) {
    const auto nowText = args.Option("now");
    const auto now = nowText ? WholeNumber<std::int64_t>(*nowText) : std::nullopt;
    // Positional arguments are not accepted; any of them, or a missing, non-numeric or
    // out-of-range --now, prints the usage.
    if (!now || *now < -kTimeLimit || *now > kTimeLimit || !args.Positional().empty()) {
        return Usage();
    }
    std::vector<CEntryArg> entries;
    for (const std::string& text : args.Options("entry")) {
        const auto entry = ParseEntry(text);
        if (!entry) {
            std::cerr << "velmora-inspect siege: bad entry '" << text << "'\n";
            return Usage();
        }
        entries.push_back(*entry);
    }

    const std::filesystem::path directory =
        args.Option("dir") ? std::filesystem::path(*args.Option("dir")) : DataFolder();
    auto table = std::make_unique<CSiegeTable>();
    CObjectiveCatalogue catalogue(directory);
    CCatalogueTargets targets;
    // The catalogue load fills the table's siege places through targets, so Place(id).name below
    // comes from the catalogue file.
    targets.siege = &table->Places();
    if (catalogue.LoadObjectiveCatalogue(false, targets) != 0) {
        std::cerr << "velmora-inspect siege: cannot read '"
                  << (directory / CObjectiveCatalogue::kLocationFile).string() << "'\n";
        return 1;
    }

    // Each entry refreshed at its own time, then one tick at --now.
    std::vector<int> rows;
    // Each duplicate id gets its own row, in --entry order, and later refreshes of the same id run
    // after earlier ones.
    for (const CEntryArg& entry : entries) {
        table->Refresh(entry.id, entry.reset, entry.kinds);
        rows.push_back(entry.id);
    }
    CManualClock clock(*now);
    CRecordingViews views;
    CDashboardEngine engine(clock, views.Views());
    CEngineReports reports(engine);
    CSiegeTimers timers(clock, *table, reports);
    const CSiegeTick tick = timers.Tick(rows);

    CJson json(out);
    json.BeginObject();
    json.Key("entries").BeginArray();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int id = rows[i];
        CSiegeRowTime row = tick.rows[i];
        if (!row.shown) {
            // A second row of a place whose countdown ended earlier in this
            // tick: it shows what the first one did.
            row.remaining = CSiegeTimerRules::Remaining(table->Reset(id).resetTime, *now);
            row.text = CSiegeTimerRules::TimeText(row.remaining);
            row.image = CSiegeTimerRules::TimeImage(row.remaining);
        }
        json.BeginObject();
        json.Key("id").Value(id);
        json.Key("name").Value(std::u16string_view(table->Place(id).name));
        json.Key("remaining").Value(row.remaining);
        json.Key("text").Value(std::u16string_view(row.text));
        json.Key("icon").Value(row.image);
        json.Key("warning").Value(row.warningMinutes);
        json.EndObject();
    }
    json.EndArray();
    json.Key("sounds").BeginArray();
    for (const CViewEvent& sound : views.OfKind("sound")) {
        // Each recorded sound gives its first number; each popup gives its code, text and id from
        // its first numbers and text.
        json.Value(sound.numbers[0]);
    }
    json.EndArray();
    json.Key("popups").BeginArray();
    for (const CViewEvent& popup : views.OfKind("popup")) {
        json.BeginObject();
        json.Key("code").Value(popup.numbers[0]);
        json.Key("text").Value(std::u16string_view(popup.texts[0]));
        json.Key("id").Value(popup.numbers[1]);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect

// Reading each recorded match details document from its bytes to the values
// Velmora uses (scores, bloodlust, objective owners and guild ids), with
// Velmora's reader, Qt's QJsonDocument and simdjson's On-Demand API side by side.
#include "core/model/MatchDetailsReader.h"
#include "core/model/Words.h"
#include "core/text/FileBytes.h"
#include "core/text/JsonValue.h"
#include "core/text/Utf8Decoder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace velmora;

struct CDocument {
    std::string name;
    std::string bytes;
};

// What every reader fills: the same fields the snapshot holds.
struct CValues {
    int scores[5][3] = {};
    int bloodlust[5] = {};
    int owner[77] = {};
    int map[77] = {};
    std::string guild[77];
};

std::vector<CDocument>& Documents() {
    static std::vector<CDocument> documents;
    return documents;
}

// Decodes the UTF-8 bytes to UTF-16 inside the loop, so the decoding is timed along with the
// reading, as the other readers also start from the raw bytes.
void ReadWithVelmora(benchmark::State& state, const CDocument& document) {
    // The resolver is built once outside the loop, so its setup is not part of the time.
    CIdOnlyGuildResolver guilds;
    for (auto _ : state) {
        std::u16string text = CUtf8Decoder::Decode(document.bytes);
        auto snapshot = CMatchDetailsReader::ReadDocument(std::move(text), 1, guilds);
        // DoNotOptimize on the snapshot's pointer keeps the read from being dropped as unused.
        benchmark::DoNotOptimize(snapshot.get());
    }
}

// What the match-details worker does with an answer: the document check for
// the match asked for (with the check it keeps from poll to poll), then the reading.
void CheckAndReadWithVelmora(benchmark::State& state, const CDocument& document) {
    CIdOnlyGuildResolver guilds;
    // The match id is found once, outside the loop, from a separate decoded copy, so only the
    // check and the read are timed.
    const std::u16string whole = CUtf8Decoder::Decode(document.bytes);
    const CJsonValue id = CJsonValue::Parse(whole).Member(u"match_id");
    // Drops the first and last character of the raw member text, which strips the quotes when
    // match_id is a JSON string: a raw "1-2" of five characters gives 1-2.
    const std::u16string matchId(id.Raw().substr(1, id.Raw().size() - 2));
    // Built once and passed to every check, so it carries its state from iteration to iteration as
    // it does from poll to poll.
    CMatchDetailsQuickCheck quick;
    for (auto _ : state) {
        std::u16string text = CUtf8Decoder::Decode(document.bytes);
        // A rejected document marks the benchmark as errored and leaves the loop, so no time is
        // reported as if the read had run.
        if (!CMatchDetailsReader::IsMatchDetails(text, matchId, quick)) {
            state.SkipWithError("not accepted");
            break;
        }
        auto snapshot = CMatchDetailsReader::ReadDocument(std::move(text), 1, guilds);
        benchmark::DoNotOptimize(snapshot.get());
    }
}

// Turns an unknown map (-1 from MapCode) into slot 0 and leaves the codes 1 to 4 as they are.
int MapIndex(int map) {
    return map < 0 ? 0 : map;
}

// Each iteration parses the whole document into a QJsonDocument and then walks it; a missing key
// yields an empty array or object and toInt gives 0, so absent fields leave zeros.
void ReadWithQt(benchmark::State& state, const CDocument& document) {
    for (auto _ : state) {
        CValues values;
        // fromRawData wraps the existing bytes without copying them, so the copy is not timed.
        const auto doc = QJsonDocument::fromJson(QByteArray::fromRawData(
            document.bytes.data(), static_cast<qsizetype>(document.bytes.size())));
        const QJsonObject root = doc.object();
        const QJsonArray scores = root.value(QStringLiteral("scores")).toArray();
        // The bound of 3 keeps a longer scores array from writing past the row.
        for (int i = 0; i < 3 && i < scores.size(); ++i) {
            values.scores[0][i] = scores.at(i).toInt();
        }
        for (const auto& mapValue : root.value(QStringLiteral("maps")).toArray()) {
            const QJsonObject map = mapValue.toObject();
            const QString type = map.value(QStringLiteral("type")).toString();
            // The QString's UTF-16 data is viewed as char16_t so the same word tables as Velmora's
            // reader are used.
            const int code =
                MapFromWord(std::u16string_view(reinterpret_cast<const char16_t*>(type.utf16()),
                                                static_cast<std::size_t>(type.size())));
            const int index = MapIndex(code);
            const QJsonArray mapScores = map.value(QStringLiteral("scores")).toArray();
            for (int i = 0; i < 3 && i < mapScores.size(); ++i) {
                values.scores[index][i] = mapScores.at(i).toInt();
            }
            const QJsonArray bonuses = map.value(QStringLiteral("bonuses")).toArray();
            // Only the first bonus's owner is taken as the map's bloodlust.
            if (!bonuses.isEmpty()) {
                const QString owner =
                    bonuses.at(0).toObject().value(QStringLiteral("owner")).toString();
                values.bloodlust[index] = TeamFromWord(
                    std::u16string_view(reinterpret_cast<const char16_t*>(owner.utf16()),
                                        static_cast<std::size_t>(owner.size())));
            }
            for (const auto& objectiveValue : map.value(QStringLiteral("objectives")).toArray()) {
                const QJsonObject objective = objectiveValue.toObject();
                const int id = objective.value(QStringLiteral("id")).toInt();
                // A missing or non-numeric id reads as 0 and is skipped, as is any id above 76, so
                // the index always stays inside the 77-slot arrays.
                if (id < 1 || id > 76) {
                    continue;
                }
                const QString owner = objective.value(QStringLiteral("owner")).toString();
                values.owner[id] = TeamFromWord(
                    std::u16string_view(reinterpret_cast<const char16_t*>(owner.utf16()),
                                        static_cast<std::size_t>(owner.size())));
                // Stores the map code, not the slot index, so an unknown map keeps -1 here.
                values.map[id] = code;
                values.guild[id] =
                    objective.value(QStringLiteral("owner_guild")).toString().toStdString();
            }
        }
        benchmark::DoNotOptimize(values);
    }
}

// Works on UTF-8 views, as simdjson yields them: Green 1, Blue 2, Red 3, and 0 for any other word.
int TeamCode(std::string_view word) {
    return word == "Green" ? 1 : word == "Blue" ? 2 : word == "Red" ? 3 : 0;
}

// The four known map types give 1 to 4 and anything else gives -1, which MapIndex turns into slot
// 0.
int MapCode(std::string_view word) {
    return word == "GreenHome"  ? 1
           : word == "BlueHome" ? 2
           : word == "RedHome"  ? 3
           : word == "Center"   ? 4
                                : -1;
}

void ReadWithSimdjson(benchmark::State& state, const CDocument& document) {
    // The parser and the padded copy are made once; padded_string adds the trailing padding
    // simdjson needs, and reusing the parser keeps its buffers across iterations.
    simdjson::ondemand::parser parser;
    const simdjson::padded_string padded(document.bytes);
    for (auto _ : state) {
        CValues values;
        auto doc = parser.iterate(padded);
        simdjson::ondemand::object root = doc.get_object();
        int i = 0;
        // The guard still lets the loop step over every element, so scores beyond the third are
        // passed over rather than stored.
        for (auto score : root["scores"].get_array()) {
            if (i < 3) {
                values.scores[0][i++] = static_cast<int>(score.get_int64());
            }
        }
        for (auto mapValue : root["maps"].get_array()) {
            simdjson::ondemand::object map = mapValue.get_object();
            int code = -1;
            int index = 0;
            // Fields are read in document order, so if "scores" or "bonuses" comes before "type",
            // the values land in slot 0 with code -1; the Qt reader looks keys up and does not
            // depend on order.
            for (auto field : map) {
                const std::string_view key = field.unescaped_key();
                if (key == "type") {
                    code = MapCode(field.value().get_string());
                    index = MapIndex(code);
                } else if (key == "scores") {
                    int j = 0;
                    for (auto score : field.value().get_array()) {
                        if (j < 3) {
                            values.scores[index][j++] = static_cast<int>(score.get_int64());
                        }
                    }
                } else if (key == "bonuses") {
                    for (auto bonus : field.value().get_array()) {
                        std::string_view owner;
                        // An owner that is missing or not a string leaves the map's bloodlust at 0
                        // instead of raising an error.
                        if (bonus["owner"].get_string().get(owner) == simdjson::SUCCESS) {
                            values.bloodlust[index] = TeamCode(owner);
                        }
                        // Stops after the first bonus, matching the Qt reader.
                        break;
                    }
                } else if (key == "objectives") {
                    for (auto objectiveValue : field.value().get_array()) {
                        int id = 0;
                        int owner = 0;
                        std::string_view guild;
                        for (auto member : objectiveValue.get_object()) {
                            const std::string_view name = member.unescaped_key();
                            if (name == "id") {
                                id = static_cast<int>(member.value().get_int64());
                            } else if (name == "owner") {
                                owner = TeamCode(member.value().get_string());
                            } else if (name == "owner_guild") {
                                guild = member.value().get_string();
                            }
                        }
                        // The id is checked only after all members are read, since "id" may come
                        // after "owner" or "owner_guild".
                        if (id >= 1 && id <= 76) {
                            values.owner[id] = owner;
                            values.map[id] = code;
                            // Copies the guild view into the std::string, which keeps it beyond
                            // the parser's next iteration.
                            values.guild[id] = guild;
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(values);
    }
}

// Collects the time per document of each run to print the ratios at the end.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    // After the normal console output, stores each run's real time per iteration in the run's time
    // unit (nanoseconds by default here), keyed by name; a repeated name overwrites the earlier
    // value.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    // Every ratio divides by Velmora's time; a benchmark left out by a filter reads as 0 from
    // Find, which turns its ratio into zero or infinity.
    void PrintRatios() const {
        std::cout << "\nTime per document (ns) and ratios (reader / Velmora):\n";
        for (const auto& document : Documents()) {
            const double velmora = Find("velmora/" + document.name);
            const double qt = Find("qjsondocument/" + document.name);
            const double simd = Find("simdjson/" + document.name);
            const double checked = Find("velmora-checked/" + document.name);
            std::cout << "  " << document.name << ": velmora " << velmora << " (checked first "
                      << checked << "), QJsonDocument " << qt << " (x" << qt / velmora
                      << "), simdjson " << simd << " (x" << simd / velmora << "); velmora is "
                      << velmora / simd << " times simdjson\n";
        }
    }

private:
    // Gives 0.0 for a name that was never reported.
    double Find(const std::string& name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char** argv) {
    // The error_code overload keeps a missing or unreadable directory from throwing: the loop just
    // ends, and the empty check below reports it.
    const std::filesystem::path dir = VELMORA_FIXTURES_DIR;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("match_details-")) {
            // Passes a limit of 1 << 24 = 16,777,216 bytes; a file that gives no bytes is left
            // out.
            if (auto bytes = ReadFileBytes(entry.path(), 1u << 24)) {
                // The name is cut at its first dot, so "match_details-01.json" becomes
                // "match_details-01".
                Documents().push_back({name.substr(0, name.find('.')), std::move(*bytes)});
            }
        }
    }
    if (Documents().empty()) {
        std::cerr << "No recorded match details documents in " << dir << '\n';
        return 1;
    }
    // directory_iterator has no set order, so sorting by name fixes the order of registration and
    // of the ratio table.
    std::sort(Documents().begin(), Documents().end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    // Four benchmarks per document, whose name prefixes must match the ones PrintRatios looks up.
    for (const auto& document : Documents()) {
        benchmark::RegisterBenchmark(("velmora/" + document.name).c_str(), ReadWithVelmora,
                                     document);
        benchmark::RegisterBenchmark(("velmora-checked/" + document.name).c_str(),
                                     CheckAndReadWithVelmora, document);
        benchmark::RegisterBenchmark(("qjsondocument/" + document.name).c_str(), ReadWithQt,
                                     document);
        benchmark::RegisterBenchmark(("simdjson/" + document.name).c_str(), ReadWithSimdjson,
                                     document);
    }
    // Initialize runs after registration and reads the command-line flags, such as a filter,
    // before the runs.
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed only after every run has gone through ReportRuns.
    reporter.PrintRatios();
    return 0;
}

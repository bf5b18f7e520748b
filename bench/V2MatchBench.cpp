// Reading a full match document of the current web service from its bytes to
// the values Velmora uses (scores, bloodlust, and per objective its id, kind,
// owner, guild, flip and claim times and points per tick), with Velmora's
// reader, simdjson's DOM reading the same fields, and Qt's QJsonDocument.
#include "core/text/FileBytes.h"
#include "core/v2/V2MatchReader.h"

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

// What the peer readers fill: the fields, as plain values.
struct CObjectiveValues {
    std::string_view id;
    std::string_view kind;
    std::string_view owner;
    std::string guild;
    std::string_view lastFlipped;
    std::string_view claimedAt;
    std::int64_t pointsTick = 0;
};

struct CValues {
    // Row 0 holds the match totals and rows 1 to 4 the maps by Record, each row in the order red,
    // blue, green.
    std::int64_t scores[5][3] = {};
    std::string_view bloodlust[5];
    std::vector<CObjectiveValues> objectives;
};

std::vector<CDocument>& Documents() {
    static std::vector<CDocument> documents;
    return documents;
}

// A function-local static, so main can load the rule before the benchmarks are registered and
// every reader built later refers to the same rule.
CObjectiveSlotRule& Slots() {
    static CObjectiveSlotRule rule;
    return rule;
}

// Only the three home types give 1 to 3; Center and any unknown type both give 4.
int Record(std::string_view type) {
    return type == "GreenHome" ? 1 : type == "BlueHome" ? 2 : type == "RedHome" ? 3 : 4;
}

void ReadWithVelmora(benchmark::State& state, const CDocument& document) {
    // The reader and resolver are built once; the loop reads straight from the UTF-8 bytes with no
    // decoding step.
    CV2MatchReader reader(Slots());
    CIdOnlyGuildResolver guilds;
    for (auto _ : state) {
        auto result = reader.ReadDocument(std::string_view(document.bytes), 1, guilds);
        benchmark::DoNotOptimize(result.snapshot.get());
    }
}

// Fills slots 0, 1 and 2 with red, blue and green; with simdjson's exceptions in use, a missing
// key or a non-integer value throws on conversion.
void ReadTriple(simdjson::dom::element scores, std::int64_t (&into)[3]) {
    into[0] = scores["red"].get_int64();
    into[1] = scores["blue"].get_int64();
    into[2] = scores["green"].get_int64();
}

void ReadWithSimdjson(benchmark::State& state, const CDocument& document) {
    simdjson::dom::parser parser;
    // The values live outside the loop; clear keeps the vector's capacity, so later iterations
    // reuse its storage.
    CValues values;
    for (auto _ : state) {
        values.objectives.clear();
        simdjson::dom::element root = parser.parse(document.bytes);
        ReadTriple(root["scores"], values.scores[0]);
        for (simdjson::dom::element map : root["maps"].get_array()) {
            const int record = Record(map["type"].get_string());
            ReadTriple(map["scores"], values.scores[record]);
            // Every bonus overwrites the slot, so the last bonus's owner is the one kept.
            for (simdjson::dom::element bonus : map["bonuses"].get_array()) {
                values.bloodlust[record] = bonus["owner"].get_string();
            }
            for (simdjson::dom::object objective : map["objectives"].get_array()) {
                // Each objective gets a fresh entry, so fields absent from the document stay empty
                // or 0.
                CObjectiveValues& out = values.objectives.emplace_back();
                for (const auto field : objective) {
                    if (field.key == "id") {
                        out.id = field.value.get_string();
                    } else if (field.key == "type") {
                        out.kind = field.value.get_string();
                    } else if (field.key == "owner") {
                        out.owner = field.value.get_string();
                    } else if (field.key == "claimed_by") {
                        // A null claimed_by leaves guild empty; get_string on null would fail.
                        if (!field.value.is_null()) {
                            out.guild = std::string_view(field.value.get_string());
                        }
                    } else if (field.key == "last_flipped") {
                        out.lastFlipped = field.value.get_string();
                    } else if (field.key == "claimed_at") {
                        // A null claimed_at likewise leaves the view empty.
                        if (!field.value.is_null()) {
                            out.claimedAt = field.value.get_string();
                        }
                    } else if (field.key == "points_tick") {
                        out.pointsTick = field.value.get_int64();
                    }
                }
            }
        }
        benchmark::DoNotOptimize(values);
    }
}

void ReadQtTriple(const QJsonObject& scores, std::int64_t (&into)[3]) {
    into[0] = scores.value(QStringLiteral("red")).toInteger();
    into[1] = scores.value(QStringLiteral("blue")).toInteger();
    into[2] = scores.value(QStringLiteral("green")).toInteger();
}

void ReadWithQt(benchmark::State& state, const CDocument& document) {
    // Every container is declared inside the loop, so its allocation is timed too.
    for (auto _ : state) {
        std::int64_t scores[5][3] = {};
        QString bloodlust[5];
        std::vector<QString> strings;
        std::vector<qint64> points;
        const auto doc = QJsonDocument::fromJson(QByteArray::fromRawData(
            document.bytes.data(), static_cast<qsizetype>(document.bytes.size())));
        const QJsonObject root = doc.object();
        ReadQtTriple(root.value(QStringLiteral("scores")).toObject(), scores[0]);
        for (const auto& mapValue : root.value(QStringLiteral("maps")).toArray()) {
            const QJsonObject map = mapValue.toObject();
            // Converts to std::string only so Record can take it as a string view.
            const int record = Record(map.value(QStringLiteral("type")).toString().toStdString());
            ReadQtTriple(map.value(QStringLiteral("scores")).toObject(), scores[record]);
            // As in the simdjson reader, the last bonus's owner wins.
            for (const auto& bonus : map.value(QStringLiteral("bonuses")).toArray()) {
                bloodlust[record] = bonus.toObject().value(QStringLiteral("owner")).toString();
            }
            for (const auto& objectiveValue : map.value(QStringLiteral("objectives")).toArray()) {
                const QJsonObject objective = objectiveValue.toObject();
                // Six strings per objective, in this fixed order; a null or missing value gives an
                // empty QString.
                for (const char* key :
                     {"id", "type", "owner", "claimed_by", "last_flipped", "claimed_at"}) {
                    strings.push_back(objective.value(QLatin1String(key)).toString());
                }
                // toInteger gives 0 for a missing or non-numeric value.
                points.push_back(objective.value(QStringLiteral("points_tick")).toInteger());
            }
        }
        benchmark::DoNotOptimize(scores);
        benchmark::DoNotOptimize(strings.data());
        benchmark::DoNotOptimize(points.data());
    }
}

// Collects the time per document of each run to print the ratios at the end.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    // Ratios here are taken against simdjson's DOM time, not Velmora's; a missing simdjson result
    // makes them infinite.
    void PrintRatios() const {
        std::cout << "\nTime per document (ns) and ratios to simdjson's DOM:\n";
        for (const auto& document : Documents()) {
            const double velmora = Find("velmora/" + document.name);
            const double simd = Find("simdjson-dom/" + document.name);
            const double qt = Find("qjsondocument/" + document.name);
            std::cout << "  " << document.name << ": simdjson DOM " << simd << ", velmora "
                      << velmora << " (x" << velmora / simd << "), QJsonDocument " << qt << " (x"
                      << qt / simd << ")\n";
        }
    }

private:
    double Find(const std::string& name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char** argv) {
    // The objective slot rule is loaded first; without it main ends with status 1 before any
    // benchmark is registered.
    auto rule = CObjectiveSlotRule::Load(std::filesystem::path(VELMORA_DATA_DIR) / "objectives");
    if (!rule) {
        std::cerr << "No objective slot file in " << VELMORA_DATA_DIR << "/objectives\n";
        return 1;
    }
    // Has to be done before the benchmarks run, since every ReadWithVelmora reader is built from
    // Slots().
    Slots() = std::move(*rule);
    const std::filesystem::path dir = VELMORA_FIXTURES_V2_DIR;
    // Two recordings, each registered both as recorded and in minified form.
    for (const char* name : {"match-01", "match-03"}) {
        auto bytes = ReadFileBytes(dir / (std::string(name) + ".json"), 1u << 24);
        if (!bytes) {
            std::cerr << "No recorded match " << name << " in " << dir << '\n';
            return 1;
        }
        // The service answers compactly; the recordings are pretty-printed.
        simdjson::dom::parser parser;
        // Parses the recording once and writes it back without whitespace; value() throws if the
        // recording does not parse.
        const std::string compact = simdjson::minify(parser.parse(*bytes).value());
        // The compact text is made before the bytes are moved into the list, since the parse reads
        // them.
        Documents().push_back({name, std::move(*bytes)});
        Documents().push_back({std::string(name) + "-compact", compact});
    }
    for (const auto& document : Documents()) {
        benchmark::RegisterBenchmark(("velmora/" + document.name).c_str(), ReadWithVelmora,
                                     document);
        benchmark::RegisterBenchmark(("simdjson-dom/" + document.name).c_str(), ReadWithSimdjson,
                                     document);
        benchmark::RegisterBenchmark(("qjsondocument/" + document.name).c_str(), ReadWithQt,
                                     document);
    }
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    return 0;
}

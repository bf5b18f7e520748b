/*
 * Reads a position from an existing shared position block and prints it as JSON. The link name
 * comes from --name or the default and must pass CPositionLinkName::IsValid; the block is only
 * opened, never created. Without --watch one reading is taken with the standard position table.
 * With --watch S the block is read every 10 ms for S seconds and a summary is printed instead.
 */
#include "Commands.h"
#include "Json.h"

#include "core/map/PositionLinkName.h"
#include "core/map/PositionReader.h"
#include "core/map/PositionTable.h"
#include "platform/position/PositionLink.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace velmora::inspect {

namespace {

// Step between reads in Watch.
constexpr std::chrono::milliseconds kWatchStep{10};
// A day of watching is more than anyone needs.
constexpr double kMostWatchSeconds = 86400.0;

// x and z are written exactly; canvas is an [x, y] pair, or null when the reading has no canvas
// point.
void WriteReading(CJson& json, const CPositionReading& reading) {
    json.BeginObject();
    json.Key("map").Value(static_cast<std::int64_t>(reading.position.mapId));
    json.Key("x").ExactValue(reading.position.x);
    json.Key("z").ExactValue(reading.position.z);
    json.Key("canvas");
    if (reading.canvas) {
        json.BeginArray().Value(reading.canvas->x).Value(reading.canvas->y).EndArray();
    } else {
        json.Null();
    }
    json.EndObject();
}

// Reads every step until the time is up: how many reads, how many gave a
// position, and the last position read.
int Watch(const CPositionLink& link, double seconds, std::ostream& out) {
    const CPositionTable table = CPositionTable::Standard();
    CPositionReader reader;
    std::int64_t reads = 0;
    std::int64_t positions = 0;
    std::optional<CPositionReading> last;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(seconds));
    // Steps are scheduled from start, not from the end of the last read, so slow reads do not push
    // later steps back and a late step does not sleep at all. Both ends are included: 0 seconds
    // gives 1 read and 1 second gives 101.
    for (auto next = start; next <= end; next += kWatchStep) {
        std::this_thread::sleep_until(next);
        ++reads;
        // A step with no reading still counts in reads, and last keeps the latest successful one.
        if (auto reading = reader.Read(link, table)) {
            ++positions;
            last = std::move(reading);
        }
    }
    CJson json(out);
    json.BeginObject();
    json.Key("reads").Value(reads);
    json.Key("positions").Value(positions);
    json.Key("last");
    if (last) {
        WriteReading(json, *last);
    } else {
        json.Null();
    }
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace

int RunPosition(const CArgs& args, std::ostream& out) {
    const std::string name = args.Option("name").value_or(std::string(CPositionLinkName::kDefault));
    // The name is widened byte by byte into UTF-16 for the check.
    if (!CPositionLinkName::IsValid(std::u16string(name.begin(), name.end()))) {
        std::cerr << "velmora-inspect position: not a link name: " << name << '\n';
        return 2;
    }
    std::optional<double> watch;
    if (args.Option("watch")) {
        watch = args.DoubleOption("watch", 0.0);
        // NaN, infinities, negative values and anything beyond a day are refused.
        if (!std::isfinite(*watch) || *watch < 0.0 || *watch > kMostWatchSeconds) {
            std::cerr << "velmora-inspect position: --watch takes 0 to " << kMostWatchSeconds
                      << " seconds\n";
            return 2;
        }
    }
    // A look from outside: an absent block is reported, never created.
    CPositionLink link;
    if (link.OpenPositionLink(name, CPositionLink::EOpen::OpenExisting) != 0) {
        std::cerr << "velmora-inspect position: no position block " << name << '\n';
        return 1;
    }
    if (watch) {
        return Watch(link, *watch, out);
    }
    CPositionReader reader;
    const std::optional<CPositionReading> reading = reader.Read(link, CPositionTable::Standard());
    if (!reading) {
        std::cerr << "velmora-inspect position: the block could not be read\n";
        return 1;
    }
    CJson json(out);
    WriteReading(json, *reading);
    out << '\n';
    return 0;
}

} // namespace velmora::inspect

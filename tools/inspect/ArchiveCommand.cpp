/*
 * Runs the archive subcommand on one file of at most 16 MiB. It decides whether the file is a
 * colour record or a guild record from its first header name or its extension, and loads it with
 * the matching LoadFromBytes. It then prints one JSON object with the path, byte count, class,
 * load result and the record's fields.
 */
#include "Commands.h"
#include "Json.h"

#include "core/emblems/GWColor.h"
#include "core/emblems/Guild.h"
#include "core/text/FileBytes.h"

#include <iostream>

namespace velmora::inspect {

void WriteGuild(CJson& json, const CGuild& guild);
void WriteColour(CJson& json, const CGWColor& colour);

namespace {
constexpr std::size_t kMaxArchiveBytes = 16u << 20;

// The class a file's first header names, if it has one.
std::string FirstClassName(const std::string& bytes) {
    // A header starts with two 0xFF bytes. Bytes 4 and 5 hold the name length, low byte first, and
    // the name follows at offset 6.
    if (bytes.size() < 6 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xFF) {
        return {};
    }
    const std::size_t length =
        static_cast<unsigned char>(bytes[4]) |
        (static_cast<std::size_t>(static_cast<unsigned char>(bytes[5])) << 8);
    // The length is capped by what remains, so a length of 300 in a 100-byte file yields the 94
    // bytes after the header.
    return bytes.substr(6, std::min(length, bytes.size() - 6));
}
} // namespace

int RunArchive(const CArgs& args, std::ostream& out) {
    if (args.Positional().size() != 1) {
        std::cerr << "usage: velmora-inspect archive FILE\n";
        return 2;
    }
    const std::filesystem::path path = args.Positional()[0];
    const auto bytes = ReadFileBytes(path, kMaxArchiveBytes);
    // A colour file by name or by its first class; everything else is read
    // as a guild record, as the cache would.
    const std::string className = bytes ? FirstClassName(*bytes) : std::string();
    // An unreadable or headerless file gives an empty name, so then the .color extension alone
    // decides. A file naming any other first class is read as a guild even with that extension.
    const bool colour =
        className == "CGWColor" || (className.empty() && path.extension() == ".color");
    CJson json(out);
    json.BeginObject();
    json.Key("file").Value(path.string());
    // A failed read is reported as 0 bytes. The load still runs and its result code is printed.
    json.Key("bytes").Value(static_cast<std::int64_t>(bytes ? bytes->size() : 0));
    if (colour) {
        CGWColor record;
        const int result = record.LoadFromBytes(bytes);
        json.Key("class").Value("CGWColor");
        json.Key("result").Value(result);
        json.Key("record").BeginObject();
        WriteColour(json, record);
        json.EndObject();
    } else {
        CGuild record;
        const int result = record.LoadFromBytes(bytes);
        json.Key("class").Value("CGuild");
        json.Key("result").Value(result);
        json.Key("record").BeginObject();
        WriteGuild(json, record);
        json.EndObject();
    }
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect

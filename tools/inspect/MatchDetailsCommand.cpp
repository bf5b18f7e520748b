/*
 * Prints one match document as a snapshot JSON line on standard output, in one of two ways.
 * Without --v2 the file is decoded as text of up to 64 MiB and read by CMatchDetailsReader. With
 * --v2 the raw bytes are read by CV2MatchReader, which first needs the objective slot rule loaded
 * from --dir or the data folder, and the service fields are printed too. Errors and the v2 counts
 * of left-out objectives go to standard error; the exit code is 2 for usage, 1 for a failed read
 * and 0 otherwise.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"
#include "SnapshotJson.h"

#include "core/model/MatchDetailsReader.h"
#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/V2MatchReader.h"

#include <filesystem>
#include <iostream>

namespace velmora::inspect {

namespace {
// 64 << 20 is 67,108,864 bytes, the cap for the non-v2 document; the v2 path uses the reader's own
// limit instead.
constexpr std::size_t kMaxDocumentBytes = 64u << 20;

// One snapshot as JSON followed by a newline, so each run ends its output with a complete line.
void WriteSnapshot(const CWvWMatch& snapshot, std::ostream& out, bool serviceFields = false) {
    CJson json(out);
    WriteSnapshotJson(json, snapshot, serviceFields);
    out << '\n';
}

// The current web service's match document; objectives go to the slots of
// the slot file of the data folder (or of --dir).
int RunMatchDetailsV2(const CArgs& args, const std::string& path, std::ostream& out) {
    const std::filesystem::path directory =
        args.Option("dir") ? std::filesystem::path(*args.Option("dir")) : DataFolder();
    auto slots = CObjectiveSlotRule::Load(directory);
    if (!slots) {
        std::cerr << "velmora-inspect match-details: cannot read '"
                  << (directory / CObjectiveSlotRule::kFileName).string() << "'\n";
        return 1;
    }
    // The slot rule is loaded before the document is read, so a missing slot file fails without
    // FILE being opened.
    const auto bytes = ReadFileBytes(path, CV2MatchReader::kMaxDocumentBytes);
    if (!bytes) {
        std::cerr << "velmora-inspect match-details: cannot read '" << path << "'\n";
        return 1;
    }
    CV2MatchReader reader(std::move(*slots));
    CIdOnlyGuildResolver guilds;
    const auto result = reader.ReadDocument(std::string_view(*bytes), 0, guilds);
    if (!result.snapshot) {
        std::cerr << "velmora-inspect match-details: '" << path
                  << "' is no match of the current service: " << result.failure << '\n';
        return 1;
    }
    // The summary of what the reader could not place goes to standard error, so standard output
    // holds only the JSON.
    std::cerr << "left out of the slots: " << result.diagnostic.spawns << " spawns, "
              << result.diagnostic.mercenaries << " mercenary camps, " << result.diagnostic.unknown
              << " others; " << result.badTimes << " unreadable times\n";
    WriteSnapshot(*result.snapshot, out, true);
    return 0;
}
} // namespace

int RunMatchDetails(const CArgs& args, std::ostream& out) {
    if (args.Positional().size() != 1) {
        std::cerr << "usage: velmora-inspect match-details [--v2 [--dir DIR]] FILE\n";
        return 2;
    }
    const auto& path = args.Positional()[0];
    if (args.Flag("v2")) {
        return RunMatchDetailsV2(args, path, out);
    }
    auto text = ReadDocumentText("match-details", path, kMaxDocumentBytes);
    if (!text) {
        return 1;
    }
    // A readable but empty file is refused here rather than passed to the reader.
    if (text->empty()) {
        std::cerr << "velmora-inspect match-details: '" << path << "' holds no document\n";
        return 1;
    }
    CIdOnlyGuildResolver guilds;
    const auto snapshot = CMatchDetailsReader::ReadDocument(std::move(*text), 0, guilds);
    WriteSnapshot(*snapshot, out);
    return 0;
}

} // namespace velmora::inspect

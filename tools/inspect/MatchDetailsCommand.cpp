#include "Commands.h"
#include "Json.h"
#include "SnapshotJson.h"

#include "core/model/MatchDetailsReader.h"
#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"

#include <iostream>

namespace velmora::inspect {

namespace {
constexpr std::size_t kMaxDocumentBytes = 64u << 20;

void WriteSnapshot(const CWvWMatch& snapshot, std::ostream& out) {
    CJson json(out);
    WriteSnapshotJson(json, snapshot);
    out << '\n';
}
} // namespace

int RunMatchDetails(const CArgs& args, std::ostream& out) {
    if (args.Positional().size() != 1) {
        std::cerr << "usage: velmora-inspect match-details FILE\n";
        return 2;
    }
    const auto& path = args.Positional()[0];
    const auto bytes = ReadFileBytes(path, kMaxDocumentBytes);
    if (!bytes) {
        std::cerr << "velmora-inspect match-details: cannot read '" << path
                  << "' (missing, unreadable or larger than 64 MiB)\n";
        return 1;
    }
    std::u16string text = CUtf8Decoder::Decode(*bytes);
    if (text.empty()) {
        std::cerr << "velmora-inspect match-details: '" << path << "' holds no document\n";
        return 1;
    }
    CIdOnlyGuildResolver guilds;
    const auto snapshot = CMatchDetailsReader::ReadDocument(std::move(text), 0, guilds);
    WriteSnapshot(*snapshot, out);
    return 0;
}

} // namespace velmora::inspect

#include "Commands.h"
#include "InputFiles.h"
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
    auto text = ReadDocumentText("match-details", path, kMaxDocumentBytes);
    if (!text) {
        return 1;
    }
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

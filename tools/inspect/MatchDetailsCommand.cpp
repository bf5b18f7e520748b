#include "Commands.h"
#include "Json.h"

#include "core/model/MatchDetailsReader.h"
#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"

#include <iostream>

namespace velmora::inspect {

namespace {
constexpr std::size_t kMaxDocumentBytes = 64u << 20;

void WriteSnapshot(const CWvWMatch& snapshot, std::ostream& out) {
    CJson json(out);
    json.BeginObject().Key("scores").BeginArray();
    for (const CWvWScore& score : snapshot.scores) {
        json.BeginObject();
        json.Key("red").Value(score.redScore);
        json.Key("blue").Value(score.blueScore);
        json.Key("green").Value(score.greenScore);
        json.Key("bloodlust").Value(score.bloodlustHolder);
        json.EndObject();
    }
    json.EndArray().Key("objectives").BeginArray();
    for (int id = 1; id <= 76; ++id) {
        const CWvWObjective& objective = snapshot.objectives[static_cast<std::size_t>(id)];
        json.BeginObject();
        json.Key("id").Value(id);
        json.Key("map").Value(objective.map);
        json.Key("owner").Value(objective.owner);
        json.Key("guild").Value(std::u16string_view(objective.guildId));
        json.EndObject();
    }
    json.EndArray().EndObject();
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

/*
 * Reads a standings document and prints its teams, and the ranking rows built from them, as one
 * JSON object. The document is decoded to text, converted back to UTF-8 for CV2StandingsReader,
 * and the team names file from --dir or the data folder supplies names in the --lang language. One
 * TeamNamer closure serves both the teams list and the North America and Europe rows, so a team
 * shows the same name in both.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/model/Codes.h"
#include "core/rankings/StandingRows.h"
#include "core/text/TextOps.h"
#include "core/v2/TeamNames.h"
#include "core/v2/V2StandingsReader.h"

#include <iostream>

namespace velmora::inspect {

namespace {
// The cap is the standings reader's own limit.
constexpr std::size_t kMaxDocumentBytes = CV2StandingsReader::kMaxDocumentBytes;

// Any side that is neither green nor blue is written as red.
const char* SideWord(int side) {
    return side == kTeamGreen ? "green" : side == kTeamBlue ? "blue" : "red";
}

// A region other than the two known ones is written as an empty string.
const char* RegionWord(int region) {
    return region == CStandingRows::kNorthAmericaRegion ? "na"
           : region == CStandingRows::kEuropeRegion     ? "eu"
                                                        : "";
}

void WriteRows(CJson& json, const std::vector<CTeamStanding>& standings, ERegion region,
               const CStandingRows::TeamNamer& name) {
    json.BeginArray();
    for (const CRankingRow& row : CStandingRows::RowsOfRegion(standings, region, name)) {
        json.BeginArray();
        for (const auto& text : row.texts) {
            json.Value(std::u16string_view(text));
        }
        json.EndArray();
    }
    json.EndArray();
}
} // namespace

int RunStandings(const CArgs& args, std::ostream& out) {
    if (args.Positional().size() != 1) {
        std::cerr << "usage: velmora-inspect standings FILE [--lang N] [--dir DIR]\n";
        return 2;
    }
    const auto& path = args.Positional()[0];
    const auto text = ReadDocumentText("standings", path, kMaxDocumentBytes);
    if (!text) {
        return 1;
    }
    // The reader takes UTF-8, so the decoded text is encoded again before reading; nullopt means
    // the document is not a list of matches.
    const auto standings = CV2StandingsReader::ReadDocument(ToUtf8(*text));
    if (!standings) {
        std::cerr << "velmora-inspect standings: '" << path << "' is not a list of matches\n";
        return 1;
    }
    const std::filesystem::path directory =
        args.Option("dir") ? std::filesystem::path(*args.Option("dir")) : DataFolder();
    const auto teams = CTeamNames::Load(directory);
    if (!teams) {
        std::cerr << "velmora-inspect standings: cannot read '"
                  << (directory / CTeamNames::kFileName).string() << "'\n";
        return 1;
    }
    const int language = static_cast<int>(args.IntOption("lang", 0));
    // The closure holds teams and language by reference; it is used only within this function,
    // while both are alive.
    const CStandingRows::TeamNamer name = [&](int id) { return teams->Name(id, language); };

    CJson json(out);
    json.BeginObject();
    json.Key("teams").BeginArray();
    for (const CTeamStanding& standing : *standings) {
        json.BeginObject();
        json.Key("match").Value(std::u16string_view(standing.matchId));
        json.Key("region").Value(std::string_view(RegionWord(standing.region)));
        json.Key("tier").Value(standing.tier);
        json.Key("side").Value(std::string_view(SideWord(standing.side)));
        json.Key("id").Value(standing.teamId);
        const std::u16string teamName = name(standing.teamId);
        json.Key("name").Value(std::u16string_view(teamName));
        json.Key("victory_points").Value(standing.victoryPoints);
        json.Key("score").Value(standing.score);
        json.Key("kills").Value(standing.kills);
        json.Key("deaths").Value(standing.deaths);
        json.Key("place").Value(standing.place);
        json.EndObject();
    }
    json.EndArray();
    json.Key("rows").BeginObject();
    json.Key("na");
    WriteRows(json, *standings, ERegion::NorthAmerica, name);
    json.Key("eu");
    WriteRows(json, *standings, ERegion::Europe, name);
    json.EndObject();
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect

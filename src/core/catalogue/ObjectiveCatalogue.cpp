/*
 * Reads the objective data files, splits them into Latin-1 lines and parses each line into an
 * objective id, a name, a points tag and a map position, then writes the results into whichever
 * targets the caller passes: the objective table, the working match, the siege places and the
 * dashboard rows. LoadObjectiveCatalogue fills types, points and positions; LoadObjectiveNames
 * then sets names from a language file. A file that does not name every objective in usable form
 * is recorded in damaged_, and when useShipped_ is set the copy built into the program is parsed
 * instead. The siege places also receive a fixed list of citadels and waypoints.
 */
#include "core/catalogue/ObjectiveCatalogue.h"

#include "core/catalogue/ShippedCatalogue.h"
#include "core/catalogue/WordTables.h"
#include "core/model/Codes.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

#include <bitset>

namespace velmora {

namespace {

// The data files are small; anything far larger is not ours.
constexpr std::size_t kMaxDataFileBytes = 1 << 20;

// Delimiter sets for the token cursor, beside the shared ones in sets.
constexpr CCharSet kEqualsSet{"="};
constexpr CCharSet kBraceOrComma{"},"};
constexpr CCharSet kParentheses{"()"};

// A siege place absent from the location file, with its map code and position.
struct CFixedPlace {
    int id;
    const char16_t* name;
    int map;
    int x;
    int y;
};

// Ids 77 to 88 come after the objectives; maps 1 to 4 are green, blue, red and the centre,
// matching the names.
constexpr CFixedPlace kFixedPlaces[] = {
    {77, u"Citadel (Green)", 1, 353, 540},
    {78, u"Border Waypoint (Blue) GBL", 1, 237, 823},
    {79, u"Border Waypoint (Red) GBL", 1, 464, 817},
    {80, u"Citadel (Blue)", 2, 1249, 460},
    {81, u"Border Waypoint (Red) BBL", 2, 1132, 744},
    {82, u"Border Waypoint (Green) BBL", 2, 1362, 737},
    {83, u"Citadel (Red)", 3, 801, 221},
    {84, u"Border Waypoint (Green) RBL", 3, 684, 504},
    {85, u"Border Waypoint (Blue) RBL", 3, 914, 497},
    {86, u"Hill Waypoint (Green)", 4, 625, 930},
    {87, u"Hill Waypoint (Blue)", 4, 975, 940},
    {88, u"Hill Waypoint (Red)", 4, 808, 603},
};

struct CLocationLine {
    int id = 0;
    std::u16string name;
    int pointsTag = 0;
    int x = 0;
    int y = 0;
};

// The id is what lies between the first colon and '=', then the name, points tag, x and y follow
// separated by commas, the name trimmed of quotes and spaces; for a line such as 'Id: 5 = "Gate",
// 10, 300, 400' the result is id 5, name Gate, tag 10, x 300, y 400.
CLocationLine ParseLocationLine(std::u16string_view line) {
    CTokenCursor cursor(line);
    CLocationLine parsed;
    cursor.NextToken(sets::kColon);
    parsed.id = ToInt(TrimChars(cursor.NextToken(kEqualsSet), sets::kSpace));
    parsed.name.assign(TrimChars(cursor.NextToken(sets::kComma), sets::kQuoteSpace));
    parsed.pointsTag = ToInt(cursor.NextToken(sets::kComma));
    parsed.x = ToInt(cursor.NextToken(sets::kComma));
    parsed.y = ToInt(cursor.NextToken(sets::kComma));
    return parsed;
}

struct CNameLine {
    int id = 0;
    std::u16string name;
};

// The id lies between the first colon and the next comma, the name between the next colon and a
// brace or comma, both trimmed of quotes; parentheses are then removed from the name, so "Hill
// (North)" becomes "Hill North".
CNameLine ParseNameLine(std::u16string_view line) {
    CTokenCursor cursor(line);
    CNameLine parsed;
    cursor.NextToken(sets::kColon);
    parsed.id = ToInt(TrimChars(cursor.NextToken(sets::kComma), sets::kQuote));
    cursor.NextToken(sets::kColon);
    parsed.name.assign(TrimChars(cursor.NextToken(kBraceOrComma), sets::kQuote));
    RemoveChars(parsed.name, kParentheses);
    return parsed;
}

// No range check: callers filter ids with IsObjectiveId, and the fixed ids 77 to 88 need a siege
// table large enough for them.
std::size_t Slot(int id) {
    return static_cast<std::size_t>(id);
}

// Splits on LF and drops one trailing CR per line, so "a\r\nb\n" gives "a" and "b"; a final
// newline adds no empty line and empty input gives none.
std::vector<std::u16string> SplitLines(std::string_view bytes) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string_view line(bytes.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(FromLatin1(line));
        start = end + 1;
    }
    return lines;
}

// Whether the lines name every objective 1..76, and every line about an
// objective is in a form the loader can use.
template <typename Parse, typename Usable>
bool NamesEveryObjective(const std::vector<std::u16string>& lines, Parse parse, Usable usable) {
    // A repeated id sets the same bit again, so duplicates cannot make up for a missing objective.
    std::bitset<kLastObjectiveId + 1> named;
    for (const auto& line : lines) {
        const auto parsed = parse(line);
        if (!IsObjectiveId(parsed.id)) {
            continue;
        }
        // One objective line with an empty name or an unusable field rejects the whole file.
        if (parsed.name.empty() || !usable(parsed)) {
            return false;
        }
        named.set(Slot(parsed.id));
    }
    return named.count() == static_cast<std::size_t>(kLastObjectiveId);
}

bool LocationFileComplete(const std::vector<std::u16string>& lines) {
    return NamesEveryObjective(lines, ParseLocationLine, [](const CLocationLine& line) {
        // A location line is usable only when its points tag maps to a known objective type.
        return ObjectiveTypeFromPointsTag(line.pointsTag) != kTypeNone;
    });
}

bool LanguageFileComplete(const std::vector<std::u16string>& lines) {
    // A names file needs only a non-empty name for each objective.
    return NamesEveryObjective(lines, ParseNameLine, [](const CNameLine&) { return true; });
}

} // namespace

// Tags 5, 10, 25 and 35 are camp, tower, keep and castle; the five ruins use tags -1 to -5, so -1
// gives kTypeFirstRuin and -5 gives kTypeFirstRuin + 4.
int ObjectiveTypeFromPointsTag(int tag) {
    switch (tag) {
    case 5:
        return kTypeCamp;
    case 10:
        return kTypeTower;
    case 25:
        return kTypeKeep;
    case 35:
        return kTypeCastle;
    case -1:
    case -2:
    case -3:
    case -4:
    case -5:
        return kTypeFirstRuin - 1 - tag;
    default:
        return kTypeNone;
    }
}

// Ruins and unknown types fall to the default 16.
int HitSizeForType(int type) {
    switch (type) {
    case kTypeCamp:
        return 46;
    case kTypeTower:
        return 26;
    case kTypeKeep:
        return 76;
    case kTypeCastle:
        return 86;
    default:
        return 16;
    }
}

// Each file is read from dataDirectory with its size limited to kMaxDataFileBytes.
CObjectiveCatalogue::CObjectiveCatalogue(const std::filesystem::path& dataDirectory)
    : source_([dataDirectory](const std::string& fileName) {
          return ReadFileBytes(dataDirectory / fileName, kMaxDataFileBytes);
      }) {}

CObjectiveCatalogue::CObjectiveCatalogue(FileSource source) : source_(std::move(source)) {}

std::optional<std::vector<std::u16string>>
CObjectiveCatalogue::ReadLines(const std::string& fileName) const {
    // With no source set, every file reads as missing.
    const auto bytes = source_ ? source_(fileName) : std::nullopt;
    if (!bytes) {
        return std::nullopt;
    }
    return SplitLines(*bytes);
}

std::optional<std::vector<std::u16string>>
CObjectiveCatalogue::ReadDataFile(const std::string& fileName, const CompleteTest& complete) {
    // A complete file is used as read, and damaged_ is left untouched.
    auto lines = ReadLines(fileName);
    if (lines && complete(*lines)) {
        return lines;
    }
    // Missing, empty or damaged: the file is named, and the copy built into
    // the program stands in when it may.
    damaged_.push_back(fileName);
    if (useShipped_) {
        // The shipped copy is used without the completeness test.
        if (const auto shipped = CShippedCatalogue::File(fileName)) {
            return SplitLines(*shipped);
        }
    }
    // Without a shipped copy the incomplete lines are still returned; only an unreadable file
    // gives nullopt and so -1 from the loaders.
    return lines;
}

int CObjectiveCatalogue::LoadObjectiveCatalogue(bool namesOnly, const CCatalogueTargets& targets) {
    const auto lines = ReadDataFile(kLocationFile, LocationFileComplete);
    if (!lines) {
        return -1;
    }
    for (const auto& line : *lines) {
        const CLocationLine parsed = ParseLocationLine(line);
        if (!IsObjectiveId(parsed.id)) {
            continue;
        }
        const int type = ObjectiveTypeFromPointsTag(parsed.pointsTag);
        // Ruins carry negative tags and score 0 points.
        const int points = parsed.pointsTag > 0 ? parsed.pointsTag : 0;
        // The table and the working match get the same values; a null target is skipped.
        for (CWvWObjective* objective :
             {targets.table ? &(*targets.table)[Slot(parsed.id)] : nullptr,
              targets.working ? &targets.working->objectives[Slot(parsed.id)] : nullptr}) {
            if (objective) {
                objective->id = parsed.id;
                objective->name = parsed.name;
                objective->points = points;
                objective->type = type;
                objective->x = parsed.x;
                objective->y = parsed.y;
            }
        }
        if (targets.siege) {
            CSiegePlace& place = (*targets.siege)[Slot(parsed.id)];
            place.id = parsed.id;
            place.name = parsed.name;
            place.x = parsed.x;
            place.y = parsed.y;
            place.hitSize = HitSizeForType(type);
        }
        if (targets.rows) {
            // Without namesOnly a new row is appended per objective, so namesOnly must be set once
            // the rows exist.
            if (namesOnly) {
                targets.rows->SetObjectiveRowName(parsed.id, parsed.name);
            } else {
                targets.rows->AppendObjectiveRow(parsed.id, parsed.name);
            }
        }
    }
    if (targets.siege) {
        // Added after the file so the siege table holds the fixed places even though the file only
        // names objectives.
        AddFixedPlaces(*targets.siege);
    }
    return 0;
}

void CObjectiveCatalogue::AddFixedPlaces(SiegeTable& siege) {
    for (const CFixedPlace& fixed : kFixedPlaces) {
        CSiegePlace& place = siege[Slot(fixed.id)];
        place.id = fixed.id;
        place.name = fixed.name;
        place.map = fixed.map;
        place.x = fixed.x;
        place.y = fixed.y;
        place.hitSize = kFixedPlaceHitSize;
    }
}

int CObjectiveCatalogue::LoadObjectiveNames(int language, const CCatalogueTargets& targets) {
    // The query suffix is set even when the language file cannot be read.
    querySuffix_ = LanguageQuerySuffix(language);
    const auto lines =
        ReadDataFile(std::string("WvW Location IDs.") + std::string(LanguageCode(language)),
                     LanguageFileComplete);
    if (!lines) {
        return -1;
    }
    // Only indexes 1 to 3 replace name with the translated one; any other index sets displayName
    // alone and keeps the location file's name.
    const bool translated = language >= 1 && language <= 3;
    for (const auto& line : *lines) {
        const CNameLine parsed = ParseNameLine(line);
        if (!IsObjectiveId(parsed.id)) {
            continue;
        }
        for (CWvWObjective* objective :
             {targets.table ? &(*targets.table)[Slot(parsed.id)] : nullptr,
              targets.working ? &targets.working->objectives[Slot(parsed.id)] : nullptr}) {
            if (objective) {
                objective->displayName = parsed.name;
                if (translated) {
                    objective->name = parsed.name;
                }
            }
        }
        if (targets.siege) {
            CSiegePlace& place = (*targets.siege)[Slot(parsed.id)];
            place.displayName = parsed.name;
            if (translated) {
                place.name = parsed.name;
            }
        }
        if (targets.rows) {
            // The rows are renamed for every language, translated or not.
            targets.rows->SetObjectiveRowName(parsed.id, parsed.name);
        }
    }
    return 0;
}

} // namespace velmora

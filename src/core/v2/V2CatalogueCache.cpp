#include "core/v2/V2CatalogueCache.h"

#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"

#include <array>
#include <charconv>
#include <vector>

namespace velmora {

namespace {

// Written for both x and y of an objective without a coordinate.
constexpr std::string_view kNoCoord = "-";
// Split accepts at most eleven fields. A map line needs ten and an objective line eight.
constexpr std::size_t kMaxFields = 11;

// Control characters would break the line and field structure.
std::string Clean(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return clean;
}

void AppendNumber(std::string& out, double value) {
    std::array<char, 32> buffer{};
    // to_chars with no format gives the shortest text that round-trips, so ParseNumber reads back
    // exactly the same double.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

template <typename T> bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text and text with trailing characters both fail. For example, "12x" stops after "12",
    // so stop != end.
    return !text.empty() && error == std::errc{} && stop == end;
}

// Reads four consecutive fields in the order x1 y1 x2 y2, the same order Write uses. The caller
// must make sure four fields follow.
bool ParseRect(const std::string_view* fields, CServiceRect& rect) {
    return ParseNumber(fields[0], rect.x1) && ParseNumber(fields[1], rect.y1) &&
           ParseNumber(fields[2], rect.x2) && ParseNumber(fields[3], rect.y2);
}

// Tab-separated fields of a line; false when there are more than kMaxFields
// or the line holds a control character other than the tab.
bool Split(std::string_view line, std::vector<std::string_view>& fields) {
    for (const char c : line) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
            return false;
        }
    }
    fields.clear();
    // The size check comes before each push. A line with a twelfth field fails, while exactly
    // eleven fields pass.
    while (true) {
        if (fields.size() == kMaxFields) {
            return false;
        }
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return true;
        }
        line.remove_prefix(tab + 1);
    }
}

bool ReadMapLine(const std::vector<std::string_view>& fields, CV2CatalogueCache& cache) {
    CBattleMapRect map;
    // Layout is "map", id, the map rectangle in fields 2..5 and the continent rectangle in fields
    // 6..9. The line also fails when maps.Add refuses the entry.
    return fields.size() == 10 && ParseNumber(fields[1], map.mapId) &&
           ParseRect(&fields[2], map.mapRect) && ParseRect(&fields[6], map.continentRect) &&
           cache.maps.Add(map);
}

bool ReadObjectiveLine(const std::vector<std::string_view>& fields, CV2CatalogueCache& cache) {
    if (fields.size() != 8) {
        return false;
    }
    CV2CatalogueEntry entry;
    entry.id = fields[1];
    entry.mapType = fields[3];
    entry.kindWord = fields[4];
    entry.kind = V2KindFromWord(entry.kindWord);
    entry.name = CUtf8Decoder::Decode(fields[7]);
    if (!ParseNumber(fields[2], entry.mapId)) {
        return false;
    }
    // Both coordinates are "-" or both are numbers. One "-" next to a number fails the line.
    if (fields[5] != kNoCoord || fields[6] != kNoCoord) {
        entry.hasCoord =
            ParseNumber(fields[5], entry.coordX) && ParseNumber(fields[6], entry.coordY);
        if (!entry.hasCoord) {
            return false;
        }
    }
    return cache.objectives.Add(std::move(entry));
}

} // namespace

std::string CV2CatalogueCache::FileName(std::string_view language) {
    return "WvW Objectives." + std::string(language) + ".cache";
}

bool CV2CatalogueCache::IsLanguageCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

std::string CV2CatalogueCache::Write() const {
    std::string out(kHeader);
    // Map lines follow, each with eight numbers after the id.
    out += "\nbuild\t" + std::to_string(build) + "\nlanguage\t" + Clean(language) + '\n';
    for (const CBattleMapRect& map : maps.Maps()) {
        out += "map\t" + std::to_string(map.mapId);
        for (const CServiceRect* rect : {&map.mapRect, &map.continentRect}) {
            for (const double value : {rect->x1, rect->y1, rect->x2, rect->y2}) {
                out += '\t';
                AppendNumber(out, value);
            }
        }
        out += '\n';
    }
    for (const auto& [id, entry] : objectives.Entries()) {
        out += "objective\t" + Clean(id) + '\t' + std::to_string(entry.mapId) + '\t' +
               Clean(entry.mapType) + '\t' + Clean(entry.kindWord) + '\t';
        if (entry.hasCoord) {
            AppendNumber(out, entry.coordX);
            out += '\t';
            AppendNumber(out, entry.coordY);
        } else {
            out += std::string(kNoCoord) + '\t' + std::string(kNoCoord);
        }
        out += '\t' + Clean(ToUtf8(entry.name)) + '\n';
    }
    // The counts let Read reject a file that lost whole lines but still ends on a newline.
    out += "end\t" + std::to_string(objectives.Size()) + '\t' + std::to_string(maps.Maps().size()) +
           '\n';
    return out;
}

std::optional<CV2CatalogueCache> CV2CatalogueCache::Read(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) {
        return std::nullopt;
    }
    CV2CatalogueCache cache;
    std::vector<std::string_view> fields;
    int line = 0;
    bool ended = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // Every line, the last one included, must end with '\n'.
        if (end == std::string_view::npos || ended) {
            return std::nullopt; // a cut line, or anything after the end record
        }
        const std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        // line is incremented here, so the checks below see 2 for the build line and 3 for the
        // language line.
        if (line++ == 0) {
            if (text != kHeader) {
                return std::nullopt;
            }
            continue;
        }
        if (!Split(text, fields)) {
            return std::nullopt;
        }
        const std::string_view record = fields[0];
        bool good = false;
        if (line == 2) {
            good = record == "build" && fields.size() == 2 && ParseNumber(fields[1], cache.build);
        } else if (line == 3) {
            good = record == "language" && fields.size() == 2 && IsLanguageCode(fields[1]);
            // The stored language is used only when good also holds, since any false good returns
            // nothing.
            cache.language = fields[1];
        } else if (record == "map") {
            good = ReadMapLine(fields, cache);
        } else if (record == "objective") {
            good = ReadObjectiveLine(fields, cache);
        } else if (record == "end") {
            std::size_t objectiveCount = 0;
            std::size_t mapCount = 0;
            good = fields.size() == 3 && ParseNumber(fields[1], objectiveCount) &&
                   ParseNumber(fields[2], mapCount) && objectiveCount == cache.objectives.Size() &&
                   mapCount == cache.maps.Maps().size();
            // Set even when the counts disagree, but then good is false and Read returns nothing.
            ended = true;
        }
        if (!good) {
            return std::nullopt;
        }
    }
    // Input with no end record is rejected, and that includes empty input.
    if (!ended) {
        return std::nullopt;
    }
    return cache;
}

bool CV2CatalogueCache::Save(const std::filesystem::path& file) const {
    return WriteFileAtomically(file, Write());
}

std::optional<CV2CatalogueCache> CV2CatalogueCache::Load(const std::filesystem::path& file) {
    // Read applies the same size limit again, so oversized text is refused either way.
    const auto bytes = ReadFileBytes(file, kMaxFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return Read(*bytes);
}

} // namespace velmora

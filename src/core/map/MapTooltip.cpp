/*
 * Finds the objective under a canvas point and gathers its values as text. The values are built
 * into a two-column bordered grid markup, with labels on the left and escaped values on the right.
 * ValuesOf produces the values in the order of the labels, and Markup pairs them by row index.
 */
#include "core/map/MapTooltip.h"

#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/time/LocalTime.h"

#include <algorithm>

namespace velmora {

namespace {

// Row order is shared with Values: index n of this table labels values[n].
constexpr std::u16string_view kLabels[CMapTooltip::kValueCount] = {
    u"Name", u"Guild", u"Tag", u"Changes", u"Last Change", u"Green", u"Blue", u"Red"};
// The last three rows use the team colours.
constexpr std::u16string_view kLabelBackgrounds[CMapTooltip::kValueCount] = {
    u"#e0e0e0", u"#e0e0e0", u"#e0e0e0", u"#e0e0e0", u"#e0e0e0", u"#33ee33", u"#7777ee", u"#ee7777"};

std::u16string Row(std::size_t row) {
    return FromLatin1(std::to_string(row));
}

// Column 0 holds the fixed label, whose text needs no escaping.
std::u16string LabelCell(std::size_t row) {
    return u"<Border Padding='3' Grid.Column='0' Grid.Row='" + Row(row) +
           u"' BorderThickness='1' Background='" + std::u16string(kLabelBackgrounds[row]) +
           u"' BorderBrush='#808080'><TextBlock Text='" + std::u16string(kLabels[row]) +
           u"'/></Border>";
}

// Column 1 holds the value, escaped so that guild names cannot break the markup.
std::u16string ValueCell(std::size_t row, std::u16string_view value) {
    return u"<Border Padding='3' Grid.Column='1' Grid.Row='" + Row(row) +
           u"' BorderThickness='1' Background='White'   BorderBrush='#808080'><TextBlock>" +
           CMapTooltip::Escape(value) + u"</TextBlock></Border>";
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Cuts a guild text to kMaxValueLength code units.
std::u16string Bounded(const std::u16string& text) {
    return text.substr(0, CMapTooltip::kMaxValueLength);
}

} // namespace

// The hit box is a kSquare-sided square centred on the objective. It includes the left and top
// edges but not the right and bottom ones. The lowest matching id wins.
int CMapTooltip::Target(const ObjectiveTable& objectives, CCanvasPoint point) {
    constexpr int half = kSquare / 2;
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        const CWvWObjective& objective = objectives[static_cast<std::size_t>(id)];
        if (objective.x == 0 && objective.y == 0) {
            continue; // not on the map
        }
        if (point.x >= objective.x - half && point.x < objective.x + half &&
            point.y >= objective.y - half && point.y < objective.y + half) {
            return id;
        }
    }
    return kNone;
}

// The running time since the last change is added to the holder's total only, so the three held
// times stay current between snapshots.
CMapTooltip::Values CMapTooltip::ValuesOf(const CWvWObjective& objective, TimeSec now) {
    const std::int64_t running = std::max<std::int64_t>(0, now - objective.since);
    auto held = [&](int team, std::int64_t seconds) {
        return Duration(seconds + (objective.holder == team ? running : 0));
    };
    // A guild name or tag is shown only when a guild id is set.
    const bool claimed = !objective.guildId.empty();
    return {objective.name,
            claimed ? Bounded(objective.guildName) : std::u16string(),
            claimed ? Bounded(objective.guildTag) : std::u16string(),
            FromLatin1(std::to_string(objective.captureCount)),
            Duration(running),
            held(kTeamGreen, objective.heldGreen),
            held(kTeamBlue, objective.heldBlue),
            held(kTeamRed, objective.heldRed)};
}

// Row and column come from each cell's own attributes, so the cells can be emitted as all labels
// first and then all values.
std::u16string CMapTooltip::Markup(const Values& values) {
    std::u16string markup =
        u"<Border BorderThickness='1' BorderBrush='#808080'><Grid><Grid.ColumnDefinitions>"
        u"<ColumnDefinition Width='Auto'/><ColumnDefinition Width='Auto'/>"
        u"</Grid.ColumnDefinitions><Grid.RowDefinitions>";
    for (std::size_t row = 0; row < kValueCount; ++row) {
        markup += u"<RowDefinition/>";
    }
    markup += u"</Grid.RowDefinitions>";
    for (std::size_t row = 0; row < kValueCount; ++row) {
        markup += LabelCell(row);
    }
    for (std::size_t row = 0; row < kValueCount; ++row) {
        markup += ValueCell(row, values[row]);
    }
    markup += u"</Grid></Border>";
    return markup;
}

// Only the five markup characters are replaced. Control characters, including tab and line breaks,
// are dropped, as are DEL and U+FFFE/U+FFFF. A valid surrogate pair is kept whole, and a lone
// surrogate becomes U+FFFD.
std::u16string CMapTooltip::Escape(std::u16string_view text) {
    std::u16string out;
    // The extra 16 covers a few entity expansions without a reallocation.
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'&':
            out += u"&amp;";
            continue;
        case u'<':
            out += u"&lt;";
            continue;
        case u'>':
            out += u"&gt;";
            continue;
        case u'\'':
            out += u"&apos;";
            continue;
        case u'"':
            out += u"&quot;";
            continue;
        default:
            break;
        }
        if (c < 0x20 || c == 0x7F || c == 0xFFFE || c == 0xFFFF) {
            continue;
        }
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out += c;
            out += text[++i];
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out += u'\xFFFD';
        } else {
            out += c;
        }
    }
    return out;
}

// A negative span shows as zero time.
std::u16string CMapTooltip::Duration(std::int64_t seconds) {
    return FormatTimeSpan(std::max<std::int64_t>(0, seconds), u"%D Day(s) %H:%M:%S");
}

} // namespace velmora

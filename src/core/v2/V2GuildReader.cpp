/*
 * Reads one guild object, which needs text "id", "name" and "tag" fields and may carry an "emblem"
 * object or null. The emblem's background and foreground go through ReadLayer and its flags
 * through ReadFlags. Everything is read into a fresh record, and the requested id is compared
 * without regard to ASCII case. Only then is the record copied into the caller's guild, keeping
 * that guild's lastUpdate.
 */
#include "core/v2/V2GuildReader.h"

#include "core/emblems/Guild.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"

#include <array>

namespace velmora {

namespace {

using simdjson::dom::element;

// One layer of the emblem: {"id": 18, "colors": [123, 234]}.
bool ReadLayer(element value, std::int32_t& id, std::int32_t* colours, std::size_t colourCount) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    bool haveId = false;
    for (const auto field : object) {
        if (field.key == "id") {
            // Layer ids may be 0, unlike colour and part ids.
            haveId = CJsonFields::Int32(field.value, id) && id >= 0;
            if (!haveId) {
                return false;
            }
        } else if (field.key == "colors") {
            simdjson::dom::array array;
            if (field.value.get_array().get(array) != simdjson::SUCCESS) {
                return false;
            }
            std::size_t index = 0;
            for (const auto item : array) {
                std::int32_t colour = 0;
                if (!CJsonFields::Int32(item, colour) || colour < 0) {
                    return false;
                }
                // Only the first colourCount colours are stored. Extra ones are still checked as
                // non-negative integers, and missing ones leave the caller's values. For example,
                // a foreground with [5] keeps a secondary colour of 0.
                if (index < colourCount) {
                    colours[index] = colour;
                }
                ++index;
            }
        }
    }
    return haveId;
}

bool ReadFlags(element value, std::u16string& flags) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS ||
        array.size() > CV2GuildReader::kMaxFlags) {
        return false;
    }
    flags.clear();
    for (const auto item : array) {
        std::string_view word;
        if (!CJsonFields::Text(item, word)) {
            return false;
        }
        if (!flags.empty()) {
            // Words are joined by quote, comma, quote. For example, ["A","B"] gives A","B.
            flags += u"\",\"";
        }
        flags += CUtf8Decoder::Decode(word);
    }
    return true;
}

bool ReadEmblem(element value, CGuild& guild) {
    // A null emblem leaves the emblem fields of the fresh record untouched.
    if (value.is_null()) {
        return true;
    }
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    for (const auto field : object) {
        bool good = true;
        if (field.key == "background") {
            good = ReadLayer(field.value, guild.backgroundId, &guild.backgroundColourId, 1);
        } else if (field.key == "foreground") {
            std::array<std::int32_t, 2> colours{};
            good = ReadLayer(field.value, guild.foregroundId, colours.data(), colours.size());
            guild.foregroundPrimaryColourId = colours[0];
            guild.foregroundSecondaryColourId = colours[1];
        } else if (field.key == "flags") {
            good = ReadFlags(field.value, guild.flags);
        }
        if (!good) {
            return false;
        }
    }
    return true;
}

// Folds only ASCII letters. "AbC" equals "abc", but other characters must match exactly.
bool SameId(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

CV2GuildReader::EResult CV2GuildReader::Read(std::string_view utf8, std::u16string_view requestedId,
                                             CGuild& guild) {
    CJsonDocument document(kMaxDocumentBytes);
    element root;
    if (!document.Parse(utf8) || !document.AsSingle(root)) {
        return EResult::kNotAGuild;
    }
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS) {
        return EResult::kNotAGuild;
    }
    // Reading into a separate record leaves the caller's guild untouched on every failure.
    CGuild read;
    bool haveId = false;
    bool haveName = false;
    bool haveTag = false;
    for (const auto field : object) {
        std::string_view text;
        bool good = true;
        if (field.key == "id") {
            good = haveId = CJsonFields::Text(field.value, text) && !text.empty();
            read.id = CUtf8Decoder::Decode(text);
        } else if (field.key == "name") {
            good = haveName = CJsonFields::Text(field.value, text);
            read.name = CUtf8Decoder::Decode(text);
        } else if (field.key == "tag") {
            good = haveTag = CJsonFields::Text(field.value, text);
            read.tag = CUtf8Decoder::Decode(text);
        } else if (field.key == "emblem") {
            good = ReadEmblem(field.value, read);
        }
        if (!good) {
            return EResult::kNotAGuild;
        }
    }
    if (!haveId || !haveName || !haveTag) {
        return EResult::kNotAGuild;
    }
    // An empty requestedId accepts any guild.
    if (!requestedId.empty() && !SameId(read.id, requestedId)) {
        return EResult::kOtherGuild;
    }
    if (!requestedId.empty()) {
        // The cache file and the emblem picture are named by the id asked for.
        read.id.assign(requestedId);
    }
    // The read record is copied in, then lastUpdate is restored, so a read never changes the
    // guild's stored update time.
    const TimeSec lastUpdate = guild.lastUpdate;
    guild.CopyFrom(read);
    guild.lastUpdate = lastUpdate;
    return EResult::kRead;
}

} // namespace velmora

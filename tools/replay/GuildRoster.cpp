/*
 * Invents kGuildsPerWorld guilds for each world in AllWorlds and serves them as JSON in two
 * shapes. Names, tags, emblem layers, flags and colour ids all come from one random stream mixed
 * from the seed. Colour ids are picked from the dye catalogue passed in, which is read only while
 * the roster is built. guilds_ owns the guilds, keyed by id with a transparent comparator, so
 * string_view lookups need no temporary string. byWorld_ holds pointers into that map, which stay
 * valid because std::map nodes never move on insertion.
 */
#include "GuildRoster.h"

#include "DyeCatalogue.h"
#include "JsonText.h"
#include "ReplayRandom.h"
#include "WorldTable.h"

#include <cstdio>

namespace velmora::replay {

namespace {

constexpr const char* kOpenings[] = {"Order of the",   "Knights of the", "Wardens of the",
                                     "House of the",   "Legion of the",  "Keepers of the",
                                     "Company of the", "Circle of the"};
constexpr const char* kColours[] = {"Amber", "Silver", "Crimson", "Ashen", "Hollow", "Gilded",
                                    "Quiet", "Iron",   "Verdant", "Pale",  "Broken", "Northern"};
constexpr const char* kCreatures[] = {"Heron", "Lantern", "Stag",   "Raven",  "Anvil",   "Wolf",
                                      "Tide",  "Thorn",   "Mantle", "Kettle", "Compass", "Lynx"};
constexpr const char* kFlags[] = {"FlipBackgroundHorizontal", "FlipBackgroundVertical",
                                  "FlipForegroundHorizontal", "FlipForegroundVertical"};

// Takes two 64-bit draws. high gives the first three groups (32, 16 and 16 bits); low gives its
// top 16 bits and its low 48 bits. The 36 characters plus terminator fit the 40-byte buffer.
std::string MakeGuildId(CReplayRandom& random) {
    const std::uint64_t high = random.Next();
    const std::uint64_t low = random.Next();
    char text[40];
    std::snprintf(text, sizeof(text), "%08X-%04X-%04X-%04X-%012llX",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// Takes the first character of a word; every word in the tables above is non-empty.
std::string Initial(const char* word) {
    return std::string(1, word[0]);
}

} // namespace

CGuildRoster::CGuildRoster(std::uint64_t seed, const CDyeCatalogue& dyes) {
    CReplayRandom random(CReplayRandom::Mix(seed, 0x6B1D));
    const auto& palette = dyes.Dyes();
    // Returns the id of a dye picked with Below over the palette size, so the id always belongs to
    // the catalogue.
    auto pickColour = [&] {
        return palette[random.Below(static_cast<std::uint32_t>(palette.size()))].id;
    };
    for (const auto& world : AllWorlds()) {
        // operator[] creates the world's list before any guild is made, so every world in
        // AllWorlds gets an entry.
        auto& list = byWorld_[world.id];
        for (int i = 0; i < kGuildsPerWorld; ++i) {
            CFictionalGuild guild;
            guild.id = MakeGuildId(random);
            const char* opening = kOpenings[random.Below(std::size(kOpenings))];
            const char* colour = kColours[random.Below(std::size(kColours))];
            const char* creature = kCreatures[random.Below(std::size(kCreatures))];
            guild.name = std::string(opening) + " " + colour + " " + creature;
            // The tag joins the initials of colour and creature with a random capital, so "Iron
            // Wolf" becomes "IW" followed by a letter from A onward.
            guild.tag =
                Initial(colour) + Initial(creature) + static_cast<char>('A' + random.Below(26));
            guild.world = world.id;
            guild.backgroundId = random.Between(1, 60);
            guild.foregroundId = random.Between(1, 200);
            // Each flag is kept on its own 0.15 chance, in table order, so a guild can have from
            // none to all four.
            for (const char* flag : kFlags) {
                if (random.Chance(0.15)) {
                    guild.flags.emplace_back(flag);
                }
            }
            guild.backgroundColour = pickColour();
            guild.foregroundPrimaryColour = pickColour();
            guild.foregroundSecondaryColour = pickColour();
            // If a drawn id repeats an earlier one, emplace keeps the earlier guild and this one
            // is dropped and not listed, so a world can end up with fewer guilds.
            const auto [entry, added] = guilds_.emplace(guild.id, std::move(guild));
            if (added) {
                list.push_back(&entry->second);
            }
        }
    }
}

// The static empty list lets an unknown world return a reference that stays valid.
const std::vector<const CFictionalGuild*>& CGuildRoster::GuildsOf(int world) const {
    static const std::vector<const CFictionalGuild*> kNone;
    const auto found = byWorld_.find(world);
    return found == byWorld_.end() ? kNone : found->second;
}

const CFictionalGuild* CGuildRoster::Find(std::string_view id) const {
    const auto found = guilds_.find(id);
    return found == guilds_.end() ? nullptr : &found->second;
}

// The older shape names the emblem's three colour ids as separate flat fields.
std::optional<std::string> CGuildRoster::Document(std::string_view id) const {
    const CFictionalGuild* guild = Find(id);
    if (guild == nullptr) {
        return std::nullopt;
    }
    CJsonText json;
    json.BeginObject();
    json.Key("guild_id").String(guild->id);
    json.Key("guild_name").String(guild->name);
    json.Key("tag").String(guild->tag);
    json.Key("emblem").BeginObject();
    json.Key("background_id").Int(guild->backgroundId);
    json.Key("foreground_id").Int(guild->foregroundId);
    json.Key("flags").BeginArray();
    for (const auto& flag : guild->flags) {
        json.String(flag);
    }
    json.EndArray();
    json.Key("background_color_id").Int(guild->backgroundColour);
    json.Key("foreground_primary_color_id").Int(guild->foregroundPrimaryColour);
    json.Key("foreground_secondary_color_id").Int(guild->foregroundSecondaryColour);
    json.EndObject().EndObject();
    return json.Take();
}

// The current shape nests background and foreground, each with its layer id and colour array, and
// writes without array line breaks.
std::optional<std::string> CGuildRoster::CurrentDocument(std::string_view id) const {
    const CFictionalGuild* guild = Find(id);
    if (guild == nullptr) {
        return std::nullopt;
    }
    CJsonText json(false);
    json.BeginObject();
    json.Key("id").String(guild->id);
    json.Key("name").String(guild->name);
    json.Key("tag").String(guild->tag);
    json.Key("emblem").BeginObject();
    json.Key("background").BeginObject();
    json.Key("id").Int(guild->backgroundId);
    json.Key("colors").BeginArray().Int(guild->backgroundColour).EndArray();
    json.EndObject();
    json.Key("foreground").BeginObject();
    json.Key("id").Int(guild->foregroundId);
    json.Key("colors")
        .BeginArray()
        .Int(guild->foregroundPrimaryColour)
        .Int(guild->foregroundSecondaryColour)
        .EndArray();
    json.EndObject();
    json.Key("flags").BeginArray();
    for (const auto& flag : guild->flags) {
        json.String(flag);
    }
    json.EndArray();
    json.EndObject().EndObject();
    return json.Take();
}

} // namespace velmora::replay

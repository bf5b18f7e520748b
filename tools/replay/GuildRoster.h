#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::replay {

class CDyeCatalogue;

struct CFictionalGuild {
    std::string id; // upper-case 8-4-4-4-12 hex, like the service's
    std::string name;
    std::string tag;
    int world = 0;
    int backgroundId = 1; // 1..60
    int foregroundId = 1; // 1..200
    std::vector<std::string> flags;
    int backgroundColour = 0;
    int foregroundPrimaryColour = 0;
    int foregroundSecondaryColour = 0;
};

// Invented guilds, a few for every world, whose emblems use the layer ids
// and dye colours the replay serves.
class CGuildRoster {
public:
    static constexpr int kGuildsPerWorld = 8;

    CGuildRoster(std::uint64_t seed, const CDyeCatalogue& dyes);

    const std::vector<const CFictionalGuild*>& GuildsOf(int world) const;
    const CFictionalGuild* Find(std::string_view id) const;
    // The guild details document, or nothing for an unknown id.
    std::optional<std::string> Document(std::string_view id) const;
    // The same in the current web service's shape ("/v2/guild/{id}").
    std::optional<std::string> CurrentDocument(std::string_view id) const;

private:
    std::map<std::string, CFictionalGuild, std::less<>> guilds_;
    std::map<int, std::vector<const CFictionalGuild*>> byWorld_;
};

} // namespace velmora::replay

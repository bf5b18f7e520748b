#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class CGuild;

// What the match details reader learns about a claiming guild.
struct CResolvedGuild {
    std::shared_ptr<CGuild> record;
    std::u16string name;
    std::u16string tag;
};

// Turns a claiming guild's id into its record, name and tag as far as they
// are known, without asking the web service; LookUpDue then asks about the
// guilds of an accepted snapshot whose records are missing or old.
class IGuildResolver {
public:
    virtual ~IGuildResolver() = default;
    virtual CResolvedGuild ResolveGuild(std::u16string_view guildId) = 0;
    // Each guild id once, after the snapshot naming them has been posted.
    virtual void LookUpDue(const std::vector<std::u16string>& guildIds) { (void)guildIds; }
};

// Knows no guilds: objectives carry the guild id only.
class CIdOnlyGuildResolver final : public IGuildResolver {
public:
    CResolvedGuild ResolveGuild(std::u16string_view) override { return {}; }
};

} // namespace velmora

#pragma once

#include <string>
#include <string_view>

namespace velmora {

class IProfile;

// The name of the shared block the game publishes the position in: section
// "GW2", value "Position Link" of the profile, "MumbleLink" when absent.
class CPositionLinkName {
public:
    static constexpr std::string_view kDefault = "MumbleLink";
    static constexpr std::u16string_view kSection = u"GW2";
    static constexpr std::u16string_view kKey = u"Position Link";
    static constexpr std::size_t kMaxLength = 64;

    // 1 to kMaxLength letters, digits, '_', '-' or '.': a name every
    // platform's shared memory accepts as it is (no path separators).
    static bool IsValid(std::u16string_view name);
    // The stored name, or the default when none or an unusable one is stored.
    static std::string FromProfile(const IProfile& profile);
};

} // namespace velmora

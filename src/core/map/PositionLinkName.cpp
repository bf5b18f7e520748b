/*
 * Checks a shared-block name and takes it from the profile, falling back to the default name when
 * the stored one is refused.
 */
#include "core/map/PositionLinkName.h"

#include "core/settings/Profile.h"

namespace velmora {

bool CPositionLinkName::IsValid(std::u16string_view name) {
    if (name.empty() || name.size() > kMaxLength) {
        return false;
    }
    for (const char16_t c : name) {
        // Only ASCII letters pass; letters of other alphabets are refused.
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !digit && c != u'_' && c != u'-' && c != u'.') {
            return false;
        }
    }
    // "." and ".." name folders, not blocks.
    return name != u"." && name != u"..";
}

std::string CPositionLinkName::FromProfile(const IProfile& profile) {
    // A missing value comes back as the empty fallback, which IsValid refuses, so it also yields
    // kDefault.
    const std::u16string stored = profile.GetString(kSection, kKey, u"");
    if (!IsValid(stored)) {
        return std::string(kDefault);
    }
    // Narrowing each unit to char is exact, since IsValid let only ASCII through.
    return std::string(stored.begin(), stored.end());
}

} // namespace velmora

/*
 * Reads and writes the view choices as integers in section "View"; an absent value or one outside
 * its range reads as 0.
 */
#include "core/settings/ViewChoices.h"

namespace velmora {

namespace {

constexpr std::u16string_view kSection = u"View";

int InRange(const IProfile& profile, std::u16string_view key, int highest) {
    const int value = profile.GetInt(kSection, key, 0);
    // MapType 3 or -1 reads as 0; the flags accept only 0 or 1, so a stored 2 reads as false, not
    // true.
    return value >= 0 && value <= highest ? value : 0;
}

} // namespace

CViewChoices CViewChoices::Load(const IProfile& profile) {
    CViewChoices choices;
    choices.mapType = InRange(profile, u"MapType", kMaxMapType);
    choices.names = InRange(profile, u"MapNames", 1) != 0;
    choices.emblems = InRange(profile, u"MapEmblems", 1) != 0;
    choices.position = InRange(profile, u"MapPosition", 1) != 0;
    choices.zoom = InRange(profile, u"Zoom", kMaxZoom);
    choices.splitHourly = InRange(profile, u"SplitHourly", 1) != 0;
    return choices;
}

void CViewChoices::Save(IProfile& profile) const {
    profile.SetInt(kSection, u"MapType", mapType);
    // Flags are written as 0 or 1, the only values Load keeps.
    profile.SetInt(kSection, u"MapNames", names ? 1 : 0);
    profile.SetInt(kSection, u"MapEmblems", emblems ? 1 : 0);
    profile.SetInt(kSection, u"MapPosition", position ? 1 : 0);
    profile.SetInt(kSection, u"Zoom", zoom);
    profile.SetInt(kSection, u"SplitHourly", splitHourly ? 1 : 0);
}

} // namespace velmora

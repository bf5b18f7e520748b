#pragma once

#include "core/settings/Profile.h"

namespace velmora {

// The dashboard's view choices kept from one run to the next: the map's type
// and toggles, the zoom position and the split chart's period (section
// "View"). Values out of range read as the defaults.
struct CViewChoices {
    static constexpr int kMaxMapType = 2; // 0 normal, 1 event map, 2 heat map
    static constexpr int kMaxZoom = 4;

    int mapType = 0;
    bool names = false;
    bool emblems = false;
    bool position = false;
    int zoom = 0;
    bool splitHourly = false;

    static CViewChoices Load(const IProfile& profile);
    void Save(IProfile& profile) const;

    bool operator==(const CViewChoices&) const = default;
};

} // namespace velmora

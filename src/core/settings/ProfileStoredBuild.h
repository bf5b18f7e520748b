#pragma once

#include "core/emblems/StoredBuild.h"
#include "core/settings/Profile.h"

namespace velmora {

// The stored game build in a profile: section "GW2", value "Build". The
// download worker should get a profile object of its own.
class CProfileStoredBuild final : public IStoredBuild {
public:
    explicit CProfileStoredBuild(IProfile& profile) : profile_(profile) {}

    int ReadStoredBuild() const override { return profile_.GetInt(u"GW2", u"Build", 0); }
    void WriteStoredBuild(int build) override { profile_.SetInt(u"GW2", u"Build", build); }

private:
    IProfile& profile_;
};

} // namespace velmora

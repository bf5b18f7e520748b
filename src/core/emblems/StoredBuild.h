#pragma once

namespace velmora {

// The game build whose dye colours were last downloaded (profile section
// "GW2", value "Build"; 0 when never stored).
class IStoredBuild {
public:
    virtual ~IStoredBuild() = default;
    virtual int ReadStoredBuild() const = 0;
    virtual void WriteStoredBuild(int build) = 0;
};

} // namespace velmora

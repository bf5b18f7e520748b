#pragma once

#include <string>

namespace velmora {

// Who else uses a shared memory object: a look through the open descriptors
// and mappings of the processes the system lets this user see (/proc).
class CSharedBlockUsers {
public:
    // True only when the object behind ownDescriptor is still the one known
    // by systemName, still private to its owner, and no process (this one
    // included, apart from ownDescriptor) holds it open or mapped. Whatever
    // cannot be learnt counts as used. Processes of other users cannot open
    // an owner-only object and are not looked at, nor are processes closed
    // to inspection (set not dumpable).
    static bool IsUnusedOutside(int ownDescriptor, const std::string& systemName);
};

} // namespace velmora

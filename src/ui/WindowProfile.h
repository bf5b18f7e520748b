#pragma once

#include "core/settings/Options.h"

#include <string>

namespace velmora {

// The per-user settings profile as the windows use it: the settings record
// and the integer window positions of section "Screen".
class IWindowProfile {
public:
    virtual ~IWindowProfile() = default;
    virtual void LoadOptions(COptions& options) = 0;
    virtual void SaveOptions(const COptions& options) = 0;
    virtual int ReadScreen(const std::string& key, int fallback) = 0;
    virtual void WriteScreen(const std::string& key, int value) = 0;
};

} // namespace velmora

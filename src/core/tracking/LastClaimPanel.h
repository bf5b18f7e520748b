#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The last-claim panel beside the lists: the latest claiming guild and its
// emblem picture.
class ILastClaimPanel {
public:
    virtual ~ILastClaimPanel() = default;
    virtual void ShowClaim(std::u16string_view guildTag, std::u16string_view guildName,
                           std::u16string_view objectiveName) = 0;
    // Clears the picture, then loads the PNG file (a missing file or an empty
    // path leaves it empty).
    virtual void ShowEmblem(const std::u16string& pngPath) = 0;
    // Empties the texts and the picture.
    virtual void ClearClaim() = 0;
};

} // namespace velmora

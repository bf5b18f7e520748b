#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::replay {

struct CDyeMaterial {
    int brightness = 0;
    double contrast = 1;
    int hue = 0;
    double saturation = 0;
    double lightness = 1;
    std::array<int, 3> rgb{};
};

struct CDye {
    int id = 0;
    std::string name;
    CDyeMaterial cloth;
    CDyeMaterial leather;
    CDyeMaterial metal;
};

// Invented dye colours in the shape of the service's colour document.
class CDyeCatalogue {
public:
    static constexpr int kDyeCount = 432;

    explicit CDyeCatalogue(std::uint64_t seed);

    const std::vector<CDye>& Dyes() const { return dyes_; }
    std::string Document() const;
    // The current web service's "/v2/colors" for the ids (every dye when all
    // is set); the fur material repeats the cloth, as it does for most dyes
    // of the game.
    std::string CurrentDocument(bool all, const std::vector<int>& ids) const;

private:
    std::vector<CDye> dyes_;
};

} // namespace velmora::replay

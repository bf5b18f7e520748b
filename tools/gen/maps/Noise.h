#pragma once

#include <array>
#include <cstdint>

namespace velmora::gen {

// Smooth gradient noise of the plane, the same for the same seed.
class CNoise {
public:
    explicit CNoise(std::uint32_t seed);

    // About -1 .. 1, smooth, one feature per unit.
    double At(double x, double y) const;
    // Several octaves, each twice as fine and `gain` as strong; about -1 .. 1.
    double Fractal(double x, double y, int octaves, double gain = 0.5) const;
    // Sharp crests where the noise crosses zero: 0 .. 1.
    double Ridged(double x, double y, int octaves) const;

private:
    double Gradient(int cellX, int cellY, double dx, double dy) const;

    std::array<std::uint8_t, 512> permutation_{};
};

} // namespace velmora::gen

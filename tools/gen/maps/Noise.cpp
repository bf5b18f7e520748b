/*
 * Seeded 2D gradient noise. The constructor builds a shuffled permutation table from the seed, and
 * Gradient hashes a lattice cell through it to one of eight directions. At blends the four corner
 * gradients with a quintic fade, and Fractal and Ridged sum octaves of At at rising frequencies.
 * Equal seeds give equal tables, so a map built twice from one seed gets the same noise.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace velmora::gen {

namespace {

// 6t^5 - 15t^4 + 10t^3 is 0 at 0 and 1 at 1, with flat first and second derivatives at both ends,
// so cell borders show no creases.
double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

CNoise::CNoise(std::uint32_t seed) {
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(seed);
    std::shuffle(order.begin(), order.end(), random);
    // The 256 shuffled values repeat through the table, so the sum of two entries can index it
    // after the 511 mask without another lookup modulo 256.
    for (std::size_t i = 0; i < permutation_.size(); ++i) {
        permutation_[i] = order[i & 255];
    }
}

double CNoise::Gradient(int cellX, int cellY, double dx, double dy) const {
    // Masking with 255 maps negative cells too, and the low three bits of the hash pick the
    // direction.
    const int hash = permutation_[(permutation_[cellX & 255] + cellY) & 511] & 7;
    // Eight directions around the circle.
    constexpr double kDiagonal = 0.70710678118654752;
    static constexpr std::array<std::array<double, 2>, 8> kDirections = {{
        {1, 0},
        {-1, 0},
        {0, 1},
        {0, -1},
        {kDiagonal, kDiagonal},
        {-kDiagonal, kDiagonal},
        {kDiagonal, -kDiagonal},
        {-kDiagonal, -kDiagonal},
    }};
    const auto& direction = kDirections[static_cast<std::size_t>(hash)];
    return direction[0] * dx + direction[1] * dy;
}

// Returns 0 at every integer lattice point, where the offset to the cell's own corner is zero.
double CNoise::At(double x, double y) const {
    const double floorX = std::floor(x);
    const double floorY = std::floor(y);
    const int cellX = static_cast<int>(floorX);
    const int cellY = static_cast<int>(floorY);
    const double dx = x - floorX;
    const double dy = y - floorY;
    const double u = Fade(dx);
    const double v = Fade(dy);
    const double top =
        Lerp(Gradient(cellX, cellY, dx, dy), Gradient(cellX + 1, cellY, dx - 1, dy), u);
    const double bottom = Lerp(Gradient(cellX, cellY + 1, dx, dy - 1),
                               Gradient(cellX + 1, cellY + 1, dx - 1, dy - 1), u);
    return Lerp(top, bottom, v) * 1.4142135623730951;
}

// Each octave's weight is multiplied by gain, and the sum is divided by the total of the weights,
// so the result stays in At's range whatever the number of octaves.
double CNoise::Fractal(double x, double y, int octaves, double gain) const {
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += At(x, y) * amplitude;
        total += amplitude;
        amplitude *= gain;
        // An odd turn between octaves hides the grid.
        const double turnedX = x * 1.6 - y * 1.2 + 17.3;
        const double turnedY = x * 1.2 + y * 1.6 - 9.1;
        x = turnedX;
        y = turnedY;
    }
    return sum / total;
}

double CNoise::Ridged(double x, double y, int octaves) const {
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // 1 - |n| peaks where the noise crosses zero, and squaring sharpens those crests into
        // ridges; octave weights halve.
        const double crest = 1.0 - std::fabs(At(x, y));
        sum += crest * crest * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        const double turnedX = x * 1.6 - y * 1.2 + 5.7;
        const double turnedY = x * 1.2 + y * 1.6 + 3.3;
        x = turnedX;
        y = turnedY;
    }
    return sum / total;
}

} // namespace velmora::gen

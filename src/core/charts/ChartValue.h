#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A point's value: a 64-bit whole number or a number of tenths, kept exact so
// that large sums and one-decimal percentages print as they were computed.
class CChartValue {
public:
    constexpr CChartValue() = default;
    static constexpr CChartValue Whole(std::int64_t value) { return CChartValue(value, 0); }
    static constexpr CChartValue Tenths(std::int64_t tenths) { return CChartValue(tenths, 1); }

    std::int64_t Scaled() const { return scaled_; }
    int Decimals() const { return decimals_; }
    bool IsZero() const { return scaled_ == 0; }
    double ToDouble() const;
    // Decimal text: "1565", "33.3", "50" (a zero tenth is left out), "-0.5".
    std::string Text() const;

    friend bool operator==(const CChartValue&, const CChartValue&) = default;

private:
    constexpr CChartValue(std::int64_t scaled, int decimals)
        : scaled_(scaled), decimals_(decimals) {}

    std::int64_t scaled_ = 0;
    int decimals_ = 0;
};

} // namespace velmora

/*
 * Turns a value's scaled integer into a double or into decimal text, dividing by ten when it holds
 * tenths.
 */
#include "core/charts/ChartValue.h"

namespace velmora {

double CChartValue::ToDouble() const {
    return decimals_ == 0 ? static_cast<double>(scaled_) : static_cast<double>(scaled_) / 10.0;
}

std::string CChartValue::Text() const {
    if (decimals_ == 0) {
        return std::to_string(scaled_);
    }
    // Unsigned arithmetic: the most negative value has no positive twin.
    const bool negative = scaled_ < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(scaled_) : static_cast<std::uint64_t>(scaled_);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10);
    // Tenths 500 give "50" with no ".0"; 333 give "33.3"; -5 give "-0" and then ".5".
    if (magnitude % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + magnitude % 10);
    }
    return text;
}

} // namespace velmora

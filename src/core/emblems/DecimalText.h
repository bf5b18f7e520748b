#pragma once

#include <string_view>

namespace velmora {

// Leading white space, optional sign, digits, optional fraction and
// exponent; text that does not start with a number gives 0.0. Independent of
// the process locale.
double ToDecimalFraction(std::u16string_view text);

} // namespace velmora

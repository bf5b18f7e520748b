#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Leading white space, optional sign, digits, optional fraction and
// exponent; text that does not start with a number gives 0.0. Independent of
// the process locale.
double ToDecimalFraction(std::u16string_view text);

// The value with `precision` decimals and a point, right-aligned in at least
// `width` characters: padded with spaces, or with zeros after the sign when
// zeroPad is set ("%9.4f" and "%09.4f"). Independent of the process locale.
std::u16string FormatDecimalFraction(double value, int width, int precision, bool zeroPad);

} // namespace velmora

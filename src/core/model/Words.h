#pragma once

#include <string_view>

namespace velmora {

// "Green" 1, "Blue" 2, "Red" 3, anything else 0; exact and case-sensitive.
int TeamFromWord(std::u16string_view word);
// "GreenHome" 1, "BlueHome" 2, "RedHome" 3, "Center" 4, anything else -1.
int MapFromWord(std::u16string_view word);

} // namespace velmora

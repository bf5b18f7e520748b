#pragma once

#include "core/catalogue/Labels.h"

#include <string>

namespace velmora {

// The short label of a map code in the labels' language (1 green, 2 blue,
// 3 red borderland, 4 the centre); empty for any other code.
const std::u16string& MapShortLabel(const CLabels& labels, int map);

} // namespace velmora

#pragma once

#include "core/emblems/GWColor.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace velmora {

// Whether an answer is a whole colours document: an object whose first
// member holds one or more colours, each an object with a name.
bool IsColoursDocument(std::u16string_view text);

// Reads every colour entry of the colours document in order and hands each
// record to onColour. Returns how many colours were read.
int ReadColours(std::u16string_view text,
                const std::function<void(std::unique_ptr<CGWColor>)>& onColour);

// ReadColours, with each colour's file written into colourFolder before the
// record is handed to onColour.
int ReadColoursDocument(std::u16string_view text, const std::filesystem::path& colourFolder,
                        const std::function<void(std::unique_ptr<CGWColor>)>& onColour);

} // namespace velmora

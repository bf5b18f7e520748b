#pragma once

#include "core/emblems/BitmapEx.h"
#include "core/lcd/LcdSurface.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

// The two kinds of keyboard display.
enum class ELcdKind { Mono, Colour };

inline constexpr int kMonoWidth = 160;
inline constexpr int kMonoHeight = 43;
inline constexpr int kColourWidth = 320;
inline constexpr int kColourHeight = 240;

// Font weights of the text controls; from kWeightBold on a text is bold.
inline constexpr int kWeightNormal = 400;
inline constexpr int kWeightBold = 700;
inline constexpr int kWeightHeavy = 900;

using LcdPicture = std::shared_ptr<const CBitmapEx>;

struct CLcdTextControl {
    CLcdRect rect;
    int textClass = 0;
    // 0 takes the weight of the class.
    int weight = 0;
    bool centred = false;
    LcdColour colour = 0;
    // An opaque text fills its rectangle with the background colour first.
    bool opaque = false;
    LcdColour background = 0;
    std::u16string text;
};

// A progress bar, range 0..100: a one-pixel border, the filled part from the
// left in the bar colour, the rest in the background colour.
struct CLcdBarControl {
    CLcdRect rect;
    double value = 0;
    LcdColour bar = 0;
    LcdColour background = 0;
    LcdColour border = 0;
};

// A picture drawn at scale 1 from its top-left corner, clipped to its rectangle.
struct CLcdPictureControl {
    CLcdRect rect;
    LcdPicture picture;
};

using CLcdControl = std::variant<CLcdTextControl, CLcdBarControl, CLcdPictureControl>;

// One page: an optional background picture and its controls, drawn in order.
struct CLcdPage {
    LcdPicture background;
    std::vector<CLcdControl> controls;
};

} // namespace velmora

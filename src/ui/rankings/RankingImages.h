#pragma once

#include "core/rankings/RankingRows.h"

#include <QIcon>
#include <QPixmap>

namespace velmora {

// The pictures of the rankings window, drawn here at run time.
class CRankingImages {
public:
    static constexpr int kImageSize = 16;
    static constexpr int kFlagWidth = 30;
    static constexpr int kFlagHeight = 20;

    // The list's image list by index (CRankingRows::k...Image): blank, the
    // large green, red and blue trend marks and their small versions.
    static QPixmap TrendImage(int index);
    static QIcon TrendIcon(int index);
    // The flag of a region's button.
    static QPixmap Flag(ERegion region);
};

} // namespace velmora

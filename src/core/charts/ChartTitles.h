#pragma once

#include <string>

namespace velmora {

// Chart titles by language index (0 English, 1 French, 2 German, 3 Spanish;
// any other index reads English).
class CChartTitles {
public:
    static std::u16string ScoreShares(int language);
    static std::u16string PptShares(int language);
    // Mode 0: sums since tracking started; 1: over the last hour.
    static std::u16string SplitScore(int language, int mode);
};

} // namespace velmora

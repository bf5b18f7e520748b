#pragma once

#include <QString>

#include <vector>

class QHeaderView;

namespace velmora {

// Column widths for list headings in every language the program speaks, so no
// heading is cut whichever language is chosen.
class CHeaderFit {
public:
    // Whether the list shows an arrow in the heading it is sorted by.
    enum class ESortArrow { Hidden, Shown };

    // The width a heading needs in the header: its text in the header's font,
    // the style's margins and, when the list shows one, room for the sort arrow.
    static int NeededWidth(const QHeaderView& header, const QString& heading, ESortArrow arrow);

    // Each column keeps its width unless one of its headings needs more; what
    // the columns then take beyond their former total is given back by the
    // elastic column, as far as its own headings allow.
    static std::vector<int> Widths(const QHeaderView& header,
                                   const std::vector<std::vector<QString>>& headings,
                                   std::vector<int> widths, int elasticColumn, ESortArrow arrow);
};

} // namespace velmora

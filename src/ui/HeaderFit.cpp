/*
 * Computes header widths from the style's own size of a header section, built from the header's
 * font, palette and an optional sort indicator. Widths takes each column's widest heading across
 * languages and then takes the growth back from one elastic column.
 */
#include "ui/HeaderFit.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <numeric>

namespace velmora {

int CHeaderFit::NeededWidth(const QHeaderView& header, const QString& heading, ESortArrow arrow) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.text = heading;
    // The header's font metrics decide the text width, whatever the option's defaults are.
    option.fontMetrics = header.fontMetrics();
    option.orientation = Qt::Horizontal;
    // A sort indicator in the option makes the style add room for the arrow. A descending arrow is
    // used only to reserve that room.
    option.sortIndicator =
        arrow == ESortArrow::Shown ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
    const QSize size =
        header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
    return size.width();
}

std::vector<int> CHeaderFit::Widths(const QHeaderView& header,
                                    const std::vector<std::vector<QString>>& headings,
                                    std::vector<int> widths, int elasticColumn, ESortArrow arrow) {
    const int formerTotal = std::accumulate(widths.begin(), widths.end(), 0);
    std::vector<int> needed(widths.size(), 0);
    // Columns with no headings listed keep their width, and so does every column whose headings
    // need less.
    for (std::size_t column = 0; column < widths.size() && column < headings.size(); ++column) {
        for (const QString& heading : headings[column]) {
            needed[column] = std::max(needed[column], NeededWidth(header, heading, arrow));
        }
        widths[column] = std::max(widths[column], needed[column]);
    }
    // A negative elastic column becomes a huge unsigned index, fails the bound below, and so no
    // column gives anything back.
    const auto elastic = static_cast<std::size_t>(elasticColumn);
    const int excess = std::accumulate(widths.begin(), widths.end(), 0) - formerTotal;
    if (elastic < widths.size() && excess > 0) {
        // Example: the widths 100, 50, 80 with column 0 needing 130 give an excess of 30. Elastic
        // column 2 then drops to 50, or to its own headings' need if that is larger, say 60,
        // leaving the total 10 over.
        widths[elastic] = std::max(needed[elastic], widths[elastic] - excess);
    }
    return widths;
}

} // namespace velmora

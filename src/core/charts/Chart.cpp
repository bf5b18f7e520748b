/*
 * Decides the text a chart point's label shows, falling back to the point's value when no label is
 * set.
 */
#include "core/charts/Chart.h"

#include "core/text/TextOps.h"

namespace velmora {

std::u16string CChartPoint::ShownLabel() const {
    if (label.empty()) {
        return FromLatin1(value.Text());
    }
    return label == u" " ? std::u16string() : label;
}

} // namespace velmora

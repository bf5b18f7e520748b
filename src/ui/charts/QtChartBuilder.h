#pragma once

#include "core/charts/Chart.h"

#include <QColor>
#include <QFont>

class QChart;

namespace velmora {

// Turns one chart of the model into Qt Charts series and axes. Qt Charts has
// no stacked areas: each area is drawn between the running sums of the series
// before it and including it. Bar sets and pie slices keep the model's order,
// so set i is series i and bar or slice j is point j.
class CQtChartBuilder {
public:
    // Replaces the series, axes, title and frame of target with source's.
    static void Fill(QChart& target, const CChart& source);

    // Tahoma (or the face standing in for it), 11 pixels, normal weight.
    static QFont TextFont();
    static QFont TitleFont(const CChartTitle& title);
    static QColor Colour(CRgb colour);

    // The visible part of the argument axis: the view range, or the whole
    // range while the view is automatic.
    static double ViewMinimum(const CChartAxis& axis);
    static double ViewMaximum(const CChartAxis& axis);
};

} // namespace velmora

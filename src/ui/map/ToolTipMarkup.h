#pragma once

#include <QString>

namespace velmora {

// Turns the table markup of the map's tooltip (a border around a grid of
// bordered cells, each with a text block) into Qt rich text: an HTML table
// with the cells' backgrounds. Texts are escaped again on the way; colours
// other than #rgb, #rrggbb or a plain colour name are dropped. Markup that
// does not parse gives an empty text (no tooltip).
class CToolTipMarkup {
public:
    static QString ToRichText(const QString& markup);
};

} // namespace velmora

/*
 * Decides whether a text fits a label whole, in one line or over wrapped lines, and otherwise
 * shows it cut at the right with the full text as tooltip.
 */
#include "ui/TextFit.h"

#include <QFontMetrics>
#include <QLabel>

namespace velmora {

bool CTextFit::Fits(const QLabel& label, const QString& text) {
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    if (!label.wordWrap()) {
        // Without word wrap only the width counts.
        return metrics.horizontalAdvance(text) <= room.width();
    }
    // A word longer than the line would be broken inside the word or cut.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 0),
                                              Qt::TextWordWrap | label.alignment(), text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool CTextFit::Show(QLabel& label, const QString& text, const QString& toolTip) {
    if (Fits(label, text)) {
        label.setText(text);
        label.setToolTip(toolTip);
        return false;
    }
    const int width = label.contentsRect().width();
    // The cut text is as long as the contents width allows, ending in an ellipsis.
    label.setText(label.fontMetrics().elidedText(text, Qt::ElideRight, width));
    label.setToolTip(text);
    return true;
}

} // namespace velmora

/*
 * Paints the combo box's field itself so an overlong current text or placeholder ends in an
 * ellipsis. The field width comes from the style's edit-field rectangle, so ShownText and IsCut
 * give exactly what paintEvent draws.
 */
#include "ui/ElidingComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace velmora {

QString CElidingComboBox::WholeText() const {
    // With no item chosen, the field shows the placeholder text.
    return currentIndex() < 0 ? placeholderText() : currentText();
}

int CElidingComboBox::FieldWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label is drawn one pixel in from each side of the field.
    return style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
               .width() -
           2;
}

QString CElidingComboBox::ShownText() const {
    // Qt::ElideRight cuts at a character boundary and appends the ellipsis, within the field width
    // less the 2 px margin.
    return fontMetrics().elidedText(WholeText(), Qt::ElideRight, FieldWidth());
}

bool CElidingComboBox::IsCut() const {
    return ShownText() != WholeText();
}

void CElidingComboBox::paintEvent(QPaintEvent* event) {
    if (isEditable()) {
        // An editable box shows its text in a line edit, which Qt's painting handles.
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With nothing chosen, the placeholder is drawn in the palette's placeholder colour instead of
    // the button text colour.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    }
    // The label draws the cut text; the popup list still shows the items' whole texts.
    option.currentText = ShownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace velmora

#pragma once

#include <QComboBox>

namespace velmora {

// A combo box that shows a text too long for its field cut with an ellipsis
// (Qt's own cuts it off mid-letter); the list it opens shows the whole texts.
class CElidingComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // The text the field shows: the current text or, with none chosen, the
    // placeholder, as far as the field holds it.
    QString ShownText() const;
    // Whether the field shows ShownText() cut.
    bool IsCut() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString WholeText() const;
    int FieldWidth() const;
};

} // namespace velmora

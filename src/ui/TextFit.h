#pragma once

#include <QString>

class QLabel;

namespace velmora {

// Texts from the web and the translations in a label of fixed size: the whole
// text where it fits (over the label's lines when it wraps), else the text cut
// with an ellipsis on one line and the whole text in the tooltip.
class CTextFit {
public:
    // Whether the text fits the label whole, in the label's font and size.
    static bool Fits(const QLabel& label, const QString& text);
    // Shows the text; the tooltip is `toolTip` when it fits, else the text.
    // Returns whether it was cut.
    static bool Show(QLabel& label, const QString& text, const QString& toolTip);
};

} // namespace velmora

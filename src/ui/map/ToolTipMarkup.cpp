/*
 * Reads the tooltip markup with a streaming XML reader, collecting cell backgrounds and texts into
 * a map keyed by row and column, then writes them out as one HTML table. The outermost Border only
 * sets the table's border colour. Every deeper Border opens a cell by its Grid.Row and Grid.Column
 * attributes, and a TextBlock inside it fills that cell's text. The map is ordered by row, then
 * column, so table rows come out in index order whatever order the markup uses.
 */
#include "ui/map/ToolTipMarkup.h"

#include "platform/CoreTexts.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <utility>

namespace velmora {

namespace {

// Grids larger than this are not a tooltip.
constexpr int kMaxCells = 64;
// Row and column indexes run from 0 to 15; any other value marks the cell as unusable.
constexpr int kMaxIndex = 16;

struct CCell {
    QString background;
    QString text;
};

QString SafeColour(const QString& value) {
    // Anchored at both ends: "#fff", "#a0b0c0" and "navy" pass, while "rgb(1,2,3)" or a name of
    // more than 20 letters gives an empty string, which the callers treat as no colour.
    static const QRegularExpression allowed(
        QStringLiteral("^(#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|[A-Za-z]{1,20})$"));
    return allowed.match(value).hasMatch() ? value : QString();
}

int Index(const QXmlStreamAttributes& attributes, const char* name) {
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    // Also -1 when the attribute is missing or not a whole number, since toInt then leaves ok
    // false.
    return ok && value >= 0 && value < kMaxIndex ? value : -1;
}

} // namespace

QString CToolTipMarkup::ToRichText(const QString& markup) {
    QXmlStreamReader reader(markup);
    std::map<std::pair<int, int>, CCell> cells;
    QString tableBorder = QStringLiteral("#808080");
    QString tableBackground = QStringLiteral("white");
    // Element nesting depth, used only to tell the outermost Border (depth 1) from the cell
    // borders.
    int depth = 0;
    // The bordered cell being read: its row and column, or -1.
    int row = -1;
    int column = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (reader.name() == QLatin1String("Border")) {
                // Leaving any Border ends the current cell, so later TextBlocks outside a cell are
                // ignored.
                row = column = -1;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        ++depth;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("Border")) {
            if (depth == 1) {
                const QString border = SafeColour(attributes.value("BorderBrush").toString());
                if (!border.isEmpty()) {
                    tableBorder = border;
                }
                continue;
            }
            row = Index(attributes, "Grid.Row");
            column = Index(attributes, "Grid.Column");
            // Once kMaxCells distinct cells exist, new cells are not created, so their TextBlocks
            // find no entry and are dropped.
            if (row >= 0 && column >= 0 && static_cast<int>(cells.size()) < kMaxCells) {
                cells[{row, column}].background =
                    SafeColour(attributes.value("Background").toString());
            }
        } else if (reader.name() == QLatin1String("TextBlock") && row >= 0 && column >= 0) {
            const auto cell = cells.find({row, column});
            if (cell == cells.end()) {
                continue;
            }
            if (attributes.hasAttribute("Text")) {
                // The fixed labels, in the current language.
                cell->second.text = CCoreTexts::Translate(attributes.value("Text").toString());
            } else {
                // readElementText consumes the element's end tag, so the EndElement branch never
                // sees it; depth is lowered here instead.
                cell->second.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        }
    }
    // A parse error anywhere, or markup with no usable cell, gives no tooltip.
    if (reader.hasError() || cells.empty()) {
        return {};
    }
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "style=\"border-collapse:collapse; border-style:solid; "
                                  "border-color:%1; background-color:%2;\">")
                       .arg(tableBorder, tableBackground);
    int currentRow = -1;
    // A new <tr> starts whenever the row index changes. Missing columns are not padded, so a row
    // holds only the cells it has.
    for (const auto& [place, cell] : cells) {
        if (place.first != currentRow) {
            if (currentRow >= 0) {
                html += QStringLiteral("</tr>");
            }
            html += QStringLiteral("<tr>");
            currentRow = place.first;
        }
        html += cell.background.isEmpty()
                    ? QStringLiteral("<td style=\"white-space:nowrap\">")
                    : QStringLiteral("<td bgcolor=\"%1\" style=\"white-space:nowrap\">")
                          .arg(cell.background);
        // The cell text is escaped here, so any markup inside it shows as plain characters.
        html += cell.text.toHtmlEscaped();
        html += QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr></table>");
    return html;
}

} // namespace velmora

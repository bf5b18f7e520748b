/*
 * Checks that tooltip markup, a bordered grid of text blocks, is turned into Qt rich text. The
 * objective tooltip from CMapTooltip::Markup must become an eight-row, two-column table whose
 * label cells carry the world colours. Markup from elsewhere must keep its texts as text and lose
 * colour values that are not well formed, and markup that fails to parse must give an empty
 * string. TableOf and CellText read the produced HTML back through QTextDocument, so the tests
 * check what Qt shows, not only the HTML string.
 */
#include "ui/map/ToolTipMarkup.h"
#include "UiTestApp.h"

#include "core/map/MapTooltip.h"
#include "ui/QtText.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class ToolTipMarkupTest : public test::CUiTest {};

// The first table of the rich text, as Qt reads it.
QTextTable* TableOf(QTextDocument& document, const QString& html) {
    // Qt parses the HTML into blocks, and a table's cells are blocks too, so the first block found
    // inside any table yields the first table in document order.
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = QTextCursor(block).currentTable()) {
            return table;
        }
    }
    // Output with no table, such as empty text, returns null, and each caller asserts on this
    // before using the table.
    return nullptr;
}

QString CellText(QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selecting from the cell's first to its last cursor position takes exactly that cell's text
    // and nothing of the neighbouring cells.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Kept on one line, the cell's spaces read as non-breaking ones.
    return cursor.selectedText().replace(QChar::Nbsp, ' ');
}

TEST_F(ToolTipMarkupTest, TheObjectiveTableBecomesAnEightRowTableWithItsColours) {
    // Eight values in row order: name, guild, tag, change count, last change and the three held
    // times, matching the labels checked below.
    const CMapTooltip::Values values = {u"Overlook",
                                        u"A & B",
                                        u"<T>",
                                        u"3",
                                        u"0 Day(s) 00:01:00",
                                        u"1 Day(s) 00:00:00",
                                        u"0 Day(s) 00:00:00",
                                        u"0 Day(s) 00:00:01"};
    // The guild and tag hold & and angle brackets, so finding them unchanged as cell text also
    // shows they were escaped on the way into the HTML.
    const QString html = CToolTipMarkup::ToRichText(ToQt(CMapTooltip::Markup(values)));
    QTextDocument document;
    QTextTable* table = TableOf(document, html);
    ASSERT_NE(table, nullptr) << html;
    ASSERT_EQ(table->rows(), 8);
    ASSERT_EQ(table->columns(), 2);
    const char* labels[] = {"Name",        "Guild", "Tag",  "Changes",
                            "Last Change", "Green", "Blue", "Red"};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(CellText(*table, row, 0), labels[row]);
        EXPECT_EQ(CellText(*table, row, 1), ToQt(values[static_cast<std::size_t>(row)]));
    }
    auto background = [&](int row, int column) {
        return table->cellAt(row, column).format().background().color();
    };
    // Only some cells are sampled: the name label, the three world labels and one value cell,
    // which is white.
    EXPECT_EQ(background(0, 0), QColor("#e0e0e0"));
    EXPECT_EQ(background(5, 0), QColor("#33ee33"));
    EXPECT_EQ(background(6, 0), QColor("#7777ee"));
    EXPECT_EQ(background(7, 0), QColor("#ee7777"));
    EXPECT_EQ(background(3, 1), QColor(Qt::white));
}

TEST_F(ToolTipMarkupTest, TextsAreEscapedAgainAndOddColoursDropped) {
    // Markup from elsewhere: entities decoded by the reader become text again.
    const QString markup =
        "<Border BorderBrush='#808080'><Grid>"
        "<Border Grid.Row='0' Grid.Column='0' Background='red&apos; onclick=&apos;x'>"
        "<TextBlock Text='&lt;script&gt;'/></Border>"
        "<Border Grid.Row='0' Grid.Column='1' Background='#12345g'>"
        "<TextBlock>&lt;b&gt;bold&lt;/b&gt; &amp;amp;</TextBlock></Border>"
        "</Grid></Border>";
    // Reading decodes &apos; into quotes, so the first Background value carries an onclick text;
    // it must be dropped along with the hex colour that holds a non-hex digit.
    const QString html = CToolTipMarkup::ToRichText(markup);
    EXPECT_FALSE(html.contains("<script")) << html;
    EXPECT_FALSE(html.contains("<b>")) << html;
    EXPECT_FALSE(html.contains("onclick")) << html;
    EXPECT_FALSE(html.contains("12345g")) << html;
    QTextDocument document;
    QTextTable* table = TableOf(document, html);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CellText(*table, 0, 0), "<script>");
    // The reader decodes &amp;amp; once, so the cell shows the literal text &amp;.
    EXPECT_EQ(CellText(*table, 0, 1), "<b>bold</b> &amp;");
}

TEST_F(ToolTipMarkupTest, MarkupThatDoesNotParseGivesNoTooltip) {
    for (const char* markup : {"", "plain words", "<Border><Grid>", "<Grid><Border Grid.Row='x'",
                               "<Border><Grid><Border Grid.Row='0' Grid.Column='0'>"
                               "<TextBlock>&bogus;</TextBlock></Border></Grid></Border>"}) {
        // The cases are empty text, words without markup, unclosed elements, a non-numeric
        // Grid.Row and an unknown entity.
        EXPECT_TRUE(CToolTipMarkup::ToRichText(markup).isEmpty()) << markup;
    }
}

} // namespace
} // namespace velmora

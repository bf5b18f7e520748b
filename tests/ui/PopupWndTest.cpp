#include "ui/popups/PopupWnd.h"
#include "PopupTestSupport.h"
#include "UiTestApp.h"

#include "core/popups/PopupCodes.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The colours of the four themes, as RGB.
struct CThemeCase {
    int code;
    QColor background;
    QColor text;
    QColor panel;
    QColor panelBorder;
    QColor caption;
};

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

class PopupWndTest : public test::CUiTest {
protected:
    std::unique_ptr<CPopupWnd> Make(int code, CPopupContent content = {}, int notifySeconds = 5) {
        return std::make_unique<CPopupWnd>(*CPopupLook::ForCode(code, notifySeconds),
                                           std::move(content), clock);
    }
    CManualClock clock{1'700'000'000};
};

int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// Read back from a picture of each popup: the background in the caption
// strip, the inner panel inset by 25 pixels at the top and 5 on the other
// sides with its one-pixel border, and the caption and message writing.
TEST_F(PopupWndTest, ThemesPaintTheirColoursWithTheirInsets) {
    const CThemeCase cases[] = {
        {2, QColor(30, 120, 30), kYellow, QColor(70, 130, 70), kYellow, kYellow},
        {-2, QColor(255, 50, 50), kYellow, QColor(230, 70, 70), kYellow, kWhite},
        {10, QColor(50, 50, 255), kWhite, QColor(70, 70, 250), QColor(200, 200, 200), kWhite},
        {99, QColor(10, 10, 10), kWhite, QColor(70, 70, 70), QColor(200, 200, 200), kWhite},
    };
    for (const CThemeCase& c : cases) {
        CPopupContent content;
        content.message = u"Message text";
        const auto popup = Make(c.code, content);
        const QImage picture = popup->grab().toImage();
        const int w = popup->width();
        const int h = popup->height();
        ASSERT_EQ(w, 170);
        auto at = [&](int x, int y) { return picture.pixelColor(x, y).rgb(); };
        EXPECT_EQ(at(2, 12), c.background.rgb()) << c.code;
        EXPECT_EQ(at(4, 40), c.background.rgb()) << c.code;     // left inset
        EXPECT_EQ(at(w - 5, 40), c.background.rgb()) << c.code; // right inset
        EXPECT_EQ(at(20, 24), c.background.rgb()) << c.code;    // caption strip
        EXPECT_EQ(at(20, h - 5), c.background.rgb()) << c.code; // bottom inset
        EXPECT_EQ(at(5, 40), c.panelBorder.rgb()) << c.code;
        EXPECT_EQ(at(w - 6, 40), c.panelBorder.rgb()) << c.code;
        EXPECT_EQ(at(20, 25), c.panelBorder.rgb()) << c.code;
        EXPECT_EQ(at(20, h - 6), c.panelBorder.rgb()) << c.code;
        EXPECT_EQ(at(7, 27), c.panel.rgb()) << c.code;
        EXPECT_EQ(at(7, h - 8), c.panel.rgb()) << c.code;
        // Solid strokes of the bold writing carry the exact colour.
        EXPECT_GT(CountPixels(picture, QRect(5, 0, 60, 25), c.caption), 0) << c.code;
        EXPECT_GT(CountPixels(picture, popup->ItemRect(EPopupItem::Message), c.text), 0) << c.code;
        if (c.caption != c.text) {
            EXPECT_EQ(CountPixels(picture, popup->ItemRect(EPopupItem::Message), c.caption), 0)
                << c.code;
        }
    }
}

// The popup's height follows its message and last line: a longer message
// takes more lines; an objective popup has no picture when its icon is unknown.
TEST_F(PopupWndTest, HeightGrowsWithTheMessageAndTheLastLine) {
    CPopupContent shortOne;
    shortOne.message = u"Keep";
    CPopupContent longOne = shortOne;
    longOne.message = u"A much longer message that cannot fit on one line of the popup";
    CPopupContent withLastLine = longOne;
    withLastLine.lastLine = u"Eternal Battlegrounds";
    const auto a = Make(3, shortOne);
    const auto b = Make(3, longOne);
    const auto c = Make(3, withLastLine);
    const int line = a->ItemRect(EPopupItem::Message).height();
    EXPECT_GT(line, 0);
    EXPECT_EQ(a->height(), line + 87);
    EXPECT_GE(b->ItemRect(EPopupItem::Message).height(), 2 * line);
    EXPECT_EQ(b->height(), b->ItemRect(EPopupItem::Message).height() + 87);
    // "Eternal Battlegrounds" does not fit the 56 pixels of the last line.
    EXPECT_GE(c->ItemRect(EPopupItem::LastLine).height(), 2 * line);
    EXPECT_EQ(c->height(), b->height() + c->ItemRect(EPopupItem::LastLine).height());
}

// Map names with a word wider than the last line's usual 56 pixels widen the
// line to the left: no word is broken inside, so no name takes more lines
// than it has words.
TEST_F(PopupWndTest, LongWordsOfTheLastLineAreNotBrokenInside) {
    CPopupContent one;
    one.lastLine = u"Keep";
    const int line = Make(3, one)->ItemRect(EPopupItem::LastLine).height();
    ASSERT_GT(line, 0);
    const std::pair<const char16_t*, int> cases[] = {
        {u"Ewige Schlachtfelder", 2},
        {u"Blaue Grenzlande", 2},
        {u"Eternal Battlegrounds", 2},
        {u"Hier klicken oder das Update-Programm verwenden", 5},
        {u"Schlachtfelderschlachtfelderschlachtfelderschlachtfelder", 3},
    };
    for (const auto& [text, words] : cases) {
        CPopupContent content;
        content.lastLine = text;
        const auto popup = Make(3, content);
        const QRect lastLine = popup->ItemRect(EPopupItem::LastLine);
        EXPECT_LE(lastLine.height(), words * line) << QString::fromStdU16String(text).toStdString();
        // Still right-aligned at its place, never wider than the message.
        EXPECT_EQ(lastLine.right(), popup->ItemRect(EPopupItem::Message).right() - 5);
        EXPECT_GE(lastLine.left(), popup->ItemRect(EPopupItem::Message).left());
    }
}

// The clock decides: 250 ms fading in, the display time, 250 ms fading out.
TEST_F(PopupWndTest, StaysItsDisplayTimeByTheClockAndThenCloses) {
    const std::pair<int, int> cases[] = {{2, 5000}, {100, 7500}, {99, 15000}};
    for (const auto& [code, displayMs] : cases) {
        const auto popup = Make(code, {}, 5);
        QSignalSpy closed(popup.get(), &CPopupWnd::Closed);
        popup->Start();
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->State(), EPopupState::Opening);
        EXPECT_DOUBLE_EQ(popup->Opacity(), 0.0);
        clock.AdvanceMs(125);
        popup->Step();
        EXPECT_DOUBLE_EQ(popup->Opacity(), 0.5);
        clock.AdvanceMs(125 + displayMs - 1);
        popup->Step();
        EXPECT_EQ(popup->State(), EPopupState::Shown) << code;
        EXPECT_DOUBLE_EQ(popup->Opacity(), 1.0);
        clock.AdvanceMs(1);
        popup->Step();
        EXPECT_EQ(popup->State(), EPopupState::Closing) << code;
        EXPECT_EQ(closed.count(), 0);
        clock.AdvanceMs(250);
        popup->Step();
        popup->Step();
        EXPECT_EQ(closed.count(), 1) << code;
        EXPECT_FALSE(popup->isVisible());
    }
}

// Close button: item -1; the message and the last line of a new version
// popup: item -2; elsewhere (and on an objective popup's message) nothing.
TEST_F(PopupWndTest, ItemsAnswerClicksWhereTheyAre) {
    CPopupContent version;
    version.message = u"New Version 1.8.0 available";
    version.lastLine = u"Click here for the release page";
    version.linked = true;
    const auto popup = Make(99, version);
    QSignalSpy clicked(popup.get(), &CPopupWnd::ItemClicked);
    test::Click(*popup, popup->ItemRect(EPopupItem::Close).center());
    test::Click(*popup, popup->ItemRect(EPopupItem::Message).center());
    test::Click(*popup, popup->ItemRect(EPopupItem::LastLine).center());
    test::Click(*popup, QPoint(20, 40));
    ASSERT_EQ(clicked.count(), 3);
    EXPECT_EQ(clicked[0][0].toInt(), popup::kCloseItem);
    EXPECT_EQ(clicked[1][0].toInt(), popup::kUpdateItem);
    EXPECT_EQ(clicked[2][0].toInt(), popup::kUpdateItem);

    CPopupContent objective;
    objective.message = u"Aldon's Ledge";
    objective.lastLine = u"Eternal Battlegrounds";
    const auto plain = Make(2, objective);
    QSignalSpy plainClicks(plain.get(), &CPopupWnd::ItemClicked);
    test::Click(*plain, plain->ItemRect(EPopupItem::Message).center());
    EXPECT_EQ(plainClicks.count(), 0);
}

// Held while dragged it stays, whatever the clock says; released, it gets
// its whole display time again.
TEST_F(PopupWndTest, DraggingMovesThePopupAndHoldsItOpen) {
    const auto popup = Make(2);
    popup->move(500, 400);
    QSignalSpy dragged(popup.get(), &CPopupWnd::Dragged);
    popup->Start();
    test::SendMouse(*popup, QEvent::MouseButtonPress, QPoint(30, 80));
    clock.AdvanceMs(60000);
    popup->Step();
    EXPECT_EQ(popup->State(), EPopupState::Shown);
    test::SendMouse(*popup, QEvent::MouseMove, QPoint(30 - 200, 80 - 100));
    EXPECT_EQ(popup->pos(), QPoint(300, 300));
    test::SendMouse(*popup, QEvent::MouseButtonRelease, QPoint(30, 80), Qt::NoButton);
    EXPECT_EQ(dragged.count(), 1);
    clock.AdvanceMs(4999);
    popup->Step();
    EXPECT_EQ(popup->State(), EPopupState::Shown);
    clock.AdvanceMs(1);
    popup->Step();
    EXPECT_EQ(popup->State(), EPopupState::Closing);
}

// A popup is a window of its own that stays on top and never takes the focus.
TEST_F(PopupWndTest, IsAFramelessToolWindowOnTopWithoutFocus) {
    const auto popup = Make(10);
    const Qt::WindowFlags flags = popup->windowFlags();
    EXPECT_TRUE(popup->isWindow());
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(popup->windowType(), Qt::Tool);
    EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(popup->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace velmora

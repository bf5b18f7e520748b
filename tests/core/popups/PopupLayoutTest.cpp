#include "core/popups/PopupLayout.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Item places of a 170 pixel popup whose tag and name take one line of 13
// pixels, the message two lines (26) and the last line one (13).
TEST(PopupLayoutTest, ItemsSitAtTheirPlacesAndTheHeightFollowsMessageAndLastLine) {
    const CPopupLayout layout(170, {13, 13, 26, 13});
    const std::pair<EPopupItem, CPopupRect> cases[] = {
        {EPopupItem::Caption, {5, 0, 165, 25}},      {EPopupItem::Close, {151, 6, 164, 19}},
        {EPopupItem::Picture, {12, 32, 44, 64}},     {EPopupItem::Tag, {45, 28, 160, 41}},
        {EPopupItem::Name, {45, 42, 160, 55}},       {EPopupItem::Message, {10, 72, 160, 98}},
        {EPopupItem::LastLine, {99, 103, 155, 116}},
    };
    for (const auto& [item, rect] : cases) {
        EXPECT_EQ(layout.Item(item), rect) << static_cast<int>(item);
    }
    EXPECT_EQ(layout.Height(), 13 + 26 + 87);
    // The inner panel: 25 pixels of caption strip above, 5 on the other sides.
    EXPECT_EQ(layout.Panel(), (CPopupRect{5, 25, 165, 121}));
}

TEST(PopupLayoutTest, TextWidthsOfTheTextItems) {
    EXPECT_EQ(CPopupLayout::TextWidth(EPopupItem::Tag, 170), 115);
    EXPECT_EQ(CPopupLayout::TextWidth(EPopupItem::Name, 170), 115);
    EXPECT_EQ(CPopupLayout::TextWidth(EPopupItem::Message, 170), 150);
    EXPECT_EQ(CPopupLayout::TextWidth(EPopupItem::LastLine, 170), 56);
    // Taller texts only move what lies below them.
    const CPopupLayout tall(170, {26, 13, 52, 39});
    EXPECT_EQ(tall.Item(EPopupItem::Name).top, 42);
    EXPECT_EQ(tall.Item(EPopupItem::LastLine), (CPopupRect{99, 129, 155, 168}));
    EXPECT_EQ(tall.Height(), 178);
}

// A word wider than the last line's 56 pixels widens the line to the left
// rather than being broken inside; never past the message's left edge.
TEST(PopupLayoutTest, AWideWordWidensTheLastLineToTheLeft) {
    struct CCase {
        int widestWord;
        CPopupRect lastLine;
    };
    const CCase cases[] = {
        {0, {99, 103, 155, 116}},    {56, {99, 103, 155, 116}},  {57, {98, 103, 155, 116}},
        {80, {75, 103, 155, 116}},   {145, {10, 103, 155, 116}}, {146, {10, 103, 155, 116}},
        {5000, {10, 103, 155, 116}}, {-3, {99, 103, 155, 116}},
    };
    for (const CCase& c : cases) {
        const CPopupLayout layout(170, {13, 13, 26, 13, c.widestWord});
        EXPECT_EQ(layout.Item(EPopupItem::LastLine), c.lastLine) << c.widestWord;
        // The other items and the height do not move.
        EXPECT_EQ(layout.Item(EPopupItem::Message), (CPopupRect{10, 72, 160, 98}));
        EXPECT_EQ(layout.Height(), 13 + 26 + 87);
    }
}

} // namespace
} // namespace velmora

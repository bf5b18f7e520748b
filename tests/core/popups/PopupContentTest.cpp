/*
 * Checks CPopupContent::Compose and Bounded. Compose builds a popup's tag, name, message, last
 * line and link flag from an event code, a text and a reference id looked up in the objective or
 * siege-place table. Bounded shortens texts from outside. The fixture gives objective 11 a guild
 * and map 4, names objective 1 and adds the fixed places, and every test composes against those
 * two tables.
 */
#include "core/popups/PopupContent.h"

#include "core/catalogue/ObjectiveCatalogue.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

class PopupContentTest : public ::testing::Test {
protected:
    // Objectives 11 and 1 are filled in by hand, while the places come from AddFixedPlaces, so
    // place ids such as 80 and 88 have names without further setup.
    void SetUp() override {
        CWvWObjective& tower = (*objectives)[11];
        tower.id = 11;
        tower.map = 4;
        tower.name = u"Aldon's Ledge";
        tower.guildTag = u"TAG";
        tower.guildName = u"The Guild";
        (*objectives)[1].name = u"Overlook";
        CObjectiveCatalogue::AddFixedPlaces(*places);
    }
    // Compose receives these tables as raw pointers, and later tests also pass null for either
    // one.
    std::unique_ptr<ObjectiveTable> objectives = std::make_unique<ObjectiveTable>();
    std::unique_ptr<SiegeTable> places = std::make_unique<SiegeTable>();
};

TEST_F(PopupContentTest, ObjectiveEventsShowTheReferencedGuildAndMap) {
    // Codes 2, -2, 10 and 0 all take the tag and guild of objective 11 and name its map 4 as
    // "Eternal Battlegrounds". The event text stays as the message, and none of them is linked.
    for (int code : {2, -2, 10, 0}) {
        const auto content =
            CPopupContent::Compose(code, u"Aldon's Ledge", 11, objectives.get(), places.get());
        EXPECT_EQ(content.tag, u"TAG") << code;
        EXPECT_EQ(content.name, u"The Guild") << code;
        EXPECT_EQ(content.message, u"Aldon's Ledge") << code;
        EXPECT_EQ(content.lastLine, u"Eternal Battlegrounds") << code;
        EXPECT_FALSE(content.linked) << code;
    }
}

// Code 99 is linked and gets a fixed hint as its last line. Tag and name stay empty although id 11
// has a guild.
TEST_F(PopupContentTest, NewVersionLinksItsMessageAndTheUpdateHint) {
    const auto content = CPopupContent::Compose(99, u"New Version 1.8.0 available", 11,
                                                objectives.get(), places.get());
    EXPECT_TRUE(content.linked);
    EXPECT_EQ(content.message, u"New Version 1.8.0 available");
    EXPECT_EQ(content.lastLine, u"Click here for the release page");
    EXPECT_EQ(content.tag, u"");
    EXPECT_EQ(content.name, u"");
}

// For code 100 the id is a place: 80 and 88 name fixed places with their side, while 1 and 11 give
// the objective names set in SetUp. The stage argument becomes the tag, and the name stays empty.
TEST_F(PopupContentTest, SiegeWarningNamesThePlaceAndTheStage) {
    const std::pair<int, std::u16string> cases[] = {{80, u"Citadel (Blue)"},
                                                    {88, u"Hill Waypoint (Red)"},
                                                    {1, u"Overlook"},
                                                    {11, u"Aldon's Ledge"}};
    for (const auto& [place, name] : cases) {
        const auto content =
            CPopupContent::Compose(100, u"Siege expires in 5 Minutes", place, objectives.get(),
                                   places.get(), u"Last Warning");
        EXPECT_EQ(content.lastLine, name) << place;
        EXPECT_EQ(content.message, u"Siege expires in 5 Minutes");
        EXPECT_EQ(content.tag, u"Last Warning") << place;
        EXPECT_EQ(content.name, u"") << place;
    }
    // Only siege warnings show a stage.
    EXPECT_EQ(CPopupContent::Compose(99, u"x", 80, nullptr, places.get(), u"1st Warning").tag, u"");
    EXPECT_EQ(CPopupContent::Compose(100, u"x", 80, nullptr, places.get()).tag, u"");
}

// A reference id is looked up only inside its table: objectives 1..76 for
// objective events, places 1..88 for siege warnings.
TEST_F(PopupContentTest, ReferenceIdsOutsideTheirTablesReferToNothing) {
    // Code 3 is an objective event, so 88 counts as out of range here even though it is a valid
    // place id.
    for (int id : {0, 77, 88, -1, 1000000}) {
        const auto content = CPopupContent::Compose(3, u"Keep", id, objectives.get(), places.get());
        EXPECT_EQ(content.tag, u"") << id;
        EXPECT_EQ(content.lastLine, u"") << id;
    }
    // For siege warnings, 89 is the first id past the places and 65536 is far beyond them; both
    // leave the last line empty.
    for (int id : {0, 89, -5, 65536}) {
        EXPECT_EQ(CPopupContent::Compose(100, u"x", id, objectives.get(), places.get()).lastLine,
                  u"")
            << id;
    }
    // A null table refers to nothing too: the tag stays empty, and so does the last line when only
    // the places are missing.
    EXPECT_EQ(CPopupContent::Compose(2, u"x", 11, nullptr, nullptr).tag, u"");
    EXPECT_EQ(CPopupContent::Compose(100, u"x", 80, objectives.get(), nullptr).lastLine, u"");
}

// Texts from outside are cut to 96 code units ending in an ellipsis, and a
// character made of two code units is never split.
TEST_F(PopupContentTest, LongTextsAreCutWithoutSplittingACharacter) {
    // Exactly 96 units pass untouched. Of 500, only 95 units stay and the one-unit ellipsis
    // follows, 96 in all.
    EXPECT_EQ(CPopupContent::Bounded(std::u16string(96, u'x')), std::u16string(96, u'x'));
    EXPECT_EQ(CPopupContent::Bounded(std::u16string(500, u'x')),
              std::u16string(95, u'x') + u"\u2026");
    // An emblem-like character (two code units) straddling the cut.
    const std::u16string straddling = std::u16string(94, u'x') + u"\U0001F6E1" + u"tail";
    // The two-unit emblem would take units 95 and 96, so the cut keeps only the 94 x's before the
    // ellipsis, 95 units rather than 96.
    EXPECT_EQ(CPopupContent::Bounded(straddling), std::u16string(94, u'x') + u"\u2026");

    (*objectives)[11].guildName = std::u16string(10000, u'G');
    // Compose bounds both the 10000-unit guild name and the 10000-unit message to 96 units each.
    const auto content =
        CPopupContent::Compose(2, std::u16string(10000, u'M'), 11, objectives.get(), places.get());
    EXPECT_EQ(content.name.size(), 96u);
    EXPECT_EQ(content.message.size(), 96u);
}

} // namespace
} // namespace velmora

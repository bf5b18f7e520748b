// The map drawn from the match tables: owner colours at the catalogue's
// places on each map type, emblems, partial renders and tooltips.
#include "UiTestApp.h"
#include "support/Fixtures.h"
#include "ui/map/WvWMapDlg.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/emblems/Guild.h"
#include "core/emblems/PngCodec.h"
#include "core/messages/MessageCodes.h"
#include "ui/map/MapBackgrounds.h"
#include "ui/map/MapPainter.h"

#include <QImage>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

constexpr TimeSec kNow = 1'700'000'000;
constexpr int kTenMinutes = 600;

QColor At(const QImage& picture, int x, int y) {
    return QColor(picture.pixel(x, y));
}

class MapPainterTest : public test::CUiTest {
protected:
    MapPainterTest() {
        CObjectiveCatalogue catalogue(test::DataDir() / "objectives");
        EXPECT_EQ(catalogue.LoadObjectiveCatalogue(false, {&objectives_, &match_}), 0);
        // Owners by id: none, green, blue, red, ...; all changed hands ten
        // minutes ago and nobody held anything before.
        for (int id = 1; id <= 76; ++id) {
            CWvWObjective& objective = objectives_[static_cast<std::size_t>(id)];
            objective.owner = id % 4;
            objective.holder = objective.owner;
            objective.since = kNow - kTenMinutes;
        }
    }

    std::unique_ptr<CWvWMapDlg> MakeWindow() {
        CMapWindowDeps deps;
        deps.report = [](int, int) {};
        deps.clock = &clock_;
        deps.dataDirectory = folder_;
        deps.objectives = &objectives_;
        deps.match = &match_;
        return std::make_unique<CWvWMapDlg>(std::move(deps));
    }

    // Whether another objective's square holds the point (then it may be
    // drawn over).
    bool Covered(int id, int x, int y) const {
        for (int other = 1; other <= 76; ++other) {
            const CWvWObjective& o = objectives_[static_cast<std::size_t>(other)];
            if (other != id && std::abs(x - o.x) <= 20 && std::abs(y - o.y) <= 20) {
                return true;
            }
        }
        return false;
    }

    CManualClock clock_{kNow};
    // No backgrounds: the plain canvas.
    std::filesystem::path folder_ = test::MakeTempDir("map-painter");
    ObjectiveTable objectives_;
    CWvWMatch match_;
};

// The marker's lower half: inside the ball, below the glyph.
bool LooksOwned(const QColor& c, int owner) {
    const int r = c.red(), g = c.green(), b = c.blue();
    switch (owner) {
    case 1:
        return g > r + 50 && g > b + 50;
    case 2:
        return b > r + 50 && b > g + 30;
    case 3:
        return r > g + 50 && r > b + 50;
    default:
        return std::abs(r - g) < 16 && std::abs(g - b) < 16 && r > 60;
    }
}

TEST_F(MapPainterTest, EachObjectiveShowsItsOwnerAtItsCataloguePlaceOnEveryMapType) {
    auto map = MakeWindow();
    // Ten minutes: the event map's value is base - 30 (green 224, others
    // 255); the heat map gives the owner the whole share (190), nobody 96.
    const QColor event[] = {{96, 96, 96}, {0, 194, 0}, {141, 141, 225}, {225, 116, 116}};
    const QColor heat[] = {{96, 96, 96}, {0, 190, 0}, {0, 0, 190}, {190, 0, 0}};
    int checked = 0;
    for (const int type : {0, 1, 2}) {
        map->OnCommand(report::kMapType, type);
        const QImage canvas = map->Canvas();
        for (int id = 1; id <= 76; ++id) {
            const CWvWObjective& o = objectives_[static_cast<std::size_t>(id)];
            const int owner = o.owner;
            if (type == 0) {
                if (Covered(id, o.x, o.y + 11)) {
                    continue;
                }
                EXPECT_TRUE(LooksOwned(At(canvas, o.x, o.y + 11), owner))
                    << "normal map, id " << id << " owner " << owner;
            } else {
                // Inside the 24-pixel circle, clear of glyph and shield.
                if (Covered(id, o.x - 10, o.y + 3)) {
                    continue;
                }
                const QColor expected = type == 1 ? event[owner] : heat[owner];
                EXPECT_EQ(At(canvas, o.x - 10, o.y + 3), expected)
                    << "map type " << type << ", id " << id << " owner " << owner;
            }
            ++checked;
        }
    }
    // Most objectives stand clear of their neighbours.
    EXPECT_GT(checked, 3 * 40);
}

TEST_F(MapPainterTest, AClaimedObjectiveShowsItsEmblemOnceTheIconIsMade) {
    CWvWObjective& keep = objectives_[1]; // "Overlook" at (833, 683)
    keep.owner = 1;
    keep.guildId = u"4711-BEEF";
    keep.guild = std::make_shared<CGuild>();
    keep.guild->id = keep.guildId;
    auto map = MakeWindow();
    map->OnCommand(report::kMapEmblems, 1);
    // The frame alone: its green fill where the icon will be.
    EXPECT_EQ(At(map->Canvas(), keep.x, keep.y), QColor(0, 196, 0));
    EXPECT_EQ(At(map->Canvas(), keep.x - 20, keep.y), QColor(0, 255, 0));

    const std::filesystem::path emblems = test::MakeTempDir("map-painter-emblems");
    CBitmapEx emblem;
    emblem.Create(256, 256);
    emblem.Fill(CBitmapEx::MakePixel(250, 200, 20));
    ASSERT_TRUE(CPngCodec::SaveFile(emblem, keep.guild->EmblemPath(emblems)));
    keep.guild->LoadEmblem(emblems);
    map->OnCommand(report::kMapRefresh, 0);
    EXPECT_EQ(At(map->Canvas(), keep.x, keep.y), QColor(250, 200, 20));
    EXPECT_EQ(At(map->Canvas(), keep.x - 16, keep.y - 16), QColor(250, 200, 20));
    EXPECT_EQ(At(map->Canvas(), keep.x + 15, keep.y + 15), QColor(250, 200, 20));
}

// Every render after the first draws only what changed; what it draws must
// be what a full render draws.
TEST_F(MapPainterTest, APartialRenderGivesTheSamePictureAsAFullOne) {
    CWvWObjective& tower = objectives_[11];
    CWvWObjective& camp = objectives_[4];
    tower.protectionLeft = 300;
    tower.since = kNow - 20;
    match_.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(1, 4))] = {kNow, 1, 9};
    for (const int type : {0, 1, 2}) {
        match_.scores[0].greenScore = 123456;
        match_.redWorldName = u"Fort Aspenwood Long Name";
        auto map = MakeWindow();
        map->OnCommand(report::kMapType, type);
        map->OnCommand(report::kMapNames, 1);
        const QRegion everything(0, 0, 1536, 1024);
        EXPECT_EQ(map->LastRenderedRegion(), everything);

        // A second on: the clock and the countdown; then a capture.
        clock_.Advance(1);
        map->OnCommand(report::kMapRefresh, 0);
        const QRegion clock = map->LastRenderedRegion();
        EXPECT_FALSE(clock.isEmpty()) << type;
        EXPECT_LT(clock.boundingRect().width() * clock.boundingRect().height(), 1536 * 1024 / 4)
            << type;
        // Texts that get shorter leave nothing of the longer ones behind.
        match_.scores[0].greenScore = 987;
        match_.redWorldName = u"Fort";
        camp.owner = 3;
        camp.since = kNow;
        camp.protectionLeft = 300;
        camp.captureCount = 2;
        match_.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(3, 4))] = {kNow, 1, 4};
        map->OnCommand(report::kMapRefresh, 0);
        EXPECT_TRUE(map->LastRenderedRegion().contains(QPoint(camp.x, camp.y))) << type;
        EXPECT_FALSE(map->LastRenderedRegion().contains(QPoint(1400, 900))) << type;
        // Nothing new within the same second: nothing drawn.
        map->OnCommand(report::kMapRefresh, 0);
        EXPECT_TRUE(map->LastRenderedRegion().isEmpty()) << type;
        const QImage partial = map->Canvas();

        auto fresh = MakeWindow();
        fresh->OnCommand(report::kMapType, type);
        fresh->OnCommand(report::kMapNames, 1);
        EXPECT_EQ(fresh->LastRenderedRegion(), everything);
        EXPECT_TRUE(partial == fresh->Canvas()) << "map type " << type;

        camp.owner = 0;
        camp.captureCount = 0;
        camp.protectionLeft = 0;
        match_.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(3, 4))] = {};
    }
}

// Pictures are kept only while the map shows them: a long run, where the
// clock, the countdowns, the ages and the claims move on every second, keeps
// no more of them than one render draws.
TEST_F(MapPainterTest, ALongRunKeepsNoMorePicturesThanTheMapShows) {
    const std::filesystem::path emblems = test::MakeTempDir("map-painter-kept");
    CBitmapEx emblem;
    emblem.Create(256, 256);
    emblem.Fill(CBitmapEx::MakePixel(250, 200, 20));
    std::vector<std::shared_ptr<CGuild>> guilds;
    for (const char16_t* id : {u"1000-AAAA", u"2000-BBBB", u"3000-CCCC"}) {
        auto guild = std::make_shared<CGuild>();
        guild->id = id;
        ASSERT_TRUE(CPngCodec::SaveFile(emblem, guild->EmblemPath(emblems)));
        guild->LoadEmblem(emblems);
        guilds.push_back(std::move(guild));
    }
    constexpr int kSeconds = 900;
    for (const int type : {0, 1, 2}) {
        CMapPainter painter(objectives_, match_, clock_);
        auto map = MakeWindow();
        map->SetLayerPainter(&painter);
        map->OnCommand(report::kMapType, type);
        map->OnCommand(report::kMapNames, 1);
        map->OnCommand(report::kMapEmblems, 1);
        for (int second = 0; second < kSeconds; ++second) {
            clock_.Advance(1);
            // Every ten seconds an objective changes hands and is claimed.
            if (second % 10 == 0) {
                CWvWObjective& taken = objectives_[static_cast<std::size_t>(second / 10 % 76 + 1)];
                taken.owner = taken.owner % 3 + 1;
                taken.since = clock_.Now();
                taken.protectionLeft = 300;
                taken.captureCount += 1;
                taken.guild = guilds[static_cast<std::size_t>(second / 10 % 3)];
                taken.guildId = taken.guild->id;
            }
            match_.scores[0].greenScore += 7;
            map->OnCommand(report::kMapRefresh, 0);
        }
        std::size_t shown = 0;
        for (const CMapDrawItem& item : painter.DrawList().items) {
            shown += item.shape == EMapShape::Text || item.shape == EMapShape::Circle ||
                     (item.shape == EMapShape::EmblemFrame && item.icon != nullptr);
        }
        EXPECT_GT(shown, 0u) << "map type " << type;
        EXPECT_LE(painter.KeptPictures(), shown) << "map type " << type;
        map->SetLayerPainter(nullptr);
    }
}

TEST_F(MapPainterTest, TheTooltipNamesTheObjectiveUnderTheMouseWithItsGuildEscaped) {
    CWvWObjective& keep = objectives_[1]; // (833, 683)
    keep.owner = 2;
    keep.holder = 2;
    keep.guildId = u"4711-BEEF";
    keep.guildName = u"<img src=x> & <b>Co</b>";
    keep.guildTag = u"<i>T";
    keep.captureCount = 5;
    keep.heldBlue = 3600;
    auto map = MakeWindow();
    ASSERT_EQ(map->size(), QSize(1250, 875));
    // At the default size one client pixel is one canvas pixel, from (168, 88).
    QString text;
    EXPECT_EQ(map->OnToolHitTest(QPoint(833 - 168, 683 - 88), &text), 1);
    QTextDocument document;
    document.setHtml(text);
    const QString shown = document.toPlainText();
    for (const char* part : {"Name", "Overlook", "Guild", "<img src=x> & <b>Co</b>", "Tag", "<i>T",
                             "Changes", "5", "Last Change", "0 Day(s) 00:10:00", "Green", "Blue",
                             "0 Day(s) 01:10:00", "Red", "0 Day(s) 00:00:00"}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part << " in " << shown;
    }
    EXPECT_FALSE(text.contains("<img")) << text;
    EXPECT_FALSE(text.contains("<b>C")) << text;
    // Half a square away there is nothing.
    EXPECT_EQ(map->OnToolHitTest(QPoint(833 - 168 + 16, 683 - 88 + 40), &text), -1);
    // Scaled to half the size, the same objective.
    map->resize(625, 437);
    EXPECT_EQ(map->OnToolHitTest(QPoint((833 - 168) / 2, (683 - 88) / 2)), 1);
}

} // namespace
} // namespace velmora

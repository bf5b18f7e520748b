// The map backgrounds drawn at build time: their sizes and tones, and that
// they agree with where the objectives and the maps are.
#include "core/map/MapCanvas.h"
#include "support/Fixtures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::filesystem::path Maps() {
    return std::filesystem::path(VELMORA_RUNTIME_DIR) / "Maps";
}

QImage Load(const std::string& name) {
    QImage picture(QString::fromStdString((Maps() / name).string()));
    EXPECT_FALSE(picture.isNull()) << name;
    return picture;
}

struct CPlace {
    int id;
    int x;
    int y;
};

// The objectives' canvas positions, read straight from the location file
// ("EBG Keep:1="Overlook",25,833,683").
std::vector<CPlace> Objectives() {
    std::ifstream file(test::DataDir() / "objectives" / "WvW Location IDs.txt");
    const std::regex line(R"(^[^:]*:(\d+)=\"[^\"]*\",-?\d+,(\d+),(\d+))");
    std::vector<CPlace> places;
    for (std::string text; std::getline(file, text);) {
        std::smatch match;
        if (std::regex_search(text, match, line)) {
            places.push_back({std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])});
        }
    }
    return places;
}

// The Mists are dark and blue; the lands and their works are not.
bool IsMists(QRgb pixel) {
    const int light = (qRed(pixel) * 3 + qGreen(pixel) * 6 + qBlue(pixel)) / 10;
    return light < 80 && qBlue(pixel) > qRed(pixel);
}

TEST(MapPicturesTest, BothBackgroundsCoverTheCanvasTheSepiaInSixteenTones) {
    const QImage colour = Load("Battlefield.png");
    const QImage sepia = Load("Battlefield Sepia.png");
    EXPECT_EQ(colour.size(), QSize(1536, 1024));
    EXPECT_EQ(sepia.size(), QSize(1536, 1024));
    EXPECT_FALSE(colour.hasAlphaChannel());
    ASSERT_EQ(sepia.format(), QImage::Format_Indexed8);
    EXPECT_LE(sepia.colorCount(), 16);
    // Sepia: red over green over blue, from dark to light.
    for (const QRgb tone : sepia.colorTable()) {
        EXPECT_GE(qRed(tone), qGreen(tone));
        EXPECT_GT(qGreen(tone), qBlue(tone));
    }
}

TEST(MapPicturesTest, EveryObjectiveStandsOnItsMap) {
    const std::vector<CPlace> objectives = Objectives();
    ASSERT_EQ(objectives.size(), 76u);
    const QImage colour = Load("Battlefield.png").convertToFormat(QImage::Format_RGB32);
    for (const CPlace& place : objectives) {
        // The centre and a ring around it, where the marker's edge will be.
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{18, 0}, std::pair{-18, 0},
                                     std::pair{0, 18}, std::pair{0, -18}}) {
            EXPECT_FALSE(IsMists(colour.pixel(place.x + dx, place.y + dy)))
                << "objective " << place.id << " at " << place.x + dx << ", " << place.y + dy;
        }
    }
    // Between the maps lie the Mists: the top-left corner and the gap
    // between the green borderland and the battlegrounds.
    EXPECT_TRUE(IsMists(colour.pixel(60, 60)));
    EXPECT_TRUE(IsMists(colour.pixel(560, 950)));
}

TEST(MapPicturesTest, TheMapsCentresOfThePositionLinkAreLand) {
    const QImage colour = Load("Battlefield.png").convertToFormat(QImage::Format_RGB32);
    // Where a player standing at (0, 0) of each map is drawn (worked by hand
    // from the conversion table): battlegrounds, red, green, blue.
    for (const auto& [x, y] :
         {std::pair{799, 767}, std::pair{799, 319}, std::pair{351, 639}, std::pair{1247, 559}}) {
        EXPECT_FALSE(IsMists(colour.pixel(x, y))) << x << ", " << y;
    }
}

TEST(MapPicturesTest, TheTopBorderlandLayoutIsTheSlotOfTheBackgrounds) {
    const CCanvasRect& slot = CMapCanvas::kTopBorderlandSlot;
    const QRect area(slot.left, slot.top, slot.Width(), slot.Height());
    const QImage colour = Load("Battlefield.png").convertToFormat(QImage::Format_RGB32);
    const QImage sepia = Load("Battlefield Sepia.png").convertToFormat(QImage::Format_RGB32);
    const QImage layout = Load("Borderland Alpine.png").convertToFormat(QImage::Format_RGB32);
    const QImage layoutSepia =
        Load("Borderland Alpine Sepia.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(layout.size(), area.size());
    ASSERT_EQ(layoutSepia.size(), area.size());
    EXPECT_EQ(layout, colour.copy(area));
    EXPECT_EQ(layoutSepia, sepia.copy(area));
}

} // namespace
} // namespace velmora

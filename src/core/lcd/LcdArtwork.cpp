/*
 * Draws the display artwork in code. Each public function makes a new picture filled with a base
 * colour, wraps it in a CLcdColourSurface and a CLcdPainter, paints onto it and returns it. The
 * objective pictograms are strings of '#' (lit) and '.' rows split by '|'. IconWidth and
 * IconHeight measure them and DrawIcon draws them at any scale, so one kIcons table serves both
 * the monochrome column heads and the colour counts page. Shared helpers paint vertical gradients,
 * the grey title band and the plates behind the team rows.
 */
#include "core/lcd/LcdArtwork.h"

#include "core/lcd/LcdColourSurface.h"
#include "core/lcd/LcdPainter.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

constexpr LcdColour kBlack = LcdRgb(0, 0, 0);
constexpr LcdColour kWhite = LcdRgb(255, 255, 255);
constexpr LcdColour kBand = LcdRgb(72, 76, 88);
constexpr LcdColour kBandLine = LcdRgb(140, 144, 156);
constexpr LcdColour kNavy = LcdRgb(8, 16, 60);
constexpr LcdColour kGold = LcdRgb(232, 192, 84);

// The pictograms of the objective kinds, one row per '|'.
constexpr std::string_view kCampIcon =
    ".....#.....|....#.#....|...#...#...|..#..#..#..|.#..###..#.|#..#####..#|###########";
constexpr std::string_view kTowerIcon =
    "#.#.#.#|#######|.#####.|.##.##.|.#####.|.#####.|.##.##.|.##.##.|#######";
constexpr std::string_view kKeepIcon = "#.#.....#.#|###.....###|###.#.#.###|###########|"
                                       "###########|####...####|###.....###|###.....###|"
                                       "###########";
constexpr std::string_view kCastleIcon = ".....#.....|#.#.###.#.#|###.###.###|###.###.###|"
                                         "###########|###########|####...####|###.....###|"
                                         "###.....###|###########";
constexpr std::string_view kClaimIcon = "#########|#.......#|#.#####.#|#.#...#.#|#.#####.#|"
                                        "#.......#|.#.....#.|..#...#..|...#.#...|....#....";

// The order camp, tower, keep, castle, claim fixes which column each pictogram heads, on the
// monochrome heads and on the colour counts page alike.
constexpr std::array<std::string_view, 5> kIcons = {kCampIcon, kTowerIcon, kKeepIcon, kCastleIcon,
                                                    kClaimIcon};

// The width is the length of the first row, the text before the first '|', or the whole string
// when there is only one row; for example 11 for kCampIcon.
int IconWidth(std::string_view icon) {
    const auto bar = icon.find('|');
    return static_cast<int>(bar == std::string_view::npos ? icon.size() : bar);
}

// One more row than there are '|' separators: kTowerIcon has eight, so it is 9 rows high.
int IconHeight(std::string_view icon) {
    int rows = 1;
    for (char c : icon) {
        rows += c == '|' ? 1 : 0;
    }
    return rows;
}

// Each lit pixel of the pictogram as a scale x scale block.
void DrawIcon(CLcdPainter& painter, int x, int y, std::string_view icon, int scale,
              LcdColour colour) {
    // Each '|' moves to the next row and restarts column at 0. Every other character, lit or not,
    // moves one column right, so '.' keeps the spacing. Pixel (column, row) becomes the block at
    // (x + column * scale, y + row * scale).
    int column = 0;
    int row = 0;
    for (char c : icon) {
        if (c == '|') {
            ++row;
            column = 0;
            continue;
        }
        if (c == '#') {
            painter.FillRect(CLcdRect::At(x + column * scale, y + row * scale, scale, scale),
                             colour);
        }
        ++column;
    }
}

// A new width x height picture filled with fill; every artwork function starts from one, so no
// pixels carry over between pictures.
std::shared_ptr<CBitmapEx> NewPicture(int width, int height, LcdColour fill) {
    auto picture = std::make_shared<CBitmapEx>();
    picture->Create(width, height);
    picture->Fill(fill);
    return picture;
}

// A vertical blend from top to bottom colour.
void Gradient(CLcdPainter& painter, const CLcdRect& rect, LcdColour top, LcdColour bottom) {
    // Each pixel row gets its own colour, interpolated channel by channel between top and bottom.
    const int height = rect.Height();
    for (int y = 0; y < height; ++y) {
        auto mix = [&](int shift) {
            // Bits 16, 8 and 0 give the three channels, which go back into LcdRgb in the same
            // order.
            const int a = static_cast<int>((top >> shift) & 0xFFu);
            const int b = static_cast<int>((bottom >> shift) & 0xFFu);
            // Linear from a at y = 0 to b at y = height - 1; a one-row rect divides by 1 instead
            // of 0 and gets top. Example: top channel 10, bottom 2, height 240, y = 120 gives 10 +
            // (-960 / 239) = 10 - 4 = 6.
            return a + (b - a) * y / (height > 1 ? height - 1 : 1);
        };
        painter.FillRect({rect.left, rect.top + y, rect.right, rect.top + y + 1},
                         LcdRgb(mix(16), mix(8), mix(0)));
    }
}

void TitleBand(CLcdPainter& painter) {
    // The band fills rows 0..kBandHeight - 1 (0..18), and its last row is repainted in kBandLine
    // as an underline.
    painter.FillRect(CLcdRect::At(0, 0, kColourWidth, CLcdArtwork::kBandHeight), kBand);
    painter.FillRect(CLcdRect::At(0, CLcdArtwork::kBandHeight - 1, kColourWidth, 1), kBandLine);
}

// Plates behind the green, blue and red rows of values: dark under the bright
// green and red letters, light under the blue ones, which read badly on dark.
constexpr LcdColour kRowPlates[] = {LcdRgb(0, 44, 8), LcdRgb(186, 196, 226), LcdRgb(52, 4, 8)};

// Plate i starts at row firstRow + 30 * i and is height rows tall. For example, firstRow 40 and
// height 20 give plates from rows 40, 70 and 100; the 30-row step matches the spacing of the team
// rows.
void RowPlates(CLcdPainter& painter, int left, int right, int firstRow, int height) {
    for (int i = 0; i < 3; ++i) {
        painter.FillRect({left, firstRow + 30 * i, right, firstRow + 30 * i + height},
                         kRowPlates[i]);
    }
}

// Three bars in the team colours, the product's mark.
void TeamStripes(CLcdPainter& painter, int x, int y, int width, int height) {
    const LcdColour colours[] = {LcdRgb(40, 200, 60), LcdRgb(60, 110, 240), LcdRgb(230, 60, 60)};
    // Each stripe is a third of width less 2 pixels, leaving a 2-pixel gap after it. Width 204
    // gives part 68 and stripes 66 wide at x, x + 68 and x + 136.
    const int part = width / 3;
    for (int i = 0; i < 3; ++i) {
        painter.FillRect(CLcdRect::At(x + i * part, y, part - 2, height), colours[i]);
    }
}

} // namespace

LcdPicture CLcdArtwork::MonoColumnHeads() {
    auto picture = NewPicture(kMonoWidth, 16, kWhite);
    CLcdColourSurface surface(*picture);
    CLcdPainter painter(surface);
    constexpr int kColumns[] = {40, 65, 90, 115, 140};
    // Centred over the two digits ("00" is 9 pixels wide) of each column.
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        const int width = IconWidth(kIcons[i]);
        const int height = IconHeight(kIcons[i]);
        // The x position centres the icon on kColumns[i] + 4, and 13 - height puts its last row on
        // row 12, above the rule on row 15. For example, the 11 x 7 camp icon lands at x 39, rows
        // 6..12.
        DrawIcon(painter, kColumns[i] + 4 - width / 2, 13 - height, kIcons[i], 1, kBlack);
    }
    // A one-pixel rule along the bottom row of the 16-row strip.
    painter.FillRect(CLcdRect::At(0, 15, kMonoWidth, 1), kBlack);
    return picture;
}

LcdPicture CLcdArtwork::MonoLogo(ELogo variant) {
    auto picture = NewPicture(kMonoWidth, kMonoHeight, kWhite);
    CLcdColourSurface surface(*picture);
    CLcdPainter painter(surface);
    const CLcdTextStyle big{3, false};
    painter.TextCentred(CLcdRect::At(0, 2, kMonoWidth, 24), u"VELMORA", big, kBlack);
    // The rule on row 26 starts at x 18 and is 36 pixels shorter than the picture, leaving 18
    // pixels at each end.
    painter.FillRect(CLcdRect::At(18, 26, kMonoWidth - 36, 1), kBlack);
    // Any variant other than EventMap and HeatMap, which means Plain, gets the general subtitle;
    // only Plain draws it without bold.
    const std::u16string_view words = variant == ELogo::EventMap  ? u"Event Map"
                                      : variant == ELogo::HeatMap ? u"Heat Map"
                                                                  : u"WvW companion";
    painter.TextCentred(CLcdRect::At(0, 31, kMonoWidth, 8), words, {1, variant != ELogo::Plain},
                        kBlack);
    return picture;
}

LcdPicture CLcdArtwork::ColourLogo() {
    auto picture = NewPicture(kColourWidth, kColourHeight, kNavy);
    CLcdColourSurface surface(*picture);
    CLcdPainter painter(surface);
    Gradient(painter, CLcdRect::At(0, 0, kColourWidth, kColourHeight), LcdRgb(10, 20, 70),
             LcdRgb(2, 4, 16));
    // The name is drawn first 2 pixels lower in a darker colour as a shadow, then again in gold.
    // Swapping the two calls would cover the gold with the shadow.
    painter.TextCentred(CLcdRect::At(0, 62, kColourWidth, 40), u"VELMORA", {5, true},
                        LcdRgb(60, 44, 10));
    painter.TextCentred(CLcdRect::At(0, 60, kColourWidth, 40), u"VELMORA", {5, true}, kGold);
    // 204 wide from x 58 leaves 58 pixels on each side of the 320-wide picture.
    TeamStripes(painter, 58, 112, 204, 6);
    painter.TextCentred(CLcdRect::At(0, 132, kColourWidth, 16), u"World vs World companion",
                        {2, false}, LcdRgb(200, 206, 224));
    painter.TextCentred(CLcdRect::At(0, 214, kColourWidth, 8), u"Lumenfold", {1, false},
                        LcdRgb(120, 126, 150));
    return picture;
}

LcdPicture CLcdArtwork::EventsBackground() {
    auto picture = NewPicture(kColourWidth, kColourHeight, kNavy);
    CLcdColourSurface surface(*picture);
    CLcdPainter painter(surface);
    // The gradient starts below the band, and TitleBand then paints the band's own rows.
    Gradient(painter, CLcdRect::At(0, kBandHeight, kColourWidth, kColourHeight - kBandHeight),
             LcdRgb(6, 12, 44), LcdRgb(0, 2, 12));
    TitleBand(painter);
    return picture;
}

LcdPicture CLcdArtwork::ScoreBackground() {
    auto picture = NewPicture(kColourWidth, kColourHeight, kNavy);
    CLcdColourSurface surface(*picture);
    CLcdPainter painter(surface);
    Gradient(painter, CLcdRect::At(0, 0, kColourWidth, kColourHeight), LcdRgb(14, 18, 40),
             LcdRgb(4, 6, 16));
    // The band goes over the full-height gradient, so it has to come after it.
    TitleBand(painter);
    // Bands behind the two headings.
    painter.FillRect(CLcdRect::At(0, 20, kColourWidth, 19), LcdRgb(34, 40, 70));
    painter.FillRect(CLcdRect::At(0, 130, kColourWidth, 19), LcdRgb(34, 40, 70));
    // Under the PPT and score values (50 wide, rows 30 apart, bars from x = 55).
    RowPlates(painter, 0, 52, 40, 20);
    RowPlates(painter, 0, 52, 150, 20);
    return picture;
}

LcdPicture CLcdArtwork::CountsBackground() {
    auto picture = NewPicture(kColourWidth, kColourHeight, kNavy);
    CLcdColourSurface surface(*picture);
    CLcdPainter painter(surface);
    Gradient(painter, CLcdRect::At(0, 0, kColourWidth, kColourHeight), LcdRgb(14, 18, 40),
             LcdRgb(4, 6, 16));
    // This page has its own 30-row title band, taller than kBandHeight, with the underline on row
    // 29.
    painter.FillRect(CLcdRect::At(0, 0, kColourWidth, 30), kBand);
    painter.FillRect(CLcdRect::At(0, 29, kColourWidth, 1), kBandLine);
    painter.TextCentred(CLcdRect::At(0, 7, kColourWidth, 16), u"Owned Objectives", {2, true},
                        kWhite);
    constexpr int kColumns[] = {30, 90, 150, 210, 270};
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        // Centred over the cell's two digits (19 pixels wide in class 2).
        const int centreX = kColumns[i] + 9;
        const int centreY = 88;
        painter.Disc(centreX, centreY, 25, LcdRgb(110, 116, 136));
        painter.Disc(centreX, centreY, 23, LcdRgb(40, 46, 72));
        const int width = IconWidth(kIcons[i]) * 3;
        const int height = IconHeight(kIcons[i]) * 3;
        // At scale 3 the icon is centred on the disc. For example, the 33 x 21 camp icon in column
        // 30 starts at x 39 - 16 = 23, y 88 - 10 = 78.
        DrawIcon(painter, centreX - width / 2, centreY - height / 2, kIcons[i], 3,
                 LcdRgb(236, 236, 240));
    }
    // A thin rule above the three team rows, then their plates.
    painter.FillRect(CLcdRect::At(10, 122, kColourWidth - 20, 1), LcdRgb(90, 96, 120));
    // Plates 22 tall at rows 129, 159 and 189, inset 10 pixels on each side like the rule above
    // them.
    RowPlates(painter, 10, kColourWidth - 10, 129, 22);
    return picture;
}

LcdPicture CLcdArtwork::MapOverview() {
    auto picture = NewPicture(kColourWidth, 223, LcdRgb(12, 16, 28));
    CLcdColourSurface surface(*picture);
    CLcdPainter painter(surface);
    // The maps' canvas rectangles seen through the whole-battlefield view
    // (188, 101) - (1410, 953) scaled into 320 x 223.
    struct CMapBox {
        int left, top, right, bottom;
        LcdColour fill;
        std::u16string_view name;
    };
    const CMapBox maps[] = {
        {500, 108, 1109, 533, LcdRgb(120, 40, 40), u"Red"},
        {33, 431, 642, 856, LcdRgb(36, 100, 44), u"Green"},
        {927, 349, 1536, 774, LcdRgb(40, 60, 130), u"Blue"},
        {548, 596, 1064, 955, LcdRgb(96, 96, 104), u"Eternal"},
    };
    // toX maps battlefield x 188..1410 (1222 wide) onto 0..kColourWidth, and toY maps 101..953
    // (852 tall) onto 0..223, truncating. For example, the red map's left edge 500 gives 312 * 320
    // / 1222 = 81, and 84 after the 3-pixel inset.
    auto toX = [](int x) { return (x - 188) * kColourWidth / 1222; };
    auto toY = [](int y) { return (y - 101) * 223 / 852; };
    // Each box shrinks by 3 pixels on every side so neighbours keep a gap. The green left (33) and
    // blue right (1536) lie outside the view, giving x -37 and 349, and the boxes are not clamped
    // to the picture.
    for (const CMapBox& map : maps) {
        const CLcdRect box{toX(map.left) + 3, toY(map.top) + 3, toX(map.right) - 3,
                           toY(map.bottom) - 3};
        painter.FillRect(box, map.fill);
        painter.FrameRect(box, LcdRgb(200, 200, 210));
        // The name is centred in an 8-row band at the box's vertical middle, measured on the whole
        // unclamped box.
        painter.TextCentred(CLcdRect::At(box.left, box.top + box.Height() / 2 - 4, box.Width(), 8),
                            map.name, {1, true}, kWhite);
    }
    return picture;
}

} // namespace velmora

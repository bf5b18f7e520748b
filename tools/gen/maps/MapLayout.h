#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::gen {

// A point in the coordinates of one map: pixels from the top-left corner of
// the map's rectangle on the canvas.
struct CLocal {
    double x = 0;
    double y = 0;
};

// A mountain (positive height) or a hollow (negative) of the height field.
struct CPeak {
    CLocal centre;
    double radius = 0;
    double height = 0;
};

struct CLake {
    CLocal centre;
    double radiusX = 0;
    double radiusY = 0;
    double turn = 0; // radians
    // Above 0 only a band this wide along the ellipse is water (a moat).
    double ring = 0;
};

struct CRiver {
    std::vector<CLocal> course;
    double width = 0;
};

struct CWoods {
    CLocal centre;
    double radius = 0;
    double density = 0; // added to the forest field at the centre
};

// How one battle map looks: its coast, relief, water and woods, in the
// coordinates of its rectangle. The objective sites are not part of it: they
// come from the catalogue, so the pictures agree with where objectives are drawn.
class CMapLayout {
public:
    // Our alpine borderland: snowy ridges in the north, a ring of ruins
    // around a tarn in the middle, lakes and meadows to the south.
    static CMapLayout Alpine();
    // Our battlegrounds: a castle in a moat at the heart, mountains in the
    // north, a slough in the south-west, woods in the east.
    static CMapLayout Eternal();

    std::string name;
    double width = 0;
    double height = 0;
    // Control points of the closed coast, clockwise; smoothed when drawn.
    std::vector<CLocal> coast;
    std::vector<CPeak> peaks;
    std::vector<CLake> lakes;
    std::vector<CRiver> rivers;
    std::vector<CWoods> woods;
    // Height above which snow lies, at the north and at the south edge.
    double snowNorth = 1;
    double snowSouth = 1;
    // Forest field everywhere before woods and noise.
    double forestBase = 0;
    std::uint32_t seed = 1;
};

} // namespace velmora::gen

// Draws Velmora's own map backgrounds into "Maps": the full-colour and the
// sepia picture of the canvas (1536 x 1024), and the borderland at the top
// once more as a layout of its own (the size of the top slot), so that
// another layout can take its place for a match.
//
// The objective sites come from the catalogue beside the executable, the map
// rectangles from the position table: the pictures agree with where the map
// window draws objectives and the player.
//
// Usage: velmora-gen-maps OUTPUT_FOLDER DATA_FOLDER

#include "Battlefield.h"
#include "MapLayout.h"
#include "SepiaTone.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/map/MapCanvas.h"
#include "core/map/PositionTable.h"
#include "core/model/Codes.h"

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

using namespace velmora;
using namespace velmora::gen;

namespace {

struct CPlacedMap {
    std::uint32_t mapId;
    int mapCode;
    CMapLayout layout;
    CCanvasRect rect;
    std::vector<CSite> sites;
};

CSite::EKind KindOfType(int type) {
    switch (type) {
    case kTypeCamp:
        return CSite::EKind::Camp;
    case kTypeTower:
        return CSite::EKind::Tower;
    case kTypeKeep:
        return CSite::EKind::Keep;
    case kTypeCastle:
        return CSite::EKind::Castle;
    default:
        return CSite::EKind::Ruin;
    }
}

int TeamInName(const std::u16string& name) {
    if (name.find(u"(Green)") != std::u16string::npos) {
        return kTeamGreen;
    }
    if (name.find(u"(Blue)") != std::u16string::npos) {
        return kTeamBlue;
    }
    if (name.find(u"(Red)") != std::u16string::npos) {
        return kTeamRed;
    }
    return kTeamNone;
}

bool Contains(const CCanvasRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool Save(const QImage& picture, const std::filesystem::path& path) {
    if (!picture.save(QString::fromStdString(path.string()), "PNG")) {
        std::fprintf(stderr, "velmora-gen-maps: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-gen-maps OUTPUT_FOLDER DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path output = std::filesystem::path(argv[1]) / "Maps";
    std::filesystem::create_directories(output);

    ObjectiveTable objectives;
    SiegeTable places{};
    CCatalogueTargets targets;
    targets.table = &objectives;
    targets.siege = &places;
    CObjectiveCatalogue catalogue{std::filesystem::path(argv[2])};
    if (catalogue.LoadObjectiveCatalogue(false, targets) != 0) {
        std::fprintf(stderr, "velmora-gen-maps: cannot read %s in %s\n",
                     CObjectiveCatalogue::kLocationFile, argv[2]);
        return 1;
    }

    // The borderland at the top is drawn with the layout it has by default;
    // the others with theirs.
    const CPositionTable table = CPositionTable::Standard();
    std::vector<CPlacedMap> maps = {
        {CPositionTable::kRedBorderland, kMapRed, CMapLayout::Alpine(), {}, {}},
        {CPositionTable::kGreenBorderland, kMapGreen, CMapLayout::Alpine(), {}, {}},
        {CPositionTable::kBlueBorderland, kMapBlue, CMapLayout::Alpine(), {}, {}},
        {CPositionTable::kEternalBattlegrounds, kMapCenter, CMapLayout::Eternal(), {}, {}},
    };
    for (CPlacedMap& map : maps) {
        map.rect = CPositionTable::CanvasRect(*table.Find(map.mapId));
    }
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        const CWvWObjective& objective = objectives[static_cast<std::size_t>(id)];
        for (CPlacedMap& map : maps) {
            if (objective.id == id && Contains(map.rect, objective.x, objective.y)) {
                map.sites.push_back({static_cast<double>(objective.x),
                                     static_cast<double>(objective.y), KindOfType(objective.type),
                                     kTeamNone});
            }
        }
    }
    for (const CSiegePlace& place : places) {
        if (place.id <= kLastObjectiveId) {
            continue;
        }
        for (CPlacedMap& map : maps) {
            if (map.mapCode == place.map) {
                const bool citadel = place.name.starts_with(u"Citadel");
                map.sites.push_back({static_cast<double>(place.x), static_cast<double>(place.y),
                                     citadel ? CSite::EKind::Citadel : CSite::EKind::Waypoint,
                                     TeamInName(place.name)});
            }
        }
    }

    CBattlefield battlefield(CMapCanvas::kWidth, CMapCanvas::kHeight);
    for (CPlacedMap& map : maps) {
        battlefield.AddMap(map.layout, map.rect.left, map.rect.top, std::move(map.sites));
    }
    const QImage colour = battlefield.Paint();
    const QImage sepia = CSepiaTone::Convert(colour);

    const CCanvasRect& slot = CMapCanvas::kTopBorderlandSlot;
    const QRect slotRect(slot.left, slot.top, slot.Width(), slot.Height());
    const std::string top = maps.front().layout.name;
    const bool saved =
        Save(colour.convertToFormat(QImage::Format_RGB888), output / "Battlefield.png") &&
        Save(sepia, output / "Battlefield Sepia.png") &&
        Save(colour.copy(slotRect).convertToFormat(QImage::Format_RGB888),
             output / ("Borderland " + top + ".png")) &&
        Save(sepia.copy(slotRect), output / ("Borderland " + top + " Sepia.png"));
    return saved ? 0 : 1;
}

#pragma once

namespace velmora::gen {

// A place drawn on a map: an objective of the catalogue or one of the fixed
// places (citadels and waypoints), at its canvas position.
struct CSite {
    enum class EKind { Camp, Tower, Keep, Castle, Ruin, Citadel, Waypoint };

    double x = 0;
    double y = 0;
    EKind kind = EKind::Camp;
    // The team of a citadel or waypoint (1 green, 2 blue, 3 red), else 0.
    int team = 0;

    // The radius of the ground the site stands on.
    double Radius() const {
        switch (kind) {
        case EKind::Castle:
            return 33;
        case EKind::Citadel:
            return 29;
        case EKind::Keep:
            return 27;
        case EKind::Tower:
            return 21;
        case EKind::Camp:
            return 22;
        case EKind::Ruin:
            return 18;
        case EKind::Waypoint:
            return 10;
        }
        return 10;
    }
};

} // namespace velmora::gen

#pragma once

#include "core/map/MapDrawList.h"
#include "core/map/MapTextMetrics.h"
#include "core/map/MapWindowState.h"
#include "core/model/WvWMatch.h"
#include "core/time/DateWords.h"

#include <string>

namespace velmora {

// Where a text's reference point is: its top-left corner, the middle of its
// top edge, or the middle of its baseline.
enum class ETextAnchor : std::uint8_t {
    LeftTop,
    CentreTop,
    CentreBaseline,
};

// Decides what the map canvas shows for the match and the window's map type
// and toggles: the overlay of scores and world names, one marker per
// objective with its owner, kind, guild and countdown, the kill activity of
// each map, and the names. The personal position is the window's own.
class CMapLayout {
public:
    explicit CMapLayout(const IMapTextMetrics& metrics) : metrics_(metrics) {}

    // The words of the clocks' dates (null: the C library's); they must
    // outlive the layout.
    void SetDateWords(const IDateWords* words) { dateWords_ = words ? words : &systemDates_; }

    // The draw list of one render at now: the steps of the map type in
    // their order.
    CMapDrawList Build(const ObjectiveTable& objectives, const CWvWMatch& match,
                       const CMapWindowState& state, TimeSec now) const;

    // Team globes with the total scores, and the panel of world names,
    // clocks, bloodlust suns and PPT.
    void AddOverlay(CMapDrawList& list, const CWvWMatch& match, TimeSec now) const;
    // One objective's marker, in the map type's order. An objective without
    // a place (not in the catalogue) draws nothing.
    void AddObjective(CMapDrawList& list, const CWvWObjective& objective,
                      const CMapWindowState& state, TimeSec now) const;
    // A banner for each map with kill activity, and a box with the amount
    // of each team with activity there.
    void AddKillActivity(CMapDrawList& list, const CWvWMatch& match) const;
    // The objective's name in lines of at most 90 pixels, starting at its
    // centre below the marker.
    void AddName(CMapDrawList& list, const CWvWObjective& objective, bool emblems) const;

    // A text item for the reference point (x, y).
    CMapDrawItem Text(EMapDrawStep step, int group, EMapFont font, std::u16string text, int x,
                      int y, ETextAnchor anchor, CRgb colour) const;

private:
    const IMapTextMetrics& metrics_;
    CSystemDateWords systemDates_;
    const IDateWords* dateWords_ = &systemDates_;
};

} // namespace velmora

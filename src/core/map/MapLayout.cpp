/*
 * Turns the objective table, the match and the map window's settings into the draw list for one
 * render. Build walks the steps the window state gives, in that order, and hands each step to
 * AddOverlay, to AddObjective plus AddKillActivity, or to AddName. Those functions push items
 * through the Sprite, Shape and Text helpers; Text measures with metrics_, so every item carries
 * its final rectangle. The group each item gets decides what ChangedAreas treats as one unit, and
 * the order of pushes within a group is the drawing order.
 */
#include "core/map/MapLayout.h"

#include "core/emblems/Guild.h"
#include "core/map/MapCountdown.h"
#include "core/map/MapNameLayout.h"
#include "core/map/MapPalette.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace velmora {

namespace {

struct CPoint {
    int x;
    int y;
};

// The team codes in the order green, blue, red; loops over this array read the by-team arrays
// below in index order.
constexpr std::array<int, 3> kTeams{kTeamGreen, kTeamBlue, kTeamRed};

// The overlay, by team (green, blue, red).
constexpr std::array<CPoint, 3> kGlobes{{{321, 508}, {1216, 429}, {768, 189}}};
constexpr std::array<CPoint, 3> kScores{{{354, 545}, {1249, 466}, {801, 226}}};
constexpr std::array<CPoint, 3> kPanelGlobes{{{196, 116}, {196, 186}, {196, 256}}};
constexpr std::array<CPoint, 3> kWorldNames{{{266, 118}, {266, 188}, {266, 258}}};
constexpr std::array<CPoint, 3> kPpt{{{228, 135}, {228, 205}, {228, 275}}};
constexpr std::array<int, 3> kSunRows{142, 212, 282};
constexpr int kSunLeft = 266;
constexpr int kSunStep = 34;
constexpr CPoint kEndTime{196, 38};
constexpr CPoint kCurrentTime{196, 58};
constexpr std::size_t kMaxWorldName = 64;
// The overlay's parts change at different times: each is a group of its own
// (a team's globe and score, a team's panel row, each clock).
constexpr int kScoreGroup = 1;
constexpr int kPanelGroup = 4;
constexpr int kEndTimeGroup = 7;
constexpr int kNowGroup = 8;

// Around an objective's centre.
constexpr int kMarkerHalf = 16;
constexpr int kCircleHalf = 12;
constexpr int kFrameHalf = 20;
constexpr CPoint kFlame{-6, -28};
constexpr CPoint kEventShield{-2, -3};
constexpr CPoint kHeatShield{-6, -4};
// Offsets from the centre, giving a 26 x 16 box.
constexpr CCanvasRect kProtectionEdge{-13, -8, 13, 8};
constexpr CPoint kCountdownText{1, -7};
constexpr CPoint kCaptureCountText{1, -8};
constexpr int kNameTop = 12;
constexpr int kNameTopBelowFrame = 15;

// The kill banners by map code 1..4, and the number boxes on them by team.
constexpr std::array<CPoint, 4> kBanners{{{413, 413}, {1308, 333}, {863, 93}, {868, 578}}};
constexpr std::array<int, 3> kBoxColumns{5, 35, 65};
constexpr int kBoxRow = 25;
constexpr int kBoxWidth = 26;
constexpr int kBoxHeight = 16;
constexpr CPoint kBoxText{14, 1};

// The by-team arrays are read at this index, so the team must be kTeamGreen or one of the two
// codes after it; green gives 0.
std::size_t TeamIndex(int team) {
    return static_cast<std::size_t>(team - kTeamGreen);
}

// Any owner that is not one of the three teams gets the grey ball.
EMapSprite Ball(int owner) {
    switch (owner) {
    case kTeamGreen:
        return EMapSprite::BallGreen;
    case kTeamBlue:
        return EMapSprite::BallBlue;
    case kTeamRed:
        return EMapSprite::BallRed;
    default:
        return EMapSprite::BallGrey;
    }
}

// Any code other than green or blue gives the red globe.
EMapSprite Globe(int team) {
    return team == kTeamGreen  ? EMapSprite::GlobeGreen
           : team == kTeamBlue ? EMapSprite::GlobeBlue
                               : EMapSprite::GlobeRed;
}

// The kind glyph of types 1..9 (camp, tower, keep, castle, the five ruins).
std::optional<EMapSprite> Glyph(int type) {
    // This relies on the sprite enum listing its nine sprites from Camp to Ascent in the same
    // order as the type codes, so a type's distance from kTypeCamp equals its sprite's distance
    // from Camp.
    if (type < kTypeCamp || type > kTypeLastRuin) {
        return std::nullopt;
    }
    return static_cast<EMapSprite>(static_cast<int>(EMapSprite::Camp) + type - kTypeCamp);
}

// A centre of (400, 300) with half 16 gives {384, 284, 416, 316}, a 32 x 32 square the size of a
// marker sprite.
CCanvasRect Around(int cx, int cy, int half) {
    return {cx - half, cy - half, cx + half, cy + half};
}

CMapDrawItem Sprite(EMapDrawStep step, int group, EMapSprite sprite, int left, int top) {
    CMapDrawItem item;
    item.shape = EMapShape::Sprite;
    item.step = step;
    item.group = group;
    item.sprite = sprite;
    // The rectangle comes from the sprite's own size: the green globe at (321, 508) covers {321,
    // 508, 385, 572}.
    item.rect = {left, top, left + CMapDrawList::SpriteWidth(sprite),
                 top + CMapDrawList::SpriteHeight(sprite)};
    return item;
}

CMapDrawItem Shape(EMapShape shape, int group, CCanvasRect rect, CRgb pen, CRgb fill) {
    CMapDrawItem item;
    item.shape = shape;
    // Shapes always go in the objectives step; circles, frames and edge boxes, including the kill
    // banners' boxes, are added only there.
    item.step = EMapDrawStep::Objectives;
    item.group = group;
    item.rect = rect;
    item.pen = pen;
    item.fill = fill;
    return item;
}

// The format must take exactly one long long, as "%lld" and "%03lld" do; 32 chars hold any such
// value.
std::u16string Number(const char* format, long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return FromLatin1(buffer);
}

} // namespace

CMapDrawList CMapLayout::Build(const ObjectiveTable& objectives, const CWvWMatch& match,
                               const CMapWindowState& state, TimeSec now) const {
    CMapDrawList list;
    // This is only a capacity hint; the list grows past 700 if needed.
    list.items.reserve(700);
    for (const EMapDrawStep step : state.DrawSteps()) {
        switch (step) {
        case EMapDrawStep::MatchOverlay:
            AddOverlay(list, match, now);
            break;
        case EMapDrawStep::Objectives:
            // The table is indexed directly by objective id, so it must have entries up to
            // kLastObjectiveId.
            for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
                AddObjective(list, objectives[static_cast<std::size_t>(id)], state, now);
            }
            // Once after the objectives: the banners stay on top of them.
            if (state.mapType != CMapWindowState::kHeatMap) {
                AddKillActivity(list, match);
            }
            break;
        case EMapDrawStep::ObjectiveNames:
            for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
                AddName(list, objectives[static_cast<std::size_t>(id)], state.emblems);
            }
            break;
        case EMapDrawStep::PersonalPosition:
            // Nothing is added for this step here.
            break;
        }
    }
    return list;
}

void CMapLayout::AddOverlay(CMapDrawList& list, const CWvWMatch& match, TimeSec now) const {
    constexpr EMapDrawStep step = EMapDrawStep::MatchOverlay;
    // Entry 0 holds the match totals; the entries by map code are read below for bloodlust.
    const CWvWScore& total = match.scores[0];
    // A team's globe and score share one group, so a change to either one repaints both.
    auto scoreGroup = [](int team) { return kScoreGroup + static_cast<int>(TeamIndex(team)); };
    auto panelGroup = [](int team) { return kPanelGroup + static_cast<int>(TeamIndex(team)); };
    // Globes are pushed before scores, so each score text is drawn over its globe.
    for (const int team : kTeams) {
        const CPoint at = kGlobes[TeamIndex(team)];
        list.items.push_back(Sprite(step, scoreGroup(team), Globe(team), at.x, at.y));
    }
    for (const int team : kTeams) {
        const CPoint at = kScores[TeamIndex(team)];
        CMapDrawItem score =
            Text(step, scoreGroup(team), EMapFont::Score, Number("%lld", total.Score(team)), at.x,
                 at.y, ETextAnchor::CentreBaseline, CMapPalette::ScoreText(team));
        score.opaque = true;
        score.fill = CMapPalette::ScoreBackground(team);
        list.items.push_back(std::move(score));
    }
    for (const int team : kTeams) {
        const CPoint at = kPanelGlobes[TeamIndex(team)];
        list.items.push_back(Sprite(step, panelGroup(team), Globe(team), at.x, at.y));
    }
    // The clocks in the long form the window title uses; no end time
    // before a match is chosen.
    struct CClock {
        TimeSec time;
        CPoint at;
        int group;
    };
    const CClock clocks[] = {{match.endTime, kEndTime, kEndTimeGroup},
                             {now, kCurrentTime, kNowGroup}};
    for (const CClock& clock : clocks) {
        // This applies to both clocks, so a current time of 0 or less is skipped too.
        if (clock.time <= 0) {
            continue;
        }
        CMapDrawItem text =
            Text(step, clock.group, EMapFont::Panel, dateWords_->LongDateTime(clock.time),
                 clock.at.x, clock.at.y, ETextAnchor::LeftTop, CMapPalette::kClockText);
        text.opaque = true;
        text.fill = CMapPalette::kWhite;
        list.items.push_back(std::move(text));
    }
    const std::u16string* names[] = {&match.greenWorldName, &match.blueWorldName,
                                     &match.redWorldName};
    for (const int team : kTeams) {
        // Names are cut to 64 UTF-16 code units, and an empty name adds no item.
        const std::u16string& name = *names[TeamIndex(team)];
        if (name.empty()) {
            continue;
        }
        const CPoint at = kWorldNames[TeamIndex(team)];
        list.items.push_back(Text(step, panelGroup(team), EMapFont::Panel,
                                  name.substr(0, kMaxWorldName), at.x, at.y, ETextAnchor::LeftTop,
                                  CMapPalette::TeamText(team)));
    }
    for (const int team : kTeams) {
        for (int map = kMapGreen; map <= kMapRed; ++map) {
            // Only the three borderlands are checked. Each one whose bloodlust a team holds adds a
            // sun on that team's row, 34 pixels further right per map, so the second borderland's
            // sun sits at x 300.
            if (match.scores[static_cast<std::size_t>(map)].bloodlustHolder == team) {
                list.items.push_back(Sprite(step, panelGroup(team), EMapSprite::Bloodlust,
                                            kSunLeft + kSunStep * (map - kMapGreen),
                                            kSunRows[TeamIndex(team)]));
            }
        }
    }
    for (const int team : kTeams) {
        const CPoint at = kPpt[TeamIndex(team)];
        CMapDrawItem ppt =
            Text(step, panelGroup(team), EMapFont::Panel, Number("%03lld", total.Ppt(team)), at.x,
                 at.y, ETextAnchor::CentreTop, CMapPalette::ScoreText(team));
        ppt.opaque = true;
        ppt.fill = CMapPalette::ScoreBackground(team);
        list.items.push_back(std::move(ppt));
    }
}

void CMapLayout::AddObjective(CMapDrawList& list, const CWvWObjective& objective,
                              const CMapWindowState& state, TimeSec now) const {
    // A position of (0, 0) is treated as no position, so nothing is drawn for the objective.
    if (objective.x == 0 && objective.y == 0) {
        return;
    }
    constexpr EMapDrawStep step = EMapDrawStep::Objectives;
    const int group = objective.id;
    const int cx = objective.x;
    const int cy = objective.y;
    const bool normal = state.mapType == CMapWindowState::kNormalMap;
    const bool event = state.mapType == CMapWindowState::kEventMap;
    const bool heat = state.mapType == CMapWindowState::kHeatMap;
    // Computed once and shared by the heat flame and the countdown.
    const std::optional<int> secondsLeft = CMapCountdown::SecondsLeft(objective, now);
    const CCanvasRect circle = Around(cx, cy, kCircleHalf);
    // The flame is pushed where this lambda is called. In heat maps it therefore lies under the
    // circle; in event maps it lies over the glyph and the frame.
    auto flame = [&] {
        list.items.push_back(Sprite(step, group, EMapSprite::Flame, cx + kFlame.x, cy + kFlame.y));
    };

    // The owner's ball is always pushed first, so everything else for the objective is drawn over
    // it.
    list.items.push_back(
        Sprite(step, group, Ball(objective.owner), cx - kMarkerHalf, cy - kMarkerHalf));
    if (event) {
        // In event maps the circle's fill comes from the owner and the minutes since the objective
        // was captured.
        list.items.push_back(
            Shape(EMapShape::Circle, group, circle, CMapPalette::CirclePen(objective.owner),
                  CMapPalette::AgeFill(objective.owner,
                                       CMapPalette::MinutesSince(objective.since, now))));
    }
    // Heat maps drop the kind glyph, and types outside the glyph range get no glyph in any mode.
    if (const std::optional<EMapSprite> glyph = Glyph(objective.type); glyph && !heat) {
        list.items.push_back(Sprite(step, group, *glyph, cx - kMarkerHalf, cy - kMarkerHalf));
    }
    if (heat) {
        if (secondsLeft) {
            flame();
        }
        list.items.push_back(Shape(EMapShape::Circle, group, circle,
                                   CMapPalette::CirclePen(objective.owner),
                                   CMapPalette::HeatFill(objective, now)));
    }
    // A frame needs both the emblem setting and a guild record. In heat maps the shield is added
    // even when a frame was drawn; in other modes the shield appears only with emblems off.
    if (!objective.guildId.empty()) {
        if (state.emblems && objective.guild) {
            // The frame alone until the emblem's icon is made.
            CMapDrawItem frame = Shape(EMapShape::EmblemFrame, group, Around(cx, cy, kFrameHalf),
                                       CMapPalette::FramePen(objective.owner),
                                       CMapPalette::FrameFill(objective.owner));
            frame.guild = objective.guild;
            // A busy guild gives no icon, so the frame stays empty until the guild is no longer
            // busy. The icon pointer is part of ==, so the icon's arrival makes the group differ
            // and get repainted.
            frame.icon = objective.guild->IsBusy() ? nullptr : objective.guild->IconIfReady();
            list.items.push_back(std::move(frame));
        }
        if (heat) {
            list.items.push_back(
                Sprite(step, group, EMapSprite::Shield, cx + kHeatShield.x, cy + kHeatShield.y));
        } else if (!state.emblems) {
            // Normal maps put the shield on the marker's top-left corner; any other mode that is
            // not heat uses the event offset.
            const CPoint at = normal ? CPoint{-kMarkerHalf, -kMarkerHalf} : kEventShield;
            list.items.push_back(Sprite(step, group, EMapSprite::Shield, cx + at.x, cy + at.y));
        }
    }
    if (secondsLeft && !heat) {
        if (event) {
            flame();
        }
        // kProtectionEdge moved to the centre, a 26 x 16 box around (cx, cy), with the countdown
        // text centred on it.
        const CCanvasRect edge{cx + kProtectionEdge.left, cy + kProtectionEdge.top,
                               cx + kProtectionEdge.right, cy + kProtectionEdge.bottom};
        list.items.push_back(Shape(EMapShape::EdgeBox, group, edge, CMapPalette::kBlack,
                                   CMapPalette::kCountdownBox));
        list.items.push_back(Text(step, group, EMapFont::Label, CMapCountdown::Text(*secondsLeft),
                                  cx + kCountdownText.x, cy + kCountdownText.y,
                                  ETextAnchor::CentreTop, CMapPalette::kBlack));
    }
    // In heat maps the capture count is shown in white, and only when it is not 0.
    if (heat && objective.captureCount != 0) {
        list.items.push_back(Text(step, group, EMapFont::Label,
                                  Number("%lld", objective.captureCount), cx + kCaptureCountText.x,
                                  cy + kCaptureCountText.y, ETextAnchor::CentreTop,
                                  CMapPalette::kWhite));
    }
}

void CMapLayout::AddKillActivity(CMapDrawList& list, const CWvWMatch& match) const {
    constexpr EMapDrawStep step = EMapDrawStep::Objectives;
    for (int map = kMapGreen; map <= kMapCenter; ++map) {
        // Each map's banner, boxes and numbers form one group, kKillBannerGroup plus the map code,
        // so they are repainted together.
        const int group = CMapDrawItem::kKillBannerGroup + map;
        const CPoint anchor = kBanners[static_cast<std::size_t>(map - kMapGreen)];
        bool bannerDrawn = false;
        for (const int team : kTeams) {
            const CActivity& activity =
                match.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(team, map))];
            // State -1 is "never used": no activity to show yet.
            if (activity.state <= 0) {
                continue;
            }
            // The banner is pushed once, before the first active team's box, so the boxes are
            // drawn over it. A map with no active team gets no items.
            if (!bannerDrawn) {
                list.items.push_back(
                    Sprite(step, group, EMapSprite::KillBanner, anchor.x, anchor.y));
                bannerDrawn = true;
            }
            // For blue on the first map, anchor (413, 413) plus column 35 and row 25 gives the box
            // {448, 438, 474, 454}, with its number centred at x 462.
            const CPoint box{anchor.x + kBoxColumns[TeamIndex(team)], anchor.y + kBoxRow};
            list.items.push_back(Shape(EMapShape::EdgeBox, group,
                                       {box.x, box.y, box.x + kBoxWidth, box.y + kBoxHeight},
                                       CMapPalette::kBlack, CMapPalette::TeamText(team)));
            list.items.push_back(Text(step, group, EMapFont::Label, Number("%lld", activity.amount),
                                      box.x + kBoxText.x, box.y + kBoxText.y,
                                      ETextAnchor::CentreTop, CMapPalette::kBlack));
        }
    }
}

void CMapLayout::AddName(CMapDrawList& list, const CWvWObjective& objective, bool emblems) const {
    if (objective.x == 0 && objective.y == 0) {
        return;
    }
    // The display name takes precedence; the plain name is used only when the display name is
    // empty.
    const std::u16string& name =
        objective.displayName.empty() ? objective.name : objective.displayName;
    const std::vector<CMapTextLine> lines =
        CMapNameLayout::Wrap(name, CMapNameLayout::kWrapWidth, EMapFont::Label, metrics_);
    // Nothing is drawn when wrapping yields no lines.
    if (lines.empty()) {
        return;
    }
    int width = 0;
    for (const CMapTextLine& line : lines) {
        width = std::max(width, line.width);
    }
    // The lower top depends only on the emblem setting and the claim, not on whether a guild
    // record exists.
    const bool belowFrame = emblems && !objective.guildId.empty();
    int top = objective.y + (belowFrame ? kNameTopBelowFrame : kNameTop);
    const int lineHeight = metrics_.LineHeight(EMapFont::Label);
    for (const CMapTextLine& line : lines) {
        // Centred in the measured block, which starts at the objective's centre.
        CMapDrawItem item = Text(EMapDrawStep::ObjectiveNames, objective.id, EMapFont::Label,
                                 line.text, objective.x + (width - line.width) / 2, top,
                                 ETextAnchor::LeftTop, CMapPalette::kObjectiveName);
        list.items.push_back(std::move(item));
        // Lines stack by the font's line height, one item each, all in the objective's group
        // within the names step.
        top += lineHeight;
    }
}

CMapDrawItem CMapLayout::Text(EMapDrawStep step, int group, EMapFont font, std::u16string text,
                              int x, int y, ETextAnchor anchor, CRgb colour) const {
    // The rectangle is the measured width by one line height, so Bounds covers the text plus the
    // margin.
    const int width = metrics_.Width(font, text);
    const int height = metrics_.LineHeight(font);
    int left = x;
    int top = y;
    switch (anchor) {
    case ETextAnchor::LeftTop:
        break;
    case ETextAnchor::CentreTop:
        // The halving truncates, so a width of 41 gives left = x - 20.
        left = x - width / 2;
        break;
    case ETextAnchor::CentreBaseline:
        left = x - width / 2;
        // Moving up by the ascent puts the text's baseline on y.
        top = y - metrics_.Ascent(font);
        break;
    }
    CMapDrawItem item;
    item.shape = EMapShape::Text;
    item.step = step;
    item.group = group;
    item.rect = {left, top, left + width, top + height};
    item.pen = colour;
    item.font = font;
    item.text = std::move(text);
    return item;
}

} // namespace velmora

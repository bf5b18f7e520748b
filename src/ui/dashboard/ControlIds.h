#pragma once

#include "core/charts/ChartIds.h"

#include <array>

namespace velmora::ctl {

// The dashboard's controls by their template id. The id also names the
// widget ("ctl<id>"), so tests and tools find a control by it.

// Status and response time, top left.
inline constexpr int kStatusPicture = 1052;
inline constexpr int kResponseTime = 1080;

// World labels, home-side buttons, score and PPT fields: green, blue, red.
inline constexpr int kGreenWorldLabel = 1046;
inline constexpr int kBlueWorldLabel = 1047;
inline constexpr int kRedWorldLabel = 1048;
inline constexpr int kGreenHomeButton = 1053;
inline constexpr int kBlueHomeButton = 1054;
inline constexpr int kRedHomeButton = 1055;
inline constexpr int kGreenScoreField = 1003;
inline constexpr int kBlueScoreField = 1004;
inline constexpr int kRedScoreField = 1005;
inline constexpr int kGreenPptField = 1018;
inline constexpr int kBluePptField = 1019;
inline constexpr int kRedPptField = 1020;
// Left edge of each side's column (green, blue, red) in dialog units.
inline constexpr std::array<int, 3> kSideColumnLefts = {59, 159, 259};

// The three clocks, their decorations and the update link.
inline constexpr int kTimeLeftLabel = 1057;
inline constexpr int kTrackedLabel = 1063;
inline constexpr int kNextTickLabel = 1108;
inline constexpr int kFirstClockDecoration = 2000; // 2000..2002
inline constexpr int kUpdateLink = 1087;

// The seven charts: the chart model knows them by these ids.
inline constexpr int kPptPieChart = chart::kPptPie;
inline constexpr int kScoreShareChart = chart::kScoreShares;
inline constexpr int kPptShareChart = chart::kPptShares;
inline constexpr int kPptTimelineChart = chart::kPptTimeline;
inline constexpr int kOwnershipStripChart = chart::kOwnership;
inline constexpr int kHeldObjectivesChart = chart::kHeldObjectives;
inline constexpr int kSplitScoreChart = chart::kSplitScore;

// The lists.
inline constexpr int kObjectivesList = 1043;
inline constexpr int kClaimsList = 1044;

// The selection: home world and match.
inline constexpr int kHomeWorldCombo = 1049;
inline constexpr int kMatchCombo = 1045;

// The button row.
inline constexpr int kMapButton = 1083;
inline constexpr int kEventMapButton = 1101;
inline constexpr int kHeatMapButton = 1102;
inline constexpr int kTrackingButton = 1001;
inline constexpr int kNamesButton = 1099;
inline constexpr int kEmblemsButton = 1100;
inline constexpr int kPositionButton = 1106;
inline constexpr int kSplitScoreButton = 1107;
inline constexpr int kZoomUpDown = 1091;
inline constexpr int kSiegeButton = 1096;
inline constexpr int kRankingsButton = 1095;
inline constexpr int kOptionsButton = 1059;

// The last claim, the home bloodlust fields and the mini map.
inline constexpr int kEmblemPicture = 1036;
inline constexpr int kGuildNameField = 1037;
inline constexpr int kGuildTagField = 1038;
inline constexpr int kClaimedObjectiveField = 1039;
inline constexpr int kFirstBloodlustField = 1103; // 1103..1105, green, blue, red borderland
inline constexpr int kMiniMap = 1089;

// The controls that grow with the window.
inline constexpr std::array<int, 10> kElasticControls = {kPptPieChart,         kScoreShareChart,
                                                         kPptShareChart,       kPptTimelineChart,
                                                         kOwnershipStripChart, kHeldObjectivesChart,
                                                         kSplitScoreChart,     kObjectivesList,
                                                         kClaimsList,          kMiniMap};

// Template controls without a role: present, never shown.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kTestButton = 1000;
inline constexpr int kTilesButton = 1002;
inline constexpr int kLogEdit = 1035;
inline constexpr int kFirstSpareLabel = 1040; // 1040..1042
inline constexpr int kLastSpareLabel = 1042;
inline constexpr int kIntervalSlider = 1050;
inline constexpr int kHomeSoundCheck = 1056;
inline constexpr int kEventMapPushButton = 1085;
inline constexpr int kFirstSparePicture = 1109; // 1109..1120
inline constexpr int kLastSparePicture = 1120;

} // namespace velmora::ctl

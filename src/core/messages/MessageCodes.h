#pragma once

namespace velmora {

// Message numbers between the window thread and the workers.
inline constexpr int kMsgReport = 0x8001; // worker -> application thread
inline constexpr int kMsgMatchDetailsCommand = 0x8009;
inline constexpr int kMsgDownloadCommand = 0x800A;
inline constexpr int kMsgUtilityCommand = 0x800B;

// Report codes (worker or window -> window).
namespace report {
inline constexpr int kHaltWorkers = 2;
inline constexpr int kStatusIcon = 3;
inline constexpr int kSnapshot = 4;
inline constexpr int kMapRefresh = 5;
inline constexpr int kBuild = 19;
inline constexpr int kColour = 20;
inline constexpr int kLatency = 51;
inline constexpr int kNewVersion = 52;
inline constexpr int kMapChanged = 53;
inline constexpr int kMapType = 54;
inline constexpr int kMapNames = 55;
inline constexpr int kMapShow = 56;
inline constexpr int kMapEmblems = 57;
inline constexpr int kMapPosition = 58;
inline constexpr int kSiegeWarning = 59;
inline constexpr int kPlaySound = 60;
// The service asked for a pause longer than Velmora waits (value: the
// seconds it waits instead).
inline constexpr int kServicePause = 61;
// The old service's answers say the followed match has ended.
inline constexpr int kMatchEnded = 62;
// The current web service's battle map rectangles (CReport::battleMaps).
inline constexpr int kBattleMaps = 70;
} // namespace report

// Commands to the match-details worker.
namespace matchcmd {
inline constexpr int kSettings = 1;
inline constexpr int kPoll = 4; // with settings: start; without: stop
inline constexpr int kPeriod = 5;
inline constexpr int kPollTimerId = 101;
// Ends a wait the service asked for with "too many requests".
inline constexpr int kRetryTimerId = 102;
} // namespace matchcmd

// Commands to the download worker.
namespace downloadcmd {
inline constexpr int kSettings = 1;
inline constexpr int kColours = 32;
inline constexpr int kBuildCheck = 0xE001;
inline constexpr int kUpdateCheck = 0xF000;
} // namespace downloadcmd

// Commands to the utility worker.
namespace utilcmd {
inline constexpr int kPlaySound = 2;
} // namespace utilcmd

// Status icons shown by the window for worker progress.
namespace icon {
inline constexpr int kWorking = 132;
inline constexpr int kDone = 133;
inline constexpr int kFailed = 138;
// Nothing in the match has changed for a while: the service may be frozen.
inline constexpr int kStale = 139;
inline constexpr int kDownloadingColours = 195;
// The home bloodlust fields: the borderland whose bonus the home side holds.
inline constexpr int kBloodlustBlue = 232;
inline constexpr int kBloodlustGreen = 233;
inline constexpr int kBloodlustRed = 234;
inline constexpr int kBloodlustNone = 235;
} // namespace icon

// Sound ids of the utility worker's sound table.
namespace sound {
inline constexpr int kNone = 0;
inline constexpr int kCaptured = 1; // any capture; the home side took a tower
inline constexpr int kGuildClaim = 2;
inline constexpr int kTowerLost = 3;
inline constexpr int kOtherSides = 4; // a capture between the other two sides
inline constexpr int kKeepWon = 5;
inline constexpr int kKeepLost = 6;
inline constexpr int kCampWon = 7;
inline constexpr int kCampLost = 8;
inline constexpr int kRuinWon = 9;
inline constexpr int kRuinLost = 10;
inline constexpr int kCastleWon = 11;
inline constexpr int kCastleLost = 12;
inline constexpr int kBloodlustWon = 13;
inline constexpr int kBloodlustLost = 14;
inline constexpr int kSiegeTimer = 15;
// Sounds from this id on play even with the sounds switched off.
inline constexpr int kFirstAlwaysPlayed = kSiegeTimer;
} // namespace sound

// Indexes into the icon strip of the lists.
namespace strip {
inline constexpr int kObjective = 0;         // + 4 * (map - 1) + (type - 1): camp .. castle
inline constexpr int kOwnerBall = 16;        // + team code (16: neutral)
inline constexpr int kBlank = 20;            // no status
inline constexpr int kProtectionMinute = 21; // + minutes since the capture, 0..4
inline constexpr int kClaimed = 26;          // protection over, claimed by a guild
inline constexpr int kPreviousOwner = 27;    // + team code: the side that lost it
inline constexpr int kReleased = 31;         // a guild dropped its claim
inline constexpr int kRuin = 32;             // + 5 * (map - 1) + ruin kind: borderland ruins
inline constexpr int kCount = 47;
} // namespace strip

} // namespace velmora

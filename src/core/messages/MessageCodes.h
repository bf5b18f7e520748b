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
} // namespace report

// Commands to the match-details worker.
namespace matchcmd {
inline constexpr int kSettings = 1;
inline constexpr int kPoll = 4; // with settings: start; without: stop
inline constexpr int kPeriod = 5;
inline constexpr int kPollTimerId = 101;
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
inline constexpr int kDownloadingColours = 195;
} // namespace icon

} // namespace velmora

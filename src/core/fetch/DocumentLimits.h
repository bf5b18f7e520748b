#pragma once

#include <cstddef>

namespace velmora::doclimit {

// The largest answer accepted for each document, in bytes as sent. Each is
// several times the largest real document of its kind, and small enough that
// a hostile answer cannot grow the program's memory by much.
inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;

// One match with four maps: about 3 KB compact, 15 KB pretty-printed.
inline constexpr std::size_t kMatchDetails = 512 * kKiB;
// One guild: a few hundred bytes.
inline constexpr std::size_t kGuildDetails = 64 * kKiB;
// One number.
inline constexpr std::size_t kBuild = 4 * kKiB;
// Every dye colour: about 170 KB for some 420 colours.
inline constexpr std::size_t kColours = 4 * kMiB;
// Seventeen matches, and some fifty worlds: a few KB each.
inline constexpr std::size_t kMatchList = 256 * kKiB;
inline constexpr std::size_t kWorldNames = 256 * kKiB;
// A few lines of text.
inline constexpr std::size_t kUpdateList = 64 * kKiB;
// Some fifty worlds in two regions: about 2 KB compact.
inline constexpr std::size_t kRatings = 256 * kKiB;

// The current web service, pretty-printed as it answers.
// One match with its four maps and their objectives: about 100 KB.
inline constexpr std::size_t kV2Match = 1 * kMiB;
// Every match in brief: a few KB.
inline constexpr std::size_t kV2MatchOverview = 256 * kKiB;
// Every world with its name: a few KB.
inline constexpr std::size_t kV2Worlds = 256 * kKiB;
// Every objective with its name in one language: about 64 KB.
inline constexpr std::size_t kV2Objectives = 1 * kMiB;
// The four battle maps: a few KB.
inline constexpr std::size_t kV2BattleMaps = 256 * kKiB;
// One number.
inline constexpr std::size_t kV2Build = 4 * kKiB;
// One guild with its emblem: well under 1 KB.
inline constexpr std::size_t kV2Guild = 64 * kKiB;
// The layer addresses of up to 200 emblem parts: some 30 KB.
inline constexpr std::size_t kV2EmblemLayers = 1 * kMiB;
// One emblem layer picture: a 256 x 256 PNG.
inline constexpr std::size_t kV2EmblemPicture = 2 * kMiB;
// Every dye colour with its four materials: under 1 MB.
inline constexpr std::size_t kV2Colours = 4 * kMiB;
// Every match with its scores, kills, deaths and victory points: under 1 MB.
inline constexpr std::size_t kV2AllMatches = 4 * kMiB;
// What a fetch accepts when the caller names no document.
inline constexpr std::size_t kLargest = kColours;

} // namespace velmora::doclimit

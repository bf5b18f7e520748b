#pragma once

#include "Args.h"

#include <ostream>

namespace velmora::inspect {

// Each subcommand prints JSON to out and returns the process exit code.
// Errors go to std::cerr with exit code 1 (2 for wrong usage).
int RunMatchDetails(const CArgs& args, std::ostream& out);
int RunCatalogue(const CArgs& args, std::ostream& out);
int RunFetch(const CArgs& args, std::ostream& out);
int RunPoll(const CArgs& args, std::ostream& out);
int RunTrack(const CArgs& args, std::ostream& out);
int RunCharts(const CArgs& args, std::ostream& out);
int RunMatches(const CArgs& args, std::ostream& out);
int RunCountdown(const CArgs& args, std::ostream& out);
int RunGuildDetails(const CArgs& args, std::ostream& out);
int RunColours(const CArgs& args, std::ostream& out);
int RunArchive(const CArgs& args, std::ostream& out);
int RunEmblem(const CArgs& args, std::ostream& out);
int RunPosition(const CArgs& args, std::ostream& out);
int RunRatings(const CArgs& args, std::ostream& out);
int RunStandings(const CArgs& args, std::ostream& out);
int RunSiege(const CArgs& args, std::ostream& out);
int RunLcd(const CArgs& args, std::ostream& out);

} // namespace velmora::inspect

// velmora-inspect: prints what Velmora makes of documents and files, as JSON.
#include "Args.h"
#include "Commands.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each entry pairs the name matched against argv[1] with its runner, its usage text and the flag
// names passed to CArgs, which parses them as options without a value.
struct CCommand {
    std::string_view name;
    int (*run)(const velmora::inspect::CArgs&, std::ostream&);
    std::string_view usage;
    // Options that take no value.
    std::vector<std::string> flags = {};
};

using namespace velmora::inspect;

// Entries are listed in usage in this order, and the first entry whose name matches runs.
const CCommand kCommands[] = {
    {"match-details",
     RunMatchDetails,
     "match-details [--v2 [--dir DIR]] FILE\n"
     "      (--v2: a match of the current service, with each slot's v2_id, since and\n"
     "      claimed_at; objectives left out of the slots are counted on stderr)",
     {"v2"}},
    {"catalogue", RunCatalogue, "catalogue [--lang N] [--dir DIR]"},
    {"fetch", RunFetch, "fetch URL [--ca FILE]"},
    {"poll", RunPoll, "poll --api URL --match ID [--protocol v1|v2] [--interval S] [--count N]"},
    {"track",
     RunTrack,
     "track [--home-side N] [--sound N] [--popups 0|1] [--ruins 0|1] [--log DIR] [--lang N] "
     "[--interval S] [--start T] [--step S] [--v2] FILE...\n"
     "      (defaults: home side 0, sound 1, popups 1, ruins 0, language 0, interval 10,\n"
     "      start 1400000000, step = interval; no log file without --log; local times are\n"
     "      printed in UTC; --v2: the current service's match documents)",
     {"v2"}},
    {"charts",
     RunCharts,
     "charts [the options of track] [--split-hourly] FILE...\n"
     "      (one line per snapshot with the seven charts; --split-hourly shows the split\n"
     "      score of the last hour; the timeline gets one point per 60 s of the clock from\n"
     "      --start on, added before the snapshot read at or after that time)",
     {"split-hourly", "v2"}},
    {"matches",
     RunMatches,
     "matches MATCHES_FILE WORLD_NAMES_FILE [--home ID]\n"
     "      matches --v2 OVERVIEW_FILE WORLDS_FILE [--home ID] [--lang N] [--dir DIR]\n"
     "      (times are printed in UTC; --v2 names the teams from the data folder)",
     {"v2"}},
    {"countdown", RunCountdown, "countdown --since T --now T [--captures N] [--guild 0|1]"},
    {"guild-details", RunGuildDetails, "guild-details [--v2] FILE [--id GUILD_ID]", {"v2"}},
    {"colours", RunColours, "colours [--v2] FILE --out DIR", {"v2"}},
    {"archive", RunArchive, "archive FILE"},
    {"emblem", RunEmblem, "emblem --guild FILE --colours DIR --out PNG [--layers DIR]"},
    {"position", RunPosition,
     "position [--name NAME] [--watch SECONDS]\n      (reads the game's position block once; "
     "default name MumbleLink; --watch reads it\n      every 10 ms for that long and prints "
     "{\"reads\": N, \"positions\": M, \"last\": {...} or null})"},
    {"ratings", RunRatings, "ratings FILE"},
    {"standings", RunStandings, "standings FILE [--lang N] [--dir DIR]"},
    {"siege", RunSiege,
     "siege --now T [--entry ID:RESET[:KINDS]]... [--dir DIR]\n"
     "      (each entry refreshed at its RESET time, then one tick at T)"},
    {"lcd",
     RunLcd,
     "lcd [the options of track] FILE... --out DIR [--press BUTTON@SNAPSHOT]...\n"
     "      (both keyboard displays after the last snapshot: every page as DIR/mono-N.png\n"
     "      (160 x 43, one bit) and DIR/colour-N.png (320 x 240, 32 bits), and the texts\n"
     "      of each page's text controls in page order:\n"
     "      {\"mono\": [{\"page\": N, \"lines\": [TEXT...]}...], \"colour\": [...]}.\n"
     "      The protection countdowns run once after each snapshot. BUTTON is mono1..mono4\n"
     "      or left, right, up, down, ok, cancel, menu; it is pressed after snapshot\n"
     "      SNAPSHOT (0 is the first file): one button poll with it down, one after its\n"
     "      release, in the order given. The map page shows the map background)",
     {"v2"}},
};

// Prints every command's usage and returns 2 whichever stream is used.
int Usage(std::ostream& out) {
    out << "usage: velmora-inspect COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& command : kCommands) {
        out << "  " << command.usage << '\n';
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // With no command, usage goes to stderr. With --help or -h it goes to stdout, but the exit
    // code is still 2.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        return Usage(argc < 2 ? std::cerr : std::cout);
    }
    const std::string_view name = argv[1];
    for (const auto& command : kCommands) {
        if (command.name == name) {
            // Only the exact form COMMAND --help, or COMMAND -h, with nothing else prints that
            // command's usage and returns 0. With more arguments, --help goes on to the command's
            // own parsing.
            if (argc == 3 &&
                (std::strcmp(argv[2], "--help") == 0 || std::strcmp(argv[2], "-h") == 0)) {
                std::cout << "usage: velmora-inspect " << command.usage << '\n';
                return 0;
            }
            try {
                // Arguments from index 2 onward are parsed. Any std::exception from parsing or
                // from the command is printed with the command name and gives exit code 2.
                const CArgs args(argc, argv, 2, command.flags);
                return command.run(args, std::cout);
            } catch (const std::exception& error) {
                std::cerr << "velmora-inspect " << name << ": " << error.what() << '\n';
                return 2;
            }
        }
    }
    // An unknown command prints a message and the full usage to stderr and returns 2.
    std::cerr << "velmora-inspect: unknown command '" << name << "'\n";
    return Usage(std::cerr);
}

// velmora-inspect: prints what Velmora makes of documents and files, as JSON.
#include "Args.h"
#include "Commands.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

struct CCommand {
    std::string_view name;
    int (*run)(const velmora::inspect::CArgs&, std::ostream&);
    std::string_view usage;
};

using namespace velmora::inspect;

constexpr CCommand kCommands[] = {
    {"match-details", RunMatchDetails,
     "match-details [--v2 [--dir DIR]] FILE\n"
     "      (--v2: a match of the current service, with each slot's v2_id, since and\n"
     "      claimed_at; objectives left out of the slots are counted on stderr)"},
    {"catalogue", RunCatalogue, "catalogue [--lang N] [--dir DIR]"},
    {"fetch", RunFetch, "fetch URL [--ca FILE]"},
    {"poll", RunPoll, "poll --api URL --match ID [--protocol v1|v2] [--interval S] [--count N]"},
    {"track", RunTrack,
     "track [--home-side N] [--sound N] [--popups 0|1] [--ruins 0|1] [--log DIR] "
     "[--interval S] [--start T] [--step S] FILE...\n"
     "      (defaults: home side 0, sound 1, popups 1, ruins 0, interval 10, start 1400000000,\n"
     "      step = interval; no log file without --log; local times are printed in UTC)"},
    {"matches", RunMatches,
     "matches MATCHES_FILE WORLD_NAMES_FILE [--home ID]\n"
     "      matches --v2 OVERVIEW_FILE WORLDS_FILE [--home ID] [--lang N] [--dir DIR]\n"
     "      (times are printed in UTC; --v2 names the teams from the data folder)"},
    {"countdown", RunCountdown, "countdown --since T --now T [--captures N] [--guild 0|1]"},
    {"guild-details", RunGuildDetails, "guild-details FILE"},
    {"colours", RunColours, "colours FILE --out DIR"},
    {"archive", RunArchive, "archive FILE"},
    {"emblem", RunEmblem, "emblem --guild FILE --colours DIR --out PNG [--layers DIR]"},
};

int Usage(std::ostream& out) {
    out << "usage: velmora-inspect COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& command : kCommands) {
        out << "  " << command.usage << '\n';
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        return Usage(argc < 2 ? std::cerr : std::cout);
    }
    const std::string_view name = argv[1];
    for (const auto& command : kCommands) {
        if (command.name == name) {
            if (argc == 3 &&
                (std::strcmp(argv[2], "--help") == 0 || std::strcmp(argv[2], "-h") == 0)) {
                std::cout << "usage: velmora-inspect " << command.usage << '\n';
                return 0;
            }
            try {
                const CArgs args(argc, argv, 2);
                return command.run(args, std::cout);
            } catch (const std::exception& error) {
                std::cerr << "velmora-inspect " << name << ": " << error.what() << '\n';
                return 2;
            }
        }
    }
    std::cerr << "velmora-inspect: unknown command '" << name << "'\n";
    return Usage(std::cerr);
}

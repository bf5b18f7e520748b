// velmora-replay: stands in for the game's web service, the ratings site and
// an update host on 127.0.0.1, from a simulation or a folder of recordings.
#include "RecordedService.h"
#include "ReplayServer.h"
#include "SimulatedService.h"

#include "core/files/DataFolder.h"
#include "core/time/Clock.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace velmora;
using namespace velmora::replay;

// Printed to stdout for --help or -h, and to stderr when the options fail to parse.
constexpr const char* kUsage =
    "usage: velmora-replay [--simulate | --replay DIR] [--port N] [--seed N] [--speed X]\n"
    "                      [--start SECONDS] [--step SECONDS] [--announce VERSION]\n"
    "  --port 0 chooses a free port; the port is printed either way.\n";

// With start left empty, main uses the clock's time at launch. The announce value defaults to the
// simulated service's running version.
struct COptionsLine {
    std::optional<std::string> replayFolder;
    int port = 8080;
    std::uint64_t seed = 1;
    double speed = 1.0;
    std::optional<TimeSec> start;
    TimeSec step = 10;
    std::string announce = CSimulatedService::RunningVersion();
};

// The current web service's layout from the shipped data beside the program
// (or installed); without it only the original service is simulated.
std::filesystem::path ProgramFolder() {
    // Reading /proc/self/exe gives the running executable's path on Linux. If that read fails, the
    // search for data starts from the working directory instead.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// A failed Load passes nullopt on to the simulated service. The message separates two cases: a
// data folder that was found but is incomplete, and no data folder at all.
std::optional<CV2Layout> CurrentLayout() {
    const std::filesystem::path program = ProgramFolder();
    const auto found = CDataFolder::Find(program);
    auto layout = found ? CV2Layout::Load(*found) : std::nullopt;
    if (!layout) {
        std::cerr << "velmora-replay: the current web service (v2) is not simulated: "
                  << (found ? "its data files are incomplete in " + found->string()
                            : CDataFolder::NotFoundMessage(program))
                  << '\n';
    }
    return layout;
}

// Velmora's own emblem layers (GM, GMb), beside the program or installed,
// which the simulated service hands out as its layer pictures.
std::filesystem::path LayerFolder() {
    // If no data folder is found, the program's own folder is used.
    const std::filesystem::path program = ProgramFolder();
    return CDataFolder::Find(program).value_or(program);
}

// Every numeric type is parsed through strtold, and the bounds are inclusive. errno catches
// overflow, end == text rejects empty text, and *end rejects trailing characters such as "80x".
// value is changed only when the parse succeeds.
template <typename T> bool ParseNumber(const char* text, T& value, T low, T high) {
    char* end = nullptr;
    errno = 0;
    const long double parsed = std::strtold(text, &end);
    if (errno != 0 || end == text || *end != '\0' || parsed < static_cast<long double>(low) ||
        parsed > static_cast<long double>(high)) {
        return false;
    }
    value = static_cast<T>(parsed);
    return true;
}

// Every option except --simulate takes the next argument as its value. A last option with no
// value, an unknown name or an out-of-range number makes the whole parse fail. Later options
// override earlier ones, so "--replay DIR --simulate" runs the simulation.
std::optional<COptionsLine> ParseOptions(int argc, char** argv) {
    COptionsLine options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--simulate") {
            options.replayFolder.reset();
            continue;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const char* value = argv[++i];
        bool good = true;
        if (name == "--replay") {
            options.replayFolder = value;
        } else if (name == "--port") {
            good = ParseNumber(value, options.port, 0, 65535);
        } else if (name == "--seed") {
            good = ParseNumber<std::uint64_t>(value, options.seed, 0, 1ull << 53);
        } else if (name == "--speed") {
            good = ParseNumber(value, options.speed, 0.001, 1e6);
        } else if (name == "--start") {
            TimeSec start = 0;
            // The start value is stored even when its parse fails, but a failure then returns
            // nullopt for the whole parse.
            good = ParseNumber<TimeSec>(value, start, 0, 1ll << 40);
            options.start = start;
        } else if (name == "--step") {
            good = ParseNumber<TimeSec>(value, options.step, 1, 1ll << 30);
        } else if (name == "--announce") {
            options.announce = value;
        } else {
            good = false;
        }
        if (!good) {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Help is recognised only as the first argument. Anywhere else, --help makes the parse fail.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }

    // The signals are taken by sigwait below, never by a handler.
    sigset_t signals;
    // Any thread created after this inherits the blocked mask. SIGINT and SIGTERM therefore wait
    // for sigwait instead of ending the process.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const CSystemClock clock;
    // The source and the server are given the same start, so both count time from one origin.
    const TimeSec start = options->start.value_or(clock.Now());
    std::unique_ptr<IDocumentSource> source;
    if (options->replayFolder) {
        source = std::make_unique<CRecordedService>(*options->replayFolder, start, options->step);
    } else {
        source = std::make_unique<CSimulatedService>(options->seed, start, options->announce,
                                                     CurrentLayout(), LayerFolder());
    }
    CReplayServer server(*source, clock, start, options->speed);
    // With port 0 a free port is chosen, and the port that was actually bound is returned. A
    // negative result means listening failed.
    const int port = server.Start(options->port);
    if (port < 0) {
        std::cerr << "velmora-replay: cannot listen on 127.0.0.1:" << options->port << '\n';
        return 1;
    }
    // std::endl flushes the line, so a script reading stdout sees the port at once.
    std::cout << "velmora-replay listening on http://127.0.0.1:" << port << std::endl;

    int received = 0;
    // The main thread blocks here until SIGINT or SIGTERM arrives, then stops the server before it
    // returns.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}

#pragma once

#include "support/Fixtures.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace velmora::test {

// One run of velmora-inspect: its exit status (-1 when it did not end
// normally) and its standard output.
struct CInspectRun {
    int exitCode = -1;
    std::string output;
};

// Runs velmora-inspect (at VELMORA_INSPECT) with the arguments.
inline CInspectRun RunInspectCommand(const std::string& arguments) {
    const std::string command = std::string(VELMORA_INSPECT) + " " + arguments;
    CInspectRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    run.exitCode = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The standard output of a run that must succeed.
inline std::string RunInspect(const std::string& arguments) {
    CInspectRun run = RunInspectCommand(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments;
    return std::move(run.output);
}

// One JSON document per output line.
inline std::vector<nlohmann::json> JsonLines(const std::string& output) {
    std::istringstream lines(output);
    std::vector<nlohmann::json> documents;
    for (std::string line; std::getline(lines, line);) {
        documents.push_back(nlohmann::json::parse(line));
    }
    return documents;
}

inline std::string Fixture(const std::string& name) {
    return (FixturesDir() / name).string();
}

} // namespace velmora::test

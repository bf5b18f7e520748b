#pragma once

#include "support/Fixtures.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

// Runs velmora-inspect with the arguments and returns its standard output.
inline std::string RunInspect(const std::string& arguments) {
    const std::string command = std::string(VELMORA_INSPECT) + " " + arguments;
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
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

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace velmora::test {

// Runs velmora-inspect (at `program`) with the arguments; returns its
// standard output and stores its exit status.
inline std::string RunInspectProgram(const std::string& program, const std::string& arguments,
                                     int& status) {
    const std::string command = program + " " + arguments + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    const int raw = pclose(pipe);
    status = raw >= 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

} // namespace velmora::test

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::inspect {

// Command-line arguments of one subcommand: "--name value" options, "--name"
// flags (the names given; "--name=0" switches one off) and positional
// arguments, in order.
class CArgs {
public:
    CArgs(int argc, char** argv, int first, const std::vector<std::string>& flags = {});

    const std::vector<std::string>& Positional() const { return positional_; }
    // The option's value; the last one when it is given more than once.
    std::optional<std::string> Option(const std::string& name) const;
    // Every value of an option given more than once, in order.
    std::vector<std::string> Options(const std::string& name) const;
    // The option as an integer; fallback when absent. Throws on a bad number.
    long long IntOption(const std::string& name, long long fallback) const;
    double DoubleOption(const std::string& name, double fallback) const;
    bool Flag(const std::string& name) const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::vector<std::string>> options_;
};

} // namespace velmora::inspect

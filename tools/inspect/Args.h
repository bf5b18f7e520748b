#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::inspect {

// Command-line arguments of one subcommand: "--name value" options, the
// flags that take no value ("--v2") and positional arguments, in order.
class CArgs {
public:
    CArgs(int argc, char** argv, int first);

    const std::vector<std::string>& Positional() const { return positional_; }
    bool Flag(const std::string& name) const { return flags_.contains(name); }
    std::optional<std::string> Option(const std::string& name) const;
    // The option as an integer; fallback when absent. Throws on a bad number.
    long long IntOption(const std::string& name, long long fallback) const;
    double DoubleOption(const std::string& name, double fallback) const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
    std::set<std::string> flags_;
};

} // namespace velmora::inspect

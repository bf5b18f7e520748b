#include "Args.h"

#include <stdexcept>

namespace velmora::inspect {

namespace {
// Options that take no value.
const std::set<std::string> kFlags = {"v2"};
} // namespace

CArgs::CArgs(int argc, char** argv, int first) {
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.size() > 2 && arg.starts_with("--") && kFlags.contains(arg.substr(2))) {
            flags_.insert(arg.substr(2));
        } else if (arg.size() > 2 && arg.starts_with("--")) {
            std::string name = arg.substr(2);
            std::string value;
            if (const auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.resize(eq);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                throw std::invalid_argument("option --" + name + " needs a value");
            }
            options_[name] = value;
        } else {
            positional_.push_back(std::move(arg));
        }
    }
}

std::optional<std::string> CArgs::Option(const std::string& name) const {
    const auto found = options_.find(name);
    if (found == options_.end()) {
        return std::nullopt;
    }
    return found->second;
}

long long CArgs::IntOption(const std::string& name, long long fallback) const {
    const auto value = Option(name);
    if (!value) {
        return fallback;
    }
    std::size_t used = 0;
    const long long number = std::stoll(*value, &used);
    if (used != value->size()) {
        throw std::invalid_argument("option --" + name + " is not a whole number");
    }
    return number;
}

double CArgs::DoubleOption(const std::string& name, double fallback) const {
    const auto value = Option(name);
    if (!value) {
        return fallback;
    }
    std::size_t used = 0;
    const double number = std::stod(*value, &used);
    if (used != value->size()) {
        throw std::invalid_argument("option --" + name + " is not a number");
    }
    return number;
}

} // namespace velmora::inspect

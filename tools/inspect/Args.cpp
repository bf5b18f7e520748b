/*
 * Splits command-line words, from index first onward, into positional arguments and named options,
 * then serves typed lookups. An option is --name=value, --name value, or a bare --name listed in
 * flags, which records "1". Repeated options keep all their values in order, and the single-value
 * lookups use the last one.
 */
#include "Args.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::inspect {

CArgs::CArgs(int argc, char** argv, int first, const std::vector<std::string>& flags) {
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        // "--" alone and single-dash words stay positional: only words longer than two characters
        // that start with -- are options.
        if (arg.size() > 2 && arg.starts_with("--")) {
            std::string name = arg.substr(2);
            std::string value;
            if (const auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.resize(eq);
            } else if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
                value = "1";
            } else if (i + 1 < argc) {
                // The next word becomes the value even if it itself starts with --.
                value = argv[++i];
            } else {
                throw std::invalid_argument("option --" + name + " needs a value");
            }
            options_[name].push_back(std::move(value));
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
    // With repeats such as --level 1 --level 3, the last value, 3, wins.
    return found->second.back();
}

std::vector<std::string> CArgs::Options(const std::string& name) const {
    const auto found = options_.find(name);
    return found == options_.end() ? std::vector<std::string>{} : found->second;
}

long long CArgs::IntOption(const std::string& name, long long fallback) const {
    const auto value = Option(name);
    if (!value) {
        return fallback;
    }
    std::size_t used = 0;
    // stoll throws on text with no leading number or out of range. The used check also rejects
    // trailing text such as "12px".
    const long long number = std::stoll(*value, &used);
    if (used != value->size()) {
        throw std::invalid_argument("option --" + name + " is not a whole number");
    }
    return number;
}

bool CArgs::Flag(const std::string& name) const {
    const auto value = Option(name);
    // Any value other than "0" counts as set, so --name=no is true.
    return value && *value != "0";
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

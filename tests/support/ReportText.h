#pragma once

#include "core/messages/Report.h"

#include <string>
#include <vector>

namespace velmora::test {

// Reports written as short texts ("3:132", "4:snapshot", "52:1.7.5.0"), so a
// test can compare a whole sequence at once.
inline std::string ReportText(const CReport& report) {
    std::string text = std::to_string(report.code) + ":";
    if (report.snapshot) {
        return text + "snapshot";
    }
    if (report.text) {
        return text + std::string(report.text->begin(), report.text->end());
    }
    return text + std::to_string(report.value);
}

inline std::vector<std::string> ReportTexts(const std::vector<CReport>& reports) {
    std::vector<std::string> texts;
    for (const CReport& report : reports) {
        texts.push_back(ReportText(report));
    }
    return texts;
}

} // namespace velmora::test

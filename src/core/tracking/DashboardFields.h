#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

struct CRgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const CRgb&, const CRgb&) = default;
};

// The text and picture fields of the main window.
class IDashboardFields {
public:
    virtual ~IDashboardFields() = default;
    // PPT fields ("%03d") and score fields ("%d"), green, blue, red; empty
    // texts clear them.
    virtual void SetPptTexts(std::u16string_view green, std::u16string_view blue,
                             std::u16string_view red) = 0;
    virtual void SetScoreTexts(std::u16string_view green, std::u16string_view blue,
                               std::u16string_view red) = 0;
    // The three clocks: time left in the match ("No Match Active" after a
    // reset), time tracked, time to the next tick.
    virtual void SetTimeLeftText(std::u16string_view text) = 0;
    virtual void SetTrackedText(std::u16string_view text) = 0;
    virtual void SetNextTickText(std::u16string_view text) = 0;
    // The three home bloodlust fields, left to right: 233 Green Borderland,
    // 232 Blue Borderland, 234 Red Borderland, 235 empty.
    virtual void SetHomeBloodlustIcons(const std::array<int, 3>& icons) = 0;
    // The activity indicator left of the title (icon resource id; 133 after a
    // processed snapshot, 139 after one while the data is stale).
    virtual void SetActivityIcon(int iconId) = 0;
    // While the service's data is stale, "No change from the service since
    // HH:MM" as the indicator's tooltip; an empty text ends the notice.
    virtual void SetStaleNotice(std::u16string_view text) = 0;
    // While the match log cannot be written, a line saying so below the
    // status picture's tooltip; an empty text ends the notice.
    virtual void SetLogNotice(std::u16string_view text) = 0;
    // While polling waits out a pause the service asked for that was cut
    // short, a line saying so; an empty text ends the notice.
    virtual void SetPauseNotice(std::u16string_view text) = 0;
    // The response time field: "%d ms" in its colour.
    virtual void SetResponseTime(std::u16string_view text, CRgb colour) = 0;
    // The tracking button: running picture (219) when on, stopped (220) when off.
    virtual void SetTrackingButton(bool on) = 0;
    // The "New Update Available !!!" link.
    virtual void ShowUpdateLink() = 0;
    // A message box (the match log's open failure).
    virtual void ShowMessage(std::u16string_view text) = 0;
};

} // namespace velmora

/*
 * Records each call of the selection view interface in public fields, so a test or the inspector
 * can read back the world and match lines, the selections, the pressed home button, the labels and
 * the title; statuses keep their whole sequence, the other fields only the last value.
 */
#pragma once

#include "core/selection/SelectionView.h"

#include <string>
#include <vector>

namespace velmora {

// The selection controls as plain values, for the inspector and the tests.
class CPlainSelectionView final : public ISelectionView {
public:
    // Appended rather than replaced, so a test can check the order of statuses, such as Busy then
    // Ready.
    void SetSelectionStatus(ESelectionStatus value) override { statuses.push_back(value); }
    void ClearWorlds() override { worlds.clear(); }
    void AddWorld(std::u16string_view name) override { worlds.emplace_back(name); }
    void SelectWorld(int index) override { world = index; }
    int SelectedWorld() const override { return world; }
    void ClearMatches() override { matches.clear(); }
    void AddMatch(std::u16string_view line) override { matches.emplace_back(line); }
    void SelectMatch(int index) override { match = index; }
    int SelectedMatch() const override { return match; }
    void PressHomeButton(int side) override { pressed = side; }
    void ReleaseHomeButtons() override { pressed = 0; }
    void SetWorldLabels(std::u16string_view green, std::u16string_view blue,
                        std::u16string_view red) override {
        labels = {std::u16string(green), std::u16string(blue), std::u16string(red)};
    }
    void SetWindowTitle(std::u16string_view text) override { title = text; }

    // The last status shown (busy before any).
    ESelectionStatus Status() const {
        return statuses.empty() ? ESelectionStatus::Busy : statuses.back();
    }

    std::vector<ESelectionStatus> statuses;
    std::vector<std::u16string> worlds;
    std::vector<std::u16string> matches;
    int world = -1;
    int match = -1;
    // ReleaseHomeButtons sets 0, so -1 tells a view never touched apart from one with all three
    // buttons released.
    int pressed = -1; // -1: no button touched yet
    std::vector<std::u16string> labels;
    std::u16string title;
};

} // namespace velmora

#pragma once

#include <string_view>

namespace velmora {

// Pictures of the match-list status field.
enum class ESelectionStatus {
    Busy,       // loading (grey globe)
    Failed,     // a download failed (flame)
    Ready,      // loaded (blue globe)
    Incomplete, // fewer than 17 matches (shields with a magnifier)
};

// The selection controls of the main window: the "Select Server" and "Select
// Match" combo boxes, the status picture, the three home-side buttons, the
// world labels above the borderland columns and the window title.
class ISelectionView {
public:
    virtual ~ISelectionView() = default;

    virtual void SetSelectionStatus(ESelectionStatus status) = 0;

    virtual void ClearWorlds() = 0;
    virtual void AddWorld(std::u16string_view name) = 0;
    virtual void SelectWorld(int index) = 0;
    // Index of the selected world line, or -1.
    virtual int SelectedWorld() const = 0;

    virtual void ClearMatches() = 0;
    virtual void AddMatch(std::u16string_view line) = 0;
    virtual void SelectMatch(int index) = 0;
    // Index of the selected match line, or -1.
    virtual int SelectedMatch() const = 0;

    // Side 1 green, 2 blue, 3 red: that button pressed with the home picture,
    // the other two released without a picture.
    virtual void PressHomeButton(int side) = 0;
    // All three released, texts "Green", "Blue" and "Red " (trailing space).
    virtual void ReleaseHomeButtons() = 0;

    virtual void SetWorldLabels(std::u16string_view green, std::u16string_view blue,
                                std::u16string_view red) = 0;
    // The main window's title; the map window takes the same text.
    virtual void SetWindowTitle(std::u16string_view title) = 0;
};

} // namespace velmora

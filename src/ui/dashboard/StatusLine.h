#pragma once

#include <QLabel>
#include <QPalette>

#include <array>
#include <optional>

namespace velmora {

class CControlPlacer;

// The line below the dashboard that says how current its numbers are
// ("Updated 8 s ago") or, while loads fail, why, in full. Stale numbers are
// shown greyed in the score and PPT fields.
class CStatusLine : public QLabel {
    Q_OBJECT
public:
    CStatusLine(CControlPlacer& placer, QWidget* parent);

    // An empty line takes no room from the dashboard.
    void ShowText(const QString& text) {
        setText(text);
        setVisible(!text.isEmpty());
    }
    // Greys the score and PPT fields, or gives them back their colours.
    void ShowStale(bool stale);
    bool IsStale() const { return stale_; }

private:
    CControlPlacer& placer_;
    bool stale_ = false;
    // The fields' own palettes while they are greyed.
    std::array<std::optional<QPalette>, 6> kept_;
};

} // namespace velmora

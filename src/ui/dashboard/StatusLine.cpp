/*
 * Greys the dashboard's six score and points-per-tick fields while its numbers are stale, and
 * gives each field its own palette back afterwards. Each change looks the fields up by id through
 * the control placer, so a field that is missing at that moment is skipped. The constructor makes
 * the line a hidden, wrapping plain-text label with side margins.
 */
#include "ui/dashboard/StatusLine.h"

#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"

namespace velmora {

namespace {

constexpr std::array<int, 6> kNumberFields = {ctl::kGreenScoreField, ctl::kBlueScoreField,
                                              ctl::kRedScoreField,   ctl::kGreenPptField,
                                              ctl::kBluePptField,    ctl::kRedPptField};
constexpr int kMargin = 4;

} // namespace

CStatusLine::CStatusLine(CControlPlacer& placer, QWidget* parent)
    : QLabel(parent), placer_(placer) {
    setObjectName("statusLine");
    setTextFormat(Qt::PlainText);
    setContentsMargins(kMargin, 0, kMargin, 0);
    // A long reason is shown whole: the line wraps rather than cut it.
    setWordWrap(true);
    hide();
}

void CStatusLine::ShowStale(bool stale) {
    // A repeated call with the same state returns at once, so the kept palettes are never
    // overwritten by the grey ones.
    if (stale == stale_) {
        return;
    }
    stale_ = stale;
    for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
        QWidget* field = placer_.Control(kNumberFields[i]);
        if (!field) {
            continue;
        }
        if (stale) {
            // Index i of kept_ matches index i of kNumberFields. Only a field that was greyed here
            // gets a palette back later.
            kept_[i] = field->palette();
            QPalette grey = field->palette();
            // The fields set their team colour in every colour group.
            const QColor colour(Qt::gray);
            grey.setColor(QPalette::Text, colour);
            grey.setColor(QPalette::WindowText, colour);
            field->setPalette(grey);
        } else if (kept_[i]) {
            field->setPalette(*kept_[i]);
            kept_[i].reset();
        }
    }
}

} // namespace velmora

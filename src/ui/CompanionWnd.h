#pragma once

#include <QWidget>

namespace velmora {

// A top-level companion window of the dashboard (the map and the siege
// timers) that starts hidden; the dashboard's buttons show, hide and restore it.
class CCompanionWnd : public QWidget {
    Q_OBJECT
public:
    CCompanionWnd(const QString& title, QSize clientSize, QWidget* parent = nullptr);

    // Minimised: restore; visible: hide; hidden: show.
    void ToggleShown();
};

} // namespace velmora

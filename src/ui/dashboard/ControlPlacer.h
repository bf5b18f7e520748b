#pragma once

#include <QString>
#include <QWidget>

#include <map>

namespace velmora {

// Places the dashboard's controls on the window by their template rectangle
// in dialog units and keeps them by id. One fixed factor per axis keeps the
// template's proportions.
class CControlPlacer {
public:
    static constexpr double kUnitX = 1.5;
    static constexpr double kUnitY = 1.625;

    explicit CControlPlacer(QWidget& window) : window_(window) {}

    static int PxX(int units);
    static int PxY(int units);

    // The window the controls belong to.
    QWidget& Window() const { return window_; }

    // Sets the widget's place and name ("ctl<id>") and keeps it under id.
    template <typename T> T* Place(T* widget, int id, int x, int y, int w, int h) {
        Remember(widget, id, x, y, w, h);
        return widget;
    }

    // The control with a template id, or null.
    QWidget* Control(int id) const;

private:
    void Remember(QWidget* widget, int id, int x, int y, int w, int h);

    QWidget& window_;
    std::map<int, QWidget*> controls_;
};

} // namespace velmora

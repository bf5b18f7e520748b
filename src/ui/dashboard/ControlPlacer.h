#pragma once

#include <QString>
#include <QWidget>

#include <map>

namespace velmora {

// Places the dashboard's controls on the window by their template rectangle
// in dialog units and keeps them by id. At the template's size one fixed
// factor per axis keeps its proportions; a larger or smaller window gives or
// takes the difference in the lists, charts and map band (template x 5..393
// and y 45..458): controls marked elastic stretch with it, the others keep
// their size and move with their top-left corner.
class CControlPlacer {
public:
    static constexpr double kUnitX = 1.5;
    static constexpr double kUnitY = 1.625;
    static constexpr int kTemplateWidth = 607;
    static constexpr int kTemplateHeight = 463;

    explicit CControlPlacer(QWidget& window) : window_(window) {}

    static int PxX(int units);
    static int PxY(int units);
    // The template's size in pixels: the window's default.
    static QSize DefaultSize();
    // The smallest size that keeps every text and chart readable.
    static QSize MinimumSize();

    // The window the controls belong to.
    QWidget& Window() const { return window_; }

    // Sets the widget's place and name ("ctl<id>") and keeps it under id.
    template <typename T> T* Place(T* widget, int id, int x, int y, int w, int h) {
        Remember(widget, id, x, y, w, h);
        return widget;
    }

    // The control with a template id, or null.
    QWidget* Control(int id) const;
    // The control grows and shrinks with the elastic band.
    void SetElastic(int id);
    // Places every control for a window of this size.
    void Relayout(QSize size);

private:
    struct CPlaced {
        QWidget* widget = nullptr;
        QRect units;
        bool elastic = false;
    };
    void Remember(QWidget* widget, int id, int x, int y, int w, int h);
    void Place(const CPlaced& placed) const;
    double MapX(double units) const;
    double MapY(double units, bool rightColumn) const;

    QWidget& window_;
    std::map<int, CPlaced> controls_;
    double stretchX_ = 1.0;
    double stretchY_ = 1.0;
};

} // namespace velmora

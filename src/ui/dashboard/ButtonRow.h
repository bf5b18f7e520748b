#pragma once

#include <QObject>

class QPixmap;

namespace velmora {

class CControlPlacer;
class CUpDownCtrl;

// The picture buttons of the window's top right: map, map kind, names,
// emblems, position, split score, zoom, siege, rankings and options. The
// toggles keep their state and picture here; the other buttons go out as
// signals.
class CButtonRow : public QObject {
    Q_OBJECT
public:
    CButtonRow(CControlPlacer& placer, QObject* parent);

    // The zoom range 0..4, at 0, and the tooltips.
    void SetUp();

    int MapType() const { return mapType_; }
    bool ShowsNames() const { return namesFlag_; }
    bool ShowsEmblems() const { return emblemsFlag_; }
    bool ShowsPosition() const { return positionFlag_; }
    bool SplitsHourly() const { return splitHourly_; }

signals:
    void MapClicked();
    void SiegeClicked();
    void OptionsClicked();
    void ZoomChanged(int zoom);

private:
    void SetButtonImage(int id, const QPixmap& picture);

    CControlPlacer& placer_;
    CUpDownCtrl* zoom_ = nullptr;
    // 0 normal map, 1 event map, 2 heat map.
    int mapType_ = 0;
    bool namesFlag_ = false;
    bool emblemsFlag_ = false;
    bool positionFlag_ = false;
    // The position picture lights only while a position source is linked.
    bool positionLinkAvailable_ = false;
    bool splitHourly_ = false;
};

} // namespace velmora

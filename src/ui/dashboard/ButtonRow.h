#pragma once

#include <QObject>

class QPixmap;

namespace velmora {

class CControlPlacer;
class CUpDownCtrl;

// The picture buttons of the window's top right: map, map kind, names,
// emblems, position, split score, zoom, siege, rankings and options. The
// toggles keep their state and picture here and announce the map settings
// they change; the other buttons go out as signals.
class CButtonRow : public QObject {
    Q_OBJECT
public:
    CButtonRow(CControlPlacer& placer, QObject* parent);

    // The zoom range 0..4, at 0, and the tooltips.
    void SetUp();
    // The tooltips in the current language.
    void ShowToolTips();

    int MapType() const { return mapType_; }
    bool ShowsNames() const { return namesFlag_; }
    bool ShowsEmblems() const { return emblemsFlag_; }
    bool ShowsPosition() const { return positionFlag_; }
    bool SplitsHourly() const { return splitHourly_; }
    // The map type (0 normal, 1 event map, 2 heat map) and the zoom position
    // chosen elsewhere (the keyboard display): shown, nothing announced.
    void ShowMapType(int mapType);
    void ShowZoom(int zoom);
    // The personal-position button works only while a position source is linked.
    void EnablePosition(bool linked);
    // The split-score picture: the last hour or the whole tracking time.
    void ShowSplitHourly(bool hourly);

signals:
    void MapClicked();
    void SiegeClicked();
    void OptionsClicked();
    void RankingsClicked();
    // The split-score button: the chart decides the period, ShowSplitHourly shows it.
    void SplitScoreClicked();
    void ZoomChanged(int zoom);
    // A map button changed a setting of the map window: the command
    // (report::kMapType, kMapNames, kMapEmblems or kMapPosition) and its value.
    void MapSettingChanged(int command, int value);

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

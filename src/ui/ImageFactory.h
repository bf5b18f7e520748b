#pragma once

#include "core/messages/MessageCodes.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointF>

class QPainter;

namespace velmora {

// Every picture of the windows, drawn here at run time.
class CImageFactory {
public:
    enum class EButton {
        TrackingStopped,
        TrackingRunning,
        Map,
        EventMapOff,
        EventMapOn,
        EventMapHeat,
        HeatOff,
        HeatOn,
        NamesOff,
        NamesOn,
        EmblemsOff,
        EmblemsOn,
        PositionOff,
        PositionOn,
        SplitTotal,
        SplitHourly,
        Siege,
        Rankings,
        Options,
        House,
    };

    // Pictures of the status icon besides the worker icons 132, 133, 138, 195.
    static constexpr int kListBusyIcon = 1301;
    static constexpr int kListFailedIcon = 1302;
    static constexpr int kListReadyIcon = 1303;
    static constexpr int kListIncompleteIcon = 1304;
    static constexpr int kStripIcons = strip::kCount;
    static constexpr int kStripIconSize = 16;

    static QPixmap Button(EButton which);
    // The 47 list icons side by side, 16 x 16 each, transparent background.
    static QImage IconStrip();
    static QIcon StripIcon(int index);
    // A status picture by its icon id; a null pixmap for unknown ids.
    static QPixmap StatusIcon(int id);
    // Flag of a language index 0..3, 24 x 16.
    static QPixmap Flag(int language);
    // Decorations beside the three time texts (0 match end, 1 tracking, 2 tick).
    static QPixmap TimeDecoration(int which);
    // Bloodlust indicator: a team's colour when held, grey otherwise.
    static QPixmap Bloodlust(int team, bool held);
    // The home bloodlust pictures by icon id: 233 green, 232 blue, 234 red
    // borderland; anything else (235) the empty grey one.
    static QPixmap BloodlustIcon(int iconId);
    static QPixmap SplashPicture();
    static QIcon AppIcon();

    // Pieces the other drawn pictures share: a transparent picture, and a
    // five-pointed star whose inner corners lie at innerRatio of its radius.
    static QImage Blank(int width, int height);
    static void DrawStar(QPainter& painter, QPointF centre, double outer, double innerRatio,
                         QColor colour);
};

} // namespace velmora

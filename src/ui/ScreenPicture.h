#pragma once

#include <QImage>

class QWidget;

namespace velmora {

// A picture of what the program shows on its screen: the main window and
// every other visible window of the program at their places, windows that
// stay on top (popups) over the others. It is composed from the windows
// themselves, so it works without a real screen (offscreen, a virtual X
// display) and never shows other programs.
class CScreenPicture {
public:
    static QImage Compose(QWidget& mainWindow);
};

} // namespace velmora

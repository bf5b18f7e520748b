#pragma once

#include <QPixmap>

namespace velmora {

// The pictures of the popups by icon id (popupicon::*), drawn here at run
// time: 32 x 32 event pictures and the 13 x 13 close button.
class CPopupIcons {
public:
    static constexpr int kPictureSize = 32;
    static constexpr int kCloseSize = 13;

    // A null pixmap for ids without a picture.
    static QPixmap Icon(int iconId);
};

} // namespace velmora

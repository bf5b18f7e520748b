#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace velmora {

// The pictures of the siege timer window, drawn here at run time: the list's
// strip of 25 images and the pictures of its buttons.
class CSiegeImages {
public:
    static constexpr int kImageSize = 16;
    static constexpr int kStripImages = 25;

    // Strip indexes: 0 blank; 1..5 the siege kinds of bits 0..4 (blue);
    // 6..10 those of bits 5..9 (purple); 11..22 the time left, from green
    // (a full hour) to red (under five minutes); 23 the last minute; 24
    // expired. The time indexes are CSiegeTimerRules' pictures.
    static constexpr int kBlankImage = 0;
    static constexpr int kFirstKindImage = 1;
    static constexpr int kFirstTimeImage = 11;
    static constexpr int kLastTimeImage = 22;

    // The strip image of a siege-kind bit 0..9.
    static constexpr int KindImage(int bit) { return kFirstKindImage + bit; }

    // All 25 images side by side, transparent background.
    static QImage Strip();
    // One image of the strip; null outside 0..24.
    static QPixmap StripImage(int index);
    static QIcon StripIcon(int index);

    // The picture of a siege-kind toggle (bit 0..9): grey when off, blue (bits
    // 0..4) or purple (bits 5..9) when on.
    static QPixmap KindButton(int bit, bool on);

    enum class EButton { Add, Remove, Refresh, Location };
    static QPixmap Button(EButton which);
};

} // namespace velmora

#pragma once

#include <QImage>

namespace velmora::gen {

// The heat map's background: the full-colour picture in sixteen tones from
// dark olive to cream, as an indexed picture.
class CSepiaTone {
public:
    static constexpr int kTones = 16;

    static QImage Convert(const QImage& colour);
    static QRgb Tone(int index);
};

} // namespace velmora::gen

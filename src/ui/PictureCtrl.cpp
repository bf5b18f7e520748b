/*
 * Holds one picture file as raw bytes and paints it: LoadPicture reads and measures the file,
 * ClearPicture empties it, and paintEvent decodes the bytes again at every paint, filling the
 * control grey when nothing decodes.
 */
#include "ui/PictureCtrl.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace velmora {

CPictureCtrl::CPictureCtrl(QWidget* parent) : QWidget(parent) {}

bool CPictureCtrl::LoadPicture(const std::filesystem::path& path) {
    // Everything is reset before the read, so any failure below leaves an empty control.
    loaded_ = false;
    bytes_.clear();
    width_ = 0;
    height_ = 0;

    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureBytes) {
        repaint();
        return false;
    }
    bytes_ = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes_.clear();
        repaint();
        return false;
    }
    // Loaded means the bytes were read; when they do not decode, PictureSize stays 0 by 0 while
    // IsLoaded is true.
    loaded_ = true;
    QImage decoded;
    if (decoded.loadFromData(bytes_)) {
        width_ = static_cast<unsigned>(decoded.width());
        height_ = static_cast<unsigned>(decoded.height());
    }
    repaint();
    return true;
}

void CPictureCtrl::ClearPicture() {
    loaded_ = false;
    bytes_.clear();
    width_ = 0;
    height_ = 0;
    repaint();
}

void CPictureCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    QImage picture;
    if (!loaded_ || !picture.loadFromData(bytes_) || picture.isNull()) {
        painter.fillRect(client, QColor(245, 245, 245));
        return;
    }
    // The stretched copy shows in the strip the proportional copy leaves.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(client, picture);
    // The smaller ratio fits the whole picture: a 100 by 50 picture in a 200 by 200 client gives
    // scale 2 and a 200 by 100 box at the top left.
    const double scale = std::min(static_cast<double>(client.width()) / picture.width(),
                                  static_cast<double>(client.height()) / picture.height());
    const QRect fitted(0, 0, static_cast<int>(std::trunc(scale * picture.width())),
                       static_cast<int>(std::trunc(scale * picture.height())));
    painter.drawImage(fitted, picture);
}

} // namespace velmora

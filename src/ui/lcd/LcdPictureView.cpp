/*
 * Shows one display's picture scaled up. The widget is fixed at the display size times the scale,
 * and each paint fills it black and stretches the picture over it without smoothing. Every display
 * pixel therefore becomes a scale-by-scale block.
 */
#include "ui/lcd/LcdPictureView.h"

#include <QPainter>

namespace velmora {

CLcdPictureView::CLcdPictureView(QSize displaySize, int scale, QWidget* parent)
    : QWidget(parent), displaySize_(displaySize), scale_(scale) {
    setFixedSize(displaySize_ * scale_);
}

void CLcdPictureView::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void CLcdPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With no picture yet, only the black fill shows.
    painter.fillRect(rect(), Qt::black);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), picture_);
    }
}

} // namespace velmora

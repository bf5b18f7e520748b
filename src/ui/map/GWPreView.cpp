#include "ui/map/GWPreView.h"

#include "core/map/MapCanvas.h"

#include <QPainter>

namespace velmora {

namespace {

const QColor kBorder(96, 96, 90);

} // namespace

CGWPreView::CGWPreView(QWidget* parent) : QWidget(parent) {}

bool CGWPreView::SetSource(QImage canvas) {
    if (!source_.isNull() && canvas.cacheKey() == source_.cacheKey()) {
        return false;
    }
    source_ = std::move(canvas);
    return true;
}

void CGWPreView::SetRegionIndex(int index) {
    regionIndex_ = index;
}

void CGWPreView::paintEvent(QPaintEvent* /*event*/) {
    if (source_.isNull() || width() < 3 || height() < 3) {
        return;
    }
    const CCanvasRect region = CMapCanvas::MiniMapRegion(regionIndex_);
    // A smaller picture than the canvas shows what it has of the region.
    const QRect from =
        QRect(region.left, region.top, region.Width(), region.Height()).intersected(source_.rect());
    QPainter painter(this);
    painter.setPen(kBorder);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (from.isEmpty()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect().adjusted(1, 1, -1, -1), source_, from);
}

} // namespace velmora

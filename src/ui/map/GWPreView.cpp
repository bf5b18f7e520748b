/*
 * Draws one region of a copied map canvas into the widget, and names the map under the mouse in
 * its tooltip. SetSource and SetRegionIndex only store state. paintEvent reads both to choose the
 * source rectangle. ToolTipAt maps a widget point back through the same region to a canvas point,
 * and from there to a map.
 */
#include "ui/map/GWPreView.h"

#include "core/catalogue/WordTables.h"
#include "core/map/MapCanvas.h"
#include "platform/CoreTexts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace velmora {

namespace {

const QColor kBorder(96, 96, 90);

} // namespace

CGWPreView::CGWPreView(QWidget* parent) : QWidget(parent) {}

bool CGWPreView::SetSource(QImage canvas) {
    // QImage copies share a cache key until one of them is changed, so handing in the same
    // unchanged picture returns false and keeps the stored one.
    if (!source_.isNull() && canvas.cacheKey() == source_.cacheKey()) {
        return false;
    }
    source_ = std::move(canvas);
    return true;
}

void CGWPreView::SetRegionIndex(int index) {
    regionIndex_ = index;
}

QString CGWPreView::ToolTipAt(QPoint point) const {
    // The picture stands inside a one-pixel border.
    const auto canvas = CMapCanvas::MiniMapToCanvas(point.x() - 1, point.y() - 1, width() - 2,
                                                    height() - 2, regionIndex_);
    // Either no canvas point or map 0 means no map lies under the point.
    const int map = canvas ? CMapCanvas::MapAt(*canvas) : 0;
    if (map == 0) {
        return toolTip();
    }
    const QString name = CCoreTexts::Translate(MapName(map));
    return toolTip().isEmpty() ? name : name + "\n" + toolTip();
}

bool CGWPreView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        // An empty text hides any tooltip that is showing; the event is still reported as handled.
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void CGWPreView::paintEvent(QPaintEvent* /*event*/) {
    // Below 3 pixels no room is left inside the border. Without a source, nothing is drawn, not
    // even the border.
    if (source_.isNull() || width() < 3 || height() < 3) {
        return;
    }
    const CCanvasRect region = CMapCanvas::MiniMapRegion(regionIndex_);
    // A smaller picture than the canvas shows what it has of the region.
    const QRect from =
        QRect(region.left, region.top, region.Width(), region.Height()).intersected(source_.rect());
    QPainter painter(this);
    painter.setPen(kBorder);
    // The rectangle is one pixel smaller so that the one-pixel pen's right and bottom lines stay
    // inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // An empty region still leaves the border drawn.
    if (from.isEmpty()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The region is stretched, with smoothing, over the area inside the border.
    painter.drawImage(rect().adjusted(1, 1, -1, -1), source_, from);
}

} // namespace velmora

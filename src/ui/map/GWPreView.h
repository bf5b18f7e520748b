#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

// The main window's mini map: one region of the map window's canvas, chosen
// by the zoom position, stretched inside a one-pixel border. It holds a copy
// of the canvas, never the map window's own picture.
class CGWPreView : public QWidget {
    Q_OBJECT
public:
    explicit CGWPreView(QWidget* parent = nullptr);

    // The picture to show from now on; nothing is drawn before the first.
    // False when it is the picture already shown, unchanged.
    bool SetSource(QImage canvas);
    // The zoom position 0..4; any other value shows the whole canvas.
    void SetRegionIndex(int index);

    bool HasSource() const { return !source_.isNull(); }
    int RegionIndex() const { return regionIndex_; }
    // What the tooltip says at a point: the name of the map shown there above
    // the widget's own tooltip, or that tooltip alone off every map.
    QString ToolTipAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QImage source_;
    int regionIndex_ = 0;
};

} // namespace velmora

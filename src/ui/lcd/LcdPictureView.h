#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

// One display's picture, enlarged by whole pixels (no smoothing).
class CLcdPictureView : public QWidget {
    Q_OBJECT
public:
    CLcdPictureView(QSize displaySize, int scale, QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }
    int Scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize displaySize_;
    int scale_;
    QImage picture_;
};

} // namespace velmora

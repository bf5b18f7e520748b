#pragma once

#include <QWidget>

class QToolButton;

namespace velmora {

// A horizontal up-down control: two arrow buttons stepping a position
// within a range. PositionChanged is emitted when a step ends.
class CUpDownCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CUpDownCtrl(QWidget* parent = nullptr);

    void SetRange(int low, int high);
    void SetPosition(int position);
    int Position() const { return position_; }
    void Step(int delta);
    // Each arrow says what it does.
    void SetArrowToolTips(const QString& down, const QString& up);

signals:
    void PositionChanged(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* down_ = nullptr;
    QToolButton* up_ = nullptr;
    int low_ = 0;
    int high_ = 100;
    int position_ = 0;
};

} // namespace velmora

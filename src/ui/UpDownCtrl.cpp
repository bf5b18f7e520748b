/*
 * Two arrow buttons step an integer position inside a range, left down and right up, and signal
 * only when a step changes it.
 */
#include "ui/UpDownCtrl.h"

#include <QToolButton>

#include <algorithm>

namespace velmora {

CUpDownCtrl::CUpDownCtrl(QWidget* parent) : QWidget(parent) {
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::LeftArrow);
    down_->setObjectName("down");
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::RightArrow);
    up_->setObjectName("up");
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
}

void CUpDownCtrl::SetArrowToolTips(const QString& down, const QString& up) {
    down_->setToolTip(down);
    up_->setToolTip(up);
}

void CUpDownCtrl::SetRange(int low, int high) {
    low_ = low;
    // A high below low collapses the range: SetRange(5, 2) allows only 5, and the position is
    // clamped into it.
    high_ = std::max(low, high);
    position_ = std::clamp(position_, low_, high_);
}

void CUpDownCtrl::SetPosition(int position) {
    // Setting the position clamps it and emits no signal.
    position_ = std::clamp(position, low_, high_);
}

void CUpDownCtrl::Step(int delta) {
    const int next = std::clamp(position_ + delta, low_, high_);
    if (next != position_) {
        position_ = next;
        emit PositionChanged(position_);
    }
}

void CUpDownCtrl::resizeEvent(QResizeEvent*) {
    // An odd width gives the extra pixel to the up button: 41 gives 20 and 21.
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
}

} // namespace velmora

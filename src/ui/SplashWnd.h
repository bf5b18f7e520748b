#pragma once

#include "ui/ProductTexts.h"

#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

namespace velmora {

// The start-up picture: name, maker, version and a status line over our own
// picture, on top of everything for five seconds, then it closes itself.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDisplayMs = 5000;

    explicit CSplashWnd(const CProductTexts& texts, QWidget* parent = nullptr);

    // Centres the splash on reference (the last main-window rectangle) or, when
    // that is all zeros, on the screen; shows it at once and starts the timer.
    void ShowSplashScreen(const QRect& reference);

    QString Title() const { return title_; }
    QStringList Lines() const { return lines_; }
    QString Status() const { return status_; }
    // The point size found for block 0 title, 1 lines, 2 status (0 before the first paint).
    int BlockPointSize(int block) const { return pointSizes_.at(block); }
    QTimer& CloseTimer() { return closeTimer_; }
    // The boxes of the text lines of the last paint, top to bottom.
    const std::vector<QRect>& DrawnBoxes() const { return drawnBoxes_; }

signals:
    void Finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The first click or key press anywhere in the program closes the splash
    // (the event itself goes on to its target): staying on top, it would
    // otherwise hide a dialog the click opens.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();
    int FindPointSize(const QStringList& block) const;
    void DrawBlock(QPainter& painter, int block, const QStringList& lines, int top,
                   const QColor& colour);

    QPixmap picture_;
    QString title_;
    QStringList lines_;
    QString status_;
    std::array<int, 3> pointSizes_{0, 0, 0};
    std::vector<QRect> drawnBoxes_;
    bool finished_ = false;
    QTimer closeTimer_;
};

} // namespace velmora

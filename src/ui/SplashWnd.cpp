/*
 * Shows a frameless splash window that stays on top. The constructor builds the title, four text
 * lines and status from the product texts, and ShowSplashScreen centres and shows it and starts
 * the close timer. Painting fits each text block to the window with a cached point size. Finish
 * ends it once, on the timer or the first click or key press.
 */
#include "ui/SplashWnd.h"

#include "ui/ImageFactory.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

namespace velmora {

namespace {

constexpr int kLineHeight = 15;
constexpr int kLeft = 50;
constexpr int kRightMargin = 10;
constexpr int kWidthSlack = 60;
// The title's top; the lines and the status follow it, a small gap apart.
constexpr int kTitleTop = 234;
constexpr int kBlockGap = 3;

QString FromU16(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

CSplashWnd::CSplashWnd(const CProductTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(CImageFactory::SplashPicture()), title_(FromU16(texts.productName)),
      status_(tr("Starting application...")) {
    lines_ << FromU16(texts.companyName) << tr("Version %1").arg(FromU16(texts.productVersion))
           << FromU16(texts.legalCopyright)
           << (texts.comments.empty() ? FromU16(texts.buildDateTime) : FromU16(texts.comments));
    setFixedSize(picture_.size());
    setCursor(Qt::ArrowCursor);
    // Closing neither deletes the window nor quits the program.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    closeTimer_.setSingleShot(true);
    connect(&closeTimer_, &QTimer::timeout, this, [this] { Finish(); });
}

void CSplashWnd::Finish() {
    // The timer and a queued click may both call Finish; only the first closes and signals.
    if (finished_) {
        return;
    }
    finished_ = true;
    closeTimer_.stop();
    qApp->removeEventFilter(this);
    close();
    emit Finished();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) {
        // Finished may delete the splash: leave the event first.
        QTimer::singleShot(0, this, [this] { Finish(); });
    }
    return QWidget::eventFilter(watched, event);
}

void CSplashWnd::ShowSplashScreen(const QRect& reference) {
    QRect area = reference;
    // A 1 by 1 rectangle at the origin (all four edges 0) is not null in Qt, so it is checked
    // apart.
    const bool allZero = reference.left() == 0 && reference.top() == 0 && reference.right() == 0 &&
                         reference.bottom() == 0;
    if (reference.isNull() || allZero) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the window is centred on its own size, which leaves it at the
        // origin.
        area = screen ? screen->geometry() : QRect(0, 0, width(), height());
    }
    move(area.center() - QPoint(width() / 2, height() / 2));
    closeTimer_.start(kDisplayMs);
    qApp->installEventFilter(this);
    show();
    repaint();
    // Events are processed so the splash is painted before start-up goes on.
    QApplication::processEvents();
}

int CSplashWnd::FindPointSize(const QStringList& block) const {
    const int widthLimit = width() - kWidthSlack;
    auto fits = [&](int points) {
        QFont font("Verdana");
        font.setPointSize(points);
        const QFontMetrics metrics(font, this);
        for (const QString& line : block) {
            if (metrics.horizontalAdvance(line) > widthLimit) {
                return false;
            }
        }
        return metrics.height() <= kLineHeight;
    };
    // Grows by 2 points from 8 while the next size fits every line in the width and the 15-pixel
    // row, up to 72; 8 is kept even when it does not fit. If 10 fits and 12 is too tall, the
    // result is 10.
    int points = 8;
    while (points < 72 && fits(points + 2)) {
        points += 2;
    }
    return points;
}

void CSplashWnd::DrawBlock(QPainter& painter, int block, const QStringList& lines, int top,
                           const QColor& colour) {
    // The size is found on the first paint of the block and kept for every later paint.
    if (pointSizes_[block] == 0) {
        pointSizes_[block] = FindPointSize(lines);
    }
    QFont font("Verdana");
    font.setPointSize(pointSizes_[block]);
    painter.setFont(font);
    painter.setPen(colour);
    for (const QString& line : lines) {
        const QRect box(kLeft, top, width() - kRightMargin - kLeft, kLineHeight);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, line);
        drawnBoxes_.push_back(box);
        top += kLineHeight;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    drawnBoxes_.clear();
    // Each block starts below the one before, so no line covers another.
    const int linesTop = kTitleTop + kLineHeight + kBlockGap;
    // With the title at 234, the lines start at 252 and, for four lines, the status at 315.
    const int statusTop = linesTop + static_cast<int>(lines_.size()) * kLineHeight + kBlockGap;
    DrawBlock(painter, 0, {title_}, kTitleTop, QColor(0, 0, 230));
    DrawBlock(painter, 1, lines_, linesTop, QColor(0, 0, 230));
    if (!status_.isEmpty()) {
        DrawBlock(painter, 2, {status_}, statusTop, QColor(100, 70, 0));
    }
}

} // namespace velmora

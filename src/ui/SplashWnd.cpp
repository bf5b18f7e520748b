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

QString FromU16(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

CSplashWnd::CSplashWnd(const CProductTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(CImageFactory::SplashPicture()), title_(FromU16(texts.productName)),
      status_("Starting application...") {
    lines_ << FromU16(texts.companyName) << "Version " + FromU16(texts.productVersion)
           << FromU16(texts.legalCopyright)
           << (texts.comments.empty() ? FromU16(texts.buildDateTime) : FromU16(texts.comments));
    setFixedSize(picture_.size());
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    closeTimer_.setSingleShot(true);
    connect(&closeTimer_, &QTimer::timeout, this, [this] {
        close();
        emit Finished();
    });
}

void CSplashWnd::ShowSplashScreen(const QRect& reference) {
    QRect area = reference;
    const bool allZero = reference.left() == 0 && reference.top() == 0 && reference.right() == 0 &&
                         reference.bottom() == 0;
    if (reference.isNull() || allZero) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        area = screen ? screen->geometry() : QRect(0, 0, width(), height());
    }
    move(area.center() - QPoint(width() / 2, height() / 2));
    closeTimer_.start(kDisplayMs);
    show();
    repaint();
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
    int points = 8;
    while (points < 72 && fits(points + 2)) {
        points += 2;
    }
    return points;
}

void CSplashWnd::DrawBlock(QPainter& painter, int block, const QStringList& lines, int top,
                           const QColor& colour) {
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
        top += kLineHeight;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    DrawBlock(painter, 0, {title_}, 240, QColor(0, 0, 230));
    DrawBlock(painter, 1, lines_, 260, QColor(0, 0, 230));
    if (!status_.isEmpty()) {
        DrawBlock(painter, 2, {status_}, 310, QColor(100, 70, 0));
    }
}

} // namespace velmora

/*
 * Implements one popup window: it measures its texts once to fix its layout and size, then paints
 * from that layout and runs its fade from a single-shot timer. Step reads the clock, sets the
 * opacity from the lifecycle, and either hides and emits Closed or rearms the timer for the
 * lifecycle's next step. A press on an item becomes ItemClicked only if it is released over the
 * same item; a press elsewhere starts a drag that holds the lifecycle until release and emits
 * Dragged if the popup moved. Measuring and drawing use the same fonts, widths and alignments, so
 * the measured heights match what is drawn.
 */
#include "ui/popups/PopupWnd.h"

#include "core/popups/PopupCodes.h"
#include "platform/CoreTexts.h"
#include "ui/QtText.h"
#include "ui/popups/PopupIcons.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace velmora {

namespace {

// All four popup fonts share this pixel size and differ only in bold and underline.
constexpr int kFontPixels = 11;

QFont PopupFont(bool bold, bool underline) {
    QFont font("Tahoma");
    font.setPixelSize(kFontPixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QRect QtRect(const CPopupRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Lays plain text out in lines of the width, breaking between words and,
// where a word is wider than a line, inside it. Returns the height.
int LayOut(QTextLayout& layout, const QFont& font, int width, Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    // Each line is placed below the one before; the fractional heights are summed and rounded up
    // once, so three lines of 13.2 give 39.6 and then 40.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

int TextHeight(const QFont& font, int width, Qt::Alignment alignment, const std::u16string& text) {
    // Empty text measures as 0 high, and DrawText skips empty text the same way.
    if (text.empty()) {
        return 0;
    }
    QTextLayout layout(ToQt(text));
    return LayOut(layout, font, width, alignment);
}

// Splits on spaces only, skipping empty parts, and returns the widest advance rounded up, or 0
// when there are no words.
int WidestWord(const QFont& font, const std::u16string& text) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& word : ToQt(text).split(' ', Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return static_cast<int>(std::ceil(widest));
}

// Platforms without window opacity warn on every attempt.
bool PlatformFades() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

// The name item also uses kTagAlignment; measuring and painting both read these constants.
constexpr Qt::Alignment kTagAlignment = Qt::AlignHCenter;
constexpr Qt::Alignment kMessageAlignment = Qt::AlignHCenter;
constexpr Qt::Alignment kLastLineAlignment = Qt::AlignRight;

} // namespace

CPopupWnd::CPopupWnd(const CPopupLook& look, CPopupContent content, const IClock& clock,
                     QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      look_(look), content_(std::move(content)), clock_(clock),
      life_(clock.TickMs(), look.displayMs), theme_(CPopupPaintManager::ForTheme(look.theme)),
      plainFont_(PopupFont(false, false)), boldFont_(PopupFont(true, false)),
      linkFont_(PopupFont(false, true)), boldLinkFont_(PopupFont(true, true)),
      layout_(CPopupLayout::kWidth, {}) {
    // The popup shows without activating and never takes the focus, so keystrokes stay in the
    // window the user is in; without WA_QuitOnClose a closing popup does not count toward quitting
    // the application.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setWindowTitle(CCoreTexts::Translate(look_.caption));
    // The member was first built with empty heights; the real layout is built here, after the
    // content and fonts it measures have been initialised.
    layout_ = CPopupLayout(CPopupLayout::kWidth, MeasureTexts());
    setFixedSize(layout_.Width(), layout_.Height());
    picture_ = CPopupIcons::Icon(look_.iconId);
    closeButton_ = CPopupIcons::Icon(popupicon::kClose);
    // Single-shot, because each Step sets the next delay itself and the wait changes with the
    // lifecycle's stage.
    stepTimer_.setSingleShot(true);
    connect(&stepTimer_, &QTimer::timeout, this, &CPopupWnd::Step);
}

CPopupWnd::~CPopupWnd() = default;

CPopupTextHeights CPopupWnd::MeasureTexts() const {
    const int width = CPopupLayout::kWidth;
    // Linked content uses the underlined fonts for the message and the last line; paintEvent makes
    // the same choice.
    const QFont& message = content_.linked ? boldLinkFont_ : boldFont_;
    const QFont& lastLine = content_.linked ? linkFont_ : plainFont_;
    // The last line's widest word sets its width through LastLineWidth and is also returned with
    // the heights.
    const int widestWord = WidestWord(lastLine, content_.lastLine);
    return {
        TextHeight(boldFont_, CPopupLayout::TextWidth(EPopupItem::Tag, width), kTagAlignment,
                   content_.tag),
        TextHeight(plainFont_, CPopupLayout::TextWidth(EPopupItem::Name, width), kTagAlignment,
                   content_.name),
        TextHeight(message, CPopupLayout::TextWidth(EPopupItem::Message, width), kMessageAlignment,
                   content_.message),
        TextHeight(lastLine, CPopupLayout::LastLineWidth(width, widestWord), kLastLineAlignment,
                   content_.lastLine),
        widestWord,
    };
}

QRect CPopupWnd::ItemRect(EPopupItem item) const {
    return QtRect(layout_.Item(item));
}

int CPopupWnd::ItemAt(QPoint point) const {
    // Close is tested first, so it wins wherever the rectangles overlap.
    if (ItemRect(EPopupItem::Close).contains(point)) {
        return popup::kCloseItem;
    }
    if (content_.linked && (ItemRect(EPopupItem::Message).contains(point) ||
                            ItemRect(EPopupItem::LastLine).contains(point))) {
        return popup::kUpdateItem;
    }
    return 0;
}

void CPopupWnd::Start() {
    show();
    // Stepping right after show sets the first opacity and arms the timer.
    Step();
}

EPopupState CPopupWnd::State() const {
    return life_.State(clock_.TickMs());
}

void CPopupWnd::Step() {
    // Once closed, further calls from the timer, CloseNow or the mouse do nothing, so Closed is
    // emitted once.
    if (closed_) {
        return;
    }
    const std::int64_t now = clock_.TickMs();
    opacity_ = life_.Opacity(now);
    if (PlatformFades()) {
        setWindowOpacity(opacity_);
    }
    if (life_.State(now) == EPopupState::Closed) {
        closed_ = true;
        stepTimer_.stop();
        hide();
        emit Closed();
        return;
    }
    const std::int64_t next = life_.MsUntilNextStep(now);
    // A negative wait stops the timer; it stays stopped until something else calls Step.
    if (next < 0) {
        stepTimer_.stop();
    } else {
        // The delay is clamped to between 1 and INT_MAX ms: 0 would fire again at once, and QTimer
        // takes an int.
        stepTimer_.start(static_cast<int>(std::clamp<std::int64_t>(next, 1, INT_MAX)));
    }
}

void CPopupWnd::CloseNow() {
    // Step then sees the Closed state, hides and emits Closed before CloseNow returns.
    life_.Close();
    Step();
}

void CPopupWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painting runs back to front: frames, then the caption, close button, optional picture and
    // texts on top.
    theme_->DrawBackground(painter, rect());
    const CPopupColours& colours = theme_->Colours();
    painter.setFont(boldFont_);
    painter.setPen(colours.caption);
    painter.drawText(ItemRect(EPopupItem::Caption),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     CCoreTexts::Translate(look_.caption));
    painter.drawPixmap(ItemRect(EPopupItem::Close).topLeft(), closeButton_);
    if (!picture_.isNull()) {
        painter.drawPixmap(ItemRect(EPopupItem::Picture), picture_);
    }
    painter.setPen(colours.text);
    DrawText(painter, EPopupItem::Tag, boldFont_, kTagAlignment, content_.tag);
    DrawText(painter, EPopupItem::Name, plainFont_, kTagAlignment, content_.name);
    DrawText(painter, EPopupItem::Message, content_.linked ? boldLinkFont_ : boldFont_,
             kMessageAlignment, content_.message);
    DrawText(painter, EPopupItem::LastLine, content_.linked ? linkFont_ : plainFont_,
             kLastLineAlignment, content_.lastLine);
}

void CPopupWnd::DrawText(QPainter& painter, EPopupItem item, const QFont& font,
                         Qt::Alignment alignment, const std::u16string& text) const {
    if (text.empty()) {
        return;
    }
    // The text is laid out again at the box width with the same wrap rules used for measuring; the
    // clip keeps any overflow inside the item.
    const QRect box = ItemRect(item);
    QTextLayout layout(ToQt(text));
    LayOut(layout, font, box.width(), alignment);
    painter.save();
    painter.setClipRect(box);
    layout.draw(&painter, box.topLeft());
    painter.restore();
}

void CPopupWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A press on an item only records it; the click is decided on release.
    pressedItem_ = ItemAt(event->position().toPoint());
    if (pressedItem_ != 0) {
        return;
    }
    dragging_ = true;
    dragMoved_ = false;
    // The cursor's offset from the top-left, in screen coordinates, keeps the grab point under the
    // cursor while the popup moves.
    dragOffset_ = event->globalPosition().toPoint() - pos();
    // Hold pauses the countdown during the drag; Step then applies the lifecycle's opacity and
    // timer for the held state.
    life_.Hold();
    Step();
}

void CPopupWnd::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
        dragMoved_ = true;
        return;
    }
    // When not dragging, the cursor turns to a hand over clickable items.
    setCursor(ItemAt(event->position().toPoint()) != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CPopupWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (dragging_) {
        dragging_ = false;
        // Release resumes the countdown from now; Dragged follows only a real move, so a simple
        // press on the body leaves the anchor alone.
        life_.Release(clock_.TickMs());
        if (dragMoved_) {
            emit Dragged();
        }
        Step();
        return;
    }
    const int item = pressedItem_;
    pressedItem_ = 0;
    // A click needs press and release on the same item; moving off it before release cancels the
    // click.
    if (item != 0 && ItemAt(event->position().toPoint()) == item) {
        emit ItemClicked(item);
    }
}

} // namespace velmora

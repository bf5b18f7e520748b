/*
 * Builds a window with one picture view and one row of push buttons for each display asked for,
 * and serves the keyboard display interface from them. Pictures handed in are converted to images
 * and passed to the views. Button presses and releases go to one of two latches, chosen by the
 * button's bit, and SampleButtons reads each display's latch. Each button carries its bit as a
 * property, which is how the tooltips and Button find it again. Texts are set at construction and
 * again on each language change.
 */
#include "ui/lcd/VirtualDisplayWnd.h"

#include "core/lcd/LcdButtons.h"
#include "ui/lcd/LcdPictureView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

CVirtualDisplayWnd::CVirtualDisplayWnd(bool mono, bool colour, QWidget* parent)
    : QWidget(parent, Qt::Window), mono_(mono), colour_(colour) {
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize keeps the window exactly as large as its views and rows, so it cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (mono_) {
        // With mono false, monoView_ stays null and no mono buttons exist; ShowMono and
        // MonoPicture check for that.
        monoView_ = new CLcdPictureView(QSize(kMonoWidth, kMonoHeight), kScale, this);
        monoView_->setObjectName("monoDisplay");
        layout->addWidget(monoView_, 0, Qt::AlignHCenter);
        auto* row = new QHBoxLayout;
        AddButton(row, "1", lcd::kMonoButton1);
        AddButton(row, "2", lcd::kMonoButton2);
        AddButton(row, "3", lcd::kMonoButton3);
        AddButton(row, "4", lcd::kMonoButton4);
        layout->addLayout(row);
    }
    if (colour_) {
        colourView_ = new CLcdPictureView(QSize(kColourWidth, kColourHeight), kScale, this);
        colourView_->setObjectName("colourDisplay");
        layout->addWidget(colourView_, 0, Qt::AlignHCenter);
        auto* row = new QHBoxLayout;
        AddButton(row, QString::fromUtf8("\u25C0"), lcd::kColourLeft);
        AddButton(row, QString::fromUtf8("\u25B6"), lcd::kColourRight);
        AddButton(row, QString::fromUtf8("\u25B2"), lcd::kColourUp);
        AddButton(row, QString::fromUtf8("\u25BC"), lcd::kColourDown);
        AddButton(row, "OK", lcd::kColourOk);
        AddButton(row, "Cancel", lcd::kColourCancel);
        AddButton(row, "Menu", lcd::kColourMenu);
        layout->addLayout(row);
    }
    ShowTexts();
}

void CVirtualDisplayWnd::ShowTexts() {
    setWindowTitle(tr("Velmora Keyboard Display"));
    // The pairs are matched to buttons by bit, and a bit whose display was not built finds no
    // button and is skipped. Cancel and Menu are not listed, so they have no tooltip.
    const std::pair<unsigned, QString> tooltips[] = {
        {lcd::kMonoButton1, tr("Events; again: next map")},
        {lcd::kMonoButton2, tr("Points per tick; again: next map")},
        {lcd::kMonoButton3, tr("Owned objectives")},
        {lcd::kMonoButton4, tr("Logo; again: next map type")},
        {lcd::kColourLeft, tr("Previous page")},
        {lcd::kColourRight, tr("Next page")},
        {lcd::kColourUp, tr("Next map")},
        {lcd::kColourDown, tr("Previous map")},
        {lcd::kColourOk, tr("Next map type")},
    };
    for (const auto& [bit, text] : tooltips) {
        if (QAbstractButton* button = Button(bit)) {
            button->setToolTip(text);
        }
    }
}

void CVirtualDisplayWnd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTexts();
    }
    // The base handler still runs for every change event, the language change included.
    QWidget::changeEvent(event);
}

void CVirtualDisplayWnd::AddButton(QBoxLayout* row, const QString& text, unsigned bit) {
    auto* button = new QPushButton(text, this);
    // The bit goes into the name as four zero-padded hex digits; for example, bit 0x20 gives
    // "lcdButton0020".
    button->setObjectName(QString("lcdButton%1").arg(bit, 4, 16, QChar('0')));
    button->setProperty("lcdBit", bit);
    // Clicking a button does not take keyboard focus from elsewhere.
    button->setFocusPolicy(Qt::NoFocus);
    // Pressed and released are passed separately, so the latch sees how long the mouse holds the
    // button.
    connect(button, &QPushButton::pressed, this, [this, bit] { Latch(bit).Press(bit); });
    connect(button, &QPushButton::released, this, [this, bit] { Latch(bit).Release(bit); });
    row->addWidget(button);
}

// The applet name is not used. The window is shown, and the result only says whether either
// display was built.
bool CVirtualDisplayWnd::Connect(std::u16string_view) {
    show();
    return mono_ || colour_;
}

bool CVirtualDisplayWnd::IsOpen(ELcdKind kind) const {
    return kind == ELcdKind::Mono ? mono_ : colour_;
}

void CVirtualDisplayWnd::BringToFront() {
    raise();
}

QImage CVirtualDisplayWnd::MonoImage(const CLcdMonoBitmap& picture) {
    // Each lit pixel becomes kMonoInk and each unlit one kMonoBacklight. The image keeps the
    // bitmap's own size, and the view does the enlarging.
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            row[x] = picture.IsOn(x, y) ? kMonoInk : kMonoBacklight;
        }
    }
    return image;
}

QImage CVirtualDisplayWnd::ColourImage(const CBitmapEx& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            // Only the low 24 bits of a pixel are kept and alpha is forced opaque; for example,
            // 0x00123456 becomes 0xFF123456.
            row[x] = 0xFF000000u | (picture.Pixel(x, y) & 0xFFFFFFu);
        }
    }
    return image;
}

void CVirtualDisplayWnd::ShowMono(const CLcdMonoBitmap& picture) {
    if (monoView_) {
        monoView_->SetPicture(MonoImage(picture));
    }
}

void CVirtualDisplayWnd::ShowColour(const CBitmapEx& picture) {
    if (colourView_) {
        colourView_->SetPicture(ColourImage(picture));
    }
}

CLcdButtonSample CVirtualDisplayWnd::SampleButtons(ELcdKind kind) {
    // Any kind other than Mono reads the colour latch.
    return kind == ELcdKind::Mono ? monoButtons_.Sample() : colourButtons_.Sample();
}

CLcdButtonLatch& CVirtualDisplayWnd::Latch(unsigned bit) {
    // A bit inside lcd::kMonoButtons goes to the mono latch, and any other bit goes to the colour
    // latch.
    return (bit & lcd::kMonoButtons) != 0 ? monoButtons_ : colourButtons_;
}

QImage CVirtualDisplayWnd::MonoPicture() const {
    return monoView_ ? monoView_->Picture() : QImage();
}

QImage CVirtualDisplayWnd::ColourPicture() const {
    return colourView_ ? colourView_->Picture() : QImage();
}

QAbstractButton* CVirtualDisplayWnd::Button(unsigned bit) const {
    // This is a linear search over all child buttons; the first whose lcdBit property equals the
    // bit is returned.
    for (auto* button : findChildren<QAbstractButton*>()) {
        if (button->property("lcdBit").toUInt() == bit) {
            return button;
        }
    }
    return nullptr;
}

} // namespace velmora

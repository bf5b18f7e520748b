#pragma once

#include "core/lcd/KeyboardDisplay.h"
#include "core/lcd/LcdButtonLatch.h"

#include <QWidget>

class QAbstractButton;
class QBoxLayout;

namespace velmora {

class CLcdPictureView;

// The keyboard displays on the screen, for people without such a keyboard: a
// window with the monochrome and/or colour display at three times their size
// and their soft buttons under them. A button counts while the mouse holds it
// down; a click between two samples still counts once.
class CVirtualDisplayWnd : public QWidget, public IKeyboardDisplay {
    Q_OBJECT
public:
    static constexpr int kScale = 3;
    // The lit and unlit pixels of the monochrome display.
    static constexpr QRgb kMonoInk = 0xFF1E2A22;
    static constexpr QRgb kMonoBacklight = 0xFFA8C6A0;

    CVirtualDisplayWnd(bool mono, bool colour, QWidget* parent = nullptr);

    // IKeyboardDisplay
    bool Connect(std::u16string_view appletName) override;
    bool IsOpen(ELcdKind kind) const override;
    void BringToFront() override;
    void ShowMono(const CLcdMonoBitmap& picture) override;
    void ShowColour(const CBitmapEx& picture) override;
    CLcdButtonSample SampleButtons(ELcdKind kind) override;

    // The display's picture as shown (at display size), null before the first.
    QImage MonoPicture() const;
    QImage ColourPicture() const;
    // The soft button of a bit (lcd::k*), or null.
    QAbstractButton* Button(unsigned bit) const;

    static QImage MonoImage(const CLcdMonoBitmap& picture);
    static QImage ColourImage(const CBitmapEx& picture);

protected:
    // A new translation: the title and the buttons' tooltips again.
    void changeEvent(QEvent* event) override;

private:
    // The key labels are the keyboard's own; their tooltips say what they do here.
    void AddButton(QBoxLayout* row, const QString& text, unsigned bit);
    void ShowTexts();
    CLcdButtonLatch& Latch(unsigned bit);

    bool mono_;
    bool colour_;
    CLcdPictureView* monoView_ = nullptr;
    CLcdPictureView* colourView_ = nullptr;
    CLcdButtonLatch monoButtons_;
    CLcdButtonLatch colourButtons_;
};

} // namespace velmora

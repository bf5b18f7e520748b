#pragma once

#include "core/popups/PopupContent.h"
#include "core/popups/PopupLayout.h"
#include "core/popups/PopupLifecycle.h"
#include "core/popups/PopupLook.h"
#include "core/time/Clock.h"
#include "ui/popups/PopupPaintManager.h"

#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace velmora {

// One popup: a small frameless window that stays on top, stays out of the
// task bar and never takes the focus. It fades in, stays its display time
// (by the clock it is given) and fades out; the user can drag it, close it
// with its close button or, on a new version popup, click the link. Every
// text is drawn as plain text.
class CPopupWnd : public QWidget {
    Q_OBJECT
public:
    CPopupWnd(const CPopupLook& look, CPopupContent content, const IClock& clock,
              QWidget* parent = nullptr);
    ~CPopupWnd() override;

    const CPopupLook& Look() const { return look_; }
    const CPopupContent& Content() const { return content_; }
    const CPopupPaintManager& Theme() const { return *theme_; }
    QRect ItemRect(EPopupItem item) const;
    // The item under a point of the popup: popup::kCloseItem,
    // popup::kUpdateItem or 0 for none.
    int ItemAt(QPoint point) const;

    // Shows the popup; it starts fading in.
    void Start();
    // Looks at the clock: the opacity follows, and once the popup's time is
    // over it hides and reports Closed.
    void Step();
    // Closes at once, without fading.
    void CloseNow();
    EPopupState State() const;
    double Opacity() const { return opacity_; }

signals:
    void ItemClicked(int item);
    // The popup has reached its closed state (once).
    void Closed();
    // The user moved the popup to another place.
    void Dragged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CPopupTextHeights MeasureTexts() const;
    void DrawText(QPainter& painter, EPopupItem item, const QFont& font, Qt::Alignment alignment,
                  const std::u16string& text) const;

    CPopupLook look_;
    CPopupContent content_;
    const IClock& clock_;
    CPopupLifecycle life_;
    std::unique_ptr<CPopupPaintManager> theme_;
    QFont plainFont_;
    QFont boldFont_;
    QFont linkFont_;
    QFont boldLinkFont_;
    CPopupLayout layout_;
    QPixmap picture_;
    QPixmap closeButton_;
    QTimer stepTimer_;
    double opacity_ = 0.0;
    bool closed_ = false;
    int pressedItem_ = 0;
    bool dragging_ = false;
    bool dragMoved_ = false;
    QPoint dragOffset_;
};

} // namespace velmora

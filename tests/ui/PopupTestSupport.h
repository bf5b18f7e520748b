#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace velmora::test {

// A left-button mouse event at a point of the widget, sent straight to it.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint local,
                      Qt::MouseButtons held = Qt::LeftButton) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QPointF global = widget.mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void Click(QWidget& widget, QPoint local) {
    SendMouse(widget, QEvent::MouseButtonPress, local);
    SendMouse(widget, QEvent::MouseButtonRelease, local, Qt::NoButton);
}

// Presses at from, moves by offset and releases there (a drag of the window).
inline void Drag(QWidget& widget, QPoint from, QPoint offset) {
    SendMouse(widget, QEvent::MouseButtonPress, from);
    // The widget moves with the mouse, so each event is local to its new place.
    SendMouse(widget, QEvent::MouseMove, from + offset);
    SendMouse(widget, QEvent::MouseButtonRelease, from, Qt::NoButton);
}

} // namespace velmora::test

#include "paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace pse::platform {

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // every paint covers the whole surface
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (onPaint)
        onPaint(painter);
}

void PaintBox::Show(QPainter& painter, QImage picture) const {
    picture.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(0, 0, picture);
}

// The logical pixel under a position: at zoom 1 the pixel itself, as before any zoom.
QPoint PaintBox::Logical(const QPointF& position) const {
    if (zoom_ == 1.0)
        return position.toPoint();
    return {int(std::floor(position.x() / zoom_)), int(std::floor(position.y() / zoom_))};
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = Logical(event->position());
    emit MouseDown(p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = Logical(event->position());
    emit MouseMove(p.x(), p.y());
}

void PaintBox::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    constexpr int kNotch = 120; // eighths of a degree
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kNotch;
    wheelAngle_ -= steps * kNotch;
    if (steps != 0)
        emit ZoomWheel(steps);
    event->accept();
}

} // namespace pse::platform

#include "paint_box.h"

#include "image_canvas.h"
#include "surface_accessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace pse::platform {

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent) {
    InstallSurfaceAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent); // every paint covers the whole surface
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (onPaint)
        onPaint(painter);
}

void PaintBox::Paint(QPainter& painter, int width, int height, TextCache* texts,
                     const std::function<void(Canvas&)>& draw) const {
    const double scale = DeviceScale();
    const QSize size(Canvas::EdgeAt(width, scale), Canvas::EdgeAt(height, scale));
    QImage direct = DevicePixels(painter, size);
    const uchar* shared = direct.constBits(); // null when there are none
    ImageCanvas canvas(width, height, texts, scale, std::move(direct));
    draw(canvas);
    if (shared && canvas.Image().constBits() == shared)
        return; // drawn in place
    QImage picture = canvas.Image();
    picture.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(0, 0, picture);
}

QImage DevicePixels(QPainter& painter, QSize size) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return {};
    auto* device = static_cast<QImage*>(engine->paintDevice());
    if (!HasCanvasPixels(*device))
        return {};
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale)
        return {};
    const QPointF origin = transform.map(QPointF(0, 0));
    const QRect area(origin.toPoint(), size);
    if (QPointF(area.topLeft()) != origin || !device->rect().contains(area))
        return {};
    const QRegion clip = engine->systemClip();
    if (!clip.isEmpty() && !(QRegion(area) - clip).isEmpty())
        return {};
    uchar* first = device->bits() + std::ptrdiff_t(area.y()) * device->bytesPerLine() +
                   std::ptrdiff_t(area.x()) * std::ptrdiff_t(sizeof(QRgb));
    return QImage(first, area.width(), area.height(), device->bytesPerLine(), device->format());
}

// The logical pixel under a position: at zoom 1 the pixel itself, as before any zoom.
QPoint PaintBox::Logical(const QPointF& position) const {
    if (zoom_ == 1.0)
        return position.toPoint();
    return {int(std::floor(position.x() / zoom_)), int(std::floor(position.y() / zoom_))};
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (keyboardFocus_) {
        keyboardFocus_ = false;
        update();
    }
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

void PaintBox::keyPressEvent(QKeyEvent* event) {
    if (!keyboardFocus_) {
        keyboardFocus_ = true;
        update();
    }
    if (onKey && onKey(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// The surface repaints on a focus change only where the frame appears or goes: QWidget's own
// handlers would repaint (a whole pass of the table) on every change.
// Qt tells a screen reader of the surface's focus after this handler; the item the keyboard is
// on is told after that, so that the cell, not just the table, is what is announced.
void PaintBox::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::ShortcutFocusReason;
    if (keyboardFocus_)
        update();
    if (QAccessible::isActive() && focusedItem_ >= 0)
        QMetaObject::invokeMethod(this, &PaintBox::AnnounceFocusedItem, Qt::QueuedConnection);
}

void PaintBox::focusOutEvent(QFocusEvent*) {
    if (keyboardFocus_)
        update();
}

void PaintBox::SetAccessibleItems(std::function<std::vector<AccessibleItem>()> build) {
    buildItems_ = std::move(build);
    itemsValid_ = false;
}

const std::vector<PaintBox::AccessibleItem>& PaintBox::AccessibleItems() const {
    if (!itemsValid_) {
        items_ = buildItems_ ? buildItems_() : std::vector<AccessibleItem>{};
        itemsValid_ = true;
        ++itemBuilds_;
    }
    return items_;
}

void PaintBox::SetFocusedItem(int index) {
    focusedItem_ = index;
    AnnounceFocusedItem();
}

void PaintBox::AnnounceFocusedItem() {
    if (!QAccessible::isActive() || focusedItem_ < 0 || !hasFocus())
        return;
    if (QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(this))
        if (QAccessibleInterface* item = surface->child(focusedItem_)) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
}

} // namespace pse::platform

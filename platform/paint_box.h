#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace pse::platform {

// A fixed-size drawing surface: whatever `onPaint` draws on each paint event, plus the mouse
// events of the surface. Its content is laid out in logical pixels, shown at a zoom factor: the
// mouse events report logical coordinates, and a picture drawn at DeviceScale() fills it sharply.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> onPaint;

    void SetZoom(double zoom) { zoom_ = zoom; }
    double Zoom() const { return zoom_; }
    // Device pixels per logical pixel: the zoom times the screen's own factor.
    double DeviceScale() const { return zoom_ * devicePixelRatioF(); }
    // Draws `picture`, made at DeviceScale(), over the whole surface.
    void Show(QPainter& painter, QImage picture) const;

signals:
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    // The wheel turned with Ctrl held: `steps` notches away from the user (negative: towards).
    void ZoomWheel(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint Logical(const QPointF& position) const;

    double zoom_ = 1.0;
    int wheelAngle_ = 0; // eighths of a degree not yet a whole notch
};

} // namespace pse::platform

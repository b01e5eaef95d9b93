#include "painter_canvas.h"

#include "image_canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pse::platform {
namespace {

QColor ToQColor(Colour c) {
    return QColor::fromRgb(ToQRgb(c));
}

// The direction from `centre` to `p` in degrees counterclockwise from the right, as on paper:
// y upwards. A point at the centre points right.
double Degrees(QPointF centre, Point p) {
    const double dx = p.x - centre.x();
    const double dy = centre.y() - p.y;
    return dx == 0 && dy == 0 ? 0.0 : std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter)
    , width_(width)
    , height_(height) {}

// What lies wholly off the canvas is left out, as a picture of the canvas's size would cut it.
void PainterCanvas::Fill(const Rect& area, Colour colour) {
    if (area.right > std::max(area.left, 0) && area.bottom > std::max(area.top, 0) &&
        area.left < width_ && area.top < height_)
        painter_.fillRect(
            QRectF(area.left, area.top, area.right - area.left, area.bottom - area.top),
            ToQColor(colour));
}

void PainterCanvas::Plot(Point p, Colour colour) {
    Fill({p.x, p.y, p.x + 1, p.y + 1}, colour);
}

void PainterCanvas::DrawText(Point at, std::string_view utf8, const DrawState& state) {
    const QString text = QString::fromUtf8(utf8);
    const QFont font = LayoutFont(state.fontName, state.fontPoints);
    const QFontMetricsF metrics(font, painter_.device());
    if (at.x >= width_ || at.y >= height_ || at.x + metrics.horizontalAdvance(text) <= 0 ||
        at.y + metrics.height() <= 0)
        return;
    if (state.brushStyle == Style::Solid)
        painter_.fillRect(QRectF(at.x, at.y, metrics.horizontalAdvance(text), metrics.height()),
                          ToQColor(state.brushColour));
    painter_.setFont(font);
    painter_.setPen(ToQColor(state.textColour));
    painter_.drawText(QPointF(at.x, at.y + metrics.ascent()), text);
}

// The ellipse inscribed in the box, its one-pixel rim inside the box as the pixel rules draw it;
// a sector from the start ray counterclockwise to the end ray, both radii outlined.
void PainterCanvas::EllipticShape(const Rect& box, bool sweep, Point start, Point end,
                                  const DrawState& state) {
    if (box.right <= box.left || box.bottom <= box.top)
        return;
    const bool pen = state.penStyle == Style::Solid;
    const bool brush = state.brushStyle == Style::Solid;
    if (!pen && !brush)
        return;
    const QRectF outer(box.left, box.top, box.right - box.left, box.bottom - box.top);
    const QRectF rim = outer.adjusted(0.5, 0.5, -0.5, -0.5); // the pen's middle
    painter_.save();
    painter_.setPen(pen ? QPen(ToQColor(state.penColour), 1.0) : QPen(Qt::NoPen));
    painter_.setBrush(brush ? QBrush(ToQColor(state.brushColour)) : QBrush(Qt::NoBrush));
    const double from = Degrees(outer.center(), start);
    double span = Degrees(outer.center(), end) - from;
    while (span <= 0)
        span += 360.0;
    if (!sweep || span >= 360.0)
        painter_.drawEllipse(rim);
    else
        painter_.drawPie(rim, int(std::lround(from * 16)), int(std::lround(span * 16)));
    painter_.restore();
}

// Without saving the painter's state: SVG then writes a group of attributes only where pen or
// brush change, not two for every shape.
void PainterCanvas::DrawShape(const Shape& shape, const ShapePaint& paint) {
    PaintShape(painter_, shape, paint);
}

// Pen, brush and hint are set only where they change, as every change costs SVG a group.
void PaintShape(QPainter& painter, const Canvas::Shape& shape, const ShapePaint& paint) {
    if (!painter.testRenderHint(QPainter::Antialiasing))
        painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::NoPen);
    if (paint.stroke) {
        const Stroke& stroke = *paint.stroke;
        pen = QPen(ToQColor(stroke.colour), stroke.width, Qt::SolidLine,
                   stroke.roundEnds ? Qt::RoundCap : Qt::FlatCap,
                   stroke.roundEnds ? Qt::RoundJoin : Qt::MiterJoin);
        if (!stroke.dashes.empty()) {
            QList<qreal> pattern; // Qt counts dashes in pen widths
            for (const double dash : stroke.dashes)
                pattern << dash / stroke.width;
            pen.setDashPattern(pattern);
        }
    }
    if (painter.pen() != pen)
        painter.setPen(pen);
    const QBrush brush = paint.fill ? QBrush(ToQColor(*paint.fill)) : QBrush(Qt::NoBrush);
    if (painter.brush() != brush)
        painter.setBrush(brush);

    const auto polygon = [&shape] {
        QPolygonF points;
        points.reserve(qsizetype(shape.points.size()));
        for (const PointF p : shape.points)
            points << QPointF(p.x, p.y);
        return points;
    };
    const QPointF centre(shape.centre.x, shape.centre.y);
    switch (shape.kind) {
    case Canvas::Shape::Kind::Polyline:
        painter.drawPolyline(polygon());
        break;
    case Canvas::Shape::Kind::Polygon: {
        // As a path: SVG writes a polygon with the even-odd rule whatever the painter is told.
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addPolygon(polygon());
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case Canvas::Shape::Kind::Ellipse:
        painter.drawEllipse(centre, shape.radiusX, shape.radiusY);
        break;
    case Canvas::Shape::Kind::Arc: {
        const QRectF box(centre.x() - shape.radiusX, centre.y() - shape.radiusY, 2 * shape.radiusX,
                         2 * shape.radiusY);
        QPainterPath path;
        path.arcMoveTo(box, shape.startDegrees);
        path.arcTo(box, shape.startDegrees, shape.spanDegrees);
        if (painter.brush().style() != Qt::NoBrush) // an arc is open: only its stroke
            painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    }
}

} // namespace pse::platform

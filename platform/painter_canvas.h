#pragma once

#include "canvas.h"

#include <QPainter>

namespace pse::platform {

// Draws on a QPainter as vector primitives, in logical pixels that the painter's transform places
// and scales: fills as rectangles, ellipses, pie sectors and smooth shapes as shapes, texts as
// text in their font. The geometry is the pixel picture's, so the same passes draw SVG, PDF and
// print. Texts and smooth shapes leave the painter's pen, brush, font and hints as they set them.
class PainterCanvas final : public Canvas {
public:
    // `width` x `height` logical pixels; the painter stays the caller's.
    PainterCanvas(QPainter& painter, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

protected:
    void Fill(const Rect& area, Colour colour) override;
    void Plot(Point p, Colour colour) override;
    void DrawText(Point at, std::string_view utf8, const DrawState& state) override;
    void EllipticShape(const Rect& box, bool sweep, Point start, Point end,
                       const DrawState& state) override;
    void DrawShape(const Shape& shape, const ShapePaint& paint) override;

private:
    QPainter& painter_;
    int width_, height_;
};

// Draws a canvas's smooth shape with `painter` in its coordinates, anti-aliased: lines as
// polylines, ellipses as ellipses, polygons and arcs as paths, so that SVG and PDF hold them as
// such. Leaves the painter's pen, brush and hints changed.
void PaintShape(QPainter& painter, const Canvas::Shape& shape, const ShapePaint& paint);

} // namespace pse::platform

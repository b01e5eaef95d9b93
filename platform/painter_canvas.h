#pragma once

#include "canvas.h"

#include <QPainter>

namespace pse::platform {

// Draws on a QPainter as vector primitives, in logical pixels that the painter's transform places
// and scales: fills as rectangles, ellipses and pie sectors as shapes, texts as text in their
// font. The geometry is the pixel picture's, so the same passes draw SVG, PDF and print.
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

private:
    QPainter& painter_;
    int width_, height_;
};

} // namespace pse::platform

#pragma once

// Drawing with the conventions the table and the chart rely on: pixel coordinates with the origin
// top left and y downwards, and a drawing state (font, brush, pen, current point) that carries
// over from one step to the next. Canvas keeps the state and the rules; a concrete canvas only
// puts pixels down. No Qt types here, so the views draw without knowing the toolkit.
//
// Callers draw in logical pixels; a canvas may hold `Scale()` device pixels per logical one, for
// screens with a scale factor and for print. The rules map every logical edge v to the device
// edge DeviceEdge(v) = floor(v x scale + 1/2), so that a logical rectangle covers exactly the
// device pixels between its mapped edges, neighbouring rectangles share their device edges (no
// seam, no overlap), and a one-pixel outline or line covers its logical row or column: one or two
// device pixels at 1.25, two at 2. Elliptic rims and pie radii are round(scale) device pixels
// thick, at least one. Texts are rendered at the device size of their font. At scale 1 device and
// logical pixels are the same.
//
// Beside these pixel rules the canvas draws smooth shapes: lines, polylines, polygons, ellipses
// and arcs in fractional logical coordinates, anti-aliased on an image and as real paths in SVG,
// PDF and print. They carry their own stroke and fill and neither read nor change the drawing
// state. A logical pixel (x, y) covers [x, x + 1) x [y, y + 1): a one-pixel stroke along
// y + 0.5 covers row y exactly, one two pixels wide along y + 1 rows y and y + 1.

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pse::platform {

using Colour = std::uint32_t; // 0x00BBGGRR: 0xFFFFFF white, 0x0000FF red, 0xFF0000 blue

enum class Style { Solid, Clear };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A point in logical pixels, between pixel edges where it has a fraction.
struct PointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// How a smooth shape's outline is drawn. `width` and the dash lengths are logical pixels; the
// dashes alternate drawn and left out from the start of the line, an odd list repeating as in
// SVG; an empty list, or one with a negative or no positive length, is solid.
// Flat ends stop at the end points, as dashes and pixel-exact bars want; round ends and joins
// reach half the width beyond, as curves want.
struct Stroke {
    Colour colour = 0x000000;
    double width = 1.0;
    std::vector<double> dashes;
    bool roundEnds = false;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

// A closed shape's stroke and fill, each optional; the stroke is centred on the outline.
struct ShapePaint {
    std::optional<Stroke> stroke;
    std::optional<Colour> fill;
    friend bool operator==(const ShapePaint&, const ShapePaint&) = default;
};

struct DrawState {
    std::string fontName = "Verdana";
    int fontPoints = 10;          // converted at 96 dpi: 10 pt is 13 pixels, 8 pt is 11
    Colour textColour = 0x000000; // the default text colour
    Colour brushColour = 0xFFFFFF;
    Style brushStyle = Style::Solid;
    Colour penColour = 0x000000; // one pixel wide
    Style penStyle = Style::Solid;
    Point current;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The size in logical pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Device pixels per logical pixel.
    double Scale() const { return scale_; }
    // The device pixel edge of logical edge v: floor(v x Scale() + 1/2). Inline: every edge of a
    // pass goes through it.
    int DeviceEdge(int v) const { return EdgeAt(v, scale_); }
    // The same rule at `scale`, for sizes wanted before there is a canvas.
    static int EdgeAt(int v, double scale) {
        return scale == 1.0 ? v : int(std::floor(double(v) * scale + 0.5));
    }
    const DrawState& State() const { return state_; }

    void SetFont(std::string_view name, int points);
    void SetFontSize(int points) { state_.fontPoints = points; }
    void SetTextColour(Colour colour) { state_.textColour = colour; }
    // Setting a brush colour also makes a clear brush solid.
    void SetBrushColour(Colour colour);
    void SetBrushStyle(Style style) { state_.brushStyle = style; }
    void SetPenColour(Colour colour) { state_.penColour = colour; }
    void SetPenStyle(Style style) { state_.penStyle = style; }

    // Covers columns x1..x2-1 and rows y1..y2-1: outlined with the pen unless it is clear, filled
    // with the brush inside the outline unless the brush is clear.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { state_.current = {x, y}; }
    // Covers the current point but not (x, y), which becomes the current point.
    void LineTo(int x, int y);
    // The ellipse inscribed in the box from (x1, y1) to (x2, y2), right and bottom exclusive: the
    // pixels whose centres lie inside the ellipse or on it. Its rim, the pixels with a 4-neighbour
    // outside the ellipse, is drawn with the pen and the rest with the brush; a clear pen leaves
    // the rim to the brush, a clear brush leaves the inside as it was. An empty box, or one more
    // than kMaxEllipseSide pixels on a side, draws nothing.
    void Ellipse(int x1, int y1, int x2, int y2);
    // A sector of the same ellipse, as the Windows GDI function Pie draws it: from the ray from
    // the box centre through (x3, y3) counterclockwise on the screen to the ray through (x4, y4).
    // Only the directions of the two points count; a point at the centre points right. A pixel
    // belongs to the sector when it belongs to the ellipse and its centre lies within the sweep,
    // both rays included. The outline is the rim within the sweep and the two radii, each a line
    // from the centre pixel along its ray to the rim; the brush fills the rest of the sector.
    // Rays in the same direction give the whole ellipse, drawn as Ellipse draws it.
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    static constexpr int kMaxEllipseSide = 32767; // keeps the ellipse test exact in 64 bits

    // Places the top-left corner of the text's box at (x, y); the box is filled with the brush
    // colour when the brush is solid, and the text is drawn in the text colour. `utf8` is UTF-8.
    void TextOut(int x, int y, std::string_view utf8);

    // Smooth shapes, anti-aliased, in logical pixels. Angles are degrees counterclockwise on the
    // screen from the direction to the right, as Pie counts them.
    void Line(PointF from, PointF to, const Stroke& stroke);
    // The open line through `points` in order; fewer than two draw nothing.
    void Polyline(std::span<const PointF> points, const Stroke& stroke);
    // The closed outline through `points`, filled by the nonzero rule.
    void Polygon(std::span<const PointF> points, const ShapePaint& paint);
    void EllipseAt(PointF centre, double radiusX, double radiusY, const ShapePaint& paint);
    void Circle(PointF centre, double radius, const ShapePaint& paint) {
        EllipseAt(centre, radius, radius, paint);
    }
    // The part of the ellipse from `startDegrees` through `spanDegrees` (negative: clockwise).
    void Arc(PointF centre, double radiusX, double radiusY, double startDegrees, double spanDegrees,
             const Stroke& stroke);

    // A smooth shape as a canvas receives it; `points` holds for the call only.
    struct Shape {
        enum class Kind { Polyline, Polygon, Ellipse, Arc };
        Kind kind = Kind::Polyline;
        std::span<const PointF> points; // Polyline, Polygon
        PointF centre;                  // Ellipse, Arc
        double radiusX = 0;
        double radiusY = 0;
        double startDegrees = 0; // Arc
        double spanDegrees = 0;
    };

protected:
    Canvas() = default;
    // `scale`: device pixels per logical pixel, positive.
    explicit Canvas(double scale)
        : scale_(scale) {}

    struct Rect {
        int left, top, right, bottom; // right and bottom exclusive
    };

    // The three primitives a concrete canvas provides, all in device pixels.
    // Fills the pixels of `area` (not clipped yet) with a colour.
    virtual void Fill(const Rect& area, Colour colour) = 0;
    // Sets one pixel; callers pass points that may lie outside the canvas.
    virtual void Plot(Point p, Colour colour) = 0;
    // Draws text with its box's top-left corner at `at`, with the font, brush and text colour of
    // `state`; the font's size is logical, to be rendered at Scale().
    virtual void DrawText(Point at, std::string_view utf8, const DrawState& state) = 0;
    // Ellipse and Pie with the drawing state `state`: `sweep` false for the whole ellipse. Box
    // and points are logical. By default classified pixel by pixel as the rules above say; a
    // canvas that draws shapes rather than pixels draws the ellipse or sector itself.
    virtual void EllipticShape(const Rect& box, bool sweep, Point start, Point end,
                               const DrawState& state);
    // Draws a smooth shape, logical coordinates, at least two points, positive radii, a stroke
    // of positive width or a fill. By default nothing: a canvas that keeps only texts, as a
    // layout that measures them does, leaves shapes out.
    virtual void DrawShape(const Shape& shape, const ShapePaint& paint);

private:
    // The device pixels of a logical rectangle.
    Rect ToDevice(const Rect& logical) const;

    DrawState state_;
    double scale_ = 1.0;
};

} // namespace pse::platform

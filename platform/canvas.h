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

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace pse::platform {

using Colour = std::uint32_t; // 0x00BBGGRR: 0xFFFFFF white, 0x0000FF red, 0xFF0000 blue

enum class Style { Solid, Clear };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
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

private:
    // The device pixels of a logical rectangle.
    Rect ToDevice(const Rect& logical) const;

    DrawState state_;
    double scale_ = 1.0;
};

} // namespace pse::platform

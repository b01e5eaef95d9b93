#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace pse::platform {

namespace {

// A vector in doubled pixel units from the centre of an ellipse's box, so that the centre and
// every pixel centre have integer coordinates.
struct Vec {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

std::int64_t Cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
std::int64_t Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

// Screen directions (y downwards) as the sweep counts them, with y upwards: counterclockwise on
// the screen is then counterclockwise in the usual sense.
Vec Upward(Vec v) {
    return {v.x, -v.y};
}

// The ellipse inscribed in a box: with w and h the box's sides and (dx, dy) a pixel centre's
// offset from the box centre, both doubled, the pixel belongs to it when
// dx^2 h^2 + dy^2 w^2 <= w^2 h^2. Sides up to Canvas::kMaxEllipseSide keep this exact.
class InscribedEllipse {
public:
    InscribedEllipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
        : sumX_(left + right)
        , sumY_(top + bottom)
        , w2_((right - left) * (right - left))
        , h2_((bottom - top) * (bottom - top)) {}

    Vec Offset(int x, int y) const {
        return {2 * std::int64_t{x} + 1 - sumX_, 2 * std::int64_t{y} + 1 - sumY_};
    }

    bool Contains(int x, int y) const {
        const Vec d = Offset(x, y);
        return d.x * d.x * h2_ + d.y * d.y * w2_ <= w2_ * h2_;
    }

    // For a pixel of the ellipse: whether the pixel `t` steps away in one of the four axis
    // directions lies outside it (t = 1: a 4-neighbour).
    bool OnRim(int x, int y, int t) const {
        return !Contains(x - t, y) || !Contains(x + t, y) || !Contains(x, y - t) ||
               !Contains(x, y + t);
    }

    // The pixel whose centre is the box centre, or whose top-left corner is where the centre
    // falls between pixels.
    Point CentrePixel() const { return {FloorHalf(sumX_), FloorHalf(sumY_)}; }

    // Screen direction from the centre to `p`, scaled down where it would not leave room for
    // exact cross products with pixel offsets; a point at the centre points right.
    Vec Ray(Point p) const {
        constexpr std::int64_t kLimit = std::int64_t{1} << 30;
        const Vec d{2 * std::int64_t{p.x} - sumX_, 2 * std::int64_t{p.y} - sumY_};
        const std::int64_t m = std::max(std::abs(d.x), std::abs(d.y));
        if (m == 0)
            return {1, 0};
        if (m <= kLimit)
            return d;
        const double scale = double(kLimit) / double(m);
        return {std::llround(double(d.x) * scale), std::llround(double(d.y) * scale)};
    }

private:
    static int FloorHalf(std::int64_t v) { return int(v >= 0 ? v / 2 : (v - 1) / 2); }

    std::int64_t sumX_, sumY_, w2_, h2_;
};

// The directions from a start ray counterclockwise to an end ray, both included; vectors with y
// upwards.
class Sweep {
public:
    Sweep(Vec start, Vec end)
        : start_(start)
        , end_(end)
        , endHalf_(Half(end)) {}

    bool Whole() const { return Cross(start_, end_) == 0 && Dot(start_, end_) > 0; }

    // The centre itself (the zero vector) lies in every sweep.
    bool Contains(Vec v) const {
        if (v.x == 0 && v.y == 0)
            return true;
        const int half = Half(v);
        return half < endHalf_ || (half == endHalf_ && Cross(v, end_) >= 0);
    }

private:
    // 0 for directions at [0, 180) degrees counterclockwise from the start ray, 1 for [180, 360).
    int Half(Vec v) const {
        const std::int64_t c = Cross(start_, v);
        return c > 0 || (c == 0 && Dot(start_, v) > 0) ? 0 : 1;
    }

    Vec start_, end_;
    int endHalf_;
};

// Visits the pixels of the line from `from` towards `to` (Bresenham, as LineTo draws), `to`
// excluded, until `visit` returns false.
template <typename Visit> void WalkLine(Point from, Point to, Visit visit) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    while ((p.x != to.x || p.y != to.y) && visit(p)) {
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

} // namespace

Canvas::Rect Canvas::ToDevice(const Rect& logical) const {
    return {DeviceEdge(logical.left), DeviceEdge(logical.top), DeviceEdge(logical.right),
            DeviceEdge(logical.bottom)};
}

void Canvas::SetFont(std::string_view name, int points) {
    state_.fontName = name;
    state_.fontPoints = points;
}

void Canvas::SetBrushColour(Colour colour) {
    state_.brushColour = colour;
    state_.brushStyle = Style::Solid;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    Rect inside{x1, y1, x2, y2};
    if (state_.penStyle == Style::Solid) {
        const Colour pen = state_.penColour;
        Fill(ToDevice({x1, y1, x2, y1 + 1}), pen);
        Fill(ToDevice({x1, y2 - 1, x2, y2}), pen);
        Fill(ToDevice({x1, y1, x1 + 1, y2}), pen);
        Fill(ToDevice({x2 - 1, y1, x2, y2}), pen);
        inside = {x1 + 1, y1 + 1, x2 - 1, y2 - 1};
    }
    if (state_.brushStyle == Style::Solid && inside.left < inside.right &&
        inside.top < inside.bottom)
        Fill(ToDevice(inside), state_.brushColour);
}

void Canvas::LineTo(int x, int y) {
    const Point from = state_.current;
    state_.current = {x, y};
    if (state_.penStyle == Style::Clear)
        return;
    const Colour pen = state_.penColour;
    if (from.y == y) { // the common cases, as one fill
        if (from.x < x)
            Fill(ToDevice({from.x, y, x, y + 1}), pen);
        else if (from.x > x)
            Fill(ToDevice({x + 1, y, from.x + 1, y + 1}), pen);
        return;
    }
    if (from.x == x) {
        if (from.y < y)
            Fill(ToDevice({x, from.y, x + 1, y}), pen);
        else
            Fill(ToDevice({x, y + 1, x + 1, from.y + 1}), pen);
        return;
    }
    const bool unscaled = Scale() == 1.0;
    WalkLine(from, {x, y}, [&](Point p) {
        if (unscaled)
            Plot(p, pen);
        else
            Fill(ToDevice({p.x, p.y, p.x + 1, p.y + 1}), pen);
        return true;
    });
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    DrawText({DeviceEdge(x), DeviceEdge(y)}, utf8, state_);
}

namespace {

// Leaves out a stroke that would not show, so that a canvas receives only what it can draw.
// Dash lists come out even, as toolkits want them.
ShapePaint Visible(ShapePaint paint) {
    if (!paint.stroke)
        return paint;
    Stroke& stroke = *paint.stroke;
    if (!(stroke.width > 0 && std::isfinite(stroke.width))) {
        paint.stroke.reset();
        return paint;
    }
    std::vector<double>& dashes = stroke.dashes;
    const bool usable =
        std::ranges::all_of(dashes, [](double d) { return d >= 0 && std::isfinite(d); }) &&
        std::ranges::any_of(dashes, [](double d) { return d > 0; });
    if (!usable)
        dashes.clear();
    else if (dashes.size() % 2 == 1) {
        const std::size_t once = dashes.size();
        dashes.resize(2 * once);
        std::copy_n(dashes.begin(), once, dashes.begin() + std::ptrdiff_t(once));
    }
    return paint;
}

bool Drawable(const ShapePaint& paint) {
    return paint.stroke || paint.fill;
}

bool PositiveRadii(double radiusX, double radiusY) {
    return radiusX > 0 && radiusY > 0 && std::isfinite(radiusX) && std::isfinite(radiusY);
}

} // namespace

void Canvas::Line(PointF from, PointF to, const Stroke& stroke) {
    const PointF ends[2] = {from, to};
    Polyline(ends, stroke);
}

void Canvas::Polyline(std::span<const PointF> points, const Stroke& stroke) {
    const ShapePaint paint = Visible({stroke, std::nullopt});
    if (points.size() < 2 || !Drawable(paint))
        return;
    Shape shape;
    shape.points = points;
    DrawShape(shape, paint);
}

void Canvas::Polygon(std::span<const PointF> points, const ShapePaint& paint) {
    const ShapePaint visible = Visible(paint);
    if (points.size() < 2 || !Drawable(visible))
        return;
    Shape shape;
    shape.kind = Shape::Kind::Polygon;
    shape.points = points;
    DrawShape(shape, visible);
}

void Canvas::EllipseAt(PointF centre, double radiusX, double radiusY, const ShapePaint& paint) {
    const ShapePaint visible = Visible(paint);
    if (!PositiveRadii(radiusX, radiusY) || !Drawable(visible))
        return;
    Shape shape;
    shape.kind = Shape::Kind::Ellipse;
    shape.centre = centre;
    shape.radiusX = radiusX;
    shape.radiusY = radiusY;
    DrawShape(shape, visible);
}

void Canvas::Arc(PointF centre, double radiusX, double radiusY, double startDegrees,
                 double spanDegrees, const Stroke& stroke) {
    const ShapePaint paint = Visible({stroke, std::nullopt});
    if (!PositiveRadii(radiusX, radiusY) || spanDegrees == 0 || !std::isfinite(spanDegrees) ||
        !std::isfinite(startDegrees) || !Drawable(paint))
        return;
    Shape shape;
    shape.kind = Shape::Kind::Arc;
    shape.centre = centre;
    shape.radiusX = radiusX;
    shape.radiusY = radiusY;
    shape.startDegrees = startDegrees;
    shape.spanDegrees = spanDegrees;
    DrawShape(shape, paint);
}

void Canvas::DrawShape(const Shape&, const ShapePaint&) {}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    EllipticShape({x1, y1, x2, y2}, false, {}, {}, state_);
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    EllipticShape({x1, y1, x2, y2}, true, {x3, y3}, {x4, y4}, state_);
}

// Classifies the device pixels of the box that lie on the canvas as pen, brush or untouched,
// then puts them down: brush pixels as horizontal runs, pen pixels one by one.
void Canvas::EllipticShape(const Rect& logicalBox, bool sweep, Point start, Point end,
                           const DrawState& state) {
    const Rect box = ToDevice(logicalBox);
    start = {DeviceEdge(start.x), DeviceEdge(start.y)};
    end = {DeviceEdge(end.x), DeviceEdge(end.y)};
    if (box.right <= box.left || box.bottom <= box.top)
        return;
    if (std::int64_t{box.right} - box.left > kMaxEllipseSide ||
        std::int64_t{box.bottom} - box.top > kMaxEllipseSide)
        return;
    const bool pen = state.penStyle == Style::Solid;
    const bool brush = state.brushStyle == Style::Solid;
    const Rect clip{std::max(box.left, 0), std::max(box.top, 0),
                    std::min(box.right, DeviceEdge(Width())),
                    std::min(box.bottom, DeviceEdge(Height()))};
    if ((!pen && !brush) || clip.right <= clip.left || clip.bottom <= clip.top)
        return;
    const int thickness = std::max(1, int(std::lround(Scale()))); // of the rim and the radii

    const InscribedEllipse ellipse(box.left, box.top, box.right, box.bottom);
    const Vec startRay = ellipse.Ray(start);
    const Vec endRay = ellipse.Ray(end);
    const Sweep sector(Upward(startRay), Upward(endRay));
    const bool whole = !sweep || sector.Whole();

    enum : std::uint8_t { kUntouched, kBrush, kPen };
    const int columns = clip.right - clip.left;
    std::vector<std::uint8_t> kind(std::size_t(columns) * std::size_t(clip.bottom - clip.top),
                                   kUntouched);
    const auto at = [&](int x, int y) -> std::uint8_t& {
        return kind[std::size_t(y - clip.top) * std::size_t(columns) + std::size_t(x - clip.left)];
    };
    for (int y = clip.top; y < clip.bottom; ++y)
        for (int x = clip.left; x < clip.right; ++x) {
            if (!ellipse.Contains(x, y))
                continue;
            if (!whole && !sector.Contains(Upward(ellipse.Offset(x, y))))
                continue;
            at(x, y) = pen && ellipse.OnRim(x, y, thickness) ? kPen : kBrush;
        }

    if (pen && !whole) {
        // Each radius runs from the centre pixel towards a point beyond the box in the ray's
        // direction and ends where it leaves the ellipse.
        const Point centre = ellipse.CentrePixel();
        const double reach = double(box.right - box.left) + double(box.bottom - box.top) + 2;
        for (const Vec ray : {startRay, endRay}) {
            const double scale = reach / double(std::max(std::abs(ray.x), std::abs(ray.y)));
            const auto far = [scale](int from, std::int64_t d) {
                const double v = double(from) + std::round(double(d) * scale);
                return int(std::clamp(v, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max())));
            };
            WalkLine(centre, {far(centre.x, ray.x), far(centre.y, ray.y)}, [&](Point p) {
                if (!ellipse.Contains(p.x, p.y))
                    return false;
                // A square of the radius's thickness around the pixel, within the ellipse.
                const int first = -(thickness - 1) / 2;
                for (int y = p.y + first; y < p.y + first + thickness; ++y)
                    for (int x = p.x + first; x < p.x + first + thickness; ++x)
                        if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom &&
                            ellipse.Contains(x, y))
                            at(x, y) = kPen;
                return true;
            });
        }
    }

    for (int y = clip.top; y < clip.bottom; ++y) {
        for (int x = clip.left; x < clip.right;) {
            if (at(x, y) == kBrush) {
                const int runStart = x;
                while (x < clip.right && at(x, y) == kBrush)
                    ++x;
                if (brush)
                    Fill({runStart, y, x, y + 1}, state.brushColour);
                continue;
            }
            if (at(x, y) == kPen)
                Plot({x, y}, state.penColour);
            ++x;
        }
    }
}

} // namespace pse::platform

#pragma once

// A canvas that keeps what is drawn on it instead of pixels: the text calls with the drawing state
// they were made in, the filled areas and the smooth shapes, for tests that check what a pass
// asks for.

#include "canvas.h"

#include <string>
#include <vector>

namespace pse::testing {

class RecordingCanvas final : public platform::Canvas {
public:
    struct Text {
        platform::Point at;
        std::string text;
        platform::DrawState state;
    };
    struct Area {
        int left, top, right, bottom;
        platform::Colour colour;
    };

    RecordingCanvas(int width, int height)
        : width_(width)
        , height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // A smooth shape with its own copy of the points.
    struct Drawn {
        Shape::Kind kind;
        std::vector<platform::PointF> points;
        platform::PointF centre;
        double radiusX, radiusY, startDegrees, spanDegrees;
        platform::ShapePaint paint;
    };

    std::vector<Text> texts;
    std::vector<Area> fills; // plotted pixels as 1 x 1 areas
    std::vector<Drawn> shapes;

    const Text* FindText(const std::string& text) const {
        for (const Text& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }

protected:
    void Fill(const Rect& r, platform::Colour colour) override {
        fills.push_back({r.left, r.top, r.right, r.bottom, colour});
    }
    void Plot(platform::Point p, platform::Colour colour) override {
        fills.push_back({p.x, p.y, p.x + 1, p.y + 1, colour});
    }
    void DrawText(platform::Point at, std::string_view utf8,
                  const platform::DrawState& state) override {
        texts.push_back({at, std::string(utf8), state});
    }
    void DrawShape(const Shape& s, const platform::ShapePaint& paint) override {
        shapes.push_back({s.kind,
                          {s.points.begin(), s.points.end()},
                          s.centre,
                          s.radiusX,
                          s.radiusY,
                          s.startDegrees,
                          s.spanDegrees,
                          paint});
    }

private:
    int width_;
    int height_;
};

} // namespace pse::testing

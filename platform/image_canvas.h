#pragma once

#include "canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pse::platform {

// The one place where a 0x00BBGGRR colour becomes a Qt colour.
constexpr QRgb ToQRgb(Colour c) {
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The resolution the window is laid out at: 96 logical pixels per inch.
inline constexpr int kLayoutDpi = 96;

// A font as the layout asks for it: `points` converted at a fixed 96 dpi, whatever the screen.
QFont LayoutFont(std::string_view family, int points);

// Texts rendered once and kept for reuse across canvases: a text comes out the same in the same
// font every time, and rendering glyphs is most of what drawing a table costs. What is kept is
// bounded, as every zoom step, temperature, element and trend a long session shows brings texts
// of its own: those of the last two scales drawn at (a window's zoom and the one before, so that
// zooming back renders nothing), and of these at most a budget, beyond which the texts drawn
// least recently are dropped. A text dropped is rendered again when it is drawn again.
class TextCache {
public:
    // A run of glyph pixels on one row, relative to the top-left corner of the text's box.
    // Small, as a table's texts have thousands: a run's coverages follow the previous run's.
    struct Run {
        std::int32_t x;
        std::int16_t y;
        std::uint16_t count;
    };
    struct Rendered {
        std::vector<Run> runs;            // only pixels the glyphs touch, row by row
        std::vector<std::uint8_t> alphas; // glyph coverage 1..255, run after run
        int width = 0;                    // the box: advance width and line height
        int height = 0;
        double scale = 1.0; // device pixels per logical pixel it was rendered at
    };

    // Bytes. A table pass's texts take about 0.35 MB at 3 device pixels per logical pixel and
    // 0.9 MB at 6: half the budget holds a pass and the one at the zoom before at any zoom of
    // any screen, with room for the texts a few more temperatures, elements or trends bring.
    static constexpr std::size_t kDefaultBudget = std::size_t{4} << 20;

    explicit TextCache(std::size_t budget = kDefaultBudget)
        : budget_(budget) {}

    // The text in the font of `state`, rendered at `scale` device pixels per logical pixel; runs,
    // width and height are device pixels. The reference holds until the next call.
    const Rendered& Get(const DrawState& state, std::string_view utf8, double scale = 1.0);

    // What the kept texts take, bytes: their coverages, runs and keys, and an allowance per text
    // for the map holding it. At most the budget, or the last text rendered where that alone is
    // larger than half of it.
    std::size_t Bytes() const { return recentBytes_ + olderBytes_; }
    std::size_t Count() const { return recent_.size() + older_.size(); }
    // How many texts have been rendered, once for each time one was not kept.
    std::size_t Renderings() const { return renderings_; }

private:
    using Texts = std::unordered_map<std::string, Rendered>; // by font, scale, size and text

    const QFont& FontFor(const DrawState& state, double scale);
    static QImage ScratchImage(QSize size);
    Rendered Render(const DrawState& state, std::string_view utf8, double scale);
    // Texts are drawn at `scale` from now on: those at neither it nor the scale before go.
    void ChangeScale(double scale);
    // Makes room for `bytes` more in recent_: when they do not fit in half the budget, the older
    // texts are dropped and the recent ones become the older.
    void Reserve(std::size_t bytes);

    // The font of the last text rendered, by name, size and scale.
    std::string fontName_;
    int fontPoints_ = 0;
    double fontScale_ = 0;
    QFont font_;
    std::optional<QFontMetrics> metrics_; // of font_
    QImage scratch_;                      // reused for rendering, grown when a text needs more room
    std::optional<QPainter> painter_;     // on scratch_, open while it lasts

    // Two generations approximate "least recently drawn" at the cost of a lookup: a text drawn
    // from older_ moves to recent_, and what is still in older_ when recent_ fills is dropped.
    Texts recent_;
    Texts older_;
    std::size_t recentBytes_ = 0;
    std::size_t olderBytes_ = 0;
    std::size_t budget_;
    double scale_ = 0;       // of the last text drawn; none yet
    double scaleBefore_ = 0; // the one before that, whose texts are kept too
    std::size_t renderings_ = 0;
};

// An RGB image, made white, of `width` x `height` logical pixels at `scale` device pixels each:
// DeviceEdge(width) x DeviceEdge(height) pixels, with that device pixel ratio. Fills and lines are
// exact pixels; texts are drawn anti-aliased in the text colour on their box, smooth shapes
// anti-aliased at the device's resolution.
class ImageCanvas final : public Canvas {
public:
    // `texts` may be shared with other canvases and outlive this one; without it the canvas keeps
    // its own. `scale` is positive. A `target` of that device size in a 32-bit format is drawn
    // into: its pixels are shared (a window's own, say, sparing a copy) as long as no other QImage
    // shares them, so hand it over. Otherwise the canvas makes an image of its own.
    ImageCanvas(int width, int height, TextCache* texts = nullptr, double scale = 1.0,
                QImage target = {});

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // The picture drawn so far.
    const QImage& Image() const {
        painter_.reset();
        return image_;
    }

protected:
    void Fill(const Rect& area, Colour colour) override;
    void Plot(Point p, Colour colour) override;
    void DrawText(Point at, std::string_view utf8, const DrawState& state) override;
    void DrawShape(const Shape& shape, const ShapePaint& paint) override;

private:
    QRgb* Row(int y) { return pixels_ + std::ptrdiff_t(y) * stride_; }

    int width_, height_;
    QImage image_;
    QRgb* pixels_ = nullptr;    // image_'s first row
    std::ptrdiff_t stride_ = 0; // pixels from one row to the next
    TextCache ownTexts_;
    TextCache* texts_;
    // Draws the smooth shapes, in logical pixels through the image's device pixel ratio. Kept
    // open from one shape to the next, as a curve's segments come by the hundred, and closed
    // before pixels are written directly or the image is handed out.
    mutable std::optional<QPainter> painter_;

    // Small ellipses as rendered once, for the many dots and markers of a picture alike: by
    // radii, paint and where the centre falls within its device pixel.
    struct Sprite {
        double radiusX, radiusY;
        PointF within; // the centre's offset from its sprite's top-left corner, device pixels
        ShapePaint paint;
        QImage image; // device pixels, premultiplied
    };
    // Draws a small ellipse from its sprite; false where it is too large to keep.
    bool DrawSprite(const Shape& ellipse, const ShapePaint& paint);
    std::vector<Sprite> sprites_;
};

// Whether `image` holds 32-bit pixels an ImageCanvas can write: (A)RGB32, premultiplied or not.
bool HasCanvasPixels(const QImage& image);

} // namespace pse::platform

#include "image_canvas.h"

#include "painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pse::platform {

QFont LayoutFont(std::string_view family, int points) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize((points * kLayoutDpi + 36) / 72); // rounded, as the layout's platform does
    return font;
}

namespace {

// What a kept text takes: its buffers, its key, and the map's node and bucket around them.
std::size_t KeptBytes(const std::string& key, const TextCache::Rendered& rendered) {
    constexpr std::size_t kPerText = 96;
    return kPerText + key.capacity() + rendered.runs.capacity() * sizeof(TextCache::Run) +
           rendered.alphas.capacity();
}

} // namespace

const TextCache::Rendered& TextCache::Get(const DrawState& state, std::string_view utf8,
                                          double scale) {
    if (scale != scale_)
        ChangeScale(scale);
    // Numbers as their bytes, not their digits: the key is built for every text of every pass.
    std::string key = state.fontName;
    key += '\0';
    key.append(reinterpret_cast<const char*>(&scale), sizeof scale);
    key.append(reinterpret_cast<const char*>(&state.fontPoints), sizeof state.fontPoints);
    key += utf8;
    const auto found = recent_.find(key);
    if (found != recent_.end())
        return found->second;

    // Moved as its node, so that the text's buffers stay where they are.
    if (auto kept = older_.extract(key)) {
        const std::size_t bytes = KeptBytes(kept.key(), kept.mapped());
        olderBytes_ -= bytes;
        Reserve(bytes);
        recentBytes_ += bytes;
        return recent_.insert(std::move(kept)).position->second;
    }

    Rendered rendered = Render(state, utf8, scale);
    ++renderings_;
    const std::size_t bytes = KeptBytes(key, rendered);
    Reserve(bytes);
    recentBytes_ += bytes;
    return recent_.emplace(std::move(key), std::move(rendered)).first->second;
}

void TextCache::ChangeScale(double scale) {
    if (scale != scaleBefore_) {
        const auto drop = [this](Texts& texts, std::size_t& bytes) {
            std::erase_if(texts, [&](const Texts::value_type& text) {
                if (text.second.scale != scaleBefore_)
                    return false;
                bytes -= KeptBytes(text.first, text.second);
                return true;
            });
        };
        drop(recent_, recentBytes_);
        drop(older_, olderBytes_);
    }
    scaleBefore_ = scale_;
    scale_ = scale;
}

void TextCache::Reserve(std::size_t bytes) {
    if (recentBytes_ + bytes <= budget_ / 2)
        return;
    older_ = std::move(recent_);
    recent_.clear(); // a moved-from map is valid but unspecified
    olderBytes_ = recentBytes_;
    recentBytes_ = 0;
}

TextCache::Rendered TextCache::Render(const DrawState& state, std::string_view utf8, double scale) {
    const QString text = QString::fromUtf8(utf8);
    const QFont& font = FontFor(state, scale);
    const QFontMetrics& metrics = *metrics_;
    Rendered rendered;
    rendered.scale = scale;
    rendered.width = metrics.horizontalAdvance(text);
    rendered.height = metrics.height();
    // Glyphs may reach beyond the box on either side, though by less than a line's height: drawn
    // with that margin, none is cut, without measuring their ink first.
    const int margin = rendered.height;
    const QSize size(rendered.width + 2 * margin, std::max(1, rendered.height));
    if (scratch_.width() < size.width() || scratch_.height() < size.height()) {
        painter_.reset();
        scratch_ = ScratchImage(size.expandedTo(scratch_.size()));
    }
    if (!painter_) // kept open across texts: starting a painter costs as much as a short text
        painter_.emplace(&scratch_);
    QPainter& painter = *painter_;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(margin, metrics.ascent()), text);
    const QImage& glyphs = scratch_;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (line[x] == 0) // premultiplied: no coverage at all
                continue;
            const int at = x - margin;
            if (rendered.runs.empty() || rendered.runs.back().y != y ||
                rendered.runs.back().x + rendered.runs.back().count != at ||
                rendered.runs.back().count == std::numeric_limits<std::uint16_t>::max())
                rendered.runs.push_back({at, std::int16_t(y), 0});
            rendered.alphas.push_back(std::uint8_t(qAlpha(line[x])));
            ++rendered.runs.back().count;
        }
    }
    rendered.runs.shrink_to_fit();
    rendered.alphas.shrink_to_fit();
    return rendered;
}

const QFont& TextCache::FontFor(const DrawState& state, double scale) {
    if (!metrics_ || state.fontName != fontName_ || state.fontPoints != fontPoints_ ||
        scale != fontScale_) {
        font_ = LayoutFont(state.fontName, state.fontPoints);
        if (scale != 1.0) // the layout's pixel size at the device's size, fractions kept
            font_.setPointSizeF(font_.pixelSize() * scale * 72.0 / kLayoutDpi);
        if (scratch_.isNull())
            scratch_ = ScratchImage(QSize(128, 32));
        metrics_.emplace(font_, &scratch_); // at the scratch image's resolution
        fontName_ = state.fontName;
        fontPoints_ = state.fontPoints;
        fontScale_ = scale;
    }
    return font_;
}

QImage TextCache::ScratchImage(QSize size) {
    QImage image(size.expandedTo(QSize(128, 32)), QImage::Format_ARGB32_Premultiplied);
    // Fonts sized in points come out at the layout's resolution, whatever the screen's.
    const int dotsPerMeter = qRound(kLayoutDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

ImageCanvas::ImageCanvas(int width, int height, TextCache* texts, double scale, QImage target)
    : Canvas(scale)
    , width_(width)
    , height_(height)
    , image_(std::move(target))
    , texts_(texts ? texts : &ownTexts_) {
    const QSize size(DeviceEdge(width), DeviceEdge(height));
    if (image_.size() != size || !HasCanvasPixels(image_))
        image_ = QImage(size, QImage::Format_RGB32);
    image_.setDevicePixelRatio(scale);
    image_.fill(Qt::white);
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    stride_ = image_.bytesPerLine() / std::ptrdiff_t(sizeof(QRgb));
}

bool HasCanvasPixels(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

void ImageCanvas::Fill(const Rect& area, Colour colour) {
    painter_.reset();
    const int left = std::max(area.left, 0);
    const int right = std::min(area.right, image_.width());
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, image_.height());
    if (left >= right || top >= bottom)
        return;
    const QRgb pixel = ToQRgb(colour);
    for (int y = top; y < bottom; ++y)
        std::fill(Row(y) + left, Row(y) + right, pixel);
}

void ImageCanvas::Plot(Point p, Colour colour) {
    Fill({p.x, p.y, p.x + 1, p.y + 1}, colour);
}

void ImageCanvas::DrawShape(const Shape& shape, const ShapePaint& paint) {
    if (shape.kind == Shape::Kind::Ellipse && DrawSprite(shape, paint))
        return;
    if (!painter_)
        painter_.emplace(&image_);
    // Qt strokes a wide polyline as one outline, which costs several times its segments stroked
    // one by one, and its round ends cost more than discs drawn from their kept rendering. With
    // an opaque colour, segments with flat ends and a disc on every point cover the same pixels,
    // but for the smoothing of edges where they overlap.
    if (shape.kind == Shape::Kind::Polyline && paint.stroke && paint.stroke->roundEnds &&
        paint.stroke->dashes.empty()) {
        ShapePaint flat = paint;
        flat.stroke->roundEnds = false;
        for (std::size_t i = 1; i < shape.points.size(); ++i) {
            Shape segment = shape;
            segment.points = shape.points.subspan(i - 1, 2);
            PaintShape(*painter_, segment, flat);
        }
        Shape disc;
        disc.kind = Shape::Kind::Ellipse;
        disc.radiusX = disc.radiusY = paint.stroke->width / 2;
        const ShapePaint fill{std::nullopt, paint.stroke->colour};
        for (const PointF point : shape.points) {
            disc.centre = point;
            DrawShape(disc, fill);
        }
        return;
    }
    PaintShape(*painter_, shape, paint);
}

bool ImageCanvas::DrawSprite(const Shape& ellipse, const ShapePaint& paint) {
    // Dots and markers repeat by the hundred and cost Qt as much to render as a long line; a
    // ring or more kinds of dot than a picture has are drawn directly.
    constexpr double kMaxSide = 64;
    constexpr std::size_t kMaxSprites = 32;
    const double scale = Scale();
    const double reach = paint.stroke ? paint.stroke->width / 2 : 0;
    const double halfWidth = (ellipse.radiusX + reach) * scale;
    const double halfHeight = (ellipse.radiusY + reach) * scale;
    if (2 * halfWidth > kMaxSide || 2 * halfHeight > kMaxSide)
        return false;
    // The sprite's corner on whole device pixels, a pixel of room around the ellipse, so that
    // it lands on the pixels the ellipse drawn directly would cover.
    const QPointF centre(ellipse.centre.x * scale, ellipse.centre.y * scale);
    const QPoint corner(int(std::floor(centre.x() - halfWidth)) - 1,
                        int(std::floor(centre.y() - halfHeight)) - 1);
    const PointF within{centre.x() - corner.x(), centre.y() - corner.y()};
    const auto same = [&](const Sprite& s) {
        return s.radiusX == ellipse.radiusX && s.radiusY == ellipse.radiusY && s.within == within &&
               s.paint == paint;
    };
    auto found = std::find_if(sprites_.begin(), sprites_.end(), same);
    if (found == sprites_.end()) {
        if (sprites_.size() == kMaxSprites)
            return false;
        QImage image(int(std::ceil(within.x + halfWidth)) + 1,
                     int(std::ceil(within.y + halfHeight)) + 1,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setTransform(QTransform(scale, 0, 0, scale, 0, 0));
            Shape local = ellipse;
            local.centre = {within.x / scale, within.y / scale};
            PaintShape(painter, local, paint);
        }
        sprites_.push_back({ellipse.radiusX, ellipse.radiusY, within, paint, std::move(image)});
        found = sprites_.end() - 1;
    }
    // Blended straight into the pixels, premultiplied over opaque, on whole device pixels.
    painter_.reset();
    const QImage& sprite = found->image;
    const int top = std::max(corner.y(), 0);
    const int bottom = std::min(corner.y() + sprite.height(), image_.height());
    const int left = std::max(corner.x(), 0);
    const int right = std::min(corner.x() + sprite.width(), image_.width());
    for (int y = top; y < bottom; ++y) {
        const auto* over = reinterpret_cast<const QRgb*>(sprite.constScanLine(y - corner.y()));
        QRgb* target = Row(y);
        for (int x = left; x < right; ++x) {
            const QRgb s = over[x - corner.x()];
            const int keep = 255 - qAlpha(s);
            if (keep == 255)
                continue;
            const QRgb d = target[x];
            const auto mix = [keep](int source, int under) { // source + under keep / 255
                const int sum = under * keep + 128;
                return source + ((sum + (sum >> 8)) >> 8);
            };
            target[x] =
                qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
        }
    }
    return true;
}

void ImageCanvas::DrawText(Point at, std::string_view utf8, const DrawState& state) {
    painter_.reset();
    const TextCache::Rendered& text = texts_->Get(state, utf8, Scale());
    if (state.brushStyle == Style::Solid)
        Fill({at.x, at.y, at.x + text.width, at.y + text.height}, state.brushColour);

    // Blend the text colour over the image by each pixel's glyph coverage.
    const int width = image_.width();
    const int height = image_.height();
    const QRgb ink = ToQRgb(state.textColour);
    const int inkRed = qRed(ink), inkGreen = qGreen(ink), inkBlue = qBlue(ink);
    const std::uint8_t* next = text.alphas.data();
    for (const TextCache::Run& run : text.runs) {
        const std::uint8_t* alpha = next;
        next += run.count;
        const int y = at.y + run.y;
        const int x0 = at.x + run.x;
        if (y < 0 || y >= height)
            continue;
        const int first = std::max(0, -x0);
        const int last = std::min(int(run.count), width - x0);
        QRgb* target = Row(y) + x0;
        for (int i = first; i < last; ++i) {
            const int a = alpha[i];
            if (a == 255) {
                target[i] = ink;
                continue;
            }
            const QRgb under = target[i];
            const auto mix = [a](int over, int back) { // (over a + back (255 - a)) / 255
                const int sum = over * a + back * (255 - a) + 128;
                return (sum + (sum >> 8)) >> 8;
            };
            target[i] = qRgb(mix(inkRed, qRed(under)), mix(inkGreen, qGreen(under)),
                             mix(inkBlue, qBlue(under)));
        }
    }
}

} // namespace pse::platform

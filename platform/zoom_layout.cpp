#include "zoom_layout.h"

#include "canvas.h"

#include <QApplication>
#include <QStyleFactory>

#include <algorithm>

namespace pse::platform {

ZoomStyle::ZoomStyle(double zoom)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , zoom_(zoom) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    return Zoomed(QProxyStyle::pixelMetric(metric, option, widget), zoom_);
}

int Zoomed(int length, double zoom) {
    return Canvas::EdgeAt(length, zoom);
}

QRect Zoomed(const QRect& rect, double zoom) {
    const int left = Zoomed(rect.left(), zoom);
    const int top = Zoomed(rect.top(), zoom);
    return {left, top, Zoomed(rect.left() + rect.width(), zoom) - left,
            Zoomed(rect.top() + rect.height(), zoom) - top};
}

ZoomLayout::ZoomLayout() = default;
ZoomLayout::~ZoomLayout() = default;

void ZoomLayout::Place(QWidget* widget, const QRect& geometry) {
    placed_.push_back({widget, geometry});
    widget->setGeometry(Zoomed(geometry, zoom_));
}

void ZoomLayout::SetFont(QWidget* widget, const QFont& font) {
    fonts_.push_back({widget, font});
    QFont zoomed = font;
    zoomed.setPixelSize(std::max(1, Zoomed(font.pixelSize(), zoom_)));
    widget->setFont(zoomed);
}

void ZoomLayout::OnZoom(std::function<void(double)> rule) {
    rule(zoom_);
    rules_.push_back(std::move(rule));
}

void ZoomLayout::Apply(QWidget* window, double zoom) {
    zoom_ = zoom;
    // The old style stays alive until no widget draws with it any more.
    std::unique_ptr<ZoomStyle> old = std::move(style_);
    if (zoom != 1.0)
        style_ = std::make_unique<ZoomStyle>(zoom);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets)
        widget->setStyle(style_.get());
    for (const Fonted& fonted : fonts_)
        if (fonted.widget) {
            QFont font = fonted.font;
            font.setPixelSize(std::max(1, Zoomed(fonted.font.pixelSize(), zoom)));
            fonted.widget->setFont(font);
        }
    for (const Placed& placed : placed_)
        if (placed.widget)
            placed.widget->setGeometry(Zoomed(placed.geometry, zoom));
    for (const auto& rule : rules_)
        rule(zoom);
}

} // namespace pse::platform

#pragma once

// Zooming a window of fixed, pixel-placed controls: the layout is kept in logical pixels and
// applied at a zoom factor, so that the whole window grows or shrinks uniformly (geometry, fonts,
// the style's indicators and frames) and stays sharp, on top of the desktop's own scale factor.

#include <QFont>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace pse::platform {

// The application's style with every size metric multiplied by a zoom factor.
class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(double zoom);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double zoom_;
};

// A logical length at a zoom factor, rounded as the canvas rounds its edges (Canvas::EdgeAt).
int Zoomed(int length, double zoom);
// A logical rectangle at a zoom factor: its edges zoomed, so that neighbours still touch.
QRect Zoomed(const QRect& rect, double zoom);

class ZoomLayout {
public:
    ZoomLayout();
    ~ZoomLayout();
    ZoomLayout(const ZoomLayout&) = delete;
    ZoomLayout& operator=(const ZoomLayout&) = delete;

    // Places `widget` at `geometry`, logical pixels in its parent, now and at every zoom.
    void Place(QWidget* widget, const QRect& geometry);
    // Gives `widget` the pixel-sized `font` now and at every zoom.
    void SetFont(QWidget* widget, const QFont& font);
    // Runs `rule` now and at every zoom, for what follows the zoom in its own way.
    void OnZoom(std::function<void(double)> rule);

    double Zoom() const { return zoom_; }
    // Applies the layout to `window` and its controls at `zoom`. At zoom 1 the controls draw with
    // the application's style itself.
    void Apply(QWidget* window, double zoom);

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect geometry;
    };
    struct Fonted {
        QPointer<QWidget> widget;
        QFont font;
    };

    std::vector<Placed> placed_;
    std::vector<Fonted> fonts_;
    std::vector<std::function<void(double)>> rules_;
    std::unique_ptr<ZoomStyle> style_;
    double zoom_ = 1.0;
};

} // namespace pse::platform

#pragma once

#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <vector>

namespace pse::platform {

class Canvas;
class TextCache;

// The `size` device pixels from the painter's origin in the image `painter` paints into, sharing
// their memory, when the painter's device is a 32-bit image, its transformation maps the origin to
// a whole pixel without rotating, and those pixels are all inside the device and inside the clip
// the window system set for this paint (so that no widget above them is drawn over). Null
// otherwise. Valid only while the painter paints.
QImage DevicePixels(QPainter& painter, QSize size);

// A fixed-size drawing surface: whatever `onPaint` draws on each paint event, plus the mouse
// events of the surface. Its content is laid out in logical pixels, shown at a zoom factor: the
// mouse events report logical coordinates, and a picture drawn at DeviceScale() fills it sharply.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> onPaint;
    // A key pressed while the surface has the focus; true when it was taken.
    std::function<bool(const QKeyEvent&)> onKey;

    // What a screen reader finds on the surface: one item per drawn thing, with its place in
    // logical pixels. A choosable item (a cell) can take the keyboard's focus; the others are
    // texts to read (a legend).
    struct AccessibleItem {
        QString name;
        QString description;
        QRect rect;
        bool choosable = true;
    };
    // Builds the items. The surface keeps what it built until InvalidateAccessibleItems(), so
    // that a screen reader's many questions cost one build per change of what is drawn.
    void SetAccessibleItems(std::function<std::vector<AccessibleItem>()> build);
    bool HasAccessibleItems() const { return bool(buildItems_); }
    // The items, built now if what was built is out of date.
    const std::vector<AccessibleItem>& AccessibleItems() const;
    void InvalidateAccessibleItems() { itemsValid_ = false; }
    // How many times the items were built, for checking that they are not built per question.
    int AccessibleItemBuilds() const { return itemBuilds_; }
    // Marks item `index` as the one the keyboard is on, and tells a screen reader so; the focus
    // coming back to the surface tells it again.
    void SetFocusedItem(int index);
    int FocusedItem() const { return focusedItem_; }
    // Whether a focus frame should show: the surface has the focus and the keyboard brought or
    // used it (a mouse user never sees the frame).
    bool ShowsFocus() const { return hasFocus() && keyboardFocus_; }

    void SetZoom(double zoom) { zoom_ = zoom; }
    double Zoom() const { return zoom_; }
    // Device pixels per logical pixel: the zoom times the screen's own factor.
    double DeviceScale() const { return zoom_ * devicePixelRatioF(); }
    // Paints the surface with what `draw` draws on a canvas of `width` x `height` logical pixels
    // at DeviceScale(), from the top-left corner. Where the whole surface is being painted into
    // 32-bit pixels, the canvas draws straight into them, sparing a picture of its own (a table's
    // worth of memory) and its copy; otherwise it draws a picture, which is then copied.
    void Paint(QPainter& painter, int width, int height, TextCache* texts,
               const std::function<void(Canvas&)>& draw) const;

signals:
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    // The wheel turned with Ctrl held: `steps` notches away from the user (negative: towards).
    void ZoomWheel(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPoint Logical(const QPointF& position) const;

    void AnnounceFocusedItem();

    std::function<std::vector<AccessibleItem>()> buildItems_;
    mutable std::vector<AccessibleItem> items_;
    mutable bool itemsValid_ = false;
    mutable int itemBuilds_ = 0;
    double zoom_ = 1.0;
    int focusedItem_ = -1;
    bool keyboardFocus_ = false;
    int wheelAngle_ = 0; // eighths of a degree not yet a whole notch
};

} // namespace pse::platform

/*
 * Two helpers that create a widget, give it an object name, place it through the zoom layout and
 * set one palette colour: the background for a panel, the text for a label.
 */
#include "panel.h"

#include "zoom_layout.h"

#include <QLabel>
#include <QWidget>

namespace pse::app {

QWidget* Panel(platform::ZoomLayout& layout, QWidget* parent, const char* name,
               const QRect& geometry, QRgb colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    layout.Place(panel, geometry);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    panel->setPalette(palette);
    // A plain QWidget paints its palette's Window colour only with auto-fill on; without it the
    // parent's background shows through.
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* Label(platform::ZoomLayout& layout, QWidget* parent, const char* name,
              const QRect& geometry, const QString& text, QRgb colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    layout.Place(label, geometry);
    QPalette palette = label->palette();
    // Only the text colour is set and the label does not fill, so it shows its parent's
    // background.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    return label;
}

} // namespace pse::app

#pragma once

// The window's plain areas and labels, named so that tests and tools find them, and the colours
// the window's parts share.

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace pse::platform {
class ZoomLayout;
}

namespace pse::app {

inline constexpr QRgb kBackground = 0xF0F0F0;
inline constexpr QRgb kNavy = 0x000080; // headings, the year's label, the keyboard's frame

// A plain child area with its own background colour, placed by the layout.
QWidget* Panel(platform::ZoomLayout& layout, QWidget* parent, const char* name,
               const QRect& geometry, QRgb colour);
// A label in `colour`, placed by the layout.
QLabel* Label(platform::ZoomLayout& layout, QWidget* parent, const char* name,
              const QRect& geometry, const QString& text, QRgb colour);

} // namespace pse::app

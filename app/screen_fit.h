#pragma once

// A window on its screen: the zoom at which it fits, and its frame kept on the free area.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace pse::app {

// The zoom at most `zoom` at which a client area of `client` logical pixels fits `room`, within
// minZoom..maxZoom.
double FittingZoom(double zoom, const QSize& room, const QSize& client, double minZoom,
                   double maxZoom);

// The free area of the window's screen (without panels and docks); empty without a screen.
QRect FreeArea(const QWidget& window);
// The window frame's margins around the client area, logical pixels: as the platform reports
// them, or as they are to be expected where the window manager has not framed it yet.
QMargins FrameMargins(const QWidget& window);
// The frame on the screen's free area: centred when `centre`, else moved only as far as needed,
// its title bar on screen in any case.
void KeepOnScreen(QWidget& window, bool centre);

} // namespace pse::app

#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace pse::app {

double FittingZoom(double zoom, const QSize& room, const QSize& client, double minZoom,
                   double maxZoom) {
    const double fits =
        std::min(double(room.width()) / client.width(), double(room.height()) / client.height());
    return std::clamp(std::min(zoom, fits), minZoom, maxZoom);
}

QRect FreeArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    // An X11 window manager frames the window only once it is mapped, after the show event, and
    // Qt learns of the frame later still: until then a title bar and borders as large as the
    // common desktops draw them (GNOME 37 pixels, KDE 30, Xfce 26) are reserved, so that a window
    // opened as large as fits does not push its title bar off the screen.
    constexpr QMargins kUnmappedX11Frame(4, 40, 4, 4);
    if (known.isNull() && !window.testAttribute(Qt::WA_Mapped) &&
        QGuiApplication::platformName() == QStringLiteral("xcb"))
        return kUnmappedX11Frame;
    return known;
}

// The frame on the screen's free area: centred when `centre`, else moved only as far as needed,
// its title bar on screen in any case.
void KeepOnScreen(QWidget& window, bool centre) {
    const QRect free = FreeArea(window);
    if (free.isEmpty())
        return;
    const QMargins margins = FrameMargins(window);
    QRect frame = window.geometry().marginsAdded(margins);
    if (centre)
        frame.moveCenter(free.center());
    frame.moveRight(std::min(frame.right(), free.right()));
    frame.moveBottom(std::min(frame.bottom(), free.bottom()));
    frame.moveLeft(std::max(frame.left(), free.left()));
    frame.moveTop(std::max(frame.top(), free.top()));
    // move() places the frame as Qt knows it, which before the window manager's is none: the
    // client area goes where it belongs inside the expected frame.
    window.move(frame.topLeft() + QPoint(margins.left(), margins.top()) -
                (window.geometry().topLeft() - window.pos()));
}

} // namespace pse::app

#include "form1.h"
#include "start_guard.h"

#include <QApplication>

#include <optional>

namespace {

// The one line a user reads when the window cannot be shown: what is missing and what to set.
QString NoDisplayLine() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return QStringLiteral(
                   "periodensystem: Die Anzeigeplattform \u201E%1\u201C aus QT_QPA_PLATFORM "
                   "l\u00E4sst sich nicht starten; bitte QT_QPA_PLATFORM entfernen oder "
                   "auf eine verf\u00FCgbare Plattform setzen.")
            .arg(platform);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty())
        return QStringLiteral(
            "periodensystem: Keine grafische Anzeige gefunden, weder DISPLAY noch "
            "WAYLAND_DISPLAY ist gesetzt; bitte in einer Desktop-Sitzung starten "
            "oder DISPLAY setzen (z. B. DISPLAY=:0).");
    return QStringLiteral("periodensystem: Die grafische Anzeige \u201E%1\u201C ist nicht "
                          "erreichbar; bitte DISPLAY oder WAYLAND_DISPLAY auf eine laufende "
                          "Anzeige setzen.")
        .arg(x11.isEmpty() ? wayland : x11);
#else
    return QStringLiteral("periodensystem: Die grafische Oberfl\u00E4che l\u00E4sst sich nicht "
                          "starten.");
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    // The window is laid out in pixels at 96 dpi and follows the desktop's scale factor, fractions
    // included (125 %, 150 %), drawing its table and chart at the screen's own resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    std::optional<pse::platform::PlatformStartGuard> noDisplay(std::in_place, NoDisplayLine());
    QApplication application(argc, argv);
    noDisplay.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral("de.periodensystem.Periodensystem"));
    pse::app::Form1 window;
    window.show();
    return application.exec();
}

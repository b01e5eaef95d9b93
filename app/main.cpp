#include "form1.h"
#include "palettes.h"
#include "start_guard.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>
#include <variant>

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

struct StartOptions {
    double zoom = 1.0;
    pse::table::Palette palette = pse::table::Palette::Classic;
};

// How the window starts: "--zoom PERCENT" (50..300), "--palette kontrast"; or the line that says
// what is wrong.
std::variant<StartOptions, QString> ReadStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("Vergrößerung des Fensters in Prozent (50 bis "
                                                 "300), etwa 150 für den Beamer."),
                                  QStringLiteral("Prozent"));
    const QCommandLineOption palette(QStringLiteral("palette"),
                                     QStringLiteral("Farben der Klassen: klassisch oder kontrast "
                                                    "(kontrastreich, auch bei "
                                                    "Farbsehschw\u00E4che unterscheidbar)."),
                                     QStringLiteral("Farben"));
    parser.addOption(zoom);
    parser.addOption(palette);
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return QStringLiteral("periodensystem: unbekannte Option \u201E%1\u201C; bekannt ist "
                                  "nur --zoom PROZENT und --palette FARBEN")
                .arg((parser.unknownOptionNames().first().size() > 1 ? "--" : "-") +
                     parser.unknownOptionNames().first());
        return QStringLiteral("periodensystem: --zoom braucht eine Angabe in Prozent, etwa "
                              "--zoom 150, --palette klassisch oder kontrast");
    }
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("periodensystem: unerwartetes Argument \u201E%1\u201C")
            .arg(parser.positionalArguments().first());
    StartOptions options;
    if (parser.isSet(zoom)) {
        const QString text = parser.value(zoom);
        bool ok = false;
        const int percent = text.toInt(&ok);
        if (!ok || percent < 50 || percent > 300 || text.startsWith(u'+') || text.startsWith(u' '))
            return QStringLiteral("periodensystem: ung\u00FCltige Vergr\u00F6\u00DFerung "
                                  "\u201E%1\u201C, erwartet wird eine ganze Zahl von 50 bis 300")
                .arg(text);
        options.zoom = percent / 100.0;
    }
    if (parser.isSet(palette)) {
        const QString text = parser.value(palette);
        if (text.compare(QStringLiteral("kontrast"), Qt::CaseInsensitive) == 0)
            options.palette = pse::table::Palette::Kontrast;
        else if (text.compare(QStringLiteral("klassisch"), Qt::CaseInsensitive) != 0)
            return QStringLiteral("periodensystem: unbekannte Farben \u201E%1\u201C, erwartet "
                                  "wird klassisch oder kontrast")
                .arg(text);
    }
    return options;
}

int main(int argc, char* argv[]) {
    // The options are read before anything of the display is touched, so that a wrong one is
    // reported wherever the program is started.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::variant<StartOptions, QString> options = ReadStartOptions(arguments);
    if (const auto* wrong = std::get_if<QString>(&options)) {
        std::fprintf(stderr, "%s\n", wrong->toLocal8Bit().constData());
        return 2;
    }

    // The window is laid out in pixels at 96 dpi and follows the desktop's scale factor, fractions
    // included (125 %, 150 %), drawing its table and chart at the screen's own resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    std::optional<pse::platform::PlatformStartGuard> noDisplay(std::in_place, NoDisplayLine());
    QApplication application(argc, argv);
    noDisplay.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral("de.periodensystem.Periodensystem"));
    pse::app::Form1 window;
    window.SetZoom(std::get<StartOptions>(options).zoom);
    window.SetPalette(std::get<StartOptions>(options).palette);
    window.show();
    return application.exec();
}

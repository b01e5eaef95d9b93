#include "language.h"
#include "main_window.h"
#include "palettes.h"
#include "sheet_writer.h"
#include "start_guard.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

namespace {

// Qt's own options, which QApplication takes from the command line itself, with one dash or two:
// those followed by a value ("-platform offscreen"), those standing alone, and those written
// with "=" ("-style=fusion").
constexpr std::array<std::string_view, 16> kQtOptionsWithValue{"platform",
                                                               "platformpluginpath",
                                                               "platformtheme",
                                                               "plugin",
                                                               "qwindowgeometry",
                                                               "geometry",
                                                               "qwindowtitle",
                                                               "title",
                                                               "qwindowicon",
                                                               "icon",
                                                               "session",
                                                               "style",
                                                               "stylesheet",
                                                               "display",
                                                               "name",
                                                               "visual"};
constexpr std::array<std::string_view, 7> kQtFlags{"reverse", "nograb",      "dograb",     "sync",
                                                   "cmap",    "widgetcount", "testability"};
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals{
    "style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its dashes, empty for an argument that is no option.
QString OptionName(const QString& argument) {
    if (!argument.startsWith(u'-') || argument == QStringLiteral("--"))
        return {};
    return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
}

template <std::size_t N>
bool Names(const std::array<std::string_view, N>& names, const QString& name) {
    const QByteArray latin = name.toLatin1();
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view known) { return latin == known.data(); });
}

// The value given to Qt's option `qtOption` ("platform"), empty if none.
QString QtOptionValue(const QStringList& arguments, const QString& qtOption) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (OptionName(arguments[i]) == qtOption)
            return arguments[i + 1];
    return {};
}

// `arguments` without Qt's own options and their values, which are QApplication's to read.
QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString name = i == 0 ? QString() : OptionName(arguments[i]);
        if (Names(kQtOptionsWithValue, name))
            ++i; // and its value
        else if (!Names(kQtFlags, name) &&
                 !std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                              [&](std::string_view prefix) {
                                  return name.startsWith(QLatin1String(prefix.data()));
                              }))
            rest << arguments[i];
    }
    return rest;
}

// The one line a user reads when the window cannot be shown: what is missing and what to set.
// `arguments` may name the platform and the X display, as the environment does.
QString NoDisplayLine(const QStringList& arguments) {
    QString platform = QtOptionValue(arguments, QStringLiteral("platform"));
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return QStringLiteral(
                   "periodensystem: Die Anzeigeplattform \u201E%1\u201C aus QT_QPA_PLATFORM "
                   "oder -platform l\u00E4sst sich nicht starten; bitte eine verf\u00FCgbare "
                   "Plattform angeben oder QT_QPA_PLATFORM entfernen.")
            .arg(platform);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString x11 = QtOptionValue(arguments, QStringLiteral("display"));
    if (x11.isEmpty())
        x11 = qEnvironmentVariable("DISPLAY");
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

// What the program says instead of opening its window: the usage for --help, the version for
// --version, both on standard output.
struct Answer {
    QString text;
};

// How the window starts: "--zoom PERCENT" (50..300), "--palette kontrast"; Qt's own options
// ("-platform", "-display", "-style" ...) are left to QApplication. Or what --help and --version
// answer, or the line that says what is wrong, naming the option as the user wrote it.
std::variant<StartOptions, Answer, QString> ReadStartOptions(const QStringList& given) {
    const QStringList arguments = WithoutQtOptions(given);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    constexpr int kMinPercent = pse::app::MainWindow::kZoomSteps.front();
    constexpr int kMaxPercent = pse::app::MainWindow::kZoomSteps.back();
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Vergrößerung des Fensters in Prozent (%1 bis %2), etwa 150 für den Beamer.")
            .arg(kMinPercent)
            .arg(kMaxPercent),
        QStringLiteral("Prozent"));
    const QCommandLineOption palette(QStringLiteral("palette"),
                                     QStringLiteral("Farben der Klassen: klassisch oder kontrast "
                                                    "(kontrastreich, auch bei "
                                                    "Farbsehschw\u00E4che unterscheidbar)."),
                                     QStringLiteral("Farben"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Diese Hilfe zeigen."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Die Version zeigen."));
    parser.addOptions({zoom, palette, help, version});
    // An option as the user wrote it, "-zoom" or "--zoom", without a value given with "=".
    const auto writtenAs = [&](const QString& name) {
        for (const QString& argument : arguments.mid(1))
            if (OptionName(argument).section(u'=', 0, 0) == name)
                return argument.section(u'=', 0, 0);
        return QStringLiteral("--") + name;
    };
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return QStringLiteral("periodensystem: unbekannte Option \u201E%1\u201C; bekannt "
                                  "sind --zoom PROZENT, --palette FARBEN, --help und --version")
                .arg(writtenAs(parser.unknownOptionNames().first()));
        // A value can be missing only after the last argument.
        const QString last = OptionName(arguments.last());
        if (palette.names().contains(last))
            return QStringLiteral("periodensystem: %1 braucht die Farben, klassisch oder "
                                  "kontrast")
                .arg(writtenAs(last));
        if (zoom.names().contains(last))
            return QStringLiteral("periodensystem: %1 braucht eine Angabe in Prozent, etwa "
                                  "--zoom 150")
                .arg(writtenAs(last));
        for (const QString& argument : arguments.mid(1)) // "--help=..."
            if (const QString name = OptionName(argument).section(u'=', 0, 0);
                argument.contains(u'=') &&
                (help.names().contains(name) || version.names().contains(name)))
                return QStringLiteral("periodensystem: %1 nimmt keine Angabe")
                    .arg(argument.section(u'=', 0, 0));
        return QStringLiteral("periodensystem: die Optionen lassen sich nicht lesen");
    }
    if (parser.isSet(help))
        return Answer{
            QStringLiteral(
                "Aufruf: periodensystem [--zoom PROZENT] [--palette FARBEN]\n"
                "Das Periodensystem der Elemente, nach einer von zwanzig Eigenschaften "
                "gef\u00E4rbt.\n"
                "\n"
                "  --zoom PROZENT    Vergr\u00F6\u00DFerung des Fensters, %1 bis %2 (etwa 150 "
                "f\u00FCr den Beamer)\n"
                "  --palette FARBEN  klassisch oder kontrast (kontrastreich, auch bei "
                "Farbsehschw\u00E4che)\n"
                "  -h, --help        diese Hilfe\n"
                "  -v, --version     die Version\n"
                "\n"
                "Dazu die Optionen von Qt wie -platform, -display und -style.\n"
                "Im Fenster listet F1 alle Tastenk\u00FCrzel.\n")
                .arg(kMinPercent)
                .arg(kMaxPercent)};
    if (parser.isSet(version))
        return Answer{pse::app::ProgramAndVersion() + u'\n'};
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("periodensystem: unerwartetes Argument \u201E%1\u201C")
            .arg(parser.positionalArguments().first());
    StartOptions options;
    if (parser.isSet(zoom)) {
        const QString text = parser.value(zoom);
        bool ok = false;
        const int percent = text.toInt(&ok);
        if (!ok || percent < kMinPercent || percent > kMaxPercent || text.startsWith(u'+') ||
            text.startsWith(u' '))
            return QStringLiteral("periodensystem: ung\u00FCltige Vergr\u00F6\u00DFerung "
                                  "\u201E%1\u201C f\u00FCr %2, erwartet wird eine ganze Zahl "
                                  "von %3 bis %4")
                .arg(text, writtenAs(QStringLiteral("zoom")), QString::number(kMinPercent),
                     QString::number(kMaxPercent));
        options.zoom = percent / 100.0;
    }
    if (parser.isSet(palette)) {
        const QString text = parser.value(palette);
        // The window has no grey: its print dialog chooses that for a greyscale printer.
        const std::optional<pse::table::Palette> named =
            pse::table::PaletteNamed(text.toStdString());
        if (named && *named != pse::table::Palette::Grey)
            options.palette = *named;
        else
            return QStringLiteral("periodensystem: unbekannte Farben \u201E%1\u201C f\u00FCr "
                                  "%2, erwartet wird klassisch oder kontrast")
                .arg(text, writtenAs(QStringLiteral("palette")));
    }
    return options;
}

int main(int argc, char* argv[]) {
    // The options are read before anything of the display is touched, so that a wrong one is
    // reported wherever the program is started.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::variant<StartOptions, Answer, QString> options = ReadStartOptions(arguments);
    if (const auto* wrong = std::get_if<QString>(&options)) {
        std::fprintf(stderr, "%s\n", wrong->toLocal8Bit().constData());
        return 2;
    }
    if (const auto* answer = std::get_if<Answer>(&options)) {
        std::fputs(answer->text.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }

    // The window is laid out in pixels at 96 dpi and follows the desktop's scale factor, fractions
    // included (125 %, 150 %), drawing its table and chart at the screen's own resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    std::optional<pse::platform::PlatformStartGuard> noDisplay(std::in_place,
                                                               NoDisplayLine(arguments));
    QApplication application(argc, argv);
    noDisplay.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral("de.periodensystem.Periodensystem"));
    pse::platform::UseGerman(application); // the print, file and message dialogs too
    pse::app::MainWindow window;
    window.SetZoom(std::get<StartOptions>(options).zoom);
    window.SetPalette(std::get<StartOptions>(options).palette);
    window.show();
    return application.exec();
}

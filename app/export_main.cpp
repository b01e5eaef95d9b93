#include "export_io.h"
#include "exporter.h"
#include "safe_file.h"
#include "start_guard.h"

#include <QFile>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The tool's stderr carries its one-line diagnostics, which scripts read. Qt's notes about the
// session (an unset XDG_RUNTIME_DIR, a substituted font) are no concern of its users; critical
// errors still pass.
QtMessageHandler qtHandler = nullptr;

void CriticalOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, message);
}

// The session's scaling and font resolution, which would change the glyphs' pixels.
constexpr const char* kSessionScaling[] = {
    "QT_SCALE_FACTOR",       "QT_SCREEN_SCALE_FACTORS",         "QT_FONT_DPI",
    "QT_USE_PHYSICAL_DPI",   "QT_ENABLE_HIGHDPI_SCALING",       "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_DEVICE_PIXEL_RATIO", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_QPA_PLATFORMTHEME",
};

} // namespace

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // Past a file size limit (ulimit -f) the write fails with EFBIG and is reported as a full
    // disk is, instead of the signal ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    qtHandler = qInstallMessageHandler(CriticalOnly);
    // The texts need a QGuiApplication, but the tool only draws into images: it never opens a
    // window, runs where there is no display, and its pictures must not depend on the session. So
    // it renders offscreen at scale 1, whatever QT_QPA_PLATFORM and the scaling variables say.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : kSessionScaling)
        qunsetenv(name);

#ifdef Q_OS_UNIX
    // The arguments as the bytes they are (a file name need not be UTF-8). Qt sees the program
    // name alone, so that its own options (-platform, -reverse) change nothing.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << pse::platform::FileNameFromBytes(argv[i]);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
#else
    int& qtArgc = argc;
    char** qtArgv = argv;
#endif
    std::optional<pse::platform::PlatformStartGuard> noPlatform(
        std::in_place,
        QStringLiteral("periodensystem-export: Qts Plattform \u201Eoffscreen\u201C l\u00E4sst "
                       "sich nicht starten"));
    QGuiApplication application(qtArgc, qtArgv);
    noPlatform.reset();
    QCoreApplication::setApplicationName(QString::fromUtf8(pse::app::kToolName));
    QCoreApplication::setApplicationVersion(QStringLiteral(PSE_VERSION));
#ifndef Q_OS_UNIX
    const QStringList arguments = QCoreApplication::arguments();
#endif

#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // text keeps its "\n" line ends
#endif
    // Unbuffered all the way down, so that a failed write (a full disk) fails the write call.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return pse::app::RunExport(arguments, out, err);
}

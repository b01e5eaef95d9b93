#include "exporter.h"
#include "start_guard.h"

#include <QFile>
#include <QGuiApplication>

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

} // namespace

int main(int argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(CriticalOnly);
    // The texts need a QGuiApplication, but the tool only draws into images: it never opens a
    // window, runs where there is no display, and its pictures must not depend on the session's
    // platform. So it renders offscreen, whatever QT_QPA_PLATFORM names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<pse::platform::PlatformStartGuard> noPlatform(
        std::in_place,
        QStringLiteral("periodensystem-export: cannot start Qt's offscreen platform"));
    QGuiApplication application(argc, argv);
    noPlatform.reset();
    QCoreApplication::setApplicationName(QString::fromUtf8(pse::app::kToolName));
    QCoreApplication::setApplicationVersion(QStringLiteral(PSE_VERSION));

#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // text keeps its "\n" line ends
#endif
    // Unbuffered all the way down, so that a failed write (a full disk) fails the write call.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return pse::app::RunExport(QCoreApplication::arguments(), out, err);
}

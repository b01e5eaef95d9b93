#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace pse::platform {

// Held around the construction of the Q(Gui)Application. Where Qt's platform plugin cannot start
// (no display, an unknown platform), Qt prints four lines of its own and aborts; while a guard is
// alive, the program instead prints `failureLine` and a line end on stderr and exits with code 1.
// Qt's other messages meanwhile are held back and passed on when the guard ends. One guard at a
// time.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(QString failureLine);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QString failureLine_;
    QtMessageHandler previous_ = nullptr;
    std::vector<Held> held_;
};

} // namespace pse::platform

#include "start_guard.h"

#include <cstdio>
#include <cstdlib>

namespace pse::platform {

namespace {

// Qt's message handler is a plain function, so it finds the guard here.
PlatformStartGuard* active = nullptr;

} // namespace

PlatformStartGuard::PlatformStartGuard(QString failureLine)
    : failureLine_(std::move(failureLine)) {
    Q_ASSERT(!active);
    active = this;
    previous_ = qInstallMessageHandler(&PlatformStartGuard::Handle);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
    active = nullptr;
    for (const Held& message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
    if (type == QtFatalMsg) {
        // The platform did not start: nothing of Qt's can be trusted now, not even its exit.
        std::fputs(active->failureLine_.toLocal8Bit().append('\n').constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    active->held_.push_back({type, context.category ? context.category : "default", text});
}

} // namespace pse::platform

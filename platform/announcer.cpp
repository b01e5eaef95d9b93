#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace pse::platform {
namespace {

class Note final : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

QAccessibleInterface* NoteFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("pse::platform::Note") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window)
    : QObject(window),
      window_(window) {
    QAccessible::installFactory(NoteFactory);
}

void Announcer::Announce(const QString& message) {
    delete note_;
    if (message.isEmpty())
        return;
    note_ = new Note(window_);
    note_->setFocusPolicy(Qt::NoFocus);
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->setGeometry(0, 0, 1, 1);
    note_->setAccessibleName(message);
    note_->show();
}

QString Announcer::LastMessage() const {
    return note_ ? note_->accessibleName() : QString();
}

bool Announcer::Showing() const {
    return note_ && note_->isVisible();
}

} // namespace pse::platform

#include "announcer.moc"

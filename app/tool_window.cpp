#include "tool_window.h"

#include "announcer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pse::app {

ToolWindow::ToolWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window)
    , announcer_(new platform::Announcer(this)) {
    announcer_->setObjectName(QStringLiteral("announcer"));
    // Long enough that every letter typed is echoed first, short enough to answer the pupil.
    typingPause_.setInterval(700);
    typingPause_.setSingleShot(true);
    connect(&typingPause_, &QTimer::timeout, this, [this] { Announce(announcement_); });
}

void ToolWindow::AnnounceAfterTyping(const QString& text) {
    announcement_ = text;
    typingPause_.start();
}

void ToolWindow::Announce(const QString& text) {
    if (isVisible())
        announcer_->Announce(text);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    // Reaches the window only where no control took the key: an open list keeps its Escape.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (QWidget* main = parentWidget()) {
        main->window()->raise();
        main->window()->activateWindow();
    }
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Controls that take typing, including those inside combo and spin boxes.
    for (QWidget* field : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field))
            field->installEventFilter(this); // again on every show: a repeat replaces the first
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // AltGr arrives as Ctrl+Alt on Windows and types its character there.
        if ((modifiers & (Qt::AltModifier | Qt::MetaModifier)) &&
            !(modifiers & Qt::ControlModifier) && !key->text().isEmpty())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pse::app

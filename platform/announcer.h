#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace pse::platform {

// Tells a screen reader a short message without moving the keyboard focus: a result that changed
// while the pupil typed, or the new value of a choice. Qt 6.4 has no announcement event, and it
// reports a changed name or description with the object in place of the text, so that a reader
// neither hears the change nor learns the new text (it keeps the name it read first). A
// notification that appears is read out by every AT-SPI reader: each message is a new
// one-pixel notification in `window`, which a reader meets for the first time.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // An empty message says nothing, and takes the last one away.
    void Announce(const QString& message);
    QString LastMessage() const;
    bool Showing() const;

private:
    QWidget* window_;
    QPointer<QWidget> note_; // the last message's notification
};

} // namespace pse::platform

#pragma once
// A window's part by its object name, for tests that drive a window as a user would.
#include <QObject>
#include <QWidget>
#include <QtGlobal>

// The child of `parent` named `name`; the test ends at once if there is none, since every step
// after it would only fail on a null pointer.
template <typename T = QWidget> T* Child(QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

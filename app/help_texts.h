#pragma once

// The window's help: the keyboard's shortcuts (F1) and "Über Periodensystem".

#include <QString>

class QWidget;

namespace pse::app {

// The version, the data's sources and their licences, as rich text.
QString AboutText();
// Shows the shortcuts beside `window`, made once and raised on every call.
void ShowShortcuts(QWidget* window);

} // namespace pse::app

#pragma once

// The program speaks German whatever the user's settings: its own texts are German, and so must be
// Qt's dialogs, buttons and messages that appear among them.

class QCoreApplication;

namespace pse::platform {

// Installs Qt's German translations (qtbase_de from Qt's translations directory) on `application`
// and makes German the default locale of the program's dialogs and formats. The user's own decimal
// separator (UserDecimalSeparator) is left as it is. False if the translations are missing: Qt's
// texts then stay English.
bool UseGerman(QCoreApplication& application);

} // namespace pse::platform

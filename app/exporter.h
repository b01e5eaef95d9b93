#pragma once

// The export tool for teaching material: the table picture, an element's details, its atom and a
// property's trend, written to a file by the same passes that draw the window.

#include <QStringList>

class QIODevice;

namespace pse::app {

// Runs the tool on `arguments` (the program name first; file names are taken by
// platform::FileNameBytes, so a command line decoded by platform::FileNameFromBytes reaches the
// system byte for byte) and returns its exit code. Help, the version, lists, results and text
// for "-" go to `out`, as does whatever is written to a name of that very file (/dev/stdout); a
// failure is one German line on `err`, with the system's reason as the system words it, and leaves
// no output file behind and an existing one unchanged. Pictures need a QGuiApplication.
int RunExport(const QStringList& arguments, QIODevice& out, QIODevice& err);

} // namespace pse::app

#pragma once

// What every command of the export tool shares: how a failure is told, where the bytes go, and
// how the names on a command line are read.

#include "properties.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

class QIODevice;

namespace pse::app {

inline constexpr std::string_view kToolName = "periodensystem-export"; // also the message prefix

// Exit codes: a usage error is reported before anything is written.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitUsage = 2;
// A bad formula is no usage error: the tool ran and found the input wrong.
inline constexpr int kExitBadInput = 1;

// What went wrong, as the one line the user sees, and the exit code.
struct Failure {
    int exitCode;
    QString message;
};

inline Failure Usage(const QString& message) {
    return {kExitUsage, message};
}

// `text` as a whole number from `low` to `high`, by the table's integer rule (data::ParseInteger)
// except that blanks before or after are refused alike: on a command line they only come from a
// quoting slip.
std::optional<int> WholeNumber(const QString& text, int low, int high);

// `text` in German quotes for a message line, escaped as the formula reader's messages are
// (tools::Quoted): control characters, bidi controls and the bytes of a file name that are not
// UTF-8 (platform::FileNameFromBytes) are shown as escapes.
QString Quoted(const QString& text);

// Where a command's bytes go: standard output, or a file by its name.
struct Output {
    QString name; // as given; platform::FileNameBytes gives the name the system takes
    // "-", or a name that leads to the very file that is standard output (/dev/stdout,
    // /proc/self/fd/1): written through standard output as it is open, never replaced.
    bool standardOutput = false;
    // Standard output by such a name, a device or a pipe: no extension to go by.
    bool stream = false;
};
Output ReadOutput(const QString& name);

// Writes `bytes` to `output`: through `out` for standard output, else by
// platform::WriteWholeFile. A failure names the output and the system's reason.
std::optional<Failure> WriteOutput(const Output& output, QIODevice& out, const QByteArray& bytes);

// The property that `text` names: its place "0".."19" in the selection list or its caption,
// compared without regard to case. No value for anything else.
std::optional<table::PropertyKind> PropertyKindNamed(const QString& text);

// The element that `text` names: its number "1".."118" or its symbol in exact case. No value for
// anything else; the element may still be one that cannot be selected.
std::optional<int> ElementNamed(const QString& text);

// Why `text` names no element, with a hint where it is a symbol in the wrong case: "unbekanntes
// Element „fe“, erwartet wird 1 bis 118 oder ein Symbol wie Fe; meinten Sie Fe?".
QString UnknownElement(const QString& text);

// The filter item 0..8 of the family that `text` names, compared without regard to case.
std::optional<int> FamilyItemNamed(const QString& text);

} // namespace pse::app

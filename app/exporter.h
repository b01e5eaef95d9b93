#pragma once

// The export tool for teaching material: the table picture, an element's detail listing or its
// isotope chart, written to a file by the same passes that draw the window.

#include "view_state.h"
#include "worksheet.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

class QIODevice;

namespace pse::app {

inline constexpr std::string_view kToolName = "periodensystem-export"; // also the message prefix

// Exit codes: a usage error is reported before anything is written.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitUsage = 2;

// Pictures are rendered this many times as large at most, and at least, for print and slides.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 8;

// `text` as a whole number from `low` to `high`, by the table's integer rule (data::ParseInteger)
// except that blanks before or after are refused alike: on a command line they only come from a
// quoting slip.
std::optional<int> WholeNumber(const QString& text, int low, int high);

// `text` in German quotes for a message line, escaped as the formula reader's messages are
// (tools::Quoted): control characters, bidi controls and the bytes of a file name that are not
// UTF-8 (platform::FileNameFromBytes) are shown as escapes.
QString Quoted(const QString& text);

// What went wrong, as the one line the user sees, and the exit code.
struct Failure {
    int exitCode;
    QString message;
};

// Where a command's bytes go: standard output, or a file by its name. Every command reads its
// --output by ReadOutput and writes by WriteOutput, so that all of them treat a name alike.
struct Output {
    QString name; // as given; platform::FileNameBytes gives the name the system takes
    // "-", or a name that leads to the very file that is standard output (/dev/stdout,
    // /proc/self/fd/1): written through standard output as it is open, never replaced.
    bool standardOutput = false;
    // Standard output by such a name, a device or a pipe: no extension to go by, so it takes the
    // table as PNG, text as text.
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

// The isotope chart of element z (1..118) as the window shows it on a click,
// rendered at `scale` like the table: round(105 x scale) x round(126 x scale) pixels. Needs a
// QGuiApplication.
QImage IsotopeChartPicture(int z, double scale);

// The detail area of element z (1..118) as UTF-8 text: the heading line, then the detail and
// isotope lines with their tabs, each line ended by "\n". Abundances use `decimalSeparator`.
QByteArray DetailText(int z, std::string_view decimalSeparator);

// Runs the tool on `arguments` (the program name first; file names are taken by
// platform::FileNameBytes, so a command line decoded by platform::FileNameFromBytes reaches the
// system byte for byte) and returns its exit code. Help, the version, the property list and text
// for "-" go to `out`, as does whatever is written to a name of that very file (/dev/stdout); a
// failure is one German line on `err`, with the system's reason as the system words it, and leaves
// no output file behind and an existing one unchanged. Pictures need a QGuiApplication.
int RunExport(const QStringList& arguments, QIODevice& out, QIODevice& err);

} // namespace pse::app

#pragma once

// Save and print as a window offers them: the system's file and print dialogs in German, the
// sheet written or printed through the one writer, and what went wrong told in a message box.

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace pse::app {

// Asks where to save, offering PNG, SVG and PDF starting from `suggestedName`, and saves by
// `save(path)`, which returns why it could not; the type the dialog's filter chose is added to a
// name without one.
void SaveWithDialog(QWidget* parent, const QString& caption, const QString& suggestedName,
                    const std::function<std::optional<QString>(const QString& path)>& save);

// What a print dialog shows and says.
struct PrintTexts {
    QString caption; // the dialog's title: "Tabelle drucken"
    QString docName; // the job's name until the printing names it
    QString what;    // for the message: "Die Tabelle"
};
// Sets up an A4 page across with 10 mm margins, asks for the printer and prints by
// `print(printer)`, which returns why it could not.
void PrintWithDialog(QWidget* parent, const PrintTexts& texts,
                     const std::function<std::optional<QString>(QPrinter& printer)>& print);

} // namespace pse::app

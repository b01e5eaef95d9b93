#pragma once

// A sheet on the printer the print dialog chose, through the same page as the PDF writer.

#include "sheet.h"

#include <QString>

#include <optional>

class QPrinter;

namespace pse::app {

// Prints one page of `sheet` on `printer`, named after the sheet in the queue; into a file (a
// PDF printer) the page goes whole or not at all. Why not, as a German sentence.
std::optional<QString> PrintSheet(const Sheet& sheet, QPrinter& printer);

} // namespace pse::app

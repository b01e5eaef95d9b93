#include "sheet_printer.h"

#include "safe_file.h"
#include "sheet_writer.h"

#include <QPainter>
#include <QPrinter>

namespace pse::app {

std::optional<QString> PrintSheet(const Sheet& sheet, QPrinter& printer) {
    printer.setDocName(sheet.Title()); // the job's name in the queue, the PDF's title
    printer.setCreator(PageFooter());
    if (const QString path = printer.outputFileName(); !path.isEmpty()) {
        // A failing write (a full disk) keeps the old file and is reported, never leaves a
        // cut-off one.
        return platform::WriteWholeFile(
            path, SheetPdf(sheet, printer.pageLayout(), PageFooter(), printer.resolution()));
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Der Drucker \u201E%1\u201C nimmt keinen Auftrag an.")
            .arg(printer.printerName());
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    PaintPage(painter, QRectF(0, 0, area.width(), area.height()), sheet, PageFooter());
    if (!painter.end())
        return QStringLiteral(
                   "Der Auftrag an \u201E%1\u201C lie\u00DF sich nicht abschlie\u00DFen.")
            .arg(printer.printerName());
    return std::nullopt;
}

} // namespace pse::app

#pragma once

// The one way from a sheet to bytes or a page: PNG at any scale, SVG with its shapes and texts,
// and a page (PDF or printer) with the picture as large as fits, a heading above it where the
// sheet has one and the program's name below.

#include "sheet.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace pse::app {

// The program's name and version: "Periodensystem 0.1.0".
QString ProgramAndVersion();
// The line below a printed picture, which names the program that made it.
inline QString PageFooter() {
    return ProgramAndVersion();
}

// A page as the export tool offers it; margins are 10 mm on every side.
struct PageFormat {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
};
QPageLayout PageLayoutOf(const PageFormat& format);

// `image` as PNG data, encoded in memory so that the encoder never meets a failing write; no
// value if it cannot be encoded.
std::optional<QByteArray> PngBytes(const QImage& image);
// The sheet's picture at `scale` (0.5..8) as PNG data.
std::optional<QByteArray> SheetPng(const Sheet& sheet, double scale);

// The sheet alone as SVG in its logical size, its texts as text elements.
QByteArray SheetSvg(const Sheet& sheet);

// Paints a page of `sheet` into `area` of `painter` (in the painter's coordinates): the heading,
// the picture as large as fits, and `footer` below it, all scaled together, centred across the
// area and, where the sheet asks for it, down it.
void PaintPage(QPainter& painter, const QRectF& area, const Sheet& sheet, const QString& footer);

// One PDF page of `layout` (its margins kept free) at `resolution` dots per inch holding
// PaintPage, titled by the sheet.
QByteArray SheetPdf(const Sheet& sheet, const QPageLayout& layout, const QString& footer,
                    int resolution = 300);

// Saves the sheet into the file `path` as its extension says, .png (at scale 1), .svg or .pdf (an
// A4 page across): whole or not at all. Why not, as a German sentence for a message box.
std::optional<QString> SaveSheet(const Sheet& sheet, const QString& path);

} // namespace pse::app

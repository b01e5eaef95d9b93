#pragma once

// The table as teaching material in vector form: SVG for slides, a PDF page (or a printed one)
// with a title line and the program's name. The same paint pass as the window draws it.

#include "view_state.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace pse::app {

// The table as the window shows it for `view`, rendered at `scale` (0.5..8) device pixels per
// pixel of the window: round(871 x scale) x round(410 x scale) pixels, texts rendered at that
// size. At scale 1 the window's picture itself. Needs a QGuiApplication for the texts.
QImage TablePicture(const table::ViewState& view, double scale);

// `image` as PNG data, encoded in memory so that the encoder never meets a failing write; no
// value if it cannot be encoded.
std::optional<QByteArray> PngBytes(const QImage& image);

// The line below a printed table: the program's name and version.
QString PageFooter();

// The title line above a printed table: the property's caption, then where they apply the
// temperature, the year of the history filter and the hidden families, as the window shows them:
// "Aggregatzustand bei 1000 °C", "Entdeckungszeit – bekannt 1766 – ohne Metalle, Lanthanide".
QString TableTitle(const table::ViewState& view);

// Draws a page for `view` into `area` of `painter` (in the painter's coordinates): the title
// line, the table below it as large as fits, and `footer` below the table, all scaled together
// and centred on the area.
void DrawTablePage(QPainter& painter, const QRectF& area, const table::ViewState& view,
                   const QString& footer);

// The table alone as SVG, 871 x 410 user units, its texts as text elements.
QByteArray TableSvg(const table::ViewState& view);

struct PageFormat {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
};

// One PDF page of `format` with 10 mm margins holding DrawTablePage, titled TableTitle(view).
QByteArray TablePdf(const table::ViewState& view, const PageFormat& format, const QString& footer);
// One PDF page of `layout` (its margins kept free) at `resolution` dots per inch holding
// DrawTablePage, with `title` as the document's title: a printer's page, written in memory.
QByteArray TablePdf(const table::ViewState& view, const QPageLayout& layout, int resolution,
                    const QString& title, const QString& footer);

// An element's detail area as the window shows it after a click, with all its lines: the heading,
// the isotope chart and the listing, in logical pixels 871 wide and ElementHeight(z) high.
int ElementHeight(int z);
void DrawElement(QPainter& painter, int z);
// The detail area as SVG, and as a PDF page of `format` with `footer` below it.
QByteArray ElementSvg(int z);
QByteArray ElementPdf(int z, const PageFormat& format, const QString& footer);

} // namespace pse::app

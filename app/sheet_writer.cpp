/*
 * Turns a sheet into PNG, SVG or PDF bytes and paints the page that both the PDF writer and a
 * printer receive. Every encoder works in memory, so SaveSheet hands WriteWholeFile finished
 * bytes, or reports a failure before any file is touched. PaintPage alone arranges heading,
 * picture and footer; SheetPdf passes it the writer's paint rectangle, and a printer caller passes
 * it the printer's.
 */
#include "sheet_writer.h"

#include "image_canvas.h"
#include "safe_file.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

namespace pse::app {
namespace {

// A page in logical pixels of the picture: the heading line, the picture, the footer line.
constexpr int kHeadingHeight = 32;
constexpr int kFooterHeight = 20;

} // namespace

QString ProgramAndVersion() {
    // PSE_VERSION has to expand to a string literal, because it is joined to the name by literal
    // concatenation at compile time.
    return QStringLiteral("Periodensystem " PSE_VERSION);
}

QPageLayout PageLayoutOf(const PageFormat& format) {
    return QPageLayout(QPageSize(format.size), format.orientation, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

std::optional<QByteArray> PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // No value when the buffer cannot open or the encoder refuses, as for a null image.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> SheetPng(const Sheet& sheet, double scale) {
    return PngBytes(sheet.Picture(scale));
}

QByteArray SheetSvg(const Sheet& sheet) {
    const QSize size = sheet.Size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    // The view box equals the size, so one SVG unit is one logical pixel of the sheet.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(platform::kLayoutDpi);
    svg.setTitle(sheet.Title());
    QPainter painter(&svg);
    sheet.Paint(painter);
    // Ending the painter completes the SVG document in the buffer, which has to happen before the
    // bytes are returned.
    painter.end();
    return bytes;
}

void PaintPage(QPainter& painter, const QRectF& area, const Sheet& sheet, const QString& footer) {
    const QSize size = sheet.Size();
    const QString heading = sheet.Heading();
    // Without a heading its band takes no space and the picture starts at the top.
    const int headingHeight = heading.isEmpty() ? 0 : kHeadingHeight;
    const int height = headingHeight + size.height() + kFooterHeight;
    // The fit uses the height of the whole stack. Example: a 1000×600 sheet with a heading stacks
    // 32 + 600 + 20 = 652; in a 2000×2000 area the scale is min(2, 3.07) = 2, the x offset is 0,
    // and below is 2000 − 1304 = 696, so the y offset is 348 when centred and 0 otherwise.
    const double scale = std::min(area.width() / size.width(), area.height() / height);
    const double below = area.height() - height * scale;
    // The outer save and restore hand the painter back with the caller's transform, font and pen.
    painter.save();
    painter.translate(area.left() + (area.width() - size.width() * scale) / 2,
                      area.top() + (sheet.CentredOnPage() ? below / 2 : 0));
    painter.scale(scale, scale);
    if (!heading.isEmpty()) {
        QFont font = platform::LayoutFont("Verdana", 14);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, size.width(), kHeadingHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, heading);
    }
    // The inner pair undoes the heading offset and whatever state Paint leaves, before the footer
    // is drawn.
    painter.save();
    painter.translate(0, headingHeight);
    sheet.Paint(painter);
    painter.restore();
    painter.setFont(platform::LayoutFont("Verdana", 8));
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(0, headingHeight + size.height(), size.width(), kFooterHeight),
                     Qt::AlignRight | Qt::AlignVCenter, footer);
    painter.restore();
}

QByteArray SheetPdf(const Sheet& sheet, const QPageLayout& layout, const QString& footer,
                    int resolution) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(layout);
    pdf.setResolution(resolution);
    pdf.setTitle(sheet.Title());
    pdf.setCreator(footer);
    QPainter painter(&pdf);
    // The paint rectangle in the writer's device units, the margins already taken off.
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    PaintPage(painter, QRectF(0, 0, area.width(), area.height()), sheet, footer);
    painter.end();
    return bytes;
}

std::optional<QString> SaveSheet(const Sheet& sheet, const QString& path) {
    QByteArray bytes;
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        bytes = SheetSvg(sheet);
    } else if (path.endsWith(".pdf", Qt::CaseInsensitive)) {
        bytes = SheetPdf(sheet, PageLayoutOf({}), PageFooter());
    } else if (path.endsWith(".png", Qt::CaseInsensitive)) {
        std::optional<QByteArray> png = SheetPng(sheet, 1.0);
        if (!png)
            return QStringLiteral("Das Bild lie\u00DF sich nicht als PNG umsetzen.");
        bytes = *std::move(png);
    } else {
        return QStringLiteral("Nur PNG, SVG und PDF lassen sich speichern.");
    }
    return platform::WriteWholeFile(path, bytes);
}

} // namespace pse::app

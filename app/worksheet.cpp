#include "worksheet.h"

#include "grid_geometry.h"
#include "image_canvas.h"
#include "paint_pass.h"
#include "painter_canvas.h"
#include "properties.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QSvgGenerator>

namespace pse::app {
namespace {

// The page in logical pixels of the table: the title line, the table, the footer line.
constexpr int kTitleHeight = 32;
constexpr int kFooterHeight = 20;
constexpr int kPageHeight = kTitleHeight + data::kTableHeight + kFooterHeight;

// The table on a white ground, as the window's surface starts.
void DrawTable(QPainter& painter, const table::ViewState& view) {
    painter.fillRect(QRectF(0, 0, data::kTableWidth, data::kTableHeight), Qt::white);
    platform::PainterCanvas canvas(painter, data::kTableWidth, data::kTableHeight);
    table::PB1P(canvas, view);
}

} // namespace

QImage TablePicture(const table::ViewState& view, double scale) {
    platform::ImageCanvas canvas(data::kTableWidth, data::kTableHeight, nullptr, scale);
    table::PB1P(canvas, view);
    return canvas.Image();
}

QString PageFooter() {
    return QStringLiteral("Periodensystem " PSE_VERSION);
}

QString TableTitle(const table::ViewState& view) {
    const table::Property& property = table::PropertyOf(view.propertyKind);
    QStringList parts{QString::fromUtf8(property.caption)};
    if (property.kind == table::PropertyKind::StateOfMatter)
        parts.first() += QStringLiteral(" bei %1 °C").arg(view.temperature);
    if (view.filter[table::kHistoryItem])
        parts << QStringLiteral("bekannt %1").arg(view.year);
    QStringList hidden;
    for (int item = 0; item < table::kHistoryItem; ++item)
        if (!view.filter[std::size_t(item)])
            hidden << QString::fromUtf8(table::kFilterCaptions[std::size_t(item)]);
    if (!hidden.isEmpty())
        parts << QStringLiteral("ohne ") + hidden.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(" \u2013 "));
}

void DrawTablePage(QPainter& painter, const QRectF& area, const table::ViewState& view,
                   const QString& footer) {
    const double scale = std::min(area.width() / data::kTableWidth, area.height() / kPageHeight);
    painter.save();
    painter.translate(area.left() + (area.width() - data::kTableWidth * scale) / 2, area.top());
    painter.scale(scale, scale);

    QFont title = platform::LayoutFont("Verdana", 14);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, data::kTableWidth, kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, TableTitle(view));

    painter.save();
    painter.translate(0, kTitleHeight);
    DrawTable(painter, view);
    painter.restore();

    painter.setFont(platform::LayoutFont("Verdana", 8));
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(0, kTitleHeight + data::kTableHeight, data::kTableWidth, kFooterHeight),
                     Qt::AlignRight | Qt::AlignVCenter, footer);
    painter.restore();
}

QByteArray TableSvg(const table::ViewState& view) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(data::kTableWidth, data::kTableHeight));
    svg.setViewBox(QRect(0, 0, data::kTableWidth, data::kTableHeight));
    svg.setResolution(platform::kLayoutDpi);
    svg.setTitle(TableTitle(view));
    QPainter painter(&svg);
    DrawTable(painter, view);
    painter.end();
    return bytes;
}

QByteArray TablePdf(const table::ViewState& view, const PageFormat& format, const QString& footer) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(format.size), format.orientation,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    pdf.setResolution(300);
    pdf.setTitle(TableTitle(view));
    pdf.setCreator(footer);
    QPainter painter(&pdf);
    // The paint rectangle in the writer's device units, the margins already taken off.
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    DrawTablePage(painter, QRectF(0, 0, area.width(), area.height()), view, footer);
    painter.end();
    return bytes;
}

} // namespace pse::app

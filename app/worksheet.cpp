#include "worksheet.h"

#include "detail_layout.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "number_format.h"
#include "paint_pass.h"
#include "painter_canvas.h"
#include "properties.h"
#include "tab_text.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QSvgGenerator>

#include <functional>

namespace pse::app {
namespace {

// A page in logical pixels of the table: the title line, the table, the footer line.
constexpr int kTitleHeight = 32;
constexpr int kFooterHeight = 20;

// The table on a white ground, as the window's surface starts.
void DrawTable(QPainter& painter, const table::ViewState& view) {
    painter.fillRect(QRectF(0, 0, table::kTableWidth, table::kTableHeight), Qt::white);
    platform::PainterCanvas canvas(painter, table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, view);
}

// The title line above the table.
void DrawTitledTable(QPainter& painter, const table::ViewState& view) {
    QFont title = platform::LayoutFont("Verdana", 14);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, table::kTableWidth, kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, TableTitle(view));
    painter.save();
    painter.translate(0, kTitleHeight);
    DrawTable(painter, view);
    painter.restore();
}

// The detail area as the window lays it out.
constexpr int kHeadingHeight = kHeadingBox.height();
constexpr QPoint kChartAt = kChartPanelBox.topLeft() + kChartInPanel;
constexpr int kListLeft = kListBox.left() + 1; // the list's text margin
constexpr int kLineHeight = kListLineHeight;

details::ElementDetails Details(int z) {
    return details::DescribeElement(z, platform::UserDecimalSeparator());
}

// Draws `height` logical pixels 871 wide by `draw`, with `footer` below, scaled together to fit
// `area`, centred across it and, where `vertical` says so, down it.
void DrawPage(QPainter& painter, const QRectF& area, int height, const QString& footer,
              Qt::Alignment vertical, const std::function<void(QPainter&)>& draw) {
    const double scale =
        std::min(area.width() / table::kTableWidth, area.height() / (height + kFooterHeight));
    const double below = area.height() - (height + kFooterHeight) * scale;
    painter.save();
    painter.translate(area.left() + (area.width() - table::kTableWidth * scale) / 2,
                      area.top() + (vertical & Qt::AlignVCenter ? below / 2 : 0));
    painter.scale(scale, scale);
    draw(painter);
    painter.setFont(platform::LayoutFont("Verdana", 8));
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(0, height, table::kTableWidth, kFooterHeight),
                     Qt::AlignRight | Qt::AlignVCenter, footer);
    painter.restore();
}

QPageLayout Layout(const PageFormat& format) {
    return QPageLayout(QPageSize(format.size), format.orientation, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// One PDF page of `layout` at `resolution` dots per inch holding DrawPage.
QByteArray Pdf(const QPageLayout& layout, int resolution, const QString& title,
               const QString& footer, int height, Qt::Alignment vertical,
               const std::function<void(QPainter&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(layout);
    pdf.setResolution(resolution);
    pdf.setTitle(title);
    pdf.setCreator(footer);
    QPainter painter(&pdf);
    // The paint rectangle in the writer's device units, the margins already taken off.
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    DrawPage(painter, QRectF(0, 0, area.width(), area.height()), height, footer, vertical, draw);
    painter.end();
    return bytes;
}

QByteArray Svg(const QString& title, int height, const std::function<void(QPainter&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(table::kTableWidth, height));
    svg.setViewBox(QRect(0, 0, table::kTableWidth, height));
    svg.setResolution(platform::kLayoutDpi);
    svg.setTitle(title);
    QPainter painter(&svg);
    draw(painter);
    painter.end();
    return bytes;
}

} // namespace

int ElementHeight(int z) {
    const int lines = int(Details(z).lines.size());
    return kHeadingHeight +
           std::max(kChartAt.y() - kHeadingHeight + details::kChartHeight, lines * kLineHeight) + 8;
}

void DrawElement(QPainter& painter, int z) {
    const details::ElementDetails shown = Details(z);
    painter.fillRect(QRectF(0, 0, table::kTableWidth, ElementHeight(z)), Qt::white);

    QFont heading = platform::LayoutFont("Verdana", 14);
    heading.setBold(true);
    heading.setItalic(true);
    painter.setFont(heading);
    painter.setPen(QColor(0, 0, 0x80));
    painter.drawText(QRectF(0, 0, table::kTableWidth, kHeadingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(shown.heading));

    painter.save();
    painter.translate(kChartAt);
    platform::PainterCanvas chart(painter, details::kChartWidth, details::kChartHeight);
    details::DrawIsotopeChart(chart, shown.abundances);
    painter.restore();

    const QFont font = platform::LayoutFont("Verdana", 9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font, painter.device());
    const int stop = platform::TabStopPixels(metrics, kListTabUnits);
    int top = kHeadingHeight;
    for (const std::string& line : shown.lines) {
        const int baseline = top + (kLineHeight - metrics.height()) / 2 + metrics.ascent();
        platform::DrawTabbedText(painter, QPoint(kListLeft, baseline), QString::fromStdString(line),
                                 metrics, stop);
        top += kLineHeight;
    }
}

QByteArray ElementSvg(int z) {
    return Svg(QString::fromStdString(Details(z).heading).trimmed(), ElementHeight(z),
               [z](QPainter& painter) { DrawElement(painter, z); });
}

QByteArray ElementPdf(int z, const PageFormat& format, const QString& footer) {
    // Read from the top, as a text is: the page starts with the heading.
    return Pdf(Layout(format), 300, QString::fromStdString(Details(z).heading).trimmed(), footer,
               ElementHeight(z), Qt::AlignTop, [z](QPainter& painter) { DrawElement(painter, z); });
}

QImage TablePicture(const table::ViewState& view, double scale) {
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight, nullptr, scale);
    table::DrawTable(canvas, view);
    return canvas.Image();
}

std::optional<QByteArray> PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

QString PageFooter() {
    return QStringLiteral("Periodensystem " PSE_VERSION);
}

QString TableTitle(const table::ViewState& view) {
    const table::Property& property = table::PropertyOf(view.propertyKind);
    QStringList parts{QString::fromStdString(table::NamedCaption(property))};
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
    DrawPage(painter, area, kTitleHeight + table::kTableHeight, footer, Qt::AlignVCenter,
             [&](QPainter& page) { DrawTitledTable(page, view); });
}

QByteArray TableSvg(const table::ViewState& view) {
    return Svg(TableTitle(view), table::kTableHeight,
               [&](QPainter& painter) { DrawTable(painter, view); });
}

QByteArray TablePdf(const table::ViewState& view, const PageFormat& format, const QString& footer) {
    return TablePdf(view, Layout(format), 300, TableTitle(view), footer);
}

QByteArray TablePdf(const table::ViewState& view, const QPageLayout& layout, int resolution,
                    const QString& title, const QString& footer) {
    return Pdf(layout, resolution, title, footer, kTitleHeight + table::kTableHeight,
               Qt::AlignVCenter, [&](QPainter& page) { DrawTitledTable(page, view); });
}

} // namespace pse::app

/*
 * Implements the sheets. CanvasSheet runs a subclass's Draw either on an ImageCanvas for pixels or
 * on a PainterCanvas over the caller's painter, so the image and the vector outputs come from one
 * drawing pass. The table, isotope chart, shell and trend sheets only supply a size and a title
 * and pass Draw on to their drawing functions. ElementSheet paints its heading, chart and lines
 * with QPainter directly. TextSheet measures its columns once in the constructor and draws from
 * them.
 */
#include "sheet.h"

#include "detail_layout.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "number_format.h"
#include "paint_pass.h"
#include "painter_canvas.h"
#include "panel.h"
#include "properties.h"
#include "string_tables.h"
#include "tab_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace pse::app {

QImage CanvasSheet::Picture(double scale) const {
    const QSize size = Size();
    platform::ImageCanvas canvas(size.width(), size.height(), nullptr, scale);
    Draw(canvas);
    return canvas.Image();
}

void CanvasSheet::Paint(QPainter& painter) const {
    const QSize size = Size();
    // The white fill gives the painter path the same white ground the image canvas starts with,
    // whatever the painter's target holds.
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
    platform::PainterCanvas canvas(painter, size.width(), size.height());
    Draw(canvas);
}

QSize TableSheet::Size() const {
    return {table::kTableWidth, table::kTableHeight};
}

QString TableSheet::Title() const {
    return TableTitle(view_);
}

void TableSheet::Draw(platform::Canvas& canvas) const {
    // Uses the cells the window passed when there are any; otherwise DrawTable works them out for
    // the view.
    if (cells_)
        table::DrawTable(canvas, view_, *cells_);
    else
        table::DrawTable(canvas, view_);
}

// With the history filter off and every family shown, only the caption remains and no dash is
// added. Otherwise each further part follows the caption, joined by " – ".
QString TableTitle(const table::ViewState& view) {
    const table::Property& property = table::PropertyOf(view.propertyKind);
    QStringList parts{QString::fromStdString(table::NamedCaption(property))};
    if (property.kind == table::PropertyKind::StateOfMatter)
        parts.first() += QStringLiteral(" bei %1 °C").arg(view.temperature);
    if (view.filter[table::kHistoryItem])
        parts << QStringLiteral("bekannt %1").arg(view.year);
    QStringList hidden;
    // Only the family items are checked, up to but not including kHistoryItem; the history item is
    // handled above.
    for (int item = 0; item < table::kHistoryItem; ++item)
        if (!view.filter[std::size_t(item)])
            hidden << QString::fromUtf8(table::kFilterCaptions[std::size_t(item)]);
    if (!hidden.isEmpty())
        parts << QStringLiteral("ohne ") + hidden.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(" \u2013 "));
}

namespace {

QString ElementName(int z) {
    return QString::fromUtf8(data::GermanName(z));
}

details::ElementDetails Details(int z) {
    // The lines use the user's decimal separator, so their numbers read as the system's do.
    return details::DescribeElement(z, platform::UserDecimalSeparator());
}

} // namespace

QSize IsotopeChartSheet::Size() const {
    return {details::kChartWidth, details::kChartHeight};
}

QString IsotopeChartSheet::Title() const {
    return "Isotope: " + ElementName(z_);
}

void IsotopeChartSheet::Draw(platform::Canvas& canvas) const {
    // The separator shapes only the lines, not the abundances the chart is drawn from.
    details::DrawIsotopeChart(canvas, details::DescribeElement(z_, ".").abundances);
}

namespace {

// The detail area as the window lays it out.
constexpr int kHeadingHeight = kHeadingBox.height();
constexpr QPoint kChartAt = kChartPanelBox.topLeft() + kChartInPanel;
constexpr int kListLeft = kListBox.left() + 1; // the list's text margin

// The heading, then the chart or the lines, whichever reaches further down.
QSize DetailSize(const details::ElementDetails& shown) {
    // The height is the heading, then the taller of the chart's bottom below the heading and all
    // list lines at kListLineHeight each, then 8 pixels more.
    return {table::kTableWidth, kHeadingHeight +
                                    std::max(kChartAt.y() - kHeadingHeight + details::kChartHeight,
                                             int(shown.lines.size()) * kListLineHeight) +
                                    8};
}

} // namespace

QSize ElementSheet::Size() const {
    // Size, Title and Paint each call Details anew.
    return DetailSize(Details(z_));
}

QString ElementSheet::Title() const {
    return QString::fromStdString(Details(z_).heading).trimmed();
}

QImage ElementSheet::Picture(double scale) const {
    const QSize size = Size();
    // The image has EdgeAt device pixels per edge, and setting its device pixel ratio to scale
    // lets Paint draw in logical pixels. RGB32 has no alpha, so the white fill is the background.
    QImage image(platform::Canvas::EdgeAt(size.width(), scale),
                 platform::Canvas::EdgeAt(size.height(), scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter);
    return image;
}

void ElementSheet::Paint(QPainter& painter) const {
    const details::ElementDetails shown = Details(z_);
    // Size and lines come from one Details call, so the white area matches the lines drawn.
    const QSize size = DetailSize(shown);
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);

    QFont heading = platform::LayoutFont("Verdana", 14);
    heading.setBold(true);
    heading.setItalic(true);
    painter.setFont(heading);
    painter.setPen(QColor::fromRgb(kNavy));
    painter.drawText(QRectF(0, 0, size.width(), kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(shown.heading));

    // Saved and restored around the translation, so the list below is again placed in sheet
    // coordinates.
    painter.save();
    painter.translate(kChartAt);
    platform::PainterCanvas chart(painter, details::kChartWidth, details::kChartHeight);
    details::DrawIsotopeChart(chart, shown.abundances);
    painter.restore();

    const QFont font = platform::LayoutFont("Verdana", 9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The metrics are taken for the painter's device, so text widths and tab stops match the
    // resolution of the target.
    const QFontMetrics metrics(font, painter.device());
    const int stop = platform::TabStopPixels(metrics, kListTabUnits);
    int top = kHeadingHeight;
    for (const std::string& line : shown.lines) {
        // Centres each line in its row: the spare height is split evenly, then the ascent gives
        // the baseline.
        const int baseline = top + (kListLineHeight - metrics.height()) / 2 + metrics.ascent();
        platform::DrawTabbedText(painter, QPoint(kListLeft, baseline), QString::fromStdString(line),
                                 metrics, stop);
        top += kListLineHeight;
    }
}

namespace {

constexpr int kTextMargin = 16;
constexpr int kTextPoints = 10;
constexpr int kTextTitlePoints = 12;
constexpr int kColumnGap = 16;

} // namespace

// Each line is cut at its tabs, and each column's width is the widest text in that column over all
// rows; rows may have different numbers of columns. For widths 50 and 30, columns_ becomes 16 and
// 82, and x ends at 128.
TextSheet::TextSheet(const QString& title, const QStringList& lines)
    : title_(title) {
    const QFontMetrics text(platform::LayoutFont("Verdana", kTextPoints));
    const QFontMetrics heading(platform::LayoutFont("Verdana", kTextTitlePoints));
    std::vector<int> widths;
    for (const QString& line : lines) {
        rows_.push_back(line.split(u'\t'));
        for (std::size_t column = 0; column < std::size_t(rows_.back().size()); ++column) {
            if (widths.size() <= column)
                widths.push_back(0);
            widths[column] =
                std::max(widths[column], text.horizontalAdvance(rows_.back()[qsizetype(column)]));
        }
    }
    int x = kTextMargin;
    for (const int width : widths) {
        columns_.push_back(x);
        x += width + kColumnGap;
    }
    // With the last gap removed, 50 and 30 give 112 unless the title is wider; with no lines the
    // title alone sets the width. The final + kTextMargin makes the right margin match the left
    // one, giving 128.
    const int width = std::max(x - kColumnGap, kTextMargin + heading.horizontalAdvance(title));
    size_ = QSize(width + kTextMargin, 2 * kTextMargin + heading.height() + kTextMargin / 2 +
                                           int(rows_.size()) * text.height());
}

void TextSheet::Draw(platform::Canvas& canvas) const {
    canvas.SetBrushStyle(platform::Style::Clear);
    canvas.SetFont("Verdana", kTextTitlePoints);
    canvas.TextOut(kTextMargin, kTextMargin, title_.toStdString());
    const QFontMetrics heading(platform::LayoutFont("Verdana", kTextTitlePoints));
    const QFontMetrics text(platform::LayoutFont("Verdana", kTextPoints));
    canvas.SetFont("Verdana", kTextPoints);
    // The first row starts below the title at the same offset the constructor counted into size_.
    int y = kTextMargin + heading.height() + kTextMargin / 2;
    for (const QStringList& row : rows_) {
        for (qsizetype column = 0; column < row.size(); ++column)
            canvas.TextOut(columns_[std::size_t(column)], y, row[column].toStdString());
        y += text.height();
    }
}

QSize ShellSheet::Size() const {
    return {tools::ShellPictureWidth(z_), tools::kPictureHeight};
}

QString ShellSheet::Title() const {
    return "Atombau: " + ElementName(z_);
}

void ShellSheet::Draw(platform::Canvas& canvas) const {
    tools::DrawShellPicture(canvas, z_, options_);
}

QSize TrendSheet::Size() const {
    // Asks for the size with the same plot and options that Draw uses, so the two agree.
    const tools::PictureSize size = tools::TrendPictureSize(plot_, options_);
    return {size.width, size.height};
}

QString TrendSheet::Title() const {
    return QString::fromStdString(plot_.title);
}

void TrendSheet::Draw(platform::Canvas& canvas) const {
    tools::DrawTrend(canvas, plot_, options_);
}

} // namespace pse::app

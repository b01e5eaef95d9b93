#include "detail_panel.h"

#include "detail_layout.h"
#include "isotope_chart.h"
#include "listing.h"
#include "number_format.h"
#include "paint_box.h"
#include "panel.h"
#include "spoken.h"
#include "string_tables.h"
#include "tab_list_box.h"
#include "zoom_layout.h"

#include <QLabel>
#include <QStringList>

namespace pse::app {

DetailPanel::DetailPanel(QWidget* parent, platform::ZoomLayout& layout, platform::TextCache& texts)
    : QObject(parent)
    , texts_(texts) {
    QWidget* area = Panel(layout, parent, "detailArea", QRect(0, 410, 871, 277), 0xFFFFFF);
    heading_ = Label(layout, area, "detailHeading", kHeadingBox, QString(), kNavy);
    QFont caption = platform::LayoutFont("Verdana", 14); // 19 pixels
    caption.setBold(true);
    caption.setItalic(true);
    layout.SetFont(heading_, caption);
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QWidget* chartPanel = Panel(layout, area, "chartPanel", kChartPanelBox, 0xFFFFFF);
    chart_ = new platform::PaintBox(chartPanel);
    chart_->setObjectName(QStringLiteral("isotopeChart"));
    layout.Place(chart_, QRect(kChartInPanel, QSize(details::kChartWidth, details::kChartHeight)));
    chart_->onPaint = [this](QPainter& painter) {
        OnChartPaint(painter);
    };
    chart_->setAccessibleName(QStringLiteral("Stabile Isotope"));

    list_ = new platform::TabListBox(area);
    list_->setObjectName(QStringLiteral("detailList"));
    list_->setAccessibleName(QStringLiteral("Details, noch kein Element gewählt"));
    layout.Place(list_, kListBox);
    layout.OnZoom([this](double zoom) {
        chart_->SetZoom(zoom);
        list_->SetItemHeight(platform::Zoomed(kListLineHeight, zoom));
    });
    list_->SetTabStopDialogUnits(kListTabUnits);
}

void DetailPanel::ShowElement(int z) {
    const details::ElementDetails shown =
        details::DescribeElement(z, platform::UserDecimalSeparator());
    list_->Clear();
    heading_->setText(QString::fromStdString(shown.heading));
    heading_->setAccessibleName(QString::fromStdString(data::SpokenElementName(z)));
    list_->setAccessibleName(QStringLiteral("Details zu ") +
                             QString::fromUtf8(data::GermanName(z)));
    for (const std::string& line : shown.lines)
        list_->Append(line, QString::fromStdString(details::SpokenDetailLine(line)));
    QStringList isotopes;
    for (const std::string& line : shown.lines)
        if (line.starts_with("\tIsotop "))
            isotopes << QString::fromStdString(details::SpokenDetailLine(line));
    chart_->setAccessibleName(
        QStringLiteral("Stabile Isotope: ") +
        (isotopes.isEmpty() ? QStringLiteral("keine") : isotopes.join(QStringLiteral("; "))));
    abundances_ = shown.abundances;
    chart_->repaint();
}

QString DetailPanel::Text() const {
    QStringList lines{heading_->text()};
    for (int line = 0; line < list_->Count(); ++line)
        lines << list_->Line(line);
    return lines.join(u'\n') + u'\n';
}

void DetailPanel::OnChartPaint(QPainter& painter) {
    chart_->Paint(painter, details::kChartWidth, details::kChartHeight, &texts_,
                  [this](platform::Canvas& canvas) {
                      if (abundances_) // white until the first selection
                          details::DrawIsotopeChart(canvas, *abundances_);
                  });
}

} // namespace pse::app

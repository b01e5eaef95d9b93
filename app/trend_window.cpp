/*
 * Plots a property's trend over a range of elements, with a table of the same points beside it.
 * The property box, the range box and the number box lead to OnControlsChanged and then ShowTrend.
 * ShowTrend builds plot_, brings the controls in line with their signals blocked, refills the
 * table and keeps the chosen element where the new plot holds it. The choice is current_, an index
 * into plot_.points, together with chosenZ_. Only Choose changes it, and Choose moves the table's
 * row and the plot's focused item with it. Keys, clicks and the table call Choose as the user's
 * choice, which emits ElementChosen. A selection from the main window arrives through
 * SelectElement and emits nothing. choosing_ keeps Choose's own row change from coming back
 * through the table.
 */
#include "trend_window.h"

#include "panel.h"
#include "properties.h"
#include "string_tables.h"
#include "trend_plot.h"
#include "value_table.h"
#include "value_text.h"
#include "zoom_layout.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pse::app {
namespace {

// These are rangeBox's indices in the order the items are added: 0 all, 1 period, 2 group, then
// each family in Families() order from 3. Index 4 is Families()[1].
enum Range { kAll, kPeriod, kGroup, kFirstFamily }; // rangeBox's items, the families last

QString Spoken(const QString& shown) {
    return QString::fromStdString(table::SpokenText(shown.toStdString()));
}

// The table of values at 100 %: its three columns without a horizontal scroll bar.
constexpr int kValuesWidth = 300;

// Half the side of the ring around the chosen point, logical pixels: clear of its marker.
constexpr int kChosenRadius = 7;

} // namespace

TrendWindow::TrendWindow(QWidget* mainWindow)
    : ToolWindow(mainWindow) {
    setObjectName(QStringLiteral("trendWindow"));
    auto* layout = new QVBoxLayout(this);

    auto* controls = new QHBoxLayout;
    propertyLabel = new QLabel(QStringLiteral("&Eigenschaft:"), this);
    propertyBox = new QComboBox(this);
    propertyBox->setObjectName(QStringLiteral("propertyBox"));
    // The box lists properties_ in order, so a box index is an index into properties_, as
    // OnControlsChanged and ShowTrend rely on.
    for (const table::Property* property : properties_)
        propertyBox->addItem(QString::fromStdString(table::NamedCaption(*property)));
    propertyLabel->setBuddy(propertyBox);
    rangeLabel = new QLabel(QStringLiteral("&Bereich:"), this);
    rangeBox = new QComboBox(this);
    rangeBox->setObjectName(QStringLiteral("rangeBox"));
    rangeBox->addItems(
        {QStringLiteral("alle Elemente"), QStringLiteral("Periode"), QStringLiteral("Gruppe")});
    for (const tools::TrendSelection family : tools::Families())
        rangeBox->addItem(QString::fromStdString(tools::SelectionName(family)));
    rangeLabel->setBuddy(rangeBox);
    numberBox = new QSpinBox(this);
    numberBox->setObjectName(QStringLiteral("numberBox"));
    numberBox->setAccessibleName(QStringLiteral("Nummer der Periode oder Gruppe"));
    // The number box holds 1 to 7 for periods and is widened to 18 for groups; it stays disabled
    // unless a period or a group is the range.
    numberBox->setRange(1, 7);
    numberBox->setEnabled(false);
    controls->addWidget(propertyLabel);
    controls->addWidget(propertyBox);
    controls->addSpacing(12);
    controls->addWidget(rangeLabel);
    controls->addWidget(rangeBox);
    controls->addWidget(numberBox);
    controls->addStretch();
    layout->addLayout(controls);

    auto* pictures = new QHBoxLayout;
    plot = new platform::PaintBox(this);
    plot->setObjectName(QStringLiteral("trendPlot"));
    // StrongFocus lets the plot take the keyboard, so OnPlotKey gets the arrows, Home and End.
    plot->setFocusPolicy(Qt::StrongFocus);
    plot->onPaint = [this](QPainter& painter) {
        OnPlotPaint(painter);
    };
    plot->onKey = [this](const QKeyEvent& event) {
        return OnPlotKey(event);
    };
    // PaintBox asks for these items and asks again after InvalidateAccessibleItems, which
    // ShowTrend calls for each new plot.
    plot->SetAccessibleItems([this] { return PointItems(); });
    connect(plot, &platform::PaintBox::MouseDown, this, &TrendWindow::OnPlotMouseDown);
    pictures->addWidget(plot, 0, Qt::AlignTop);

    valuesTable = new platform::ValueTable(0, 3, this);
    valuesTable->setObjectName(QStringLiteral("valuesTable"));
    valuesTable->setAccessibleName(QStringLiteral("Werte"));
    valuesTable->setHorizontalHeaderLabels(
        {QStringLiteral("Ordnungszahl"), QStringLiteral("Element"), QStringLiteral("Wert")});
    valuesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    valuesTable->setMinimumWidth(kValuesWidth);
    connect(valuesTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Rows changed by Choose itself are skipped through choosing_; a row of -1 means no
        // current cell.
        if (!choosing_ && row >= 0)
            Choose(std::size_t(row), true);
    });
    pictures->addWidget(valuesTable);
    layout->addLayout(pictures);

    connect(propertyBox, &QComboBox::currentIndexChanged, this, &TrendWindow::OnControlsChanged);
    connect(rangeBox, &QComboBox::currentIndexChanged, this, [this](int range) {
        // Blocked, so a value clamped by setRange does not plot once more: group 15 becomes period
        // 7 silently, and the single OnControlsChanged below plots it.
        const QSignalBlocker blocker(numberBox);
        numberBox->setEnabled(range == kPeriod || range == kGroup);
        numberBox->setRange(1, range == kGroup ? 18 : 7);
        OnControlsChanged();
    });
    connect(numberBox, &QSpinBox::valueChanged, this, &TrendWindow::OnControlsChanged);

    // zoom_ already is 1.0, so only the size test in SetZoom lets this first call set the plot's
    // and the table's sizes.
    SetZoom(1.0);
    // The first plot comes from the controls' defaults; the first Opening may replace it with the
    // table's property.
    OnControlsChanged();
}

void TrendWindow::OnControlsChanged() {
    const table::Property& property = *properties_[std::size_t(propertyBox->currentIndex())];
    // A default selection stands for all elements, the same TrendSelection{} that Opening uses.
    tools::TrendSelection selection;
    if (rangeBox->currentIndex() == kPeriod)
        selection = tools::TrendSelection::Period(numberBox->value());
    else if (rangeBox->currentIndex() == kGroup)
        selection = tools::TrendSelection::Group(numberBox->value());
    else if (rangeBox->currentIndex() >= kFirstFamily)
        selection = tools::Families()[std::size_t(rangeBox->currentIndex() - kFirstFamily)];
    ShowTrend(property, selection);
    // A choice changed by the keyboard is told with its new value; Qt 6.4 tells nothing readable.
    for (QComboBox* box : {propertyBox, rangeBox})
        if (box->hasFocus())
            Announce(Spoken(box->currentText()));
}

void TrendWindow::ShowTrend(const table::Property& property, tools::TrendSelection selection) {
    // A repeat call for the same plot returns here, keeping the choice and the table as they are.
    if (plot_.property == &property && plot_.selection == selection)
        return; // plotted already
    {
        // The controls show what is plotted, without plotting again.
        const QSignalBlocker properties(propertyBox), ranges(rangeBox), numbers(numberBox);
        const auto listed = std::find(properties_.begin(), properties_.end(), &property);
        propertyBox->setCurrentIndex(int(listed - properties_.begin()));
        const std::vector<tools::TrendSelection> families = tools::Families();
        const auto family = std::find(families.begin(), families.end(), selection);
        // The range is mapped back to a box index: Group(5) gives kGroup with the number 5; the
        // third family gives index 5; any other selection gives kAll.
        const int range = selection.kind == tools::TrendSelection::Kind::Period  ? kPeriod
                          : selection.kind == tools::TrendSelection::Kind::Group ? kGroup
                          : family != families.end() ? kFirstFamily + int(family - families.begin())
                                                     : kAll;
        rangeBox->setCurrentIndex(range);
        numberBox->setEnabled(range == kPeriod || range == kGroup);
        numberBox->setRange(1, range == kGroup ? 18 : 7);
        // For other ranges the number box keeps its last value, disabled.
        if (range == kPeriod || range == kGroup)
            numberBox->setValue(selection.number);
        // Qt 6.4 gives a screen reader no selection to read a combo box's value from: the box's
        // name is its value, and its label, which Orca reads in front of the box, tells it too.
        for (const auto& [label, box] :
             {std::pair{propertyLabel, propertyBox}, std::pair{rangeLabel, rangeBox}}) {
            const QString value = Spoken(box->currentText());
            box->setAccessibleName(value);
            // "&Eigenschaft:" becomes "Eigenschaft: " followed by the spoken value.
            label->setAccessibleName(label->text().remove(u'&') + u' ' + value);
        }
    }
    // plot_ is replaced before FillValues, the item invalidation and the choice below, all of
    // which read it.
    plot_ = tools::BuildTrend(property, selection);
    setWindowTitle(QStringLiteral("Trends – ") +
                   QString::fromStdString(table::NamedCaption(property)));
    plot->setAccessibleName(QString::fromStdString(tools::SpokenTitle(plot_)));
    FillValues();
    plot->InvalidateAccessibleItems();
    const auto held = std::find_if(plot_.points.begin(), plot_.points.end(),
                                   [this](const tools::TrendPoint& p) { return p.z == chosenZ_; });
    // The element chosen before stays chosen where the new plot holds it; otherwise the first
    // point is chosen. Choose's clamp covers a current_ left over from a longer plot, and false
    // keeps the main window's selection as it is.
    Choose(held == plot_.points.end() ? 0 : std::size_t(held - plot_.points.begin()), false);
}

void TrendWindow::FillValues() {
    // Blocked, so clearing and filling emit no currentCellChanged; ShowTrend's Choose sets the row
    // afterwards.
    const QSignalBlocker blocker(valuesTable);
    valuesTable->clearContents();
    // There is one row per point, in the same order, so a row number is a point index.
    valuesTable->setRowCount(int(plot_.points.size()));
    for (int row = 0; row < int(plot_.points.size()); ++row) {
        const tools::TrendPoint& point = plot_.points[std::size_t(row)];
        auto* number = new QTableWidgetItem(QString::number(point.z));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valuesTable->setItem(row, 0, number);
        valuesTable->setItem(row, 1,
                             new QTableWidgetItem(QString::fromUtf8(data::GermanName(point.z))));
        auto* value =
            new QTableWidgetItem(QString::fromStdString(table::DecimalComma(point.written)));
        // A screen reader reads the spoken form of the value rather than the written one with its
        // decimal comma.
        value->setData(Qt::AccessibleTextRole,
                       QString::fromStdString(tools::SpokenPointValue(point)));
        valuesTable->setItem(row, 2, value);
    }
}

void TrendWindow::SelectElement(int z) {
    if (!plot_.points.empty() && plot_.points[current_].z == z)
        return; // chosen here and coming back from the table: told once, not twice
    const auto held = std::find_if(plot_.points.begin(), plot_.points.end(),
                                   [z](const tools::TrendPoint& p) { return p.z == z; });
    if (held != plot_.points.end())
        Choose(std::size_t(held - plot_.points.begin()), false);
    else
        chosenZ_ = z; // chosen again by a plot that holds it
}

int TrendWindow::ChosenElement() const {
    // 0 stands for no element while the plot has no points.
    return plot_.points.empty() ? 0 : plot_.points[current_].z;
}

void TrendWindow::Choose(std::size_t index, bool byUser) {
    // With no points, the previous current_ and chosenZ_ stay as they are.
    if (plot_.points.empty())
        return;
    // An index past the end is clamped: 40 with 30 points gives 29.
    current_ = std::min(index, plot_.points.size() - 1);
    chosenZ_ = plot_.points[current_].z;
    choosing_ = true;
    valuesTable->setCurrentCell(int(current_), 0);
    valuesTable->scrollToItem(valuesTable->item(int(current_), 0));
    choosing_ = false;
    plot->SetFocusedItem(int(current_)); // PointItems lists the points in order
    plot->update();
    // Only the user's choices go out, so a selection from the main window is not sent back to it.
    if (byUser)
        emit ElementChosen(chosenZ_);
}

void TrendWindow::Opening(int current, const table::ViewState& view) {
    // On the first open the plot takes the table's property if it can be plotted as a trend, else
    // the first trend property, over all elements. Later opens keep what the user set and only
    // move the choice.
    if (!opened_) {
        opened_ = true;
        ShowTrend(tools::IsTrendProperty(view.propertyKind) ? table::PropertyOf(view.propertyKind)
                                                            : *tools::TrendProperties().front(),
                  tools::TrendSelection{});
    }
    SelectElement(current);
}

std::unique_ptr<Sheet> TrendWindow::ShownSheet() const {
    // A new sheet is made on each call from the current plot and palette.
    return std::make_unique<TrendSheet>(plot_, tools::TrendPlotOptions{palette_, false});
}

QString TrendWindow::ShownText() const {
    // The text is the title line, then one line per point in plot order.
    QString text = QString::fromStdString(plot_.title) + u'\n';
    for (const tools::TrendPoint& point : plot_.points)
        text += QString::fromStdString(tools::PointText(point)) + u'\n';
    return text;
}

void TrendWindow::SetPalette(table::Palette palette) {
    // An unchanged palette causes no repaint.
    if (palette == palette_)
        return;
    palette_ = palette;
    plot->update();
}

void TrendWindow::SetZoom(double zoom) {
    const QSize size(platform::Zoomed(tools::kTrendWidth, zoom),
                     platform::Zoomed(tools::kTrendHeight, zoom));
    // Nothing happens for a zoom of zero or less, or when both the zoom and the plot's size are
    // already right.
    if (zoom <= 0 || (zoom == zoom_ && plot->size() == size))
        return;
    // ToolWindow::SetZoom resizes to at least minimumSizeHint, so the table's wider minimum has to
    // be set first.
    valuesTable->setMinimumWidth(platform::Zoomed(kValuesWidth, zoom)); // before the window's size
    ToolWindow::SetZoom(zoom);
    // This zoom_ of TrendWindow's own is used for painting and for the test above.
    zoom_ = zoom;
    plot->SetZoom(zoom);
    plot->setFixedSize(size);
    plot->update();
}

void TrendWindow::OnPlotPaint(QPainter& painter) {
    const tools::TrendPlotOptions options{palette_, false};
    plot->Paint(painter, plot_.width, plot_.height, &texts_,
                [&](platform::Canvas& canvas) { tools::DrawTrend(canvas, plot_, options); });
    if (plot_.points.empty())
        return;
    // The chosen point over the picture, never in it: exports show no choice.
    const tools::TrendPoint& point = plot_.points[current_];
    // The ring's pen is 2 logical pixels, scaled with the zoom like the plot's coordinates.
    painter.setPen(QPen(QColor::fromRgb(kNavy), 2 * zoom_));
    painter.setBrush(Qt::NoBrush);
    if (point.value)
        painter.drawEllipse(QPointF(point.x, point.y) * zoom_, kChosenRadius * zoom_,
                            kChosenRadius * zoom_);
    else // a gap: the place on the axis where its value would stand
        painter.drawLine(QPointF(point.x, plot_.area.top) * zoom_,
                         QPointF(point.x, plot_.area.bottom) * zoom_);
}

bool TrendWindow::OnPlotKey(const QKeyEvent& event) {
    if (plot_.points.empty())
        return false;
    const int last = int(plot_.points.size()) - 1;
    switch (event.key()) {
    case Qt::Key_Left:
        // Each key that moves the choice counts as the user's and returns true; Home and End ask
        // StepPoint for a step of the point count less one, backward or forward.
        Choose(tools::StepPoint(plot_, current_, -1), true);
        return true;
    case Qt::Key_Right:
        Choose(tools::StepPoint(plot_, current_, 1), true);
        return true;
    case Qt::Key_Home:
        Choose(tools::StepPoint(plot_, current_, -last), true);
        return true;
    case Qt::Key_End:
        Choose(tools::StepPoint(plot_, current_, last), true);
        return true;
    default:
        // False leaves other keys unhandled here.
        return false;
    }
}

// A click chooses the point nearest in the atomic number, within the axes.
void TrendWindow::OnPlotMouseDown(int x, int y) {
    // Clicks above or below the plot area are ignored, compared in the plot's own coordinates.
    if (plot_.points.empty() || y < plot_.area.top || y > plot_.area.bottom)
        return;
    const auto nearest =
        std::min_element(plot_.points.begin(), plot_.points.end(),
                         [x](const tools::TrendPoint& a, const tools::TrendPoint& b) {
                             // Only the horizontal distance counts; on a tie min_element keeps the
                             // earlier point, so a click at 45 between points at 40 and 50 chooses
                             // 40.
                             return std::abs(a.x - x) < std::abs(b.x - x);
                         });
    Choose(std::size_t(nearest - plot_.points.begin()), true);
}

std::vector<platform::PaintBox::AccessibleItem> TrendWindow::PointItems() const {
    std::vector<platform::PaintBox::AccessibleItem> items;
    items.reserve(plot_.points.size());
    for (const tools::TrendPoint& point : plot_.points) {
        // A point with a value gets a 15-by-15 box around it (2 × 7 + 1). A gap gets a strip as
        // tall as the plot area at its x, where OnPlotPaint draws its line; both are in unzoomed
        // coordinates.
        const QRect box = point.value
                              ? QRect(point.x - kChosenRadius, point.y - kChosenRadius,
                                      2 * kChosenRadius + 1, 2 * kChosenRadius + 1)
                              : QRect(point.x - kChosenRadius, plot_.area.top,
                                      2 * kChosenRadius + 1, plot_.area.bottom - plot_.area.top);
        // Each item's name is the point's spoken text, and its second text is left empty.
        items.push_back({QString::fromStdString(tools::SpokenPointText(point)), QString(), box});
    }
    return items;
}

} // namespace pse::app

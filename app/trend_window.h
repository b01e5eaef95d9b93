#pragma once

#include "image_canvas.h"
#include "paint_box.h"
#include "palettes.h"
#include "tool_window.h"
#include "trend.h"

#include <cstddef>
#include <vector>

class QComboBox;
class QLabel;
class QKeyEvent;
class QPainter;
class QSpinBox;

namespace pse::platform {
class ValueTable;
}

namespace pse::app {

// A numeric property plotted against the atomic number, for all elements, a period or a group.
// The keyboard walks the plot point by point, a screen reader hears the point's element and
// value, and a table of the plotted values stands beside the plot as its text alternative; the
// point chosen there is the point chosen in the plot. Non-modal, beside the main window.
class TrendWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit TrendWindow(QWidget* mainWindow = nullptr);

    // The plot of `property` (one of tools::TrendProperties()) over `selection`, keeping the
    // chosen element where the new plot holds it.
    void ShowTrend(const table::Property& property, tools::TrendSelection selection);
    const tools::TrendPlot& Plot() const { return plot_; }
    // Follows the table's selection: the point of element z becomes the chosen one, where the plot
    // holds it. Emits nothing.
    void SelectElement(int z);
    // The chosen point's atomic number; 0 while the plot holds no point.
    int ChosenElement() const;
    void SetPalette(table::Palette palette) override;
    // The plot at `zoom` times its logical size.
    void SetZoom(double zoom) override;
    // Opened the first time, the table's property where it has numbers, else the first trend
    // property, Pauling's electronegativity, the scale school books print; each time, the point
    // of the element the keyboard is on. A point the user chooses is ElementChosen.
    void Opening(int current, const table::ViewState& view) override;
    void ElementSelected(int z) override { SelectElement(z); }
    std::unique_ptr<Sheet> ShownSheet() const override;
    QString ShownText() const override;

private:
    void OnControlsChanged(); // the property, range or number changed
    void FillValues();        // the table of values for plot_
    void OnPlotPaint(QPainter& painter);
    bool OnPlotKey(const QKeyEvent& event);
    void OnPlotMouseDown(int x, int y);
    // Makes point `index` the chosen one in the plot and the table; `byUser` tells the main window.
    void Choose(std::size_t index, bool byUser);
    std::vector<platform::PaintBox::AccessibleItem> PointItems() const;

    tools::TrendPlot plot_;
    std::size_t current_ = 0; // the chosen point, an index into plot_.points
    int chosenZ_ = 1;         // kept across plots, so that a plot holding it chooses it again
    double zoom_ = 1.0;
    table::Palette palette_ = table::Palette::Classic;
    bool choosing_ = false; // inside Choose: the table's selection signal is its own echo
    bool opened_ = false;   // by the main window, which chose the first property
    platform::TextCache texts_;

    // tools::TrendProperties() by their captions with their scales, in order
    const std::vector<const table::Property*> properties_ = tools::TrendProperties();
    QComboBox* propertyBox = nullptr;
    QComboBox* rangeBox = nullptr; // "alle Elemente", "Periode", "Gruppe"
    QSpinBox* numberBox = nullptr; // the period's or group's number
    // The two boxes' labels, by which a screen reader names each box and, in their accessible
    // names, tells its value ("Eigenschaft: Dichte").
    QLabel* propertyLabel = nullptr;
    QLabel* rangeLabel = nullptr;
    platform::PaintBox* plot = nullptr;
    platform::ValueTable* valuesTable = nullptr; // Ordnungszahl, Element, Wert per plotted point
};

} // namespace pse::app

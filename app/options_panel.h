#pragma once

// The options beside the table: the family and history filters, the history's year, the
// properties and, for the state of matter, the temperature. They change the window's view and
// say so.

#include "view_state.h"

#include <QObject>

#include <vector>

class QButtonGroup;
class QLabel;
class QWidget;

namespace pse::platform {
class CheckListBox;
class SpinEdit;
class ZoomLayout;
} // namespace pse::platform

namespace pse::app {

class OptionsPanel : public QObject {
    Q_OBJECT

public:
    // The panel goes into `clientArea` right of the table, `height` logical pixels high; it
    // changes `view`, which the window owns.
    OptionsPanel(QWidget* clientArea, int height, platform::ZoomLayout& layout,
                 table::ViewState& view);

    // Every family shown and the history filter off, as the window opens and as another property
    // is selected; the view changes with it.
    void ShowAllFamilies();
    // The panel's stops for Tab, in order: the selected property, the filters, the year and, while
    // shown, the temperature.
    std::vector<QWidget*> TabStops() const;

signals:
    // The view has changed.
    void ViewChanged();

private:
    void OnPropertySelected(table::PropertyKind kind);
    void OnInputChanged(); // the year or the temperature changed
    void OnFilterClicked();

    table::ViewState& view_;
    platform::CheckListBox* filterList = nullptr;   // the family and history filters
    platform::SpinEdit* yearInput = nullptr;        // the history filter's year
    platform::SpinEdit* temperatureInput = nullptr; // the state of matter's, degrees Celsius
    QButtonGroup* propertyGroup = nullptr;          // the twenty properties
    QLabel* temperatureUnit = nullptr;              // "°C" beside temperatureInput
    QLabel* temperatureLabel = nullptr;             // "Aggregatzustand bei ..." above it
};

} // namespace pse::app

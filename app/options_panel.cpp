/*
 * Builds the options column right of the table and keeps the window's ViewState in step with it:
 * each control writes its part of the view, then ViewChanged is emitted. The year and temperature
 * boxes go through OnInputChanged, which also shows the temperature widgets only while the state
 * of matter is the selected property. The filter list goes through OnFilterClicked, which copies
 * every check mark into view.filter. Selecting a property sets its kind and then runs
 * ShowAllFamilies, so a new property brings back every family. The panel keeps a reference to the
 * view, so the window's ViewState must outlive it.
 */
#include "options_panel.h"

#include "check_list_box.h"
#include "panel.h"
#include "properties.h"
#include "spin_edit.h"
#include "zoom_layout.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace pse::app {

// The column is 195 logical pixels wide at x 871: an 8-pixel margin on each side leaves 179 for
// the options (8 + 179 = 187, where the right margin starts).
OptionsPanel::OptionsPanel(QWidget* clientArea, int height, platform::ZoomLayout& layout,
                           table::ViewState& view)
    : QObject(clientArea)
    , view_(view) {
    QWidget* panel =
        Panel(layout, clientArea, "optionsPanel", QRect(871, 0, 195, height), kBackground);
    Panel(layout, panel, "leftMargin", QRect(0, 0, 8, height), kBackground);
    Panel(layout, panel, "rightMargin", QRect(187, 0, 8, height), kBackground);
    QWidget* options = Panel(layout, panel, "options", QRect(8, 0, 179, height), kBackground);
    auto* optionsTitle = Label(layout, options, "optionsTitle", QRect(0, 0, 179, 30),
                               QStringLiteral("Darstellungsoptionen"), 0x000000);
    optionsTitle->setAlignment(Qt::AlignCenter);

    // The 14 is the same line height the zoom handler below scales.
    filterList = new platform::CheckListBox(options, QColor::fromRgb(kBackground), 14);
    filterList->setObjectName(QStringLiteral("filterList"));
    // The list runs from y 30 to 174, where the year panel begins; the year panel ends at 206,
    // where the property group begins.
    layout.Place(filterList, QRect(0, 30, 179, 144));
    layout.OnZoom([this](double zoom) {
        // The zoomed line, but never more than the zoomed box holds for every item: their edges
        // round apart, and at 75 % 144 pixels become 108 for ten lines of 11.
        filterList->SetItemHeight(std::min(
            platform::Zoomed(14, zoom), filterList->height() / int(table::kFilterCaptions.size())));
    });
    filterList->setAccessibleName(optionsTitle->text());
    // Items are added in kFilterCaptions order, so item i is view.filter[i], which
    // OnFilterClicked, ShowAllFamilies and the history item at kHistoryItem rely on.
    for (std::string_view caption : table::kFilterCaptions)
        filterList->AddItem(QString::fromUtf8(caption));
    connect(filterList, &platform::CheckListBox::Click, this, &OptionsPanel::OnFilterClicked);

    QWidget* yearPanel = Panel(layout, options, "yearPanel", QRect(0, 174, 179, 32), kBackground);
    Label(layout, yearPanel, "yearLabel", QRect(40, 8, 26, 14), QStringLiteral("Jahr"), kNavy);
    yearInput = new platform::SpinEdit(yearPanel);
    yearInput->setObjectName(QStringLiteral("yearInput"));
    yearInput->setAccessibleName(QStringLiteral("Jahr"));
    layout.Place(yearInput, QRect(80, 4, 73, 23));
    yearInput->SetRange(1500, 2010);
    yearInput->SetValue(view_.year);
    // Connected after the initial SetValue, so loading the view's year cannot reach OnInputChanged
    // and emit ViewChanged while the panel is still being built.
    connect(yearInput, &platform::SpinEdit::Changed, this, [this] {
        view_.year = yearInput->Value();
        OnInputChanged();
    });

    auto* group = new QGroupBox(QStringLiteral("Eigenschaften"), options);
    group->setObjectName(QStringLiteral("propertyGroup"));
    layout.Place(group, QRect(0, 206, 179, 339));
    propertyGroup = new QButtonGroup(this);
    constexpr int kItemTop = 16;
    constexpr int kItemHeight = 16;
    // Each property's radio button sits in a 16-pixel row chosen by its index, so index 3 starts
    // at 16 + 3 * 16 = 64. The index is also the button's id, which the toggle handler turns back
    // into a property with PropertyAt.
    for (const table::Property& property : table::kProperties) {
        const int index = table::Index(property.kind);
        auto* item = new QRadioButton(QString::fromUtf8(property.caption), group);
        layout.Place(item, QRect(8, kItemTop + index * kItemHeight, 165, kItemHeight));
        propertyGroup->addButton(item, index);
    }
    // Checked before the toggle handler is connected, so opening the panel does not run
    // OnPropertySelected and reset the filters.
    propertyGroup->button(table::Index(view_.propertyKind))->setChecked(true);
    connect(propertyGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) // the newly selected item; the one losing the mark reports too
            OnPropertySelected(*table::PropertyAt(index));
    });

    temperatureLabel = Label(layout, options, "temperatureLabel", QRect(16, 556, 148, 14),
                             QStringLiteral("Aggregatzustand bei ..."), kNavy);
    temperatureInput = new platform::SpinEdit(options);
    temperatureInput->setObjectName(QStringLiteral("temperatureInput"));
    temperatureInput->setAccessibleName(QStringLiteral("Temperatur in °C"));
    layout.Place(temperatureInput, QRect(32, 576, 73, 23));
    temperatureInput->SetRange(-273, 1000);
    temperatureInput->SetValue(view_.temperature);
    connect(temperatureInput, &platform::SpinEdit::Changed, this, [this] {
        view_.temperature = temperatureInput->Value();
        OnInputChanged();
    });
    temperatureUnit = Label(layout, options, "temperatureUnit", QRect(112, 578, 16, 14),
                            QStringLiteral("°C"), 0x000000);
    // Unlike the other labels, the hint takes the palette's text colour and so follows the
    // system's.
    Label(layout, options, "clickHint", QRect(15, 604, 141, 28),
          QStringLiteral("Für Informationen auf\nElementsymbol klicken"),
          options->palette().color(QPalette::WindowText).rgb());
}

// Items below kHistoryItem are the families. The view's filter is set from kAllFamilies rather
// than read back from the list, and OnInputChanged then updates the temperature widgets and emits
// ViewChanged.
void OptionsPanel::ShowAllFamilies() {
    for (int item = 0; item < table::kHistoryItem; ++item)
        filterList->SetChecked(item, true);
    filterList->SetChecked(table::kHistoryItem, false); // the history filter is off, and shows it
    view_.filter = table::kAllFamilies;
    OnInputChanged();
}

std::vector<QWidget*> OptionsPanel::TabStops() const {
    // checkedButton is the selected radio button, so Tab enters the property group at the current
    // property.
    std::vector<QWidget*> stops{propertyGroup->checkedButton(), filterList, yearInput};
    if (temperatureInput->isVisible())
        stops.push_back(temperatureInput);
    return stops;
}

void OptionsPanel::OnPropertySelected(table::PropertyKind kind) {
    view_.propertyKind = kind;
    ShowAllFamilies();
}

void OptionsPanel::OnInputChanged() {
    // The unit, the label and the box are shown or hidden together, and TabStops skips the box
    // while it is hidden.
    const bool stateOfMatter = view_.propertyKind == table::PropertyKind::StateOfMatter;
    temperatureUnit->setVisible(stateOfMatter);
    temperatureLabel->setVisible(stateOfMatter);
    temperatureInput->setVisible(stateOfMatter);
    emit ViewChanged();
}

// Reads as many items as view.filter holds, the history item included. No OnInputChanged is
// needed, since a filter click cannot change which property is selected.
void OptionsPanel::OnFilterClicked() {
    for (int item = 0; item < int(view_.filter.size()); ++item)
        view_.filter[std::size_t(item)] = filterList->IsChecked(item);
    emit ViewChanged();
}

} // namespace pse::app

#pragma once

// The tools of the "Werkzeuge" menu: each registers once with its menu item and how its window is
// made, and the main window tells all of them of a new selection, palette or zoom in one place.

#include "tool_window.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QMenu;

namespace pse::app {

class ToolRegistry : public QObject {
    Q_OBJECT

public:
    struct Tool {
        QString menuText; // with its mnemonic: "&Molare Masse…"
        QString name;     // "molarMass": the action "molarMassAction", the window "molarMassWindow"
        bool groupStart = false; // a separator before it in the menu
        QKeySequence key = {};   // a shortcut in the main window, if any
        std::function<ToolWindow*(QWidget* mainWindow)> make;
    };

    // The tools' windows belong to `mainWindow`; `menu` lists them; `context` tells what a tool
    // opened now starts from: the element the keyboard is on and the table's view.
    ToolRegistry(QWidget* mainWindow, QMenu* menu,
                 std::function<std::pair<int, table::ViewState>()> context);

    // Adds the tool's item to the menu; its window is made when first opened.
    void Register(Tool tool);
    // Opens the tool `name` as its menu item does: made if need be, told where to start, shown
    // and raised.
    void Open(const QString& name);

    void ElementSelected(int z);
    void ElementClicked(int z); // to the open tools only
    void SetPalette(table::Palette palette);
    void SetZoom(double zoom);

signals:
    // A tool chose an element for the table.
    void ElementChosen(int z);
    // A tool's Ctrl++ (1), Ctrl+- (-1) or Ctrl+0 (0), for the zoom of the whole program.
    void ZoomStep(int step);

private:
    struct Entry {
        Tool tool;
        QPointer<ToolWindow> window; // none until first opened
    };
    template <typename Tell> void TellAll(Tell tell);

    QWidget* mainWindow_;
    QMenu* menu_;
    std::function<std::pair<int, table::ViewState>()> context_;
    std::vector<Entry> entries_;
    table::Palette palette_ = table::Palette::Classic;
    double zoom_ = 1.0;
};

} // namespace pse::app

#pragma once

#include "cells.h"
#include "image_canvas.h"
#include "paint_box.h"
#include "view_state.h"
#include "zoom_layout.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QButtonGroup;
class QLabel;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPainter;
class QPrinter;

namespace pse::platform {
class CheckListBox;
class SpinEdit;
class TabListBox;
} // namespace pse::platform

namespace pse::app {

class DetailPanel;
class MainMenus;
class OptionsPanel;
class TableView;
class ToolRegistry;

// The one main window: the menu bar, below it the client area with the table surface, the detail
// area below that and the options on the right.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 1066;
    static constexpr int kClientHeight = 687; // below the menu bar

    // The zoom of the whole window on top of the desktop's factor: controls, fonts and pictures
    // at that size, sharp. Ctrl++ and Ctrl+- go through the steps, Ctrl+0 back to 1.
    static constexpr std::array<int, 13> kZoomSteps{50,  67,  75,  80,  90,  100, 110,
                                                    125, 150, 175, 200, 250, 300}; // percent
    // The range of every zoom, the first and last step; --zoom takes it in percent.
    static constexpr double kMinZoom = kZoomSteps.front() / 100.0;
    static constexpr double kMaxZoom = kZoomSteps.back() / 100.0;

    explicit MainWindow(QWidget* parent = nullptr);

    double Zoom() const { return layout_.Zoom(); }
    // Brought into kMinZoom..kMaxZoom; a visible window keeps its title bar on screen.
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    void ZoomReset() { SetZoom(1.0); }
    // The zoom at most `zoom` at which the window fits `room` (logical pixels), not below
    // kMinZoom: how a window too large for its screen opens.
    static double FittingZoom(double zoom, const QSize& room);

    // The class colours of the table, its legend, its printouts and saved pictures. Ctrl+K
    // switches between the classic colours and the high-contrast ones.
    void SetPalette(table::Palette palette);

    // What the user has chosen, as the next paint pass takes it. The window owns the one instance
    // and keeps it current on every change of a control.
    const table::ViewState& View() const { return view_; }

    // The current view written to `path` as its extension says: .png (the table as the window
    // shows it at 100 %), .svg (the table in shapes) or .pdf (an A4 page with the title line).
    // Nothing on success, else the reason in German.
    std::optional<QString> SaveView(const QString& path) const;
    // Prints the current view onto `printer`: the title line, the table and its legend fitted to
    // the printer's page within its margins and centred on it, as a job named after the title
    // line; in grey levels where the printer prints in greyscale. A printer printing into a file
    // replaces the file whole, keeping the old one on failure. Nothing on success, else the
    // reason in German.
    std::optional<QString> PrintView(QPrinter& printer) const;
    // Ctrl+C: the detail list's heading and lines as text (tabs kept, so they paste as two
    // columns) while the list has the focus, else the table as a picture at screen resolution.
    void Copy() const;

    // The tools of the "Werkzeuge" menu, each built when first opened; they follow the selection,
    // the palette and the zoom, and a tool's chosen element selects it in the table.
    ToolRegistry& Tools() { return *tools_; }
    // "Über Periodensystem": the version, the data's sources and their licences.
    static QString AboutText();

signals:
    // A paint pass of the table has completed.
    void TablePainted();

protected:
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab go round the table, the properties (the selected one), the filters, the
    // year, the temperature (while shown) and the detail list, whatever was selected or hidden.
    bool focusNextPrevChild(bool next) override;

private:
    void BuildMenus();
    void BuildTableArea(QWidget* area);

    void ShowAllFamilies();       // as the window opens
    void OnElementClicked(int z); // a click on element z's cell
    void ShowElement(int z);      // the detail area for element z, as a click shows it
    void Print();                 // Ctrl+P: the system's print dialog, then PrintView
    void Save();                  // Ctrl+S: the system's file dialog, then SaveView
    void ShowHelp();              // F1: the keyboard shortcuts
    void ShowAbout();

    platform::ZoomLayout layout_; // every control's place and font in logical pixels
    table::ViewState view_;       // every filter off until the window is first shown
    platform::TextCache texts_;   // rendered texts, reused by every pass

    QMenuBar* menuBar = nullptr;
    QWidget* clientArea = nullptr; // every control below the menu bar
    ToolRegistry* tools_ = nullptr;
    TableView* table_ = nullptr;
    DetailPanel* details_ = nullptr;
    MainMenus* menus_ = nullptr;
    OptionsPanel* options_ = nullptr;
    platform::PaintBox* tableView = nullptr; // the table
};

} // namespace pse::app

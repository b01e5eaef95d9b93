/*
 * Builds the main window, which has a fixed size: the menu bar sits on top of a client area whose
 * logical size never changes, and that area holds the options panel and the table area with the
 * table view and the detail panel. The constructor builds the menus first, then the font, palette
 * and client area, then the options and the table area. The menus' and registry's lambdas read
 * table_ only when they run, after it exists. Every zoom goes through layout_, whose OnZoom
 * callbacks resize the bar, the client area, the table surface and the tools. view_ holds the
 * user's choices, read by the table, the options, the tools, saving, printing and copying. Clicks
 * and keyboard moves in the table reach both the detail panel and the tool registry.
 */
#include "main_window.h"

#include "atom_window.h"
#include "bond_window.h"
#include "detail_panel.h"
#include "help_texts.h"
#include "hit_test.h"
#include "image_canvas.h"
#include "main_menus.h"
#include "molar_mass_window.h"
#include "options_panel.h"
#include "paint_box.h"
#include "panel.h"
#include "screen_fit.h"
#include "sheet_dialogs.h"
#include "sheet_printer.h"
#include "sheet_writer.h"
#include "tab_list_box.h"
#include "table_view.h"
#include "tool_registry.h"
#include "trend_window.h"
#include "zoom_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>
#include <functional>

namespace pse::app {
namespace {

// One instantiation per window type, so that a registration can hold a plain function pointer that
// makes that tool with the main window as its parent.
template <typename Window> ToolWindow* MadeTool(QWidget* mainWindow) {
    return new Window(mainWindow);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Periodensystem der Elemente"));
    BuildMenus();
    layout_.SetFont(this, platform::LayoutFont("Verdana", 9)); // 12 pixels, the menus' too
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(palette);
    setAutoFillBackground(true);

    // The menu bar takes the height its zoomed font needs; the client area below it keeps its
    // size, so that every control keeps its place in it.
    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    // The bar's height comes from its size hint, which follows the zoomed font, so only the
    // window's total height changes with it; the client area stays at the zoomed kClientWidth by
    // kClientHeight, directly below the bar.
    layout_.OnZoom([this](double zoom) {
        const int width = platform::Zoomed(kClientWidth, zoom);
        const int height = platform::Zoomed(kClientHeight, zoom);
        const int bar = menuBar->sizeHint().height();
        menuBar->setGeometry(0, 0, width, bar);
        clientArea->setGeometry(0, bar, width, height);
        setFixedSize(width, bar + height);
    });

    // Built before the table area; it works on the same layout_ and view_ that the table reads.
    options_ = new OptionsPanel(clientArea, kClientHeight, layout_, view_);
    BuildTableArea(
        Panel(layout_, clientArea, "tableArea", QRect(0, 0, 871, kClientHeight), 0xFFFFFF));
    // Any change made in the options repaints the table from the updated view_.
    connect(options_, &OptionsPanel::ViewChanged, table_, &TableView::Refresh);
}

void MainWindow::BuildMenus() {
    // The braced lambdas fill Commands in its field order: save, print, quit, copy, zoomIn,
    // zoomOut, zoomReset, contrast, help, about. Reordering them would bind keys to the wrong
    // commands. The home lambda reads table_, which is only set later in BuildTableArea, so it
    // must run only when a menu closes.
    menus_ = new MainMenus(
        this,
        {[this] { Save(); }, [this] { Print(); }, [this] { close(); }, [this] { Copy(); },
         [this] { ZoomIn(); }, [this] { ZoomOut(); }, [this] { ZoomReset(); },
         [this](bool on) { SetPalette(on ? table::Palette::Kontrast : table::Palette::Classic); },
         [this] { ShowHelp(); },
         [this] {
             ShowAbout();
         }},
        [this] { return table_->Surface(); });
    menuBar = menus_->Bar();
    // The check mark starts out matching view_'s palette.
    menus_->ShowContrast(view_.palette == table::Palette::Kontrast);

    // The registry asks for the current element and a copy of view_ each time it needs them, so it
    // never holds a stale view.
    tools_ = new ToolRegistry(this, menus_->ToolMenu(), [this] {
        return std::pair{table_->Current(), view_};
    });
    connect(tools_, &ToolRegistry::ZoomStep, this, [this](int step) {
        // The sign of the step picks the direction: positive zooms in, negative zooms out, and
        // zero goes back to 100 %.
        step > 0 ? ZoomIn() : step < 0 ? ZoomOut() : ZoomReset();
    });
    connect(tools_, &ToolRegistry::ElementChosen, this, [this](int z) {
        ShowElement(z);
        // An element chosen inside a tool is shown in the detail area and becomes the table's
        // current cell as well.
        table_->SetCurrent(z);
    });
    // Each tool is one registration: its menu item, its name, and how its window is made.
    const auto tool = [this](const QString& text, const char* name, bool groupStart,
                             ToolWindow* (*make)(QWidget*)) {
        tools_->Register({text, QLatin1String(name), groupStart, {}, make});
    };
    tool(QStringLiteral("&Molare Masse\u2026"), "molarMass", false, &MadeTool<MolarMassWindow>);
    tool(QStringLiteral("&Bindungstyp\u2026"), "bond", false, &MadeTool<BondWindow>);
    // Only "Atombau" passes true for groupStart.
    tool(QStringLiteral("&Atombau\u2026"), "atom", true, &MadeTool<AtomWindow>);
    tool(QStringLiteral("&Trends\u2026"), "trend", false, &MadeTool<TrendWindow>);
}

void MainWindow::BuildTableArea(QWidget* tableArea) {
    table_ = new TableView(tableArea, layout_, view_, texts_);
    tableView = table_->Surface();
    connect(table_, &TableView::Painted, this, &MainWindow::TablePainted);
    connect(table_, &TableView::ElementClicked, this, &MainWindow::OnElementClicked);
    connect(table_, &TableView::ElementReached, this, &MainWindow::ShowElement);
    // A wheel or gesture amount is applied one step at a time. For example, -2 calls ZoomOut
    // twice, and a step past either end changes nothing.
    connect(table_, &TableView::ZoomSteps, this, [this](int steps) {
        for (; steps > 0; --steps)
            ZoomIn();
        for (; steps < 0; ++steps)
            ZoomOut();
    });

    details_ = new DetailPanel(tableArea, layout_, texts_);
    // The table surface and the open tools take every new zoom through this second callback.
    layout_.OnZoom([this](double zoom) {
        tableView->SetZoom(zoom);
        tools_->SetZoom(zoom);
    });
}

double MainWindow::FittingZoom(double zoom, const QSize& room) {
    // The window is fitted by its client size alone, within the same limits as SetZoom.
    return app::FittingZoom(zoom, room, QSize(kClientWidth, kClientHeight), kMinZoom, kMaxZoom);
}

void MainWindow::SetPalette(table::Palette palette) {
    // The check mark is set before the early return, so a call from outside the menu keeps it in
    // step even when the palette stays the same.
    menus_->ShowContrast(palette == table::Palette::Kontrast);
    if (palette == view_.palette)
        return;
    view_.palette = palette;
    tools_->SetPalette(palette);
    table_->Refresh();
}

void MainWindow::SetZoom(double zoom) {
    // Clamping first means an out-of-range request such as 5.0 becomes 3.0. It is then a no-op if
    // the window is already at that zoom.
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == Zoom())
        return;
    layout_.Apply(this, zoom);
    // A hidden window is not moved: showEvent places it when it appears.
    if (isVisible())
        KeepOnScreen(*this, false);
}

void MainWindow::ZoomIn() {
    // The first step strictly above the current percentage. The 1e-9 keeps a zoom such as 0.67,
    // whose product may fall just below 67, from finding 67 again. At 1.0 the search finds 110, so
    // the zoom becomes 1.1; at 1.05 it finds 110 as well; at 3.0 there is no higher step and
    // nothing happens.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), Zoom() * 100 + 1e-9);
    if (next != kZoomSteps.end())
        SetZoom(*next / 100.0);
}

void MainWindow::ZoomOut() {
    // lower_bound finds the first step at or above the current one, and the step before it is the
    // next lower one. At 1.0 it finds 100 and goes to 90; at 1.05 it finds 110 and goes to 100; at
    // 0.5 it stops at the first step and nothing happens.
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), Zoom() * 100 - 1e-9);
    if (next != kZoomSteps.begin())
        SetZoom(*std::prev(next) / 100.0);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: the window shows again, it is not shown anew
    const QRect free = FreeArea(*this);
    // An empty free area leaves the zoom and position as they are.
    if (!free.isEmpty()) {
        // The menu bar at this zoom: at a lower one it is lower still, so the window fits.
        const double fitted = FittingZoom(Zoom(), free.marginsRemoved(FrameMargins(*this)).size() -
                                                      QSize(0, menuBar->height()));
        // The fitted zoom is only ever applied to shrink the window; a window that already fits
        // keeps its zoom.
        if (fitted < Zoom())
            layout_.Apply(this, fitted);
        KeepOnScreen(*this, true);
    }
    tableView->setFocus(Qt::OtherFocusReason); // the keyboard starts on the table
    // Runs on every non-spontaneous show, so the filters are reset each time the window is shown
    // anew.
    ShowAllFamilies();
}

bool MainWindow::focusNextPrevChild(bool next) {
    // The cycle holds the table, the options' tab stops in their order, then the detail list.
    // Entries may be null and are skipped by the search.
    std::vector<QWidget*> cycle{tableView};
    for (QWidget* stop : options_->TabStops())
        cycle.push_back(stop);
    cycle.push_back(details_->List());
    // The control holding the focus: a spin edit's line, any property item.
    const QWidget* focused = focusWidget();
    // A radio button counts as holding the focus when any control under its parent has it, so a
    // whole group of radio buttons is a single stop.
    const auto holds = [focused](const QWidget* control) {
        return control && focused &&
               (control == focused || control->isAncestorOf(focused) ||
                (qobject_cast<const QRadioButton*>(control) &&
                 control->parentWidget()->isAncestorOf(focused)));
    };
    const auto at = std::find_if(cycle.begin(), cycle.end(), holds);
    if (at == cycle.end())
        return QWidget::focusNextPrevChild(next);
    const std::size_t place = std::size_t(at - cycle.begin());
    const std::size_t count = cycle.size();
    // The index wraps both ways. With 5 entries, Shift+Tab from place 0 gives (0 + 5 - 1) % 5 = 4,
    // the detail list, and Tab from place 4 gives 0, the table.
    QWidget* target = cycle[next ? (place + 1) % count : (place + count - 1) % count];
    // A null neighbour leaves the move to Qt's own focus chain.
    if (!target)
        return QWidget::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The window opens with every family shown and the history filter off.
void MainWindow::ShowAllFamilies() {
    // The shown cell width is restored before the options reset their filters.
    view_.cellWidth = table::kShownCellWidth;
    options_->ShowAllFamilies();
}

// A click on a cell, by any button, shows the element's details; hidden cells are found all the
// same.
void MainWindow::OnElementClicked(int z) {
    ShowElement(z);
    // Only a cell on the table becomes current; other elements still get their details and reach
    // the tools.
    if (table::IsOnTable(z)) // the keyboard goes on from the cell clicked
        table_->SetCurrent(z);
    tools_->ElementClicked(z); // an open tool takes the element clicked too
}

void MainWindow::ShowElement(int z) {
    // The tools learn the selection before the detail area shows it.
    tools_->ElementSelected(z);
    details_->ShowElement(z);
}

std::optional<QString> MainWindow::SaveView(const QString& path) const {
    return SaveSheet(TableSheet(view_, &table_->Cells()), path);
}

std::optional<QString> MainWindow::PrintView(QPrinter& printer) const {
    // A copy of view_, so the grey palette affects only this printout and never the window.
    table::ViewState printed = view_;
    if (printer.colorMode() == QPrinter::GrayScale) // the classes told apart in grey
        printed.palette = table::Palette::Grey;
    return PrintSheet(TableSheet(printed, &table_->Cells()), printer);
}

void MainWindow::Print() {
    PrintWithDialog(
        this, {QStringLiteral("Tabelle drucken"), TableTitle(view_), QStringLiteral("Die Tabelle")},
        [this](QPrinter& printer) { return PrintView(printer); });
}

void MainWindow::Save() {
    SaveWithDialog(this, QStringLiteral("Ansicht speichern"), QStringLiteral("periodensystem.png"),
                   [this](const QString& path) { return SaveView(path); });
}

void MainWindow::Copy() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The detail list's focus decides between text and picture.
    if (details_->List()->hasFocus()) {
        clipboard->setText(details_->Text());
        return;
    }
    // The picture is rendered at the surface's device scale and tagged with its pixel ratio, so it
    // pastes at its on-screen size.
    QImage picture = TableSheet(view_, &table_->Cells()).Picture(tableView->DeviceScale());
    picture.setDevicePixelRatio(tableView->devicePixelRatioF());
    clipboard->setImage(picture);
}

QString MainWindow::AboutText() {
    return app::AboutText();
}

void MainWindow::ShowAbout() {
    QMessageBox::about(this, QStringLiteral("\u00DCber Periodensystem"), AboutText());
}

void MainWindow::ShowHelp() {
    ShowShortcuts(this);
}

} // namespace pse::app

#include "main_window.h"

#include "atom_window.h"
#include "bond_window.h"
#include "cells.h"
#include "check_list_box.h"
#include "detail_layout.h"
#include "detail_panel.h"
#include "hit_test.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "legend.h"
#include "listing.h"
#include "main_menus.h"
#include "molar_mass_window.h"
#include "navigation.h"
#include "number_format.h"
#include "options_panel.h"
#include "paint_box.h"
#include "paint_pass.h"
#include "panel.h"
#include "properties.h"
#include "sheet_printer.h"
#include "sheet_writer.h"
#include "spin_edit.h"
#include "spoken.h"
#include "tab_list_box.h"
#include "table_view.h"
#include "tool_registry.h"
#include "trend.h"
#include "trend_window.h"
#include "value_text.h"
#include "zoom_layout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace pse::app {
namespace {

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
    layout_.OnZoom([this](double zoom) {
        const int width = platform::Zoomed(kClientWidth, zoom);
        const int height = platform::Zoomed(kClientHeight, zoom);
        const int bar = menuBar->sizeHint().height();
        menuBar->setGeometry(0, 0, width, bar);
        clientArea->setGeometry(0, bar, width, height);
        setFixedSize(width, bar + height);
    });

    options_ = new OptionsPanel(clientArea, kClientHeight, layout_, view_);
    BuildTableArea(
        Panel(layout_, clientArea, "tableArea", QRect(0, 0, 871, kClientHeight), 0xFFFFFF));
    connect(options_, &OptionsPanel::ViewChanged, table_, &TableView::Refresh);
}

void MainWindow::BuildMenus() {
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
    menus_->ShowContrast(view_.palette == table::Palette::Kontrast);

    tools_ = new ToolRegistry(this, menus_->ToolMenu(), [this] {
        return std::pair{table_->Current(), view_};
    });
    connect(tools_, &ToolRegistry::ElementChosen, this, [this](int z) {
        ShowElement(z);
        table_->SetCurrent(z);
    });
    tools_->Register({QStringLiteral("&Molare Masse\u2026"),
                      QStringLiteral("molarMass"),
                      false,
                      {},
                      &MadeTool<MolarMassWindow>});
    tools_->Register({QStringLiteral("&Bindungstyp\u2026"),
                      QStringLiteral("bond"),
                      false,
                      {},
                      &MadeTool<BondWindow>});
    tools_->Register({QStringLiteral("&Atombau\u2026"),
                      QStringLiteral("atom"),
                      true,
                      {},
                      &MadeTool<AtomWindow>});
    tools_->Register({QStringLiteral("&Trends\u2026"),
                      QStringLiteral("trend"),
                      false,
                      {},
                      &MadeTool<TrendWindow>});
}

void MainWindow::BuildTableArea(QWidget* tableArea) {
    table_ = new TableView(tableArea, layout_, view_, texts_);
    tableView = table_->Surface();
    connect(table_, &TableView::Painted, this, &MainWindow::TablePainted);
    connect(table_, &TableView::ElementClicked, this, &MainWindow::OnElementClicked);
    connect(table_, &TableView::ElementReached, this, &MainWindow::ShowElement);
    connect(table_, &TableView::ZoomSteps, this, [this](int steps) {
        for (; steps > 0; --steps)
            ZoomIn();
        for (; steps < 0; ++steps)
            ZoomOut();
    });

    details_ = new DetailPanel(tableArea, layout_, texts_);
    layout_.OnZoom([this](double zoom) {
        tableView->SetZoom(zoom);
        tools_->SetZoom(zoom);
    });
}

double MainWindow::FittingZoom(double zoom, const QSize& room) {
    const double fits =
        std::min(double(room.width()) / kClientWidth, double(room.height()) / kClientHeight);
    return std::clamp(std::min(zoom, fits), kMinZoom, kMaxZoom);
}

void MainWindow::SetPalette(table::Palette palette) {
    menus_->ShowContrast(palette == table::Palette::Kontrast);
    if (palette == view_.palette)
        return;
    view_.palette = palette;
    tools_->SetPalette(palette);
    table_->Refresh();
}

void MainWindow::SetZoom(double zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == Zoom())
        return;
    layout_.Apply(this, zoom);
    if (isVisible())
        KeepOnScreen(false);
}

void MainWindow::ZoomIn() {
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), Zoom() * 100 + 1e-9);
    if (next != kZoomSteps.end())
        SetZoom(*next / 100.0);
}

void MainWindow::ZoomOut() {
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), Zoom() * 100 - 1e-9);
    if (next != kZoomSteps.begin())
        SetZoom(*std::prev(next) / 100.0);
}

QRect MainWindow::FreeArea() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins MainWindow::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    // An X11 window manager frames the window only once it is mapped, after the show event, and
    // Qt learns of the frame later still: until then a title bar and borders as large as the
    // common desktops draw them (GNOME 37 pixels, KDE 30, Xfce 26) are reserved, so that a window
    // opened as large as fits does not push its title bar off the screen.
    constexpr QMargins kUnmappedX11Frame(4, 40, 4, 4);
    if (known.isNull() && !testAttribute(Qt::WA_Mapped) &&
        QGuiApplication::platformName() == QStringLiteral("xcb"))
        return kUnmappedX11Frame;
    return known;
}

// The frame on the screen's free area: centred when `centre`, else moved only as far as needed,
// its title bar on screen in any case.
void MainWindow::KeepOnScreen(bool centre) {
    const QRect free = FreeArea();
    if (free.isEmpty())
        return;
    const QMargins margins = FrameMargins();
    QRect frame = geometry().marginsAdded(margins);
    if (centre)
        frame.moveCenter(free.center());
    frame.moveRight(std::min(frame.right(), free.right()));
    frame.moveBottom(std::min(frame.bottom(), free.bottom()));
    frame.moveLeft(std::max(frame.left(), free.left()));
    frame.moveTop(std::max(frame.top(), free.top()));
    // move() places the frame as Qt knows it, which before the window manager's is none: the
    // client area goes where it belongs inside the expected frame.
    move(frame.topLeft() + QPoint(margins.left(), margins.top()) - (geometry().topLeft() - pos()));
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: the window shows again, it is not shown anew
    const QRect free = FreeArea();
    if (!free.isEmpty()) {
        // The menu bar at this zoom: at a lower one it is lower still, so the window fits.
        const double fitted = FittingZoom(Zoom(), free.marginsRemoved(FrameMargins()).size() -
                                                      QSize(0, menuBar->height()));
        if (fitted < Zoom())
            layout_.Apply(this, fitted);
        KeepOnScreen(true);
    }
    tableView->setFocus(Qt::OtherFocusReason); // the keyboard starts on the table
    ShowAllFamilies();
}

bool MainWindow::focusNextPrevChild(bool next) {
    std::vector<QWidget*> cycle{tableView};
    for (QWidget* stop : options_->TabStops())
        cycle.push_back(stop);
    cycle.push_back(details_->List());
    // The control holding the focus: a spin edit's line, any property item.
    const QWidget* focused = focusWidget();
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
    QWidget* target = cycle[next ? (place + 1) % count : (place + count - 1) % count];
    if (!target)
        return QWidget::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The window opens with every family shown and the history filter off.
void MainWindow::ShowAllFamilies() {
    view_.cellWidth = table::kShownCellWidth;
    options_->ShowAllFamilies();
}

// A click on a cell, by any button, shows the element's details; hidden cells are found all the
// same.
void MainWindow::OnElementClicked(int z) {
    ShowElement(z);
    if (table::IsOnTable(z)) // the keyboard goes on from the cell clicked
        table_->SetCurrent(z);
    tools_->ElementClicked(z); // an open tool takes the element clicked too
}

void MainWindow::ShowElement(int z) {
    tools_->ElementSelected(z);
    details_->ShowElement(z);
}

std::optional<QString> MainWindow::SaveView(const QString& path) const {
    return SaveSheet(TableSheet(view_), path);
}

std::optional<QString> MainWindow::PrintView(QPrinter& printer) const {
    table::ViewState printed = view_;
    if (printer.colorMode() == QPrinter::GrayScale) // the classes told apart in grey
        printed.palette = table::Palette::Grey;
    return PrintSheet(TableSheet(printed), printer);
}

void MainWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    printer.setDocName(TableTitle(view_));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Tabelle drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<QString> reason = PrintView(printer)) {
        const QString path = printer.outputFileName();
        QMessageBox::warning(
            this, QStringLiteral("Drucken"),
            path.isEmpty()
                ? QStringLiteral("Die Tabelle lie\u00DF sich nicht drucken: %1").arg(*reason)
                : QStringLiteral("\u201E%1\u201C lie\u00DF sich nicht schreiben: %2")
                      .arg(QDir::toNativeSeparators(path), *reason));
    }
}

void MainWindow::Save() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Ansicht speichern"), QStringLiteral("periodensystem.png"),
        QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"), &filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty()) // the type the dialog's filter chose
        path += filter.contains("svg") ? ".svg" : filter.contains("pdf") ? ".pdf" : ".png";
    if (const std::optional<QString> reason = SaveView(path))
        QMessageBox::warning(this, QStringLiteral("Speichern"),
                             QStringLiteral("\u201E%1\u201C lie\u00DF sich nicht speichern: %2")
                                 .arg(QDir::toNativeSeparators(path), *reason));
}

void MainWindow::Copy() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (details_->List()->hasFocus()) {
        clipboard->setText(details_->Text());
        return;
    }
    QImage picture = TableSheet(view_).Picture(tableView->DeviceScale());
    picture.setDevicePixelRatio(tableView->devicePixelRatioF());
    clipboard->setImage(picture);
}

QString MainWindow::AboutText() {
    return QStringLiteral(
               "<h3>%1</h3>"
               "<p>Das Periodensystem der Elemente mit zwanzig Eigenschaften, Filtern und "
               "Werkzeugen f\u00FCr den Unterricht. Freie Software unter der GNU General "
               "Public License, Version 3 oder sp\u00E4ter.</p>"
               "<p><b>Daten und ihre Quellen</b></p><ul>"
               "<li>Eigenschaften: CRC Handbook of Chemistry and Physics (Lide), WebElements "
               "und die in den Skripten zur Eigenschaftstabelle je Wert genannten Quellen</li>"
               "<li>Atommassen: Standardatomgewichte der IUPAC (CIAAW 2021), gek\u00FCrzt wie "
               "in Schultabellen, aus Debians bodr (Blue Obelisk Data Repository, "
               "MIT-Lizenz); gegen dessen Elektronenkonfigurationen sind die Schalen "
               "gepr\u00FCft</li>"
               "<li>Elektronegativit\u00E4ten nach Allred und Rochow (1958), nach denen die "
               "Tabelle gef\u00E4rbt ist, und nach Pauling in den von Allred (1961) "
               "revidierten Werten</li>"
               "<li>Elementnamen nach IUPAC 2016, deutsche Namen nach GDCh 2017</li></ul>")
        .arg(PageFooter());
}

void MainWindow::ShowAbout() {
    QMessageBox::about(this, QStringLiteral("\u00DCber Periodensystem"), AboutText());
}

void MainWindow::ShowHelp() {
    auto* help = findChild<QDialog*>(QStringLiteral("Hilfe"));
    if (!help) {
        help = new QDialog(this);
        help->setObjectName(QStringLiteral("Hilfe"));
        help->setWindowTitle(QStringLiteral("Tastenk\u00FCrzel \u2013 Periodensystem"));
        auto* text = new QLabel(help);
        text->setObjectName(QStringLiteral("HilfeText"));
        text->setTextFormat(Qt::RichText);
        text->setText(QStringLiteral(
            "<table cellspacing='6'>"
            "<tr><td><b>Strg++</b> oder <b>Strg+=</b></td><td>vergr\u00F6\u00DFern</td></tr>"
            "<tr><td><b>Strg+-</b></td><td>verkleinern</td></tr>"
            "<tr><td><b>Strg+0</b></td><td>Normalgr\u00F6\u00DFe (100 %)</td></tr>"
            "<tr><td><b>Strg</b> mit dem Mausrad \u00FCber der Tabelle</td>"
            "<td>vergr\u00F6\u00DFern, verkleinern</td></tr>"
            "<tr><td><b>Strg+P</b></td><td>die Tabelle mit Legende und Titel drucken</td></tr>"
            "<tr><td><b>Strg+S</b></td><td>die Tabelle als PNG, SVG oder PDF speichern</td></tr>"
            "<tr><td><b>Strg+C</b></td><td>kopieren: in der Liste die Angaben zum Element als "
            "Text, sonst die Tabelle als Bild</td></tr>"
            "<tr><td><b>Strg+K</b></td><td>kontrastreiche Farben, auch bei "
            "Farbsehschw\u00E4che unterscheidbar, oder wieder die klassischen</td></tr>"
            "<tr><td><b>Pfeiltasten</b> in der Tabelle</td><td>zum Nachbarelement, es wird "
            "angezeigt wie nach einem Klick</td></tr>"
            "<tr><td><b>Pos1</b>, <b>Ende</b></td><td>zum ersten, letzten Element der "
            "Zeile</td></tr>"
            "<tr><td>Symbol, Ordnungszahl oder Name tippen</td><td>das Element w\u00E4hlen, "
            "etwa \u201EFe\u201C, \u201E26\u201C oder \u201EEis\u201C</td></tr>"
            "<tr><td><b>Tab</b></td><td>Tabelle, Eigenschaften, Filter, Jahr, Temperatur, "
            "Liste</td></tr>"
            "<tr><td><b>Strg+Q</b></td><td>beenden</td></tr>"
            "<tr><td><b>Alt+D</b>, <b>Alt+B</b>, <b>Alt+A</b>, <b>Alt+W</b>, <b>Alt+H</b></td>"
            "<td>die Men\u00FCs Datei, Bearbeiten, Ansicht, Werkzeuge, Hilfe</td></tr>"
            "<tr><td><b>F1</b></td><td>diese \u00DCbersicht</td></tr>"
            "</table>"));
        auto* layout = new QVBoxLayout(help);
        layout->addWidget(text);
        auto* state = new QLabel(QStringLiteral("Datenstand: Elementnamen nach IUPAC 2016, "
                                                "deutsche Namen nach GDCh 2017"),
                                 help);
        state->setObjectName(QStringLiteral("HilfeStand"));
        layout->addWidget(state);
    }
    help->show();
    help->raise();
}

} // namespace pse::app

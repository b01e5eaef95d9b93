#pragma once

#include "sheet.h"
#include "view_state.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QMenuBar;
class QPrinter;

namespace pse::platform {
class Announcer;
}

namespace pse::app {

// A tool's window beside the main window. It is a window of its own for the keyboard: the main
// window's shortcuts and menu mnemonics act on the main window only, so that Alt+B here reaches
// this window's own "Bereich" and Ctrl+P never prints the table from it. Escape closes it, and
// closing gives the keyboard, and a screen reader's attention, back to the main window. Its own
// menus save, print and copy what it shows (Ctrl+S, Ctrl+P, Ctrl+C) and zoom it with the main
// window (Ctrl++, Ctrl+-, Ctrl+0). It opens beside the main window, on its screen.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    explicit ToolWindow(QWidget* mainWindow = nullptr);

    // What the main window tells every tool (tool_registry.h); a tool takes what it follows.
    // Opened from the menu, before it shows: the element the keyboard is on and the table's view.
    virtual void Opening(int /*current*/, const table::ViewState& /*view*/) {}
    // The table's selection has moved (a click, a key, a point chosen in a tool).
    virtual void ElementSelected(int /*z*/) {}
    // An element's cell was clicked while this window is open.
    virtual void ElementClicked(int /*z*/) {}
    virtual void SetPalette(table::Palette /*palette*/) {}
    // Every part at `zoom` times its size at 100 %: texts, fields, tables; a tool adds its
    // pictures.
    virtual void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

    // What the window shows, as a sheet to save and print; none while it shows nothing.
    virtual std::unique_ptr<Sheet> ShownSheet() const = 0;
    // What the window shows as text for the clipboard.
    virtual QString ShownText() const = 0;
    // Ctrl+S and Ctrl+P without their dialogs: why it could not, in German.
    std::optional<QString> SaveShown(const QString& path) const;
    std::optional<QString> PrintShown(QPrinter& printer) const;
    // Ctrl+C: the text, and the picture where there is one.
    void CopyShown() const;

signals:
    // The tool chose element z for the table to select, as a click on its cell would.
    void ElementChosen(int z);
    // Ctrl++ (1), Ctrl+- (-1) or Ctrl+0 (0): the zoom of the whole program.
    void ZoomStep(int step);

protected:
    // Tells a screen reader `text` (a result, or what is wrong with the input) once typing has
    // paused, without taking the focus; nothing where it is empty.
    void AnnounceAfterTyping(const QString& text);
    // Tells it at once.
    void Announce(const QString& text);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // An Alt or Meta key that is no mnemonic here types nothing into a text field: Qt would insert
    // its letter, so that Alt+W in a formula field wrote "w".
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void PlaceBesideMainWindow();

    platform::Announcer* announcer_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    double zoom_ = 1.0;
    bool placed_ = false;
    QTimer typingPause_;
    QString announcement_;
};

} // namespace pse::app

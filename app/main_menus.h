#pragma once

// The main window's menu bar: its menus and their commands with all their keys, which work
// wherever the focus is in the window; F10 to open the first menu; and the focus back where it
// was when a menu closes.

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace pse::app {

class MainMenus : public QObject {
    Q_OBJECT

public:
    // What the menus' items do.
    struct Commands {
        std::function<void()> save, print, quit, copy;
        std::function<void()> zoomIn, zoomOut, zoomReset;
        std::function<void(bool)> contrast; // the contrast colours on or off
        std::function<void()> help, about;
    };

    // The bar goes into `window`, which holds the items' keys. A closing menu gives the focus back
    // to where it was, or to `home()` where that is gone.
    MainMenus(QWidget* window, Commands commands, std::function<QWidget*()> home);

    QMenuBar* Bar() const { return bar_; }
    // "Werkzeuge", empty: the tools put themselves in.
    QMenu* ToolMenu() const { return tools_; }
    // The check mark of "Kontrastfarben".
    void ShowContrast(bool on);

private:
    QMenu* AddMenu(const QString& title, const char* name);
    void OpenFirstMenu();
    void OnMenuClosed();

    QWidget* window_;
    std::function<QWidget*()> home_;
    QMenuBar* bar_ = nullptr;
    QMenu* tools_ = nullptr;
    QAction* contrast_ = nullptr;
    QPointer<QWidget> focusBeforeMenu_; // the focus outside the menu bar
};

} // namespace pse::app

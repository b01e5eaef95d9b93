/*
 * Keeps one entry per registered tool: what its menu item needs and a window that is made on the
 * first Open. Each menu action calls Open with its tool's name. The main window's selection,
 * click, palette and zoom calls reach, through TellAll, only the windows already made. Palette and
 * zoom are also stored, so a window made later starts with the current ones. Each window's
 * ElementChosen and ZoomStep signals are passed on as the registry's own signals.
 */
#include "tool_registry.h"

#include <QAction>
#include <QMenu>

namespace pse::app {

ToolRegistry::ToolRegistry(QWidget* mainWindow, QMenu* menu,
                           std::function<std::pair<int, table::ViewState>()> context)
    : QObject(mainWindow)
    , mainWindow_(mainWindow)
    , menu_(menu)
    , context_(std::move(context)) {}

void ToolRegistry::Register(Tool tool) {
    // The check on an empty menu keeps a group that is registered first from starting with a
    // separator.
    if (tool.groupStart && !menu_->isEmpty())
        menu_->addSeparator();
    QAction* action = menu_->addAction(tool.menuText);
    action->setObjectName(tool.name + "Action");
    if (!tool.key.isEmpty()) {
        action->setShortcut(tool.key);
        // Only actions that have a shortcut are added to the main window as well.
        mainWindow_->addAction(action);
    }
    // Only the name is copied for the lambda, because the tool itself is moved into entries_ two
    // lines below.
    const QString name = tool.name;
    connect(action, &QAction::triggered, this, [this, name] { Open(name); });
    entries_.push_back({std::move(tool), nullptr});
}

void ToolRegistry::Open(const QString& name) {
    for (Entry& entry : entries_) {
        if (entry.tool.name != name)
            continue;
        // The QPointer is null before the first open and again once the window is destroyed, so a
        // destroyed window is made anew here.
        if (!entry.window) {
            entry.window = entry.tool.make(mainWindow_);
            entry.window->SetPalette(palette_);
            entry.window->SetZoom(zoom_);
            connect(entry.window, &ToolWindow::ElementChosen, this, &ToolRegistry::ElementChosen);
            connect(entry.window, &ToolWindow::ZoomStep, this, &ToolRegistry::ZoomStep);
        }
        // The context is asked on every open, not only the first, so a reopened tool starts from
        // the table as it is now.
        const auto [current, view] = context_();
        entry.window->Opening(current, view);
        entry.window->show();
        entry.window->raise();
        entry.window->activateWindow();
        return;
    }
}

template <typename Tell> void ToolRegistry::TellAll(Tell tell) {
    for (Entry& entry : entries_)
        if (entry.window)
            tell(*entry.window);
}

void ToolRegistry::ElementSelected(int z) {
    TellAll([z](ToolWindow& tool) { tool.ElementSelected(z); });
}

void ToolRegistry::ElementClicked(int z) {
    TellAll([z](ToolWindow& tool) {
        // ElementSelected reaches hidden windows too; a click reaches only the visible ones.
        if (tool.isVisible())
            tool.ElementClicked(z);
    });
}

void ToolRegistry::SetPalette(table::Palette palette) {
    palette_ = palette;
    TellAll([palette](ToolWindow& tool) { tool.SetPalette(palette); });
}

void ToolRegistry::SetZoom(double zoom) {
    zoom_ = zoom;
    TellAll([zoom](ToolWindow& tool) { tool.SetZoom(zoom); });
}

} // namespace pse::app

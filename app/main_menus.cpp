#include "main_menus.h"

#include "menu_accessible.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

namespace pse::app {

MainMenus::MainMenus(QWidget* window, Commands commands, std::function<QWidget*()> home)
    : QObject(window)
    , window_(window)
    , home_(std::move(home)) {
    platform::InstallMenuAccessibility();
    bar_ = new QMenuBar(window);
    bar_->setObjectName(QStringLiteral("menuBar"));
    // One action per command with all its keys, the first shown beside the item: two actions on
    // one key would both stay silent. The window holds them too, so that the keys work wherever
    // the focus is in it.
    const auto item = [this](QMenu* into, const QString& text, const char* name,
                             QList<QKeySequence> keys, QKeySequence::StandardKey standard,
                             const std::function<void()>& action) {
        for (const QKeySequence& key : QKeySequence::keyBindings(standard))
            if (!keys.contains(key))
                keys << key;
        QAction* added = into->addAction(text);
        added->setObjectName(QLatin1String(name));
        added->setShortcuts(keys);
        window_->addAction(added);
        connect(added, &QAction::triggered, this, action);
        return added;
    };
    using Key = QKeySequence;
    QMenu* file = AddMenu(QStringLiteral("&Datei"), "fileMenu");
    item(file, QStringLiteral("Speichern &unter\u2026"), "saveAction", {}, Key::Save,
         commands.save);
    item(file, QStringLiteral("&Drucken\u2026"), "printAction", {}, Key::Print, commands.print);
    file->addSeparator();
    item(file, QStringLiteral("&Beenden"), "quitAction", {Qt::CTRL | Qt::Key_Q}, Key::UnknownKey,
         commands.quit);

    QMenu* edit = AddMenu(QStringLiteral("&Bearbeiten"), "editMenu");
    item(edit, QStringLiteral("&Kopieren"), "copyAction", {}, Key::Copy, commands.copy);

    QMenu* view = AddMenu(QStringLiteral("&Ansicht"), "viewMenu");
    // Ctrl with the keypad's + or -, and with = (the + key without Shift) as browsers take it.
    item(view, QStringLiteral("&Vergr\u00F6\u00DFern"), "zoomInAction",
         {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, Key::ZoomIn, commands.zoomIn);
    item(view, QStringLiteral("Ver&kleinern"), "zoomOutAction", {Qt::CTRL | Qt::Key_Minus},
         Key::ZoomOut, commands.zoomOut);
    item(view, QStringLiteral("&Originalgr\u00F6\u00DFe"), "zoomResetAction",
         {Qt::CTRL | Qt::Key_0}, Key::UnknownKey, commands.zoomReset);
    view->addSeparator();
    // "f", since "k" is taken by "Verkleinern".
    contrast_ = item(view, QStringLiteral("Kontrast&farben"), "contrastAction",
                     {Qt::CTRL | Qt::Key_K}, Key::UnknownKey,
                     [this, contrast = commands.contrast] { contrast(contrast_->isChecked()); });
    contrast_->setCheckable(true);

    tools_ = AddMenu(QStringLiteral("&Werkzeuge"), "toolMenu");

    QMenu* help = AddMenu(QStringLiteral("&Hilfe"), "helpMenu");
    item(help, QStringLiteral("&Tastenk\u00FCrzel"), "helpAction", {Qt::Key_F1}, Key::HelpContents,
         commands.help);
    item(help, QStringLiteral("\u00DC&ber Periodensystem"), "aboutAction", {}, Key::UnknownKey,
         commands.about);

    auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(firstMenu, &QShortcut::activated, this, &MainMenus::OpenFirstMenu);
    // Where the focus was before the menu bar took it, to go back there when a menu closes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != bar_ && now->window() == window_)
            focusBeforeMenu_ = now;
    });
}

QMenu* MainMenus::AddMenu(const QString& title, const char* name) {
    QMenu* added = bar_->addMenu(title);
    added->setObjectName(QLatin1String(name));
    // The open menu's name, so that a screen reader says which menu it is in.
    added->setAccessibleName(QString(title).remove(u'&'));
    connect(added, &QMenu::aboutToHide, this, &MainMenus::OnMenuClosed, Qt::QueuedConnection);
    return added;
}

void MainMenus::ShowContrast(bool on) {
    contrast_->setChecked(on);
}

// F10 opens the first menu, as in other desktop programs, on its first item as Alt with the
// menu's letter does. The menu bar takes the focus as it does then: moving to the next menu, Qt
// hands the focus back to whatever held it, which would leave the menus speechless.
void MainMenus::OpenFirstMenu() {
    QAction* first = bar_->actions().value(0);
    if (!first || !first->menu())
        return;
    bar_->setFocus(Qt::MenuBarFocusReason);
    bar_->setActiveAction(first);
    const QList<QAction*> items = first->menu()->actions();
    const auto item = std::find_if(items.begin(), items.end(),
                                   [](const QAction* a) { return !a->isSeparator(); });
    if (item != items.end())
        first->menu()->setActiveAction(*item);
}

// A menu has closed and no other opened in its place (as moving between menus does): Escape, a
// click elsewhere or a chosen item. Qt leaves the menu bar in its keyboard mode, where Escape and
// the arrows say nothing, and after a second menu opened by its Alt key it would even return the
// focus to the menu bar itself; the focus goes back to where it was instead.
void MainMenus::OnMenuClosed() {
    if (QApplication::activePopupWidget() || !bar_->hasFocus())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_, &escape); // ends the keyboard mode
    if (bar_->hasFocus())
        (focusBeforeMenu_ ? focusBeforeMenu_.data() : home_())->setFocus(Qt::MenuBarFocusReason);
}

} // namespace pse::app

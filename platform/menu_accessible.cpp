#include "menu_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace pse::platform {
namespace {

// The letter after the single '&' of a menu text, lower case; none where the text has none.
QString MnemonicLetter(const QString& text) {
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != u'&')
            continue;
        if (text[at + 1] == u'&') {
            ++at; // "&&" is a written ampersand
            continue;
        }
        return text[at + 1].toLower();
    }
    return {};
}

QString WithoutMnemonic(QString text) {
    const QString letter = MnemonicLetter(text);
    if (!letter.isEmpty())
        for (qsizetype at = 0; at + 1 < text.size(); ++at)
            if (text[at] == u'&') {
                if (text[at + 1] == u'&') {
                    ++at;
                    continue;
                }
                text.remove(at, 1);
                break;
            }
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A key as GTK names it in an accelerator, "<Control>c", "<Control>plus", "F1".
QString GtkAccelerator(const QKeySequence& sequence) {
    if (sequence.isEmpty())
        return {};
    const QKeyCombination combination = sequence[0];
    QString name;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        name += QStringLiteral("<Control>");
    if (modifiers & Qt::ShiftModifier)
        name += QStringLiteral("<Shift>");
    if (modifiers & Qt::AltModifier)
        name += QStringLiteral("<Alt>");
    if (modifiers & Qt::MetaModifier)
        name += QStringLiteral("<Super>");
    const Qt::Key key = combination.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return name + QChar(u'a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return name + QChar(u'0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return name + QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Plus:
        return name + QStringLiteral("plus");
    case Qt::Key_Minus:
        return name + QStringLiteral("minus");
    case Qt::Key_Equal:
        return name + QStringLiteral("equal");
    default:
        return name + QKeySequence(key).toString(QKeySequence::PortableText);
    }
}

// An item of a menu or of the menu bar, as Qt's own item but with its keys.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget* owner, QAction* action)
        : owner_(owner)
        , action_(action) {}

    bool isValid() const override { return owner_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* submenu = child(0);
        return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect box;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            box = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            box = menu->actionGeometry(action_);
        return box.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !owner_->isVisible() || !action_->isVisible();
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            state.focused = bar->activeAction() == action_;
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            state.focused = menu->activeAction() == action_;
        state.focusable = !action_->isSeparator();
        state.hotTracked =
            owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner_);
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (action_->menu() && action_->menu()->isVisible())
                action_->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_))
                menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override {
        const QString letter = MnemonicLetter(action_->text());
        QString path;
        if (qobject_cast<QMenuBar*>(owner_)) {
            if (!letter.isEmpty())
                path = QStringLiteral("<Alt>") + letter;
            return {path, path, GtkAccelerator(action_->shortcut())}; // joined by ';'
        }
        // The path runs from the menu bar through the menus that hold this item.
        QStringList steps;
        if (!letter.isEmpty())
            steps << letter;
        for (QWidget* holder = owner_; auto* menu = qobject_cast<QMenu*>(holder);) {
            QAction* opening = menu->menuAction();
            holder = nullptr;
            for (QObject* associated : opening->associatedObjects())
                if (qobject_cast<QMenu*>(associated) || qobject_cast<QMenuBar*>(associated)) {
                    holder = static_cast<QWidget*>(associated);
                    break;
                }
            const QString step = MnemonicLetter(opening->text());
            if (step.isEmpty()) {
                steps.clear();
                break;
            }
            steps.prepend(qobject_cast<QMenuBar*>(holder) ? QStringLiteral("<Alt>") + step : step);
        }
        return {letter, steps.join(u':'), GtkAccelerator(action_->shortcut())};
    }

private:
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action || className != QLatin1String("QAction"))
        return nullptr;
    for (QObject* associated : action->associatedObjects())
        if (qobject_cast<QMenu*>(associated) || qobject_cast<QMenuBar*>(associated))
            return new MenuItemAccessible(static_cast<QWidget*>(associated), action);
    return nullptr;
}

} // namespace

void InstallMenuAccessibility() {
    QAccessible::installFactory(MenuItemFactory);
}

} // namespace pse::platform

#include "check_list_box.h"

#include "fixed_height_delegate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace pse::platform {

namespace {

// The list as a screen reader finds it: its items are check boxes, so that their marks are told
// ("angekreuzt", "nicht angekreuzt"), and can be toggled by the reader's action.
class CheckListAccessible final : public QAccessibleWidget {
public:
    explicit CheckListAccessible(CheckListBox* list)
        : QAccessibleWidget(list, QAccessible::List) {}
    ~CheckListAccessible() override {
        for (QAccessibleInterface* item : items_)
            if (item)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    CheckListBox* List() const { return static_cast<CheckListBox*>(widget()); }

    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto at = std::find(items_.begin(), items_.end(), child);
        return at == items_.end() ? -1 : int(at - items_.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = List()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = List()->indexAt(local);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }

private:
    mutable std::vector<QAccessibleInterface*> items_;
};

class CheckItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckItemAccessible(const CheckListAccessible& list, int row)
        : list_(list)
        , row_(row) {}

    bool isValid() const override { return list_.isValid() && Item(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_.window(); }
    QAccessibleInterface* parent() const override {
        return const_cast<CheckListAccessible*>(&list_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        const QListWidgetItem* item = Item();
        return item && kind == QAccessible::Name ? item->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QListWidgetItem* item = Item();
        if (!item)
            return {};
        const QRect local = list_.List()->visualItemRect(item);
        return QRect(list_.List()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QListWidgetItem* item = Item();
        if (!item)
            return state;
        state.focusable = true;
        state.selectable = true;
        state.checkable = true;
        state.checked = item->checkState() == Qt::Checked;
        state.selected = item->isSelected();
        state.focused = list_.List()->hasFocus() && list_.List()->currentRow() == row_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (QListWidgetItem* item = Item(); item && name == toggleAction())
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QListWidgetItem* Item() const { return list_.List()->item(row_); }

    const CheckListAccessible& list_;
    int row_;
};

QAccessibleInterface* CheckListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (std::size_t(index) >= items_.size())
        items_.resize(std::size_t(index) + 1, nullptr);
    QAccessibleInterface*& item = items_[std::size_t(index)];
    if (!item) { // created once and kept: screen readers tell items apart by identity
        item = new CheckItemAccessible(*this, index);
        QAccessible::registerAccessibleInterface(item);
    }
    return item;
}

QAccessibleInterface* CheckListFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("pse::platform::CheckListBox"))
        return nullptr;
    return new CheckListAccessible(static_cast<CheckListBox*>(object));
}

} // namespace

CheckListBox::CheckListBox(QWidget* parent, const QColor& background, int itemHeight)
    : QListWidget(parent)
    , itemHeight_(itemHeight) {
    static std::once_flag accessible; // Qt keeps a global list of factories; one entry is enough
    std::call_once(accessible, [] { QAccessible::installFactory(&CheckListFactory); });
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new FixedHeightDelegate(this, [this] { return itemHeight_; }));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    connect(this, &QListWidget::itemChanged, this, &CheckListBox::MarkChanged);
}

void CheckListBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    doItemsLayout();
}

void CheckListBox::AddItem(const QString& caption) {
    byCode_ = true;
    auto* item = new QListWidgetItem(caption, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    byCode_ = false;
}

bool CheckListBox::IsChecked(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void CheckListBox::SetChecked(int index, bool checked) {
    if (QListWidgetItem* entry = item(index)) {
        byCode_ = true;
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        byCode_ = false;
    }
}

// The item view tells a screen reader that the data changed, not that a mark did; the mark's
// own state change is what makes it say "angekreuzt".
void CheckListBox::MarkChanged(QListWidgetItem* changed) {
    if (QAccessible::isActive())
        if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this))
            if (QAccessibleInterface* item = list->child(row(changed))) {
                QAccessible::State mark;
                mark.checked = true;
                QAccessibleStateChangeEvent event(item, mark);
                QAccessible::updateAccessibility(&event);
            }
    if (byCode_)
        return;
    if (inEvent_)
        toggled_ = true; // Click() follows once the event is handled
    else
        emit Click(); // an assistive tool's toggle action
}

// Qt tells a screen reader of the list's focus after its current item's, which would leave the
// reader on the bare list; the item is told again after the list.
void CheckListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &CheckListBox::AnnounceCurrentItem, Qt::QueuedConnection);
}

void CheckListBox::AnnounceCurrentItem() {
    if (!hasFocus() || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this))
        if (QAccessibleInterface* item = list->child(currentRow())) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
}

template <typename Handler> bool CheckListBox::Toggles(Handler handler) {
    if (inEvent_) {
        handler();
        return false; // the outer event reports
    }
    inEvent_ = true;
    toggled_ = false;
    handler();
    inEvent_ = false;
    return std::exchange(toggled_, false);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    const bool toggled = Toggles([&] { QListWidget::keyPressEvent(event); });
    if (toggled || currentRow() != before)
        emit Click();
}

// A press on a check box goes to the item delegate alone and would leave the selection where it
// was; the item pressed becomes the current one wherever the press hits it.
void CheckListBox::mousePressEvent(QMouseEvent* event) {
    RecordPress(event);
    const bool toggled = Toggles([&] { QListWidget::mousePressEvent(event); });
    if (press_ && press_->row >= 0 && currentRow() != press_->row)
        setCurrentRow(press_->row);
    if (toggled)
        emit Click();
}

// The second press of a double click arrives here instead of mousePressEvent.
void CheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    RecordPress(event);
    if (Toggles([&] { QListWidget::mouseDoubleClickEvent(event); }))
        emit Click();
}

// The item view toggles a check box on the release of the click, so Click() follows the base
// handler. Dragging the selection onto another item and releasing there counts as a click too.
void CheckListBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool toggled = Toggles([&] { QListWidget::mouseReleaseEvent(event); });
    if (event->button() != Qt::LeftButton || !press_) {
        if (toggled)
            emit Click();
        return;
    }
    const bool clicked = press_->row >= 0 && RowAt(event) == press_->row;
    const bool moved = currentRow() != press_->current;
    press_.reset();
    if (toggled || clicked || moved)
        emit Click();
}

void CheckListBox::RecordPress(const QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        press_ = Press{RowAt(event), currentRow()};
}

int CheckListBox::RowAt(const QMouseEvent* event) const {
    return indexAt(event->position().toPoint()).row();
}

} // namespace pse::platform

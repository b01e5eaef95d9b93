#include "check_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace pse::platform {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    explicit FixedHeightDelegate(CheckListBox* list)
        : QStyledItemDelegate(list)
        , list_(*list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight()};
    }

private:
    const CheckListBox& list_;
};

} // namespace

CheckListBox::CheckListBox(QWidget* parent, const QColor& background, int itemHeight)
    : QListWidget(parent)
    , itemHeight_(itemHeight) {
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new FixedHeightDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
}

void CheckListBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    doItemsLayout();
}

void CheckListBox::AddItem(const QString& caption) {
    auto* item = new QListWidgetItem(caption, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

bool CheckListBox::IsChecked(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void CheckListBox::SetChecked(int index, bool checked) {
    if (QListWidgetItem* entry = item(index))
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        emit Click();
}

// A press on a check box goes to the item delegate alone and would leave the selection where it
// was; the item pressed becomes the current one wherever the press hits it.
void CheckListBox::mousePressEvent(QMouseEvent* event) {
    RecordPress(event);
    QListWidget::mousePressEvent(event);
    if (press_ && press_->row >= 0 && currentRow() != press_->row)
        setCurrentRow(press_->row);
}

// The second press of a double click arrives here instead of mousePressEvent.
void CheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    RecordPress(event);
    QListWidget::mouseDoubleClickEvent(event);
}

// The item view toggles a check box on the release of the click, so Click() follows the base
// handler. Dragging the selection onto another item and releasing there counts as a click too.
void CheckListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !press_)
        return;
    const bool clicked = press_->row >= 0 && RowAt(event) == press_->row;
    const bool moved = currentRow() != press_->current;
    press_.reset();
    if (clicked || moved)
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

#pragma once

#include <QColor>
#include <QListWidget>

#include <optional>

namespace pse::platform {

// A frameless list of items with check boxes.
//
// Click() follows every change the user makes: a mouse click on an item, once the click has
// toggled the check box it hit (a click beside the check box selects the item and toggles
// nothing); a move of the current item by the keyboard; and every toggle of a check mark, by the
// space bar or by an assistive tool's toggle action. One event emits Click() once, however many
// marks it toggled. A screen reader finds the items as check boxes, with their marks, and is told
// of every change of a mark.
class CheckListBox : public QListWidget {
    Q_OBJECT

public:
    CheckListBox(QWidget* parent, const QColor& background, int itemHeight);

    void SetItemHeight(int pixels);
    int ItemHeight() const { return itemHeight_; }

    // Appends an unchecked item.
    void AddItem(const QString& caption);
    // False for an index that names no item.
    bool IsChecked(int index) const;
    // Emits no Click(); an index that names no item is ignored.
    void SetChecked(int index, bool checked);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Press {
        int row;     // the item under the left button, -1 for none
        int current; // the current item before the press
    };

    void RecordPress(const QMouseEvent* event);
    int RowAt(const QMouseEvent* event) const;
    void MarkChanged(QListWidgetItem* item);
    void AnnounceCurrentItem();
    // Runs an event handler of the base class; true when a mark was toggled meanwhile.
    template <typename Handler> bool Toggles(Handler handler);

    std::optional<Press> press_; // while the left button is down
    int itemHeight_;
    bool byCode_ = false;  // a mark is being set by AddItem or SetChecked
    bool inEvent_ = false; // a mouse or key event is being handled
    bool toggled_ = false; // a mark was toggled during that event
};

} // namespace pse::platform

#pragma once

#include <QColor>
#include <QListWidget>

#include <optional>

namespace pse::platform {

// A frameless list of items with check boxes.
//
// Click() follows the platform's list click: after a mouse click on an item, once the click has
// toggled the check box it hit (a click beside the check box selects the item and toggles
// nothing), and whenever the keyboard moves the current item. The space bar toggles the check
// mark of the current item without emitting Click().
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
    // Emits nothing; an index that names no item is ignored.
    void SetChecked(int index, bool checked);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Press {
        int row;     // the item under the left button, -1 for none
        int current; // the current item before the press
    };

    void RecordPress(const QMouseEvent* event);
    int RowAt(const QMouseEvent* event) const;

    std::optional<Press> press_; // while the left button is down
    int itemHeight_;
};

} // namespace pse::platform

#pragma once

#include <QTableWidget>

namespace pse::platform {

// A read-only table of values beside a picture, as its text alternative. Tab and Shift+Tab leave
// it, as they leave every other control; the arrow keys move within it. Only while it has the
// keyboard focus does it tell a screen reader of its current cell: a window that follows the
// table's selection moves the current cell while hidden or in the background, and Qt's table
// view announces every move as a focus event, which would take the speech from the control that
// really has the focus.
class ValueTable : public QTableWidget {
    Q_OBJECT

public:
    ValueTable(int rows, int columns, QWidget* parent = nullptr);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
};

} // namespace pse::platform

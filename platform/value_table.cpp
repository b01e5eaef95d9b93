#include "value_table.h"

#include <QHeaderView>

namespace pse::platform {

ValueTable::ValueTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
}

// QTableView's own overrides only add the accessibility events; the item view's do the rest.
void ValueTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        QTableWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ValueTable::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    if (hasFocus())
        QTableWidget::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

} // namespace pse::platform

#pragma once

// The table as the window shows it: its surface, drawn from the view's cells at the device's
// resolution with the keyboard's focus frame over it; the mouse, the arrow keys and type-ahead;
// and the cells and the legend as a screen reader finds them.

#include "cells.h"
#include "image_canvas.h"
#include "paint_box.h"
#include "view_state.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <vector>

class QKeyEvent;
class QPainter;

namespace pse::platform {
class ZoomLayout;
}

namespace pse::app {

class TableView : public QObject {
    Q_OBJECT

public:
    // The surface goes into `area` at the table's place; it draws `view`, which the window owns
    // and changes, with the rendered texts of `texts`.
    TableView(QWidget* area, platform::ZoomLayout& layout, const table::ViewState& view,
              platform::TextCache& texts);

    platform::PaintBox* Surface() const { return surface_; }
    // The cells as the view shows them, worked out once per Refresh.
    const table::Cells& Cells() const { return cells_; }

    // The view has changed: the cells are worked out anew and the table drawn at once, and a
    // screen reader finds the new cells.
    void Refresh();

    // The cell the keyboard is on.
    int Current() const { return current_; }
    void SetCurrent(int z);

signals:
    // A cell was clicked, by any button: hidden cells too.
    void ElementClicked(int z);
    // The keyboard moved to element z (arrows, Home, End, type-ahead); it is the current cell.
    void ElementReached(int z);
    // Ctrl with the mouse wheel: steps up (positive) or down.
    void ZoomSteps(int steps);
    // A paint pass of the table has completed.
    void Painted();

private:
    void OnPaint(QPainter& painter);
    void OnMouseMove(int x, int y);
    bool OnKey(const QKeyEvent& event);
    std::vector<platform::PaintBox::AccessibleItem> CellItems() const;

    const table::ViewState& view_;
    platform::TextCache& texts_;
    table::Cells cells_;
    int current_ = 1;
    QString typed_;            // type-ahead so far
    QElapsedTimer typedSince_; // since the last key typed
    platform::PaintBox* surface_ = nullptr;
};

} // namespace pse::app

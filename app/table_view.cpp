/*
 * Wraps a PaintBox surface that draws the element table from the window's view state, turns its
 * mouse, wheel and key input into element signals, and describes the cells and the legend to
 * assistive technology. cells_ is computed from the view once per Refresh and feeds both painting
 * and the accessible items, which the surface pulls through CellItems until they are invalidated.
 * current_ holds the keyboard's element number, and SetCurrent and the constructor keep the
 * surface's focused item at current_ minus one.
 */
#include "table_view.h"

#include "grid_geometry.h"
#include "hit_test.h"
#include "legend.h"
#include "navigation.h"
#include "paint_pass.h"
#include "panel.h"
#include "properties.h"
#include "spoken.h"
#include "value_text.h"
#include "zoom_layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <array>

namespace pse::app {

TableView::TableView(QWidget* area, platform::ZoomLayout& layout, const table::ViewState& view,
                     platform::TextCache& texts)
    : QObject(area)
    , view_(view)
    , texts_(texts)
    , cells_(table::ShownCells(view))
    , surface_(new platform::PaintBox(area)) {
    surface_->setObjectName(QStringLiteral("tableView"));
    // The surface is placed at the table's full logical size, from the origin of the zoom layout.
    layout.Place(surface_, QRect(0, 0, table::kTableWidth, table::kTableHeight));
    surface_->onPaint = [this](QPainter& painter) {
        OnPaint(painter);
    };
    surface_->setFocusPolicy(Qt::StrongFocus);
    surface_->setAccessibleName(QStringLiteral("Periodensystem"));
    surface_->onKey = [this](const QKeyEvent& event) {
        return OnKey(event);
    };
    surface_->SetAccessibleItems([this] { return CellItems(); });
    surface_->SetFocusedItem(current_ - 1); // where the keyboard starts
    connect(surface_, &platform::PaintBox::MouseDown, this, [this](int x, int y) {
        // ElementAt gives 0 where no element lies, so clicks between cells emit nothing.
        if (const int z = table::ElementAt(x, y, view_.cellWidth))
            emit ElementClicked(z);
    });
    connect(surface_, &platform::PaintBox::MouseMove, this, &TableView::OnMouseMove);
    // The wheel signal is forwarded unchanged as this object's own ZoomSteps signal.
    connect(surface_, &platform::PaintBox::ZoomWheel, this, &TableView::ZoomSteps);
}

// Runs the pass now: repaint() paints synchronously, and every paint of the surface is a whole
// pass.
void TableView::Refresh() {
    cells_ = table::ShownCells(view_);
    // Invalidating makes the surface ask CellItems again, so the accessible list matches the new
    // cells.
    surface_->InvalidateAccessibleItems();
    surface_->repaint();
}

void TableView::SetCurrent(int z) {
    current_ = z;
    surface_->SetFocusedItem(z - 1); // cells_[z - 1], as CellItems lists them
    surface_->update();              // the focus frame moves
}

// Drawn at the surface's device resolution, so that the table is sharp on a scaled screen.
void TableView::OnPaint(QPainter& painter) {
    surface_->Paint(painter, table::kTableWidth, table::kTableHeight, &texts_,
                    [this](platform::Canvas& canvas) { table::DrawTable(canvas, view_, cells_); });
    if (surface_->ShowsFocus()) { // over the picture, never in it: exports never show the frame
        const table::CellBox cell = table::DrawnCell(current_, view_.cellWidth);
        const QRectF frame =
            QRectF(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
        // The frame is drawn in device pixels after the table, so its logical box is multiplied by
        // the surface's zoom.
        const double zoom = surface_->Zoom();
        painter.setPen(QPen(QColor::fromRgb(kNavy), 3 * zoom));
        painter.setBrush(Qt::NoBrush);
        // The rectangle is inset by half the 3-pixel pen on each side, so the stroke's outer edge
        // lies on the cell's border and does not spill into the neighbours; at zoom 2 the pen is 6
        // wide and the inset is 3.
        painter.drawRect(QRectF(frame.topLeft() * zoom, frame.size() * zoom)
                             .adjusted(1.5 * zoom, 1.5 * zoom, -1.5 * zoom, -1.5 * zoom));
    }
    // Emitted after the frame as well, so a listener sees the whole pass done.
    emit Painted();
}

void TableView::OnMouseMove(int x, int y) {
    if (table::ElementAt(x, y, view_.cellWidth) != 0)
        surface_->setCursor(Qt::PointingHandCursor);
    else
        surface_->unsetCursor();
}

bool TableView::OnKey(const QKeyEvent& event) {
    // Every move makes the neighbour current, announces it and consumes the key.
    const auto moveTo = [this](table::Move move) {
        const int z = table::Neighbour(current_, move);
        SetCurrent(z);
        emit ElementReached(z);
        return true;
    };
    switch (event.key()) {
    case Qt::Key_Left:
        return moveTo(table::Move::Left);
    case Qt::Key_Right:
        return moveTo(table::Move::Right);
    case Qt::Key_Up:
        return moveTo(table::Move::Up);
    case Qt::Key_Down:
        return moveTo(table::Move::Down);
    case Qt::Key_Home:
        return moveTo(table::Move::RowStart);
    case Qt::Key_End:
        return moveTo(table::Move::RowEnd);
    default:
        break;
    }
    const QString text = event.text();
    // Keys without a letter or digit, or pressed with Ctrl, Alt or Meta, are left unhandled for
    // shortcuts; Shift passes, so capitals can be typed.
    if (text.isEmpty() || !text.at(0).isLetterOrNumber() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Type-ahead: what is typed within the platform's pause adds to what was typed before.
    if (!typedSince_.isValid() || typedSince_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    // The timer restarts on every key, so the interval counts from the last key, not the first.
    // Example: N and then a within the interval look up "Na"; a longer pause starts afresh with
    // "a".
    typedSince_.start();
    typed_ += text;
    // ElementTyped gives 0 when nothing matches; the current cell then stays and the typed text is
    // kept, and the key is still consumed.
    if (const int z = table::ElementTyped(typed_.toStdString())) {
        SetCurrent(z);
        emit ElementReached(z);
    }
    return true;
}

// The cells, then the legend's title and its captions where the legend draws them, each caption
// with the number of shown cells in its class.
std::vector<platform::PaintBox::AccessibleItem> TableView::CellItems() const {
    std::vector<platform::PaintBox::AccessibleItem> items;
    // Counts shown cells per class; hidden cells and cells without a class are left out of every
    // caption's count.
    std::array<int, table::kClassCount> shownInClass{};
    for (const table::Cell& cell : cells_) {
        QString description = QString::fromStdString(cell.spoken);
        if (!cell.shown)
            description += QStringLiteral(", ausgeblendet");
        else if (cell.klass)
            ++shownInClass[std::size_t(*cell.klass)];
        const table::CellBox box = cell.box;
        items.push_back({QString::fromStdString(data::SpokenElementName(cell.z)), description,
                         QRect(box.left, box.top, box.right - box.left, box.bottom - box.top)});
    }

    // Measured with the legend's own font and size, so each text's rectangle covers what the
    // legend draws.
    const QFontMetrics metrics(platform::LayoutFont("Verdana", table::kLegendPoints));
    for (const table::LegendText& text :
         table::LegendTexts(table::PropertyOf(view_.propertyKind), view_.temperature)) {
        const QRect place(text.at.x, text.at.y,
                          metrics.horizontalAdvance(QString::fromStdString(text.text)),
                          metrics.height());
        // A negative class marks the legend's title, which carries no count.
        if (text.klass < 0) {
            items.push_back(
                {QStringLiteral("Legende: ") + QString::fromStdString(table::SpokenText(text.text)),
                 QString(), place, false});
            continue;
        }
        const int count = shownInClass[std::size_t(text.klass)];
        // The count follows German number: 0 gives "kein Element", 1 gives "1 Element", 5 gives "5
        // Elemente".
        items.push_back(
            {QStringLiteral("%1, %2").arg(QString::fromStdString(table::SpokenText(text.text)),
                                          count == 0   ? QStringLiteral("kein Element")
                                          : count == 1 ? QStringLiteral("1 Element")
                                                       : QStringLiteral("%1 Elemente").arg(count)),
             QString(), place, false});
    }
    return items;
}

} // namespace pse::app

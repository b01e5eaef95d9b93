#include "paint_pass.h"

#include "classify.h"
#include "grid_geometry.h"
#include "legend.h"
#include "string_tables.h"

#include <string>

namespace pse::table {
namespace {

using platform::Canvas;
using platform::Style;

constexpr platform::Colour kBevelLight = 0xFFFFFF;
constexpr platform::Colour kBevelShadow = 0x808080;

void DrawElementCell(Canvas& canvas, const ViewState& view, const Cell& cell) {
    const CellBox box = cell.box;
    if (!cell.shown) {
        // A bare outline one pixel wider and taller than a shown cell; the white shows through.
        canvas.SetBrushStyle(Style::Clear);
        canvas.Rectangle(box.left, box.top, box.right + 1, box.bottom + 1);
        return;
    }
    SetClassBrush(canvas, cell.klass, view.palette);
    canvas.Rectangle(box.left, box.top, box.right, box.bottom);

    // A raised bevel inside the outline: light along the left and top edges, shadow one pixel in
    // from the right edge and two up from the bottom. It leaves the pen grey for every later
    // outline of the pass.
    canvas.SetPenColour(kBevelLight);
    canvas.MoveTo(box.left, box.bottom - 2);
    canvas.LineTo(box.left, box.top);
    canvas.LineTo(box.right - 1, box.top);
    canvas.SetPenColour(kBevelShadow);
    canvas.MoveTo(box.right - 2, box.top + 1);
    canvas.LineTo(box.right - 2, box.bottom - 2);
    canvas.LineTo(box.left + 1, box.bottom - 2);

    // On a box of the cell's own colour, so they look drawn transparently; in a colour that reads
    // on the fill (black on the window's colours).
    if (cell.klass && view.palette != Palette::Classic)
        canvas.SetTextColour(ClassTextColour(view.palette, *cell.klass));
    if (view.blank != Blank::Numbers && view.blank != Blank::All)
        canvas.TextOut(box.left + 4, box.top + 2, std::to_string(cell.z));
    if (view.blank != Blank::Symbols && view.blank != Blank::All)
        canvas.TextOut(box.left + 9, box.top + 18, data::ElementSymbol(cell.z));
}

} // namespace

std::array<Heading, 16> GroupHeadings(int cw) {
    // Every heading but "Ia" is pulled 7 pixels left, nearer its column's middle.
    constexpr int pull = 7;
    return {{
        {"Ia", 86, 13},
        {"IIa", cw + 85 - pull, 53},
        {"IIIb", 2 * cw + 83 - pull, 133},
        {"IVb", 3 * cw + 84 - pull, 133},
        {"Vb", 4 * cw + 84 - pull, 133},
        {"VIb", 5 * cw + 84 - pull, 133},
        {"VIIb", 6 * cw + 83 - pull, 133},
        {"VIIIb", 7 * cw + 78 - pull, 133},
        {"Ib", 10 * cw + 83 - pull, 133},
        {"IIb", 11 * cw + 83 - pull, 133},
        {"IIIa", 12 * cw + 83 - pull, 53},
        {"IVa", 13 * cw + 83 - pull, 53},
        {"Va", 14 * cw + 83 - pull, 53},
        {"VIa", 15 * cw + 83 - pull, 53},
        {"VIIa", 16 * cw + 82 - pull, 53},
        {"VIIIa", 17 * cw + 76 - pull, 13},
    }};
}

void DrawTable(Canvas& canvas, const ViewState& view, const Cells& cells) {
    canvas.SetFont("Verdana", 10);
    DrawLegend(canvas, PropertyOf(view.propertyKind), view.temperature, view.palette);

    canvas.SetBrushStyle(Style::Clear);
    for (const Heading& heading : GroupHeadings(view.cellWidth))
        canvas.TextOut(heading.x, heading.y, heading.text);

    for (const Cell& cell : cells)
        DrawElementCell(canvas, view, cell);
}

void DrawTable(Canvas& canvas, const ViewState& view) {
    DrawTable(canvas, view, ShownCells(view));
}

} // namespace pse::table

#include "paint_pass.h"

#include "classify.h"
#include "filters.h"
#include "grid_geometry.h"
#include "legend.h"
#include "properties.h"
#include "string_tables.h"
#include "value_extraction.h"

#include <string>

namespace pse::table {
namespace {

using platform::Canvas;
using platform::Style;

constexpr platform::Colour kBevelLight = 0xFFFFFF;
constexpr platform::Colour kBevelShadow = 0x808080;

// What DrawElementCell needs besides the element: the pass's inputs and what it derived.
struct PassState {
    const ViewState& view;
    double temperature;
    DiscoveryYears years; // filled only while the history filter is on
};

void DrawElementCell(Canvas& canvas, const PassState& pass, int z, const ElementValue& value) {
    const ViewState& view = pass.view;
    const int cw = view.cellWidth;
    const data::CellBox cell = data::DrawnCell(z, cw);

    if (!IsElementShown(z, view.filter, view.year, pass.years)) {
        // A bare outline one pixel wider and taller than a shown cell; the white shows through.
        canvas.SetBrushStyle(Style::Clear);
        canvas.Rectangle(cell.left, cell.top, cell.right + 1, cell.bottom + 1);
        return;
    }
    const std::optional<int> klass = ClassifyElement(canvas, PropertyOf(view.propertyKind), z,
                                                     value, pass.temperature, view.palette);
    canvas.Rectangle(cell.left, cell.top, cell.right, cell.bottom);

    // A raised bevel inside the outline: light along the left and top edges, shadow one pixel in
    // from the right edge and two up from the bottom. It leaves the pen grey for every later
    // outline of the pass.
    canvas.SetPenColour(kBevelLight);
    canvas.MoveTo(cell.left, cell.bottom - 2);
    canvas.LineTo(cell.left, cell.top);
    canvas.LineTo(cell.right - 1, cell.top);
    canvas.SetPenColour(kBevelShadow);
    canvas.MoveTo(cell.right - 2, cell.top + 1);
    canvas.LineTo(cell.right - 2, cell.bottom - 2);
    canvas.LineTo(cell.left + 1, cell.bottom - 2);

    // On a box of the cell's own colour, so they look drawn transparently; in a colour that reads
    // on the fill (black on the window's colours).
    if (klass && view.palette != Palette::Classic)
        canvas.SetTextColour(ClassTextColour(view.palette, *klass));
    const bool wide = data::IsWideLayout(cw);
    if (view.blank != Blank::Numbers && view.blank != Blank::All)
        canvas.TextOut(cell.left + (wide ? 6 : 4), cell.top + 2, std::to_string(z));
    if (view.blank != Blank::Symbols && view.blank != Blank::All)
        canvas.TextOut(cell.left + (wide ? 17 : 9), cell.top + 18, data::ElementSymbol(z));
}

} // namespace

std::array<Heading, 16> GroupHeadings(int cw) {
    // The narrow table pulls every heading but "Ia" 7 pixels left, nearer its column's middle.
    const int pull = data::IsWideLayout(cw) ? 0 : 7;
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

void PB1P(Canvas& canvas, const ViewState& view) {
    canvas.SetFont("Verdana", 10);
    PassState pass{view, double(view.temperature), {}};
    const Property& property = PropertyOf(view.propertyKind);
    DrawLegend(canvas, property, view.cellWidth, view.temperature, view.palette);

    canvas.SetBrushStyle(Style::Clear);
    for (const Heading& heading : GroupHeadings(view.cellWidth))
        canvas.TextOut(heading.x, heading.y, heading.text);

    if (view.filter[kHistoryItem])
        pass.years = BuildDiscoveryYears();

    const auto section =
        property.section.empty() ? std::nullopt : data::SectionLookup(property.section);
    for (int z = 1; z <= data::kElementCount; ++z) {
        // The elements that read a line come first, so element z's line is the z-th.
        const std::string_view line = section ? section->Line(z) : std::string_view{};
        DrawElementCell(canvas, pass, z, ExtractValue(property, z, line));
    }
}

} // namespace pse::table

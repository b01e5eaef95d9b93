#include "legend.h"

#include "element_tables.h"
#include "grid_geometry.h"

#include <string>

namespace pse::table {

namespace {

// The legend's layout.
constexpr CellBox kBox{190, 32, 420, 110}; // white background, no outline
constexpr int kTitleX = 194, kTitleY = 36;
constexpr int kRows = 5;          // classes 0..4 left, 5..9 right
constexpr int kColumnX = 194;     // left edge of the left column's swatches
constexpr int kColumnPitch = 120; // from the left column to the right one
constexpr int kRowPitch = 10;
constexpr int kCaptionDx = 26; // the caption starts this far right of its swatch
constexpr int kCaptionY = 49;  // top of the first row's caption
constexpr int kSwatchY = 52;   // top of the first row's swatch, 3 pixels below its caption
constexpr int kSwatchWidth = 20, kSwatchHeight = 9;

} // namespace

void DrawLegend(platform::Canvas& canvas, const Property& property, int temperature,
                Palette palette) {
    using platform::Style;

    canvas.SetPenStyle(Style::Clear);
    canvas.SetBrushColour(0xFFFFFF);
    canvas.Rectangle(kBox.left, kBox.top, kBox.right, kBox.bottom);
    canvas.SetPenStyle(Style::Solid);
    canvas.SetFontSize(8);
    canvas.SetBrushStyle(Style::Clear);

    std::string title = NamedCaption(property);
    if (property.kind == PropertyKind::StateOfMatter)
        title += " bei " + std::to_string(temperature) + "°C";
    canvas.TextOut(kTitleX, kTitleY, title);

    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const int klass = column * kRows + row;
            const int x = kColumnX + column * kColumnPitch;
            const int y = row * kRowPitch;
            const std::string_view caption = property.legend[std::size_t(klass)];
            canvas.SetBrushStyle(Style::Clear);
            if (caption.empty())
                continue;
            canvas.TextOut(x + kCaptionDx, kCaptionY + y, caption);
            canvas.SetBrushColour(ClassColour(palette, klass));
            canvas.Rectangle(x, kSwatchY + y, x + kSwatchWidth, kSwatchY + y + kSwatchHeight);
        }
    }
    canvas.SetFontSize(10);
}

} // namespace pse::table

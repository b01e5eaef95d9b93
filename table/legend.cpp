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

namespace {

platform::Point CaptionAt(int klass) {
    const int column = klass / kRows;
    const int row = klass % kRows;
    return {kColumnX + column * kColumnPitch + kCaptionDx, kCaptionY + row * kRowPitch};
}

} // namespace

std::vector<LegendText> LegendTexts(const Property& property, int temperature) {
    std::string title = NamedCaption(property);
    if (property.kind == PropertyKind::StateOfMatter)
        title += " bei " + std::to_string(temperature) + "°C";
    std::vector<LegendText> texts{{{kTitleX, kTitleY}, std::move(title), -1}};
    for (int klass = 0; klass < kClassCount; ++klass)
        if (const std::string_view caption = property.legend[std::size_t(klass)]; !caption.empty())
            texts.push_back({CaptionAt(klass), std::string(caption), klass});
    return texts;
}

void DrawLegend(platform::Canvas& canvas, const Property& property, int temperature,
                Palette palette) {
    using platform::Style;

    canvas.SetPenStyle(Style::Clear);
    canvas.SetBrushColour(0xFFFFFF);
    canvas.Rectangle(kBox.left, kBox.top, kBox.right, kBox.bottom);
    canvas.SetPenStyle(Style::Solid);
    canvas.SetFontSize(kLegendPoints);
    canvas.SetBrushStyle(Style::Clear);

    const std::vector<LegendText> texts = LegendTexts(property, temperature);
    canvas.TextOut(texts.front().at.x, texts.front().at.y, texts.front().text);
    for (auto text = texts.begin() + 1; text != texts.end(); ++text) {
        canvas.SetBrushStyle(Style::Clear);
        canvas.TextOut(text->at.x, text->at.y, text->text);
        const int x = text->at.x - kCaptionDx;
        const int y = text->at.y - kCaptionY + kSwatchY;
        canvas.SetBrushColour(ClassColour(palette, text->klass));
        canvas.Rectangle(x, y, x + kSwatchWidth, y + kSwatchHeight);
    }
    if (texts.back().klass != kClassCount - 1) // the last row, empty, left the brush clear
        canvas.SetBrushStyle(Style::Clear);
    canvas.SetFontSize(10);
}

} // namespace pse::table

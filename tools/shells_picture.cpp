#include "shells_picture.h"

#include "element_tables.h"
#include "ions.h"
#include "string_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace pse::tools {
namespace {

using platform::Canvas;
using platform::Colour;
using platform::Point;
using platform::Style;

constexpr int kTitleY = 8;
constexpr int kCaptionY = 444;
constexpr int kTitlePoints = 12;
constexpr int kLabelPoints = 8;
constexpr int kSymbolPoints = 28;
constexpr int kLewisDotRadius = 3;
constexpr int kLewisPairHalf = 8; // half the length of a pair's line
constexpr int kLewisGap = 10;     // between the symbol's box and its electrons
constexpr std::size_t kReasonColumns = 44;
constexpr int kSymbolHalfHeight = 22; // of the symbol's box at 28 pt

// Shapes centred on a pixel's centre, so that at scale 1 they lie as the pixel rules drew them:
// a circle of radius r through the middle of the pixels r to either side.
platform::PointF CentreOf(Point pixel) {
    return {pixel.x + 0.5, pixel.y + 0.5};
}

// A dot with a one-pixel black rim, 2 radius + 1 pixels across.
// Schoolbooks draw the electron-dot symbol for the main groups only.
bool HasLewisSymbol(int z) {
    return data::IsMainGroup(z) && data::GroupNumber(z) >= 1;
}

void Disc(Canvas& canvas, Point centre, int radius, Colour fill) {
    canvas.Circle(CentreOf(centre), radius, {platform::Stroke{}, fill});
}

// Shell n's circle, one pixel wide.
void Ring(Canvas& canvas, Point centre, int n) {
    canvas.Circle(CentreOf(centre), ShellRadius(n), {platform::Stroke{}, std::nullopt});
}

void CentredText(Canvas& canvas, int centreX, int y, std::string_view text, int points) {
    canvas.SetFontSize(points);
    canvas.TextOut(centreX - ApproxTextWidth(text, points) / 2, y, text);
}

// The text broken at blanks into lines of at most `columns` characters.
std::vector<std::string> Wrap(std::string_view text, std::size_t columns) {
    std::vector<std::string> lines(1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > columns)
            lines.emplace_back();
        if (!lines.back().empty())
            lines.back() += ' ';
        lines.back() += word;
        start = end + 1;
    }
    return lines;
}

// A shell model in the panel from `left`: nucleus with `protons`, the shells up to the outermost
// occupied one, the electrons unless blank.
void DrawModel(Canvas& canvas, int left, int protons, const ShellCounts& shells, bool markOuter,
               const ShellPictureOptions& options) {
    const ShellColours colours = ShellColoursOf(options.palette);
    const Point centre{left + kPanelWidth / 2, kModelCentreY};
    int outermost = 0; // a bare nucleus for H+
    for (int n = 1; n <= kShellCount; ++n)
        if (shells[std::size_t(n - 1)] > 0)
            outermost = n;

    for (int n = 1; n <= outermost; ++n)
        Ring(canvas, centre, n);
    Disc(canvas, centre, kNucleusRadius, colours.nucleus);

    canvas.SetBrushStyle(Style::Clear);
    CentredText(canvas, centre.x, centre.y - 7, "+" + std::to_string(protons), kLabelPoints);
    // The letters on a white box, over the free top of each circle.
    canvas.SetBrushColour(0xFFFFFF);
    for (int n = 1; n <= outermost; ++n)
        CentredText(canvas, centre.x, centre.y - ShellRadius(n) - 6,
                    kShellNames[std::size_t(n - 1)], kLabelPoints);

    if (options.blank)
        return;
    for (const ElectronDot& dot : ElectronDots(shells, centre, markOuter))
        Disc(canvas, dot.centre, dot.valence ? kValenceDotRadius : kCoreDotRadius,
             dot.valence ? colours.valence : colours.core);
    canvas.SetBrushStyle(Style::Clear);
    CentredText(canvas, centre.x, kCaptionY, ShellList(shells), kLabelPoints + 2);
}

// The electron-dot symbol of a main-group element: the valence electrons around the symbol,
// first one on each side (top, right, bottom, left), then paired; helium's two as a pair.
void DrawLewis(Canvas& canvas, int left, int z, const ShellPictureOptions& options) {
    const int centreX = left + kLewisWidth / 2;
    canvas.SetBrushStyle(Style::Clear);
    CentredText(canvas, centreX, kTitleY + 4, "Elektronenschreibweise", kLabelPoints);
    if (!HasLewisSymbol(z)) {
        CentredText(canvas, centreX, kModelCentreY - 16, "nur für Haupt-", kLabelPoints);
        CentredText(canvas, centreX, kModelCentreY, "gruppenelemente", kLabelPoints);
        return;
    }
    CentredText(canvas, centreX, kModelCentreY - kSymbolHalfHeight, data::ElementSymbol(z),
                kSymbolPoints);
    if (options.blank)
        return;

    const ShellColours colours = ShellColoursOf(options.palette);
    // A pair's line is two pixels thick, so that it reads as a line beside the dots: the pixel
    // row or column of the mark and the next one, kLewisPairHalf pixels to either side.
    const platform::Stroke bar{0x000000, 2.0, {}, false};
    for (const LewisMark& mark : LewisMarks(z, left)) {
        if (!mark.pair) {
            Disc(canvas, mark.at, kLewisDotRadius, colours.valence);
            continue;
        }
        const double x = mark.at.x, y = mark.at.y;
        if (mark.vertical)
            canvas.Line({x + 1, y - kLewisPairHalf}, {x + 1, y + kLewisPairHalf}, bar);
        else
            canvas.Line({x - kLewisPairHalf, y + 1}, {x + kLewisPairHalf, y + 1}, bar);
    }
}

void DrawIonPanel(Canvas& canvas, int left, int z, const Ion& ion,
                  const ShellPictureOptions& options) {
    std::string title = "Ion " + ion.formula;
    if (ion.nobleGas)
        title += " wie " + std::string(data::GermanName(*ion.nobleGas));
    canvas.SetBrushStyle(Style::Clear);
    CentredText(canvas, left + kPanelWidth / 2, kTitleY, title, kTitlePoints);
    DrawModel(canvas, left, z, ion.shells, false, options);
}

void DrawReason(Canvas& canvas, int left, std::string_view reason) {
    canvas.SetBrushStyle(Style::Clear);
    CentredText(canvas, left + kPanelWidth / 2, kTitleY, "Kein einfaches Ion", kTitlePoints);
    canvas.SetFontSize(kLabelPoints + 2);
    int y = kModelCentreY - 40;
    for (const std::string& line : Wrap(reason, kReasonColumns)) {
        canvas.TextOut(left + 20, y, line);
        y += 18;
    }
}

} // namespace

std::vector<ElectronDot> ElectronDots(const ShellCounts& shells, Point centre, bool markOuter) {
    int outermost = 0;
    for (int n = 1; n <= kShellCount; ++n)
        if (shells[std::size_t(n - 1)] > 0)
            outermost = n;
    std::vector<ElectronDot> dots;
    for (int n = 1; n <= kShellCount; ++n) {
        const int count = shells[std::size_t(n - 1)];
        const double radius = ShellRadius(n);
        for (int i = 0; i < count; ++i) {
            // Clockwise on the screen from straight up, y downwards.
            const double angle = 2 * std::numbers::pi * (i + 0.5) / count;
            const Point at{centre.x + int(std::lround(radius * std::sin(angle))),
                           centre.y - int(std::lround(radius * std::cos(angle)))};
            dots.push_back({at, n, markOuter && n == outermost});
        }
    }
    return dots;
}

std::vector<LewisMark> LewisMarks(int z, int left) {
    if (!HasLewisSymbol(z))
        return {};
    const int centreX = left + kLewisWidth / 2;
    const int halfWidth = ApproxTextWidth(data::ElementSymbol(z), kSymbolPoints) / 2;
    const Point sides[4] = {
        {centreX, kModelCentreY - kSymbolHalfHeight - kLewisGap},
        {centreX + halfWidth + kLewisGap, kModelCentreY},
        {centreX, kModelCentreY + kSymbolHalfHeight + kLewisGap},
        {centreX - halfWidth - kLewisGap, kModelCentreY},
    };
    const int valence = ShellsOf(z).valence;
    const int pairs = z == 2 ? 1 : valence > 4 ? valence - 4 : 0;
    const int singles = z == 2 ? 0 : valence > 4 ? 8 - valence : valence;
    std::vector<LewisMark> marks;
    for (int side = 0; side < pairs + singles && side < 4; ++side)
        marks.push_back({sides[side], side < pairs, side % 2 == 1});
    return marks;
}

int ShellPictureWidth(int z) {
    const std::size_t ions = IonOf(z).ions.size();
    return kPanelWidth + kLewisWidth + kPanelWidth * int(ions == 0 ? 1 : ions);
}

void DrawShellPicture(Canvas& canvas, int z, const ShellPictureOptions& options) {
    canvas.SetFont("Verdana", kTitlePoints);
    canvas.SetTextColour(0x000000);
    canvas.SetBrushStyle(Style::Clear);
    const ShellModel atom = ShellsOf(z);
    CentredText(canvas, kPanelWidth / 2, kTitleY,
                std::string(data::GermanName(z)) + " (" + std::string(data::ElementSymbol(z)) + ")",
                kTitlePoints);
    // Palladium's full N shell holds no valence electrons: none is marked.
    DrawModel(canvas, 0, z, atom.shells, atom.valence > 0, options);
    DrawLewis(canvas, kPanelWidth, z, options);

    const IonResult ions = IonOf(z);
    int left = kPanelWidth + kLewisWidth;
    if (ions.ions.empty()) {
        DrawReason(canvas, left, ions.reason);
        return;
    }
    for (const Ion& ion : ions.ions) {
        DrawIonPanel(canvas, left, z, ion, options);
        left += kPanelWidth;
    }
}

ShellColours ShellColoursOf(table::Palette palette) {
    switch (palette) {
    case table::Palette::Grey:
        return {table::kGreyLevels[2], 0xFFFFFF, 0x000000};
    case table::Palette::Kontrast:
        return {table::kKontrast[1].fill, 0xFFFFFF, table::kKontrast[7].fill};
    case table::Palette::Classic:
        break;
    }
    return {0x00FFFF, 0xC00000, 0x0000FF};
}

int ApproxTextWidth(std::string_view utf8, int points) {
    // Verdana's advance widths in thousandths of its pixel size (4/3 of its points): letters and
    // digits by their own, everything else at the average of 620.
    static constexpr std::array<short, 26> kUpper{684, 686, 698, 771, 632, 575, 775, 751, 421,
                                                  455, 693, 557, 843, 748, 787, 603, 787, 695,
                                                  684, 616, 732, 684, 989, 685, 615, 685};
    static constexpr std::array<short, 26> kLower{601, 623, 521, 623, 596, 352, 623, 633, 274,
                                                  344, 592, 274, 973, 633, 607, 623, 623, 427,
                                                  521, 394, 633, 592, 818, 592, 592, 525};
    long thousandths = 0;
    for (const char c : utf8) {
        if (c >= 'A' && c <= 'Z')
            thousandths += kUpper[std::size_t(c - 'A')];
        else if (c >= 'a' && c <= 'z')
            thousandths += kLower[std::size_t(c - 'a')];
        else if (c >= '0' && c <= '9')
            thousandths += 636;
        else if (c == ' ' || c == ',' || c == '.')
            thousandths += 352;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            thousandths += 620; // the first byte of each character
    }
    return int(std::lround(double(thousandths) * points * 4.0 / 3.0 / 1000.0));
}

} // namespace pse::tools

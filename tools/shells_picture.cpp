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
constexpr int kCaptionY = 452;
constexpr int kTitlePoints = 12;
constexpr int kLabelPoints = 8;
constexpr int kLetterPoints = 9; // the shells' letters, on a white box that hides the ring
constexpr int kLegendPoints = 9;
constexpr int kSymbolPoints = 28;
constexpr int kLewisDotRadius = 3;
constexpr int kLewisPairHalf = 14; // half a pair's bar: as long as the symbol's capitals are high
constexpr int kLewisGap = 10;      // between the symbol's box and its electrons above and below
// Left and right further: a bar beside an "l" or "I" would read as one more letter.
constexpr int kLewisSideGap = 16;
constexpr std::size_t kReasonColumns = 44;
constexpr int kSymbolHalfHeight = 22; // of the symbol's box at 28 pt
constexpr int kBracketGap = 12;       // between the outermost shell and an ion's brackets
constexpr int kBracketArm = 9;

// Shapes centred on a pixel's centre, so that at scale 1 they lie as the pixel rules drew them:
// a circle of radius r through the middle of the pixels r to either side.
platform::PointF CentreOf(Point pixel) {
    return {pixel.x + 0.5, pixel.y + 0.5};
}

// Schoolbooks draw the electron-dot symbol for the main groups only.
bool HasLewisSymbol(int z) {
    return data::IsMainGroup(z) && data::GroupNumber(z) >= 1;
}

int Outermost(const ShellCounts& shells) {
    int outermost = 0;
    for (int n = 1; n <= kShellCount; ++n)
        if (shells[std::size_t(n - 1)] > 0)
            outermost = n;
    return outermost;
}

// The place of electron i of `count` on shell n: evenly spaced clockwise on the screen (y
// downwards), the first half a step after straight up.
Point OnShell(Point centre, int n, int i, int count) {
    const double radius = ShellRadius(n);
    const double angle = 2 * std::numbers::pi * (i + 0.5) / count;
    return {centre.x + int(std::lround(radius * std::sin(angle))),
            centre.y - int(std::lround(radius * std::cos(angle)))};
}

// A dot with a one-pixel black rim, 2 radius + 1 pixels across.
void Disc(Canvas& canvas, Point centre, int radius, Colour fill) {
    canvas.Circle(CentreOf(centre), radius, {platform::Stroke{}, fill});
}

// An electron as the model and the legend draw it: a valence electron larger and in its colour,
// a taken up one hollow with a rim in the valence colour, a given away one a dashed circle.
void DrawElectron(Canvas& canvas, const ElectronDot& dot, const ShellColours& colours) {
    switch (dot.transfer) {
    case Transfer::Gained:
        canvas.Circle(CentreOf(dot.centre), kValenceDotRadius,
                      {platform::Stroke{colours.valence, 2.0, {}, false}, Colour{0xFFFFFF}});
        return;
    case Transfer::Removed:
        canvas.Circle(CentreOf(dot.centre), kValenceDotRadius,
                      {platform::Stroke{0x000000, 1.0, {2.0, 2.0}, false}, std::nullopt});
        return;
    case Transfer::None:
        break;
    }
    Disc(canvas, dot.centre, dot.valence ? kValenceDotRadius : kCoreDotRadius,
         dot.valence ? colours.valence : colours.core);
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

Point PanelCentre(int left) {
    return {left + kPanelWidth / 2, kModelCentreY};
}

// A shell model in the panel from `left`: nucleus with `protons`, shells 1..`rings`, of which
// those beyond `solidRings` dashed (a cation's emptied shells), the electrons `dots` and below
// the `caption`.
void DrawModel(Canvas& canvas, int left, int protons, int rings, int solidRings,
               const std::vector<ElectronDot>& dots, std::string_view caption,
               const ShellPictureOptions& options) {
    const ShellColours colours = ShellColoursOf(options.palette);
    const Point centre = PanelCentre(left);
    for (int n = 1; n <= rings; ++n) {
        platform::Stroke stroke;
        if (n > solidRings)
            stroke.dashes = {4.0, 3.0};
        canvas.Circle(CentreOf(centre), ShellRadius(n), {stroke, std::nullopt});
    }
    Disc(canvas, centre, kNucleusRadius, colours.nucleus);

    canvas.SetBrushStyle(Style::Clear);
    CentredText(canvas, centre.x, centre.y - 7, "+" + std::to_string(protons), kLabelPoints);
    // Each letter on a white box two pixels wider than the letter, over the free top of its
    // circle, so that the ring stops short of it.
    canvas.SetPenStyle(Style::Clear);
    for (int n = 1; n <= rings; ++n) {
        const std::string_view letter = kShellNames[std::size_t(n - 1)];
        const int half = ApproxTextWidth(letter, kLetterPoints) / 2 + 2;
        const int top = centre.y - ShellRadius(n) - 7;
        canvas.SetBrushColour(0xFFFFFF);
        canvas.Rectangle(centre.x - half, top, centre.x + half + 1, top + 14);
        canvas.SetBrushStyle(Style::Clear);
        CentredText(canvas, centre.x, top, letter, kLetterPoints);
    }
    canvas.SetPenStyle(Style::Solid);

    for (const ElectronDot& dot : dots)
        DrawElectron(canvas, dot, colours);
    if (!caption.empty())
        CentredText(canvas, centre.x, kCaptionY, caption, kLabelPoints + 2);
}

// The charge as schoolbooks write it beside the bracket: "+", "2+", "−", "3−".
std::string ChargeLabel(int charge) {
    const int size = charge < 0 ? -charge : charge;
    return (size == 1 ? std::string() : std::to_string(size)) + (charge < 0 ? "−" : "+");
}

// Square brackets around the shells 1..`rings` of the panel from `left`, and unless blank the
// ion's charge at their top right.
void DrawBrackets(Canvas& canvas, int left, int rings, int charge,
                  const ShellPictureOptions& options) {
    const Point centre = PanelCentre(left);
    const double half = (rings > 0 ? ShellRadius(rings) : kNucleusRadius) + kBracketGap;
    const double x = centre.x + 0.5, y = centre.y + 0.5;
    const platform::Stroke stroke{0x000000, 1.5, {}, false};
    for (const double side : {-1.0, 1.0}) {
        const std::array<platform::PointF, 4> bracket{{
            {x + side * (half - kBracketArm), y - half},
            {x + side * half, y - half},
            {x + side * half, y + half},
            {x + side * (half - kBracketArm), y + half},
        }};
        canvas.Polyline(bracket, stroke);
    }
    if (options.blank)
        return;
    canvas.SetBrushStyle(Style::Clear);
    canvas.SetFontSize(kTitlePoints);
    canvas.TextOut(int(x + half) + 3, int(y - half) - 10, ChargeLabel(charge));
}

// The colours' legend along the bottom: valence and other electrons always, the taken up and
// given away ones where an ion shows them.
void DrawLegend(Canvas& canvas, bool gained, bool removed, const ShellPictureOptions& options) {
    struct Entry {
        ElectronDot swatch;
        std::string_view text;
    };
    std::vector<Entry> entries{{{{}, 0, true}, "Valenzelektronen"},
                               {{{}, 0, false}, "übrige Elektronen"}};
    if (gained)
        entries.push_back({{{}, 0, false, Transfer::Gained}, "aufgenommene Elektronen"});
    if (removed)
        entries.push_back({{{}, 0, false, Transfer::Removed}, "abgegebene Elektronen"});
    const ShellColours colours = ShellColoursOf(options.palette);
    canvas.SetBrushStyle(Style::Clear);
    canvas.SetFontSize(kLegendPoints);
    int x = 20;
    for (Entry& entry : entries) {
        entry.swatch.centre = {x + kValenceDotRadius, kLegendY + 7};
        DrawElectron(canvas, entry.swatch, colours);
        canvas.TextOut(x + 2 * kValenceDotRadius + 6, kLegendY, entry.text);
        x += 2 * kValenceDotRadius + 6 + ApproxTextWidth(entry.text, kLegendPoints) + 24;
    }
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
    // A pair's bar is centred on its mark's pixel, thick and round-ended as a pen draws it, and
    // as long as the symbol's capitals are high, so that beside the symbol it reads as a bar and
    // not as a letter.
    const platform::Stroke bar{0x000000, 2.5, {}, true};
    for (const LewisMark& mark : LewisMarks(z, left)) {
        if (!mark.pair) {
            Disc(canvas, mark.at, kLewisDotRadius, colours.valence);
            continue;
        }
        const platform::PointF at = CentreOf(mark.at);
        if (mark.vertical)
            canvas.Line({at.x, at.y - kLewisPairHalf}, {at.x, at.y + kLewisPairHalf}, bar);
        else
            canvas.Line({at.x - kLewisPairHalf, at.y}, {at.x + kLewisPairHalf, at.y}, bar);
    }
}

// An ion's panel: on a worksheet only "Ion von Chlor" over the atom's empty shells, so that
// neither the charge nor the noble gas is given away; else the formula and noble gas, the ion's
// shells with its emptied ones dashed, and its electrons with those that moved marked.
void DrawIonPanel(Canvas& canvas, int left, int z, const ShellModel& atom, const Ion& ion,
                  const ShellPictureOptions& options) {
    std::string title;
    if (options.blank)
        title = "Ion von " + std::string(data::GermanName(z));
    else {
        title = "Ion " + ion.formula;
        if (ion.nobleGas)
            title += " wie " + std::string(data::GermanName(*ion.nobleGas));
    }
    canvas.SetBrushStyle(Style::Clear);
    CentredText(canvas, left + kPanelWidth / 2, kTitleY, title, kTitlePoints);
    const int rings = std::max(Outermost(atom.shells), Outermost(ion.shells));
    if (options.blank)
        DrawModel(canvas, left, z, rings, rings, {}, {}, options);
    else
        DrawModel(canvas, left, z, rings, Outermost(ion.shells),
                  IonDots(atom.shells, ion, PanelCentre(left), atom.valence > 0),
                  ShellList(ion.shells), options);
    DrawBrackets(canvas, left, rings, ion.charge, options);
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
    const int outermost = Outermost(shells);
    std::vector<ElectronDot> dots;
    for (int n = 1; n <= kShellCount; ++n) {
        const int count = shells[std::size_t(n - 1)];
        for (int i = 0; i < count; ++i)
            dots.push_back({OnShell(centre, n, i, count), n, markOuter && n == outermost});
    }
    return dots;
}

std::vector<ElectronDot> IonDots(const ShellCounts& atom, const Ion& ion, Point centre,
                                 bool markOuter) {
    const int outermost = Outermost(atom);
    std::vector<ElectronDot> dots;
    for (int n = 1; n <= kShellCount; ++n) {
        const int had = atom[std::size_t(n - 1)];
        const int has = ion.shells[std::size_t(n - 1)];
        const int places = std::max(had, has);
        for (int i = 0; i < places; ++i) {
            Transfer transfer = Transfer::None;
            if (i >= has)
                transfer = Transfer::Removed;
            else if (i >= had && ion.charge < 0)
                transfer = Transfer::Gained;
            dots.push_back({OnShell(centre, n, i, places), n,
                            transfer == Transfer::None && markOuter && n == outermost, transfer});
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
        {centreX + halfWidth + kLewisSideGap, kModelCentreY},
        {centreX, kModelCentreY + kSymbolHalfHeight + kLewisGap},
        {centreX - halfWidth - kLewisSideGap, kModelCentreY},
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
    const int rings = Outermost(atom.shells);
    // Palladium's full N shell holds no valence electrons: none is marked.
    DrawModel(canvas, 0, z, rings, rings,
              options.blank ? std::vector<ElectronDot>{}
                            : ElectronDots(atom.shells, PanelCentre(0), atom.valence > 0),
              options.blank ? std::string() : ShellList(atom.shells), options);
    DrawLewis(canvas, kPanelWidth, z, options);

    const IonResult ions = IonOf(z);
    int left = kPanelWidth + kLewisWidth;
    if (ions.ions.empty())
        DrawReason(canvas, left, ions.reason);
    bool gained = false, removed = false;
    for (const Ion& ion : ions.ions) {
        DrawIonPanel(canvas, left, z, atom, ion, options);
        left += kPanelWidth;
        for (const ElectronDot& dot : IonDots(atom.shells, ion, {}, false)) {
            gained = gained || dot.transfer == Transfer::Gained;
            removed = removed || dot.transfer == Transfer::Removed;
        }
    }
    // A worksheet's legend tells nothing of the ion.
    DrawLegend(canvas, gained && !options.blank, removed && !options.blank, options);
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

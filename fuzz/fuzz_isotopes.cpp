// Reads arbitrary list text the way the detail area reads the isotope list: the first input line
// is the symbol, the other lines are the list. The entries are checked against the matching rule
// stated with IsotopesOf, the isotope lines against the entries, and the pie's slices and drawing
// against the chart's contract. The raw bytes, read as doubles, also go to the slice computation,
// so that it also sees abundances the list text cannot spell: NaN, or any other bit pattern.
#include "element_tables.h"
#include "isotope_chart.h"
#include "listing.h"
#include "numbers.h"
#include "readings.h"
#include "string_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pse::data::IsotopeEntry;
using pse::details::kMaxIsotopes;
using pse::details::Slice;
using pse::platform::Colour;
using pse::platform::Point;

void Check(bool ok, const char* what) {
    if (ok)
        return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string_view::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    lines.push_back(text.substr(begin));
    return lines;
}

// The rule as IsotopesOf states it, walked the other way round: a line is an abundance when the
// line before it was a matching label; a line is a matching label when it starts with the symbol
// and a "-" and the symbol holds no "-" (the text before the first "-" is then the symbol).
std::vector<IsotopeEntry> OracleEntries(std::string_view symbol,
                                        const std::vector<std::string_view>& list) {
    std::vector<IsotopeEntry> entries;
    bool abundanceNext = false;
    for (std::string_view line : list) {
        if (abundanceNext) {
            entries.back().abundance = pse::data::ParseNumber(line);
            abundanceNext = false;
            continue;
        }
        if (symbol.find('-') != std::string_view::npos || !line.starts_with(symbol) ||
            line.size() == symbol.size() || line[symbol.size()] != '-')
            continue;
        const std::string_view rest = line.substr(symbol.size() + 1);
        IsotopeEntry entry;
        entry.radioactive = !rest.empty() && rest.front() == '*';
        entry.massNumber = pse::data::LeadingInteger(rest.substr(entry.radioactive ? 1 : 0));
        entries.push_back(entry);
        abundanceNext = true;
    }
    return entries;
}

void CheckEntries(const std::vector<IsotopeEntry>& actual,
                  const std::vector<IsotopeEntry>& expected, std::size_t listSize) {
    Check(actual.size() == expected.size(), "entry count");
    Check(actual.empty() || 2 * actual.size() - 1 <= listSize, "a label and its line per entry");
    for (std::size_t i = 0; i < actual.size(); ++i) {
        Check(actual[i].massNumber == expected[i].massNumber, "mass number");
        Check(actual[i].radioactive == expected[i].radioactive, "radioactive mark");
        Check(actual[i].abundance.has_value() == expected[i].abundance.has_value(),
              "abundance presence");
        if (actual[i].abundance)
            Check(SameDouble(*actual[i].abundance, *expected[i].abundance), "abundance value");
    }
}

// The number part of an isotope line: FormatGeneral with 15 digits and "," for the point.
void CheckAbundanceText(std::string_view text, double abundance) {
    if (std::isinf(abundance)) {
        Check(text == (abundance > 0 ? "INF" : "-INF"), "infinite abundance text");
        return;
    }
    static const std::regex kShape("-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?(E-?[1-9][0-9]*)?");
    const std::string s(text);
    Check(std::regex_match(s, kShape), "abundance text shape");
    std::string digits;
    for (char c : s.substr(0, s.find('E')))
        if (c >= '0' && c <= '9')
            digits += c;
    Check(digits.size() - std::min(digits.size(), digits.find_first_not_of('0')) <= 15,
          "at most 15 significant digits");
    if (const std::size_t e = s.find('E'); e != std::string::npos) {
        const std::size_t first = s[0] == '-' ? 1 : 0;
        Check(s[first] != '0' && (s[first + 1] == ',' || s[first + 1] == 'E'),
              "one nonzero integer digit before the exponent");
        const int exponent = std::stoi(s.substr(e + 1));
        Check(exponent < -5 || exponent >= 15, "scientific only outside the fixed range");
    }
    std::string c = s;
    std::replace(c.begin(), c.end(), ',', '.');
    const double back = std::strtod(c.c_str(), nullptr);
    Check(std::fabs(back - abundance) <= 5.1e-15 * std::fabs(abundance) + 1e-320,
          "abundance text rounds to 15 digits");
    if (s.find('E') == std::string::npos)
        Check(back == 0 || (std::fabs(back) >= 1e-5 && std::fabs(back) < 1e15),
              "fixed only within its range");
}

void CheckIsotopeLines(const std::vector<IsotopeEntry>& entries) {
    const std::vector<std::string> lines = pse::details::IsotopeLines(entries, ",");
    const std::size_t kept = std::min(entries.size(), kMaxIsotopes);
    if (kept == 0) {
        Check(lines.size() == 1 && lines[0] == "Keine stabilen oder extrem langlebigen Isotope",
              "no isotope line");
        return;
    }
    Check(lines.size() == kept + 1, "a summary line and one line per kept isotope");
    const bool mixture = kept > 1;
    Check(lines[0] == (mixture ? "Mischelement" : "Reinelement"), "summary line");
    for (std::size_t k = 0; k < kept; ++k) {
        const std::string_view line = lines[k + 1];
        const std::string head = "\tIsotop " + std::to_string(entries[k].massNumber) + " : ";
        const std::string active = mixture && entries[k].radioactive ? " , aktiv" : "";
        if (!entries[k].abundance) { // a share that is no number is not known, never 0 %
            Check(line == head + std::string(pse::data::kNoValueText) + active, "unknown share");
            continue;
        }
        const std::string tail = " %" + active;
        Check(line.starts_with(head) && line.ends_with(tail) &&
                  line.size() > head.size() + tail.size(),
              "isotope line frame");
        CheckAbundanceText(line.substr(head.size(), line.size() - head.size() - tail.size()),
                           pse::details::AbundanceOf(entries[k]));
    }
}

constexpr int kCentre = 43;

// The slices as isotope_chart.h states them. The running angle is summed in long double and
// compared with each end point's direction; past a share beyond 1e9 percent the double angle of
// the chart may be off by degrees, so the direction is no longer compared.
void CheckSlices(const std::vector<double>& abundances) {
    const std::vector<Slice> slices = pse::details::SliceGeometry(abundances);
    Check(slices.size() == std::min(abundances.size(), kMaxIsotopes), "one slice per kept share");
    Point start{kCentre - 1, kCentre - 100}; // one pixel left of straight up
    long double angle = 0;                   // degrees, counterclockwise from straight up
    bool tracked = true;
    for (std::size_t k = 0; k < slices.size(); ++k) {
        const Slice& s = slices[k];
        Check(s.paletteEntry == 2 + int(k), "palette entry");
        Check(std::size_t(s.paletteEntry) < pse::details::kChartPalette.size(), "palette size");
        Check(s.startX == start.x && s.startY == start.y,
              "start one pixel right of the previous end");
        const int ex = kCentre - s.endX;
        const int ey = kCentre - s.endY;
        Check(std::abs(ex) <= 100 && std::abs(ey) <= 100, "end point within the reach");
        // Each coordinate of a point 100 from the centre rounded: at most 0.71 off the circle.
        const int r2 = ex * ex + ey * ey;
        Check(r2 >= 9859 && r2 <= 10142, "end point on the radial circle");

        const double a = abundances[k];
        const double share = a * 3.6;
        if (!std::isfinite(a) || std::fabs(a) > 1e9) {
            tracked = tracked && !std::isfinite(a);
        } else {
            angle += share;
            if (share >= 359.5 && share <= 360.5) // rounds to a full circle
                angle -= 1;
        }
        if (tracked) {
            const long double direction = std::atan2((long double)ex, (long double)ey) * 180 /
                                          std::numbers::pi_v<long double>;
            long double off = std::fmod(direction - angle, 360.0L);
            if (off > 180)
                off -= 360;
            if (off < -180)
                off += 360;
            // Rounding the end point turns its direction by at most 0.41 degrees.
            Check(std::fabs(off) <= 0.5L, "end point at the running angle");
        }
        start = {s.endX + 1, s.endY};
    }
}

// Direction of a vector given in doubled pixel units from the disc's centre, y downwards, in
// degrees counterclockwise on the screen, in (-180, 180].
long double Direction(int dx, int dy) {
    return std::atan2(-(long double)dy, (long double)dx) * 180 / std::numbers::pi_v<long double>;
}

// The directions of the pixel centres of the box (5, 5)-(81, 81), worked out once.
long double PixelDirection(int dx, int dy) {
    static const auto kTable = [] {
        std::vector<long double> table(76 * 76);
        for (int y = 0; y < 76; ++y)
            for (int x = 0; x < 76; ++x)
                table[std::size_t(y * 76 + x)] = Direction(2 * x - 75, 2 * y - 75);
        return table;
    }();
    return kTable[std::size_t((dy + 75) / 2 * 76 + (dx + 75) / 2)];
}

// The sweep of one slice as Canvas::Pie takes it: counterclockwise from the ray through the start
// point to the ray through the end point, both included; the whole disc when they coincide.
struct Sector {
    Colour colour;
    long double from; // degrees
    long double span; // degrees, 0 for the whole disc

    explicit Sector(const Slice& s)
        : colour(pse::details::kChartPalette[std::size_t(s.paletteEntry)])
        , from(Direction(2 * (s.startX - kCentre), 2 * (s.startY - kCentre)))
        , span(Turn(from, Direction(2 * (s.endX - kCentre), 2 * (s.endY - kCentre)))) {}

    // Rays from integer points differ by far more than the slack, which only absorbs atan2's
    // rounding for a pixel centre on a ray.
    bool Contains(int dx, int dy) const {
        constexpr long double kSlack = 1e-9L;
        if (span < kSlack || span > 360 - kSlack)
            return true;
        const long double turn = Turn(from, PixelDirection(dx, dy));
        return turn <= span + kSlack || turn >= 360 - kSlack;
    }

    // From direction a counterclockwise to direction b, both in (-180, 180]; in [0, 360).
    static long double Turn(long double a, long double b) { return b >= a ? b - a : b - a + 360; }
};

// Keeps nothing but checks where and in which colours the chart draws: brush pixels inside the
// disc and inside the sweep of a slice in their colour, pen pixels inside the disc.
class CheckingCanvas final : public pse::platform::Canvas {
public:
    explicit CheckingCanvas(const std::vector<double>& abundances)
        : single_(abundances.size() == 1) {
        if (!single_)
            for (const Slice& s : pse::details::SliceGeometry(abundances))
                sectors_.emplace_back(s);
    }

    int Width() const override { return pse::details::kChartWidth; }
    int Height() const override { return pse::details::kChartHeight; }
    int texts = 0;

protected:
    void Fill(const Rect& r, Colour colour) override {
        Check(r.left < r.right && r.top < r.bottom, "empty fill");
        if (single_)
            Check(colour == pse::details::kChartPalette[3], "colour of a single isotope");
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const Offset d = InDisc({x, y});
                Check(single_ || std::any_of(sectors_.begin(), sectors_.end(),
                                             [&](const Sector& sector) {
                                                 return sector.colour == colour &&
                                                        sector.Contains(d.dx, d.dy);
                                             }),
                      "brush pixel in the sweep of a slice of its colour");
            }
    }
    void Plot(Point p, Colour colour) override {
        Check(colour == 0x000000, "pen colour");
        InDisc(p);
    }
    void DrawText(Point at, std::string_view utf8, const pse::platform::DrawState& state) override {
        Check(at.x == 5 && at.y == Height() - 40 && utf8 == "Stabile Isotope", "caption");
        Check(state.brushStyle == pse::platform::Style::Clear, "caption without a box");
        ++texts;
    }

private:
    // Checks that the pixel lies on the canvas and in the disc inscribed in (5, 5)-(81, 81),
    // judged by its centre; returns the centre's offset from the disc's in doubled units.
    struct Offset {
        int dx, dy;
    };
    Offset InDisc(Point p) const {
        Check(p.x >= 0 && p.x < Width() && p.y >= 0 && p.y < Height(), "pixel on the canvas");
        const int dx = 2 * p.x + 1 - 2 * kCentre;
        const int dy = 2 * p.y + 1 - 2 * kCentre;
        Check(dx * dx + dy * dy <= 76 * 76, "pixel inside the disc");
        return {dx, dy};
    }

    bool single_;
    std::vector<Sector> sectors_;
};

void CheckDrawing(const std::vector<double>& abundances) {
    CheckingCanvas canvas(abundances);
    pse::details::DrawIsotopeChart(canvas, abundances);
    Check(canvas.texts == 1, "one caption");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines = SplitLines(text);
    const std::string_view symbol = lines.front();
    lines.erase(lines.begin());

    const std::vector<IsotopeEntry> entries = pse::data::IsotopesOf(symbol, lines);
    CheckEntries(entries, OracleEntries(symbol, lines), lines.size());
    CheckIsotopeLines(entries);

    // The abundances a click hands to the chart.
    std::vector<double> abundances;
    for (const IsotopeEntry& entry : pse::details::KeptIsotopes(entries))
        abundances.push_back(pse::details::AbundanceOf(entry));
    CheckSlices(abundances);
    CheckDrawing(abundances);

    std::vector<double> raw(std::min<std::size_t>(size / sizeof(double), 20));
    if (!raw.empty())
        std::memcpy(raw.data(), data, raw.size() * sizeof(double));
    CheckSlices(raw);
    return 0;
}

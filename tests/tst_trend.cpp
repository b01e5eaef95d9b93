/*
 * Checks the trend plot: BuildTrend turns a table property and a selection (all elements, a
 * period, a group or a named family) into a TrendPlot of points, value axis, ticks and texts, and
 * DrawTrend paints that plot on a canvas. The helpers here work out each expected value again from
 * the property's stored line and a unit factor, parse written numbers and superscript powers of
 * ten, and count pixels of a colour. Drawing is checked on a RecordingCanvas for texts and shapes,
 * on an ImageCanvas for pixel colours, and through an SVG for its element counts.
 */
#include "element_tables.h"
#include "image_canvas.h"
#include "mixed_blocks.h"
#include "numbers.h"
#include "recording_canvas.h"
#include "shells_picture.h"
#include "string_tables.h"
#include "svg_picture.h"
#include "trend.h"
#include "trend_plot.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace pse;
using namespace pse::tools;
using pse::platform::ImageCanvas;
using pse::platform::ToQRgb;
using P = pse::table::PropertyKind;

namespace {

// Element z's value straight from its line of the property table: the stored number, its point
// moved by the property's shift, a gas's negative g/l as g/cm³; none for a line that is no
// number, or a 0 where the section writes 0 for none.
std::optional<double> StoredValue(const table::Property& property, int z) {
    // A line the property does not read has no value at all, before its section is consulted.
    if (!table::ReadsLine(property, z))
        return std::nullopt;
    const auto section = data::SectionLookup(property.section);
    const std::optional<double> stored = data::ParseNumber(section->Line(z));
    // A stored 0 counts as none where the property says so and always for density; a line that
    // does not parse as a number is none too.
    if (!stored ||
        (*stored == 0 && (property.zeroIsNone || property.writing == table::Writing::Density)))
        return std::nullopt;
    // A negative density marks a gas stored in g/l; negating and dividing by 1000 gives g/cm³, so
    // -0.09 becomes 0.00009, and no shift applies.
    if (property.writing == table::Writing::Density && *stored < 0)
        return -*stored / 1000;
    // An electronegativity's scale says where its point stands ("316" is 3.16).
    return *stored / std::pow(10.0, property.scale ? property.scale->decimals : property.shift);
}

// The factor from the table's unit to the plot's: 1 Å = 100 pm; an ionisation potential of 1 V is
// e·N_A·1 V = 96 485.332 12 J/mol (CODATA 2018).
double PlotUnitsPerTableUnit(const table::Property& property) {
    // Kinds not listed are plotted in the table's own unit; radii go from Å to pm, and ionisation
    // potentials from V to kJ/mol, the J/mol value divided by 1000.
    switch (property.kind) {
    case P::AtomicRadius:
    case P::IonicRadius:
        return 100;
    case P::IonisationEnergy:
    case P::SecondIonisation:
    case P::ThirdIonisation:
        return 96.48533212;
    default:
        return 1;
    }
}

// The trend property named `caption` with its scale.
const table::Property& TrendProperty(const QString& caption) {
    // A linear search by NamedCaption; a caption no trend property has ends the whole run, since a
    // reference cannot be returned empty.
    for (const table::Property* property : TrendProperties())
        if (QString::fromStdString(table::NamedCaption(*property)) == caption)
            return *property;
    qFatal("no trend property %s", qPrintable(caption));
}

// The decimals of the number a value text starts with: "1312 kJ/mol" 0, "0.09 g/l" 2, the mantissa
// of "4.7 · 10⁵ ppm" 1.
int DecimalsOf(const std::string& written) {
    // Everything before the first space is the number, or the whole text if it has none; the
    // digits after its point are counted, so "-259 °C" gives 0 and "2.20" gives 2.
    const std::string number = written.substr(0, written.find(' '));
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : int(number.size() - point - 1);
}

// The exponent a label "10⁻¹²" writes in superscript digits; none for any other label.
std::optional<int> PowerOfTen(const QString& label) {
    // The superscript digits in order, so a character's index in this string is its digit value.
    static const QString kDigits = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    // At least one character must follow "10"; U+207B, the superscript minus, may come first.
    if (!label.startsWith("10") || label.size() < 3)
        return std::nullopt;
    const bool negative = label[2] == QChar(0x207B);
    int exponent = 0;
    // Each further character must be a superscript digit: "10⁻¹²" gives 1 then 12, returned as
    // -12, while "100" fails at its ordinary 0.
    for (qsizetype i = negative ? 3 : 2; i < label.size(); ++i) {
        const qsizetype digit = kDigits.indexOf(label[i]);
        if (digit < 0)
            return std::nullopt;
        exponent = 10 * exponent + int(digit);
    }
    // A superscript minus with no digit after it, "10⁻", has no exponent.
    if (label.size() == (negative ? 3 : 2))
        return std::nullopt;
    return negative ? -exponent : exponent;
}

// A linear search; an element the plot lacks ends the whole run.
const TrendPoint& PointOf(const TrendPlot& plot, int z) {
    for (const TrendPoint& point : plot.points)
        if (point.z == z)
            return point;
    qFatal("element %d is not in the plot", z);
}

QImage Picture(const TrendPlot& plot, const TrendPlotOptions& options, double scale = 1.0) {
    // The canvas has the plot's size and the given scale; at scale 2 the image is twice as wide
    // and high, as pictureIsSharpAtScaleOneAndTwo checks.
    ImageCanvas canvas(plot.width, plot.height, nullptr, scale);
    DrawTrend(canvas, plot, options);
    return canvas.Image();
}

// Counts pixels exactly equal to the colour; a column of -1 scans the whole image, any other value
// only that x column.
int CountColour(const QImage& image, platform::Colour colour, int column = -1) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = column < 0 ? 0 : column; x < (column < 0 ? image.width() : column + 1); ++x)
            count += image.pixel(x, y) == ToQRgb(colour);
    return count;
}

QList<int> Numbers(const TrendPlot& plot) {
    QList<int> numbers;
    for (const TrendPoint& point : plot.points)
        numbers << point.z;
    return numbers;
}

} // namespace

class TestTrend : public QObject {
    Q_OBJECT

private slots:
    void valuesAreTheTablesOwn_data();
    void valuesAreTheTablesOwn();
    void positionsFollowNumberAndValue_data();
    void positionsFollowNumberAndValue();
    void logarithmicWhereValuesSpanDecades();
    void gapsBreakTheCurve();
    void onePeriod();
    void oneGroup_data();
    void oneGroup();
    void familiesByName_data();
    void familiesByName();
    void axisTitles_data();
    void axisTitles();
    void onePrecisionPerPlot_data();
    void onePrecisionPerPlot();
    void logarithmicTicksArePowersOfTen_data();
    void logarithmicTicksArePowersOfTen();
    void bothElectronegativityScales();
    void niceTicks_data();
    void niceTicks();
    void tickLabels_data();
    void tickLabels();
    void pointTextsAndKeyboardWalk();
    void worksheetHasTheValuesAndNoCurve_data();
    void worksheetHasTheValuesAndNoCurve();
    void noblegasesAreMarked();
    void legendNamesTheNobleGases_data();
    void legendNamesTheNobleGases();
    void pictureIsSharpAtScaleOneAndTwo();
    void svgDrawsTheCurveAsLines_data();
    void svgDrawsTheCurveAsLines();
};

void TestTrend::valuesAreTheTablesOwn_data() {
    QTest::addColumn<int>("index"); // in TrendProperties()
    const std::vector<const table::Property*> properties = TrendProperties();
    // Rows are tagged with the property's caption and carry its index, so a failure names the
    // property.
    for (std::size_t index = 0; index < properties.size(); ++index)
        QTest::newRow(table::NamedCaption(*properties[index]).c_str()) << int(index);
}

// Every element's point under every numeric property, against its stored line.
void TestTrend::valuesAreTheTablesOwn() {
    QFETCH(int, index);
    const table::Property& property = *TrendProperties()[std::size_t(index)];
    // An empty selection means all elements, so there is one point for each element, with or
    // without a value.
    const TrendPlot plot = BuildTrend(property, {});
    QCOMPARE(int(plot.points.size()), data::kElementCount);
    for (const TrendPoint& point : plot.points) {
        std::optional<double> expected = StoredValue(property, point.z);
        // The expected value is the stored one in the plot's unit, e.g. 1.277 Å times 100 is 127.7
        // pm.
        if (expected)
            *expected *= PlotUnitsPerTableUnit(property);
        // A point has a value exactly where the stored line gives one, and then agrees to a
        // relative 1e-9, which allows only rounding in the unit factor.
        QVERIFY2(point.value.has_value() == expected.has_value(),
                 qPrintable(QString::number(point.z)));
        if (expected)
            QVERIFY2(
                std::abs(*point.value - *expected) <= 1e-9 * std::abs(*expected),
                qPrintable(
                    QString("%1: %2 against %3").arg(point.z).arg(*point.value).arg(*expected)));
        // Where the section writes 0 for none, no point may carry 0 as its value.
        QVERIFY(!point.value || *point.value != 0 || !property.zeroIsNone);
    }
}

void TestTrend::positionsFollowNumberAndValue_data() {
    QTest::addColumn<P>("kind");
    QTest::addColumn<TrendSelection>("selection");
    QTest::newRow("atomic radius") << P::AtomicRadius << TrendSelection{};
    QTest::newRow("melting point, below 0 too") << P::MeltingPoint << TrendSelection{};
    QTest::newRow("ionisation, period 4") << P::IonisationEnergy << TrendSelection::Period(4);
    QTest::newRow("abundance, logarithmic") << P::CrustalAbundance << TrendSelection{};
}

// x linear in the atomic number from the first to the last point; y linear (or logarithmic) in
// the value between the axis's ends, larger values higher; all within the axes' box.
void TestTrend::positionsFollowNumberAndValue() {
    QFETCH(P, kind);
    QFETCH(TrendSelection, selection);
    const TrendPlot plot = BuildTrend(kind, selection);
    const TrendPoint& first = plot.points.front();
    const TrendPoint& last = plot.points.back();
    const ValueAxis& axis = plot.valueAxis;
    // On a logarithmic axis positions are linear in log10 of the value, on a linear axis in the
    // value itself.
    const auto scaled = [&](double v) {
        return axis.logarithmic ? std::log10(v) : v;
    };
    for (const TrendPoint& point : plot.points) {
        // The expected x is interpolated between the first and last points by atomic number; half
        // a pixel allows for rounding to whole pixels.
        const double x =
            first.x + double(point.z - first.z) * (last.x - first.x) / (last.z - first.z);
        QVERIFY(std::abs(point.x - x) <= 0.5);
        QVERIFY(point.x > plot.area.left && point.x < plot.area.right);
        if (!point.value)
            continue;
        // y runs upward from the bottom of the area: with low 0, high 3 and an area from 50 to
        // 350, a value of 1.5 lies at 350 - 0.5 × 300 = 200.
        const double y = plot.area.bottom - (scaled(*point.value) - scaled(axis.low)) /
                                                (scaled(axis.high) - scaled(axis.low)) *
                                                (plot.area.bottom - plot.area.top);
        QVERIFY2(std::abs(point.y - y) <= 0.5, qPrintable(QString::number(point.z)));
        QVERIFY(point.y >= plot.area.top && point.y <= plot.area.bottom);
        // Every value must lie within the axis, whose first and last ticks are its ends at the
        // area's bottom and top.
        QVERIFY(*point.value >= axis.low && *point.value <= axis.high);
    }
    QCOMPARE(axis.ticks.front().value, axis.low);
    QCOMPARE(axis.ticks.back().value, axis.high);
    QCOMPARE(axis.ticks.front().position, plot.area.bottom);
    QCOMPARE(axis.ticks.back().position, plot.area.top);
}

void TestTrend::logarithmicWhereValuesSpanDecades() {
    const TrendPlot abundance = BuildTrend(P::CrustalAbundance, {});
    QVERIFY(abundance.valueAxis.logarithmic);
    // A decade is the same height everywhere: O (466000 ppm) and Si (277200 ppm) against Al.
    const ValueAxis& axis = abundance.valueAxis;
    // Pixels per decade: an axis over 12 decades drawn 600 pixels high gives 50 per decade.
    const double decade =
        double(abundance.area.bottom - abundance.area.top) / std::log10(axis.high / axis.low);
    const TrendPoint& oxygen = PointOf(abundance, 8);
    const TrendPoint& gold = PointOf(abundance, 79);
    // Gold lies below oxygen by that height times the decades between their values, within one
    // pixel.
    QVERIFY(std::abs((gold.y - oxygen.y) - decade * std::log10(*oxygen.value / *gold.value)) <= 1);
    for (const Tick& tick : axis.ticks) {
        // Each tick must be an exact power of ten: its log10 equals its rounded log10.
        const double exponent = std::log10(tick.value);
        QCOMPARE(exponent, std::round(exponent));
    }
    QVERIFY(!BuildTrend(P::AtomicRadius, {}).valueAxis.logarithmic);
    QVERIFY(!BuildTrend(P::MeltingPoint, {}).valueAxis.logarithmic); // negative values
}

// Where an element has no value the curve breaks: no line runs through its column.
void TestTrend::gapsBreakTheCurve() {
    const TrendPlot plot = BuildTrend(P::CrustalAbundance, {});
    const TrendPoint& technetium = PointOf(plot, 43);
    // Technetium has no crustal abundance, so neither neighbour is joined to it while 41 and 42
    // are.
    QVERIFY(!technetium.value);
    QVERIFY(!Joined(plot, PointOf(plot, 42), technetium));
    QVERIFY(!Joined(plot, technetium, PointOf(plot, 44)));
    QVERIFY(Joined(plot, PointOf(plot, 41), PointOf(plot, 42)));
    const platform::Colour curve = TrendColoursOf(table::Palette::Classic).curve;
    const QImage image = Picture(plot, {});
    // No pixel in technetium's column may have the curve's colour while molybdenum's column has
    // some, so the break is drawn and not only recorded.
    QCOMPARE(CountColour(image, curve, technetium.x), 0);
    QVERIFY(CountColour(image, curve, PointOf(plot, 42).x) > 0);
    // Periods are not joined: Ne to Na.
    QVERIFY(!Joined(plot, PointOf(plot, 10), PointOf(plot, 11)));
}

void TestTrend::onePeriod() {
    const TrendPlot plot = BuildTrend(P::AtomicRadius, TrendSelection::Period(3));
    QCOMPARE(Numbers(plot), QList<int>({11, 12, 13, 14, 15, 16, 17, 18}));
    QCOMPARE(QString::fromStdString(plot.title), QString::fromUtf8("Atomradius – 3. Periode"));
    for (std::size_t i = 1; i < plot.points.size(); ++i) {
        QVERIFY(Joined(plot, plot.points[i - 1], plot.points[i]));
        QVERIFY(plot.points[i].x > plot.points[i - 1].x);
        // The radius shrinks across the period.
        QVERIFY(plot.points[i].y >= plot.points[i - 1].y);
    }
    // With a period the number axis is labelled by atomic numbers, here 11 to 18, while the points
    // are named by symbols on the canvas.
    QCOMPARE(plot.zTicks.front().label, std::string("11"));
    QCOMPARE(plot.zTicks.back().label, std::string("18"));
    testing::RecordingCanvas canvas(plot.width, plot.height);
    DrawTrend(canvas, plot);
    QVERIFY(canvas.FindText("Na"));
    QVERIFY(canvas.FindText("Ar"));
    // Period 6 counts 32 points, so the lanthanoids are in it.
    QCOMPARE(int(BuildTrend(P::AtomicRadius, TrendSelection::Period(6)).points.size()), 32);
}

void TestTrend::oneGroup_data() {
    QTest::addColumn<TrendSelection>("selection");
    QTest::addColumn<QList<int>>("numbers");
    // Group 1 includes hydrogen while AlkaliMetals leaves it out; group 3 takes lanthanum and
    // actinium; a family without its own name is just its group.
    QTest::newRow("1 with H") << TrendSelection::Group(1) << QList<int>{1, 3, 11, 19, 37, 55, 87};
    QTest::newRow("alkali metals without H")
        << TrendSelection::AlkaliMetals() << QList<int>{3, 11, 19, 37, 55, 87};
    QTest::newRow("3 with La and Ac") << TrendSelection::Group(3) << QList<int>{21, 39, 57, 89};
    QTest::newRow("10") << TrendSelection::Group(10) << QList<int>{28, 46, 78, 110};
    QTest::newRow("halogens") << TrendSelection::Family(17) << QList<int>{9, 17, 35, 53, 85, 117};
    QTest::newRow("18") << TrendSelection::Group(18) << QList<int>{2, 10, 18, 36, 54, 86, 118};
    QTest::newRow("family 5, no name: the group")
        << TrendSelection::Family(5) << QList<int>{23, 41, 73, 105};
}

// A group's elements down the table, one even step per period, the ticks their symbols.
void TestTrend::oneGroup() {
    QFETCH(TrendSelection, selection);
    QFETCH(QList<int>, numbers);
    const TrendPlot plot = BuildTrend(P::IonisationEnergy, selection);
    QCOMPARE(Numbers(plot), numbers);
    QCOMPARE(plot.zTitle, std::string("Element"));
    QCOMPARE(plot.zTicks.size(), plot.points.size());
    // The first step sets the spacing, more than 50 pixels; every later step must match it within
    // one pixel, whatever the gap in atomic numbers.
    const int step = plot.points[1].x - plot.points[0].x;
    QVERIFY(step > 50);
    for (std::size_t i = 0; i < plot.points.size(); ++i) {
        // Down a group each tick is labelled with its element's symbol and sits at its point's x,
        // one tick per point.
        QCOMPARE(plot.zTicks[i].label, std::string(data::ElementSymbol(plot.points[i].z)));
        QCOMPARE(plot.zTicks[i].position, plot.points[i].x);
        if (i == 0)
            continue;
        QVERIFY(std::abs(plot.points[i].x - plot.points[i - 1].x - step) <= 1);
        // Down a group the points are joined wherever both have a value.
        QCOMPARE(Joined(plot, plot.points[i - 1], plot.points[i]),
                 plot.points[i - 1].value.has_value() && plot.points[i].value.has_value());
    }
    // The end points stay inside the area, so the first and last are not drawn on the axes.
    QVERIFY(plot.points.front().x > plot.area.left);
    QVERIFY(plot.points.back().x < plot.area.right);
}

void TestTrend::familiesByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("group"); // 0: no family
    // Names are matched whatever their case, but only whole: "Halogen" finds nothing, and a name
    // outside the main groups gives 0.
    QTest::newRow("alkali metals") << "Alkalimetalle" << 1;
    QTest::newRow("alkaline earth metals, small letters") << "erdalkalimetalle" << 2;
    QTest::newRow("boron group") << "Borgruppe" << 13;
    QTest::newRow("carbon group") << "Kohlenstoffgruppe" << 14;
    QTest::newRow("nitrogen group") << "Stickstoffgruppe" << 15;
    QTest::newRow("chalcogens") << "Chalkogene" << 16;
    QTest::newRow("halogens, capitals") << "HALOGENE" << 17;
    QTest::newRow("noble gases") << "Edelgase" << 18;
    QTest::newRow("transition metals are no main group") << "Übergangsmetalle" << 0;
    QTest::newRow("a part of a name") << "Halogen" << 0;
}

// The main groups offered by name beside the numbered groups, each titled by its name.
void TestTrend::familiesByName() {
    QFETCH(QString, name);
    QFETCH(int, group);
    // FamilyNamed must find a family exactly for the rows with a group; it equals Family(group),
    // and FamilyName gives the name back whatever its case.
    const std::optional<TrendSelection> family = FamilyNamed(name.toStdString());
    QCOMPARE(family.has_value(), group != 0);
    if (!family)
        return;
    QCOMPARE(*family, TrendSelection::Family(group));
    QCOMPARE(QString::fromUtf8(FamilyName(group)).toLower(), name.toLower());
    const std::vector<TrendSelection> families = Families();
    // Eight named families are offered and the one found is among them.
    QCOMPARE(int(families.size()), 8);
    QVERIFY(std::ranges::find(families, *family) != families.end());
    const TrendPlot plot = BuildTrend(P::AtomicRadius, *family);
    const QString named = QString::fromUtf8(FamilyName(group));
    QCOMPARE(QString::fromStdString(plot.title), QString::fromUtf8("Atomradius – ") + named);
    QCOMPARE(QString::fromStdString(SpokenTitle(plot)), "Atomradius, " + named);
    QCOMPARE(QString::fromStdString(SelectionName(*family)), named);
    // The same group chosen by number is named "N. Gruppe", not by its family name.
    QCOMPARE(QString::fromStdString(SelectionName(TrendSelection::Group(group))),
             QString::number(group) + ". Gruppe");
    // No family plot includes hydrogen, as the alkali metals leave it out.
    for (const TrendPoint& point : plot.points)
        QVERIFY(point.z != 1);
}

void TestTrend::axisTitles_data() {
    QTest::addColumn<QString>("property"); // the caption with its scale
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("text");   // PointText
    QTest::addColumn<QString>("spoken"); // SpokenPointValue
    // 1.277 Å = 127.7 pm
    QTest::newRow("atomic radius in pm") << "Atomradius"
                                         << "Atomradius in pm" << 26 << "26 Eisen: 128 pm"
                                         << "128 Pikometer";
    QTest::newRow("ionic radius in pm") << "Ionenradius"
                                        << "Ionenradius in pm" << 11 << "11 Natrium: 97 pm"
                                        << "97 Pikometer";
    // 13.598 V x 96.485 kJ/(mol V) = 1312.0 kJ/mol
    QTest::newRow("first ionisation energy in kJ/mol")
        << "Ionisierungsspannung"
        << "1. Ionisierungsenergie in kJ/mol" << 1 << "1 Wasserstoff: 1312 kJ/mol"
        << "1312 Kilojoule pro Mol";
    // 75.640 V: 7298.1 kJ/mol
    QTest::newRow("second ionisation energy")
        << "2.Ionisierungspotential"
        << "2. Ionisierungsenergie in kJ/mol" << 3 << "3 Lithium: 7298 kJ/mol"
        << "7298 Kilojoule pro Mol";
    // 28.448 V: 2744.8 kJ/mol
    QTest::newRow("third ionisation energy")
        << "3.Ionisierungspotential"
        << "3. Ionisierungsenergie in kJ/mol" << 13 << "13 Aluminium: 2745 kJ/mol"
        << "2745 Kilojoule pro Mol";
    QTest::newRow("Pauling, no unit, the scale named")
        << "Elektronegativität (Pauling)"
        << "Elektronegativität (Pauling)" << 17 << "17 Chlor: 3,16"
        << "3,16";
    QTest::newRow("Allred-Rochow, two decimals")
        << "Elektronegativität (Allred-Rochow)"
        << "Elektronegativität (Allred-Rochow)" << 6 << "6 Kohlenstoff: 2,50"
        << "2,50";
    QTest::newRow("density of a solid") << "Dichte"
                                        << "Dichte in g/cm³" << 26 << "26 Eisen: 7,86 g/cm³"
                                        << "7,86 Gramm pro Kubikzentimeter";
    // A gas's density is written in g/l as the table stores it, while the axis stays in g/cm³.
    QTest::newRow("density of a gas, in g/l as the table")
        << "Dichte"
        << "Dichte in g/cm³" << 1 << "1 Wasserstoff: 0,09 g/l"
        << "0,09 Gramm pro Liter";
    QTest::newRow("melting") << "Schmelztemperatur"
                             << "Schmelztemperatur in °C" << 1 << "1 Wasserstoff: -259 °C"
                             << "-259 Grad Celsius";
    QTest::newRow("boiling") << "Siedetemperatur"
                             << "Siedetemperatur in °C" << 26 << "26 Eisen: 2750 °C"
                             << "2750 Grad Celsius";
    // Abundance is written as a mantissa and a power of ten in superscript digits, and spoken as
    // "mal 10 hoch".
    QTest::newRow("abundance in powers of ten")
        << "Vorkommen Erdrinde"
        << "Vorkommen Erdrinde in ppm" << 8 << "8 Sauerstoff: 4,7 · 10⁵ ppm"
        << "4,7 mal 10 hoch 5 ppm";
    QTest::newRow("abundance below one")
        << "Vorkommen Erdrinde"
        << "Vorkommen Erdrinde in ppm" << 36 << "36 Krypton: 1,0 · 10⁻⁴ ppm"
        << "1,0 mal 10 hoch minus 4 ppm";
    QTest::newRow("formation enthalpy, whole kJ/mol")
        << "Bildungsenthalpie"
        << "Bildungsenthalpie in kJ/mol" << 6 << "6 Kohlenstoff: 717 kJ/mol"
        << "717 Kilojoule pro Mol";
    QTest::newRow("specific heat")
        << "Spezifische Wärme"
        << "Spezifische Wärme in J/(gK)" << 26 << "26 Eisen: 0,449 J/(gK)"
        << "0,449 Joule pro Gramm und Kelvin";
}

// Each quantity in the unit German school books print, named with it on the axis and in the title,
// its values written and spoken in that unit.
void TestTrend::axisTitles() {
    QFETCH(QString, property);
    QFETCH(QString, title);
    QFETCH(int, z);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    const table::Property& shown = TrendProperty(property);
    // The axis title comes from AxisTitle and must equal the plot's value-axis title and begin
    // with the quantity the plot title uses.
    QCOMPARE(QString::fromStdString(AxisTitle(shown)), title);
    const TrendPlot plot = BuildTrend(shown, {});
    QCOMPARE(QString::fromStdString(plot.valueAxis.title), title);
    QVERIFY(title.startsWith(QString::fromStdString(TrendQuantity(shown))));
    QCOMPARE(QString::fromStdString(plot.title),
             QString::fromStdString(TrendQuantity(shown)) + QString::fromUtf8(" – alle Elemente"));
    const TrendPoint& point = PointOf(plot, z);
    QCOMPARE(QString::fromStdString(PointText(point)), text);
    QCOMPARE(QString::fromStdString(SpokenPointValue(point)), spoken);
    testing::RecordingCanvas canvas(plot.width, plot.height);
    DrawTrend(canvas, plot);
    QVERIFY(canvas.FindText(title.toStdString()));
    // The number axis of an all-element plot is titled Ordnungszahl; down a group oneGroup expects
    // Element instead.
    QVERIFY(canvas.FindText("Ordnungszahl"));
}

void TestTrend::onePrecisionPerPlot_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("decimals");
    QTest::newRow("Pauling") << "Elektronegativität (Pauling)" << 2;
    QTest::newRow("Allred-Rochow") << "Elektronegativität (Allred-Rochow)" << 2;
    QTest::newRow("density") << "Dichte" << 2;
    QTest::newRow("melting") << "Schmelztemperatur" << 0;
    QTest::newRow("boiling") << "Siedetemperatur" << 0;
    QTest::newRow("ionic radius") << "Ionenradius" << 0;
    QTest::newRow("ionisation") << "Ionisierungsspannung" << 0;
    QTest::newRow("abundance, the mantissa") << "Vorkommen Erdrinde" << 1;
    QTest::newRow("atomic radius") << "Atomradius" << 0;
    QTest::newRow("formation enthalpy") << "Bildungsenthalpie" << 0;
    QTest::newRow("2nd ionisation") << "2.Ionisierungspotential" << 0;
    QTest::newRow("3rd ionisation") << "3.Ionisierungspotential" << 0;
    QTest::newRow("specific heat") << "Spezifische Wärme" << 3;
}

// Every value of a plot written with the same decimals, whatever the table stores ("1.6", "1.86").
void TestTrend::onePrecisionPerPlot() {
    QFETCH(QString, property);
    QFETCH(int, decimals);
    const TrendPlot plot = BuildTrend(TrendProperty(property), {});
    int written = 0;
    for (const TrendPoint& point : plot.points) {
        if (!point.value) {
            // A point without a value writes the shared no-value text and has no decimals to
            // check.
            QCOMPARE(point.written, std::string(data::kNoValueText));
            continue;
        }
        QVERIFY2(DecimalsOf(point.written) == decimals, point.written.c_str());
        // The number is the value rounded to those decimals, not a digit more or less.
        const std::size_t power = point.written.find(" · 10");
        int exponent = 0;
        if (power != std::string::npos) {
            const std::size_t start = power + std::string_view(" · ").size();
            const std::optional<int> found = PowerOfTen(QString::fromStdString(
                point.written.substr(start, point.written.find(' ', start) - start)));
            QVERIFY2(found, point.written.c_str());
            exponent = *found;
        }
        // A g/l text holds the g/cm³ value times 1000, so the value is converted back before
        // comparing.
        const double value = *point.value * (point.written.ends_with(" g/l") ? 1000 : 1);
        const double shown = *data::ParseNumber(point.written.substr(0, point.written.find(' '))) *
                             std::pow(10.0, exponent);
        // The shown number must be within half a unit in its last place: "4.7 · 10⁵" with one
        // decimal allows 0.5 × 10⁴, so 465000 to 475000; the 1e-9 factor absorbs floating-point
        // error.
        QVERIFY2(std::abs(shown - value) <= 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9),
                 point.written.c_str());
        ++written;
    }
    // More than ten written values are required, so a plot of mostly missing values cannot pass
    // unchecked.
    QVERIFY(written > 10);
}

void TestTrend::logarithmicTicksArePowersOfTen_data() {
    QTest::addColumn<P>("kind");
    QTest::addColumn<TrendSelection>("selection");
    QTest::newRow("abundance, 24 decades") << P::CrustalAbundance << TrendSelection{};
    QTest::newRow("abundance, period 5") << P::CrustalAbundance << TrendSelection::Period(5);
    QTest::newRow("density with the gases") << P::Density << TrendSelection{};
}

// A logarithmic axis labels each tick as the power of ten it is, "10⁻²" to "10⁶", no "0,01" or
// "10000" among them.
void TestTrend::logarithmicTicksArePowersOfTen() {
    QFETCH(P, kind);
    QFETCH(TrendSelection, selection);
    const ValueAxis axis = BuildTrend(kind, selection).valueAxis;
    // These selections span enough decades for a logarithmic axis with at least three ticks.
    QVERIFY(axis.logarithmic);
    QVERIFY(axis.ticks.size() >= 3);
    for (const Tick& tick : axis.ticks) {
        // A label must read as ten to a superscript exponent equal to the rounded log10 of its
        // tick's value, so a label and its tick cannot differ.
        const std::optional<int> exponent = PowerOfTen(QString::fromStdString(tick.label));
        QVERIFY2(exponent.has_value(), tick.label.c_str());
        QCOMPARE(*exponent, int(std::lround(std::log10(tick.value))));
    }
}

// The trend plot offers both scales of electronegativity, Pauling's right before the table's own
// (Allred and Rochow's), each named in the selection, the title and the axis; every other trend
// property is one of the table's, in the selection list's order.
void TestTrend::bothElectronegativityScales() {
    const std::vector<const table::Property*> properties = TrendProperties();
    const auto pauling =
        std::find(properties.begin(), properties.end(), &table::kPaulingElectronegativity);
    // Pauling's scale is a separate property, not a row of the table, and must be followed
    // directly by the table's own electronegativity row.
    QVERIFY(pauling != properties.end() && pauling + 1 != properties.end());
    QCOMPARE(*(pauling + 1), &table::PropertyOf(P::Electronegativity));

    int previous = -1;
    for (const table::Property* property : properties) {
        if (property == &table::kPaulingElectronegativity)
            continue;
        // Every other entry must be the table's row for its kind, in increasing table index, so no
        // row appears twice or out of order.
        QCOMPARE(property, &table::PropertyOf(property->kind)); // a row of the table
        QVERIFY(table::Index(property->kind) > previous);
        previous = table::Index(property->kind);
    }

    for (const auto& [property, scale] :
         {std::pair{&table::kPaulingElectronegativity, "Pauling"},
          std::pair{&table::PropertyOf(P::Electronegativity), "Allred-Rochow"}}) {
        const QString named = QString::fromUtf8("Elektronegativität (%1)").arg(scale);
        QCOMPARE(QString::fromStdString(table::NamedCaption(*property)), named);
        const TrendPlot plot = BuildTrend(*property, TrendSelection::Period(3));
        // Each scale carries its name into the plot title, the axis title and the spoken title,
        // which writes the period as an ordinal word.
        QCOMPARE(QString::fromStdString(plot.title), named + QString::fromUtf8(" – 3. Periode"));
        QCOMPARE(QString::fromStdString(plot.valueAxis.title), named);
        QCOMPARE(QString::fromStdString(SpokenTitle(plot)),
                 QStringLiteral("%1, dritte Periode").arg(named));
    }
    // Chlorine on both scales, and argon on neither.
    QCOMPARE(PointText(PointOf(BuildTrend(table::kPaulingElectronegativity, {}), 17)),
             std::string("17 Chlor: 3,16"));
    QCOMPARE(PointText(PointOf(BuildTrend(P::Electronegativity, {}), 17)),
             std::string("17 Chlor: 2,83"));
    QCOMPARE(PointText(PointOf(BuildTrend(table::kPaulingElectronegativity, {}), 18)),
             std::string("18 Argon: keine Angabe"));
    QCOMPARE(PointText(PointOf(BuildTrend(P::Electronegativity, {}), 18)),
             std::string("18 Argon: keine Angabe"));
}

void TestTrend::niceTicks_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<double>>("ticks");
    // Each row expects ticks from a round value at or below low to one at or above high: steps of
    // 0.5 for the radii, 500 for melting points.
    QTest::newRow("radii") << 0.0 << 2.72 << QList<double>{0, 0.5, 1, 1.5, 2, 2.5, 3};
    QTest::newRow("melting") << -272.0 << 3410.0
                             << QList<double>{-500, 0, 500, 1000, 1500, 2000, 2500, 3000, 3500};
    // Equal ends still give an axis: 0.2 steps spread around 5.
    QTest::newRow("one value") << 5.0 << 5.0 << QList<double>{4.4, 4.6, 4.8, 5, 5.2, 5.4, 5.6};
}

void TestTrend::niceTicks() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, ticks);
    const std::vector<double> found = NiceTicks(low, high, 6);
    // The counts must match exactly; values are compared within 1e-9, as they come from
    // floating-point steps.
    QCOMPARE(int(found.size()), int(ticks.size()));
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QVERIFY(std::abs(found[std::size_t(i)] - ticks[i]) < 1e-9);
}

void TestTrend::tickLabels_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("label");
    // The decimals follow the step, not the value: step 0.2 writes 1.0 as "1,0", step 500 writes
    // no decimals; labels use a decimal comma.
    QTest::newRow("half") << 0.5 << 0.5 << "0,5";
    QTest::newRow("tenths") << 1.0 << 0.2 << "1,0";
    QTest::newRow("thousands") << 1000.0 << 500.0 << "1000";
    QTest::newRow("negative") << -500.0 << 500.0 << "-500";
    QTest::newRow("thousandth") << 0.001 << 0.001 << "0,001";
    // A value that is 0 up to rounding, 1e-17 on a step of 0.1, must print as "0,0", with no
    // exponent.
    QTest::newRow("zero from rounding") << 1e-17 << 0.1 << "0,0";
}

void TestTrend::tickLabels() {
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(TickLabel(value, step)), label);
}

void TestTrend::pointTextsAndKeyboardWalk() {
    const TrendPlot plot = BuildTrend(P::AtomicRadius, {});
    QCOMPARE(QString::fromStdString(PointText(PointOf(plot, 26))),
             QString::fromUtf8("26 Eisen: 128 pm"));
    const TrendPlot abundance = BuildTrend(P::CrustalAbundance, {});
    QCOMPARE(QString::fromStdString(PointText(PointOf(abundance, 43))),
             QString::fromUtf8("43 Technetium: keine Angabe"));
    // The walk stops at the ends and passes points without a value.
    QCOMPARE(StepPoint(abundance, 0, -1), std::size_t(0));
    // From index 41 one step forward gives 42, technetium, whose point has no value.
    QCOMPARE(StepPoint(abundance, 41, 1), std::size_t(42));
    QCOMPARE(abundance.points[StepPoint(abundance, 41, 1)].z, 43);
    QCOMPARE(StepPoint(abundance, 117, 1), std::size_t(117));
    QCOMPARE(StepPoint(abundance, 5, 200), std::size_t(117));
}

void TestTrend::worksheetHasTheValuesAndNoCurve_data() {
    QTest::addColumn<P>("kind");
    QTest::addColumn<TrendSelection>("selection");
    QTest::newRow("radius, period 2") << P::AtomicRadius << TrendSelection::Period(2);
    QTest::newRow("ionisation, alkali metals")
        << P::IonisationEnergy << TrendSelection::AlkaliMetals();
    QTest::newRow("abundance, all elements, gaps") << P::CrustalAbundance << TrendSelection{};
}

// A worksheet draws the axes and labels without a point or line of the curve, and below them,
// within its larger picture, a row for every element with its number, symbol and value.
void TestTrend::worksheetHasTheValuesAndNoCurve() {
    QFETCH(P, kind);
    QFETCH(TrendSelection, selection);
    const TrendPlot plot = BuildTrend(kind, selection);
    // The second option asks for the worksheet; the picture keeps the plot's width and grows
    // downward for the value rows, while without it the height is the plot's.
    const TrendPlotOptions options{table::Palette::Classic, true};
    const PictureSize size = TrendPictureSize(plot, options);
    QCOMPARE(size.width, plot.width);
    QVERIFY(size.height > plot.height);
    QCOMPARE(TrendPictureSize(plot, {}).height, plot.height);

    const TrendColours colours = TrendColoursOf(table::Palette::Classic);
    // The normal picture has curve-coloured pixels, so the zero counts of the worksheet below are
    // not merely a colour that never occurs.
    QVERIFY(CountColour(Picture(plot, {}), colours.curve) > 0);
    ImageCanvas image(size.width, size.height, nullptr, 1.0);
    DrawTrend(image, plot, options);
    QCOMPARE(CountColour(image.Image(), colours.curve), 0);
    QCOMPARE(CountColour(image.Image(), colours.nobleGas), 0);

    testing::RecordingCanvas canvas(size.width, size.height);
    DrawTrend(canvas, plot, options);
    // Any shape left must be a dashed polyline; no point or curve line is drawn.
    QVERIFY(canvas.shapes.size() <= 1 + 8); // at most the noble gases' dashed lines and the key's
    for (const auto& shape : canvas.shapes)
        QVERIFY(shape.kind == platform::Canvas::Shape::Kind::Polyline && shape.paint.stroke &&
                !shape.paint.stroke->dashes.empty());
    QVERIFY(canvas.FindText(plot.zTitle));
    for (const TrendPoint& point : plot.points) {
        const std::string number = std::to_string(point.z);
        // Each element's number must appear below the plot, at y at or past plot.height, and on
        // the same y within 200 pixels to its right its symbol and its written value with a
        // decimal comma.
        const auto row = std::ranges::find_if(canvas.texts, [&](const auto& text) {
            return text.text == number && text.at.y >= plot.height;
        });
        QVERIFY2(row != canvas.texts.end(), number.c_str());
        const auto beside = [&](std::string_view wanted) {
            return std::ranges::any_of(canvas.texts, [&](const auto& text) {
                return text.text == wanted && text.at.y == row->at.y && text.at.x > row->at.x &&
                       text.at.x < row->at.x + 200;
            });
        };
        QVERIFY2(beside(data::ElementSymbol(point.z)), number.c_str());
        QVERIFY2(beside(data::DecimalComma(point.written)), point.written.c_str());
    }
    // Every text must fit inside the larger picture, its width estimated by ApproxTextWidth and
    // its height taken as 14 pixels.
    for (const auto& text : canvas.texts)
        QVERIFY2(text.at.x >= 0 &&
                     text.at.x + ApproxTextWidth(text.text, text.state.fontPoints) <= size.width &&
                     text.at.y >= 0 && text.at.y + 14 <= size.height,
                 text.text.c_str());
}

void TestTrend::noblegasesAreMarked() {
    for (const table::Palette palette :
         {table::Palette::Classic, table::Palette::Kontrast, table::Palette::Grey}) {
        const TrendPlot plot = BuildTrend(P::IonisationEnergy, {});
        const QImage image = Picture(plot, {palette, false});
        const TrendColours colours = TrendColoursOf(palette);
        // For each palette the pixel at a valued point's centre has the noble-gas colour for a
        // noble gas and the curve colour otherwise, so the mark is drawn over the line.
        for (const TrendPoint& point : plot.points)
            if (point.value)
                QCOMPARE(image.pixel(point.x, point.y),
                         ToQRgb(point.nobleGas ? colours.nobleGas : colours.curve));
    }
}

void TestTrend::legendNamesTheNobleGases_data() {
    QTest::addColumn<TrendSelection>("selection");
    QTest::addColumn<bool>("worksheet");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("square"); // in the key, of the noble gases' colour
    QTest::newRow("all elements") << TrendSelection{} << false << true << true;
    QTest::newRow("period 3") << TrendSelection::Period(3) << false << true << true;
    // A worksheet in period 3 keeps the key's dashed line but no square, as its points are not
    // drawn; group 18 as a worksheet has no mark to name at all.
    QTest::newRow("worksheet: the dashed line alone")
        << TrendSelection::Period(3) << true << true << false;
    QTest::newRow("group 18, squares alone") << TrendSelection::Group(18) << false << true << true;
    QTest::newRow("group 1, no noble gas") << TrendSelection::Group(1) << false << false << false;
    QTest::newRow("group 18 worksheet, nothing marked")
        << TrendSelection::Group(18) << true << false << false;
}

// A key above the axes names the noble gases' marks wherever the plot shows any.
void TestTrend::legendNamesTheNobleGases() {
    QFETCH(TrendSelection, selection);
    QFETCH(bool, worksheet);
    QFETCH(bool, key);
    QFETCH(bool, square);
    const TrendPlot plot = BuildTrend(P::IonisationEnergy, selection);
    const TrendPlotOptions options{table::Palette::Classic, worksheet};
    const PictureSize size = TrendPictureSize(plot, options);
    testing::RecordingCanvas canvas(size.width, size.height);
    DrawTrend(canvas, plot, options);
    // The key's text must be above the axes' box and in the right half of the picture.
    const auto* text = canvas.FindText("Edelgase");
    QCOMPARE(text != nullptr, key);
    if (text)
        QVERIFY(text->at.y < plot.area.top && text->at.x > plot.width / 2);
    ImageCanvas image(size.width, size.height, nullptr, 1.0);
    DrawTrend(image, plot, options);
    // Rows from 0 to just above the area's top hold the key, so a noble-gas pixel there is the
    // key's square.
    const QImage aboveTheAxes = image.Image().copy(0, 0, size.width, plot.area.top - 1);
    QCOMPARE(CountColour(aboveTheAxes, TrendColoursOf(table::Palette::Classic).nobleGas) > 0,
             square);
}

void TestTrend::pictureIsSharpAtScaleOneAndTwo() {
    const TrendPlot plot = BuildTrend(P::AtomicRadius, {});
    const QImage one = Picture(plot, {});
    QCOMPARE(one.size(), QSize(kTrendWidth, kTrendHeight));
    // The value axis one crisp pixel wide.
    const int axisY = (plot.area.top + plot.area.bottom) / 2 + 3;
    // At scale 1 the axis pixel is black and the one to its left white, so the line is one pixel
    // wide and not smeared over two.
    QCOMPARE(one.pixel(plot.area.left, axisY), qRgb(0, 0, 0));
    QCOMPARE(one.pixel(plot.area.left - 1, axisY), qRgb(255, 255, 255));
    const QImage two = Picture(plot, {}, 2.0);
    QCOMPARE(two.size(), one.size() * 2);
    // At scale 2 many 2×2 blocks differ within themselves, while the scale-1 picture doubled by
    // nearest-neighbour scores 0, so the detail comes from drawing at scale 2, not from enlarging.
    QVERIFY(testing::MixedBlocks(two, 2) > 500);
    QCOMPARE(testing::MixedBlocks(
                 one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), 2),
             0);
}

void TestTrend::svgDrawsTheCurveAsLines_data() {
    QTest::addColumn<P>("kind");
    QTest::addColumn<TrendSelection>("selection");
    QTest::newRow("atomic radius") << P::AtomicRadius << TrendSelection{};
    QTest::newRow("electronegativity") << P::Electronegativity << TrendSelection{};
    QTest::newRow("abundance, with gaps") << P::CrustalAbundance << TrendSelection{};
    QTest::newRow("group 1") << P::IonisationEnergy << TrendSelection::Group(1);
}

// As SVG the plot is well-formed and small: each joined run of the curve one line, each point a
// circle, each noble gas's dashed line one line, the grid and axes as rectangles of their own.
void TestTrend::svgDrawsTheCurveAsLines() {
    QFETCH(P, kind);
    QFETCH(TrendSelection, selection);
    const TrendPlot plot = BuildTrend(kind, selection);
    const QByteArray svg = testing::SvgPicture(
        plot.width, plot.height, [&plot](platform::Canvas& c) { DrawTrend(c, plot); });
    QVERIFY2(svg.size() < 60'000, qPrintable(QString::number(svg.size())));
    const QMap<QString, int> elements = testing::SvgElements(svg);
    QVERIFY(!elements.isEmpty());

    int runs = 0, dots = 0, dashedLines = 0, squares = 0;
    for (std::size_t i = 0; i < plot.points.size(); ++i) {
        const TrendPoint& point = plot.points[i];
        // A run starts at a point joined to the next but not to the one before: points A-B-C
        // joined and D alone give one run, counted at A.
        const bool joinedBefore = i > 0 && Joined(plot, plot.points[i - 1], point);
        const bool joinedAfter =
            i + 1 < plot.points.size() && Joined(plot, point, plot.points[i + 1]);
        runs += joinedAfter && !joinedBefore;
        // Valued points are drawn as circles, except noble gases, which are drawn as squares.
        if (point.value) {
            dots += !point.nobleGas;
            squares += point.nobleGas;
        }
        // A dashed line is counted for each noble gas, valued or not, unless the selection runs
        // down a group.
        dashedLines += point.nobleGas && !DownAGroup(selection);
    }
    // The key repeats a dashed line and a square.
    const int keyLines = dashedLines > 0, keySquares = squares > 0;
    QVERIFY(runs > 0);
    // Polylines are the curve's runs, the noble gases' dashed lines and the key's one line;
    // circles are the ordinary points, one each.
    QCOMPARE(elements.value("polyline"), runs + dashedLines + keyLines);
    QCOMPARE(elements.value("circle"), dots);
    // The ground, two rectangles per tick, the axes and ticks, and a noble gas's square of five
    // (outline and inside): well short of a rectangle per pixel.
    QVERIFY(elements.value("rect") <= 1 + 2 * int(plot.valueAxis.ticks.size()) + 2 +
                                          int(plot.zTicks.size()) + 5 * (squares + keySquares));
}

QTEST_MAIN(TestTrend)
#include "tst_trend.moc"

#include "element_tables.h"
#include "image_canvas.h"
#include "mixed_blocks.h"
#include "numbers.h"
#include "recording_canvas.h"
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
    if (!table::ReadsLine(property, z))
        return std::nullopt;
    const auto section = data::SectionLookup(property.section);
    const std::optional<double> stored = data::ParseNumber(section->Line(z));
    if (!stored ||
        (*stored == 0 && (property.zeroIsNone || property.writing == table::Writing::Density)))
        return std::nullopt;
    if (property.writing == table::Writing::Density && *stored < 0)
        return -*stored / 1000;
    // An electronegativity's scale says where its point stands ("316" is 3.16).
    return *stored / std::pow(10.0, property.scale ? property.scale->decimals : property.shift);
}

const TrendPoint& PointOf(const TrendPlot& plot, int z) {
    for (const TrendPoint& point : plot.points)
        if (point.z == z)
            return point;
    qFatal("element %d is not in the plot", z);
}

QImage Picture(const TrendPlot& plot, const TrendPlotOptions& options, double scale = 1.0) {
    ImageCanvas canvas(plot.width, plot.height, nullptr, scale);
    DrawTrend(canvas, plot, options);
    return canvas.Image();
}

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
    void axisTitles_data();
    void axisTitles();
    void bothElectronegativityScales();
    void niceTicks_data();
    void niceTicks();
    void tickLabels_data();
    void tickLabels();
    void pointTextsAndKeyboardWalk();
    void worksheetHasNoCurve();
    void noblegasesAreMarked();
    void pictureIsSharpAtScaleOneAndTwo();
    void svgDrawsTheCurveAsLines_data();
    void svgDrawsTheCurveAsLines();
};

void TestTrend::valuesAreTheTablesOwn_data() {
    QTest::addColumn<int>("index"); // in TrendProperties()
    const std::vector<const table::Property*> properties = TrendProperties();
    for (std::size_t index = 0; index < properties.size(); ++index)
        QTest::newRow(table::NamedCaption(*properties[index]).c_str()) << int(index);
}

// Every element's point under every numeric property, against its stored line.
void TestTrend::valuesAreTheTablesOwn() {
    QFETCH(int, index);
    const table::Property& property = *TrendProperties()[std::size_t(index)];
    const TrendPlot plot = BuildTrend(property, {});
    QCOMPARE(int(plot.points.size()), data::kElementCount);
    for (const TrendPoint& point : plot.points) {
        const std::optional<double> expected = StoredValue(property, point.z);
        QVERIFY2(point.value.has_value() == expected.has_value(),
                 qPrintable(QString::number(point.z)));
        if (expected)
            QVERIFY2(
                std::abs(*point.value - *expected) <= 1e-9 * std::abs(*expected),
                qPrintable(
                    QString("%1: %2 against %3").arg(point.z).arg(*point.value).arg(*expected)));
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
    const auto scaled = [&](double v) {
        return axis.logarithmic ? std::log10(v) : v;
    };
    for (const TrendPoint& point : plot.points) {
        const double x =
            first.x + double(point.z - first.z) * (last.x - first.x) / (last.z - first.z);
        QVERIFY(std::abs(point.x - x) <= 0.5);
        QVERIFY(point.x > plot.area.left && point.x < plot.area.right);
        if (!point.value)
            continue;
        const double y = plot.area.bottom - (scaled(*point.value) - scaled(axis.low)) /
                                                (scaled(axis.high) - scaled(axis.low)) *
                                                (plot.area.bottom - plot.area.top);
        QVERIFY2(std::abs(point.y - y) <= 0.5, qPrintable(QString::number(point.z)));
        QVERIFY(point.y >= plot.area.top && point.y <= plot.area.bottom);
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
    const double decade =
        double(abundance.area.bottom - abundance.area.top) / std::log10(axis.high / axis.low);
    const TrendPoint& oxygen = PointOf(abundance, 8);
    const TrendPoint& gold = PointOf(abundance, 79);
    QVERIFY(std::abs((gold.y - oxygen.y) - decade * std::log10(*oxygen.value / *gold.value)) <= 1);
    for (const Tick& tick : axis.ticks) {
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
    QVERIFY(!technetium.value);
    QVERIFY(!Joined(plot, PointOf(plot, 42), technetium));
    QVERIFY(!Joined(plot, technetium, PointOf(plot, 44)));
    QVERIFY(Joined(plot, PointOf(plot, 41), PointOf(plot, 42)));
    const platform::Colour curve = TrendColoursOf(table::Palette::Classic).curve;
    const QImage image = Picture(plot, {});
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
    QCOMPARE(plot.zTicks.front().label, std::string("11"));
    QCOMPARE(plot.zTicks.back().label, std::string("18"));
    testing::RecordingCanvas canvas(plot.width, plot.height);
    DrawTrend(canvas, plot);
    QVERIFY(canvas.FindText("Na"));
    QVERIFY(canvas.FindText("Ar"));
    QCOMPARE(int(BuildTrend(P::AtomicRadius, TrendSelection::Period(6)).points.size()), 32);
}

void TestTrend::oneGroup_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("1 with H") << 1 << QList<int>{1, 3, 11, 19, 37, 55, 87};
    QTest::newRow("3 with La and Ac") << 3 << QList<int>{21, 39, 57, 89};
    QTest::newRow("10") << 10 << QList<int>{28, 46, 78, 110};
    QTest::newRow("17") << 17 << QList<int>{9, 17, 35, 53, 85, 117};
    QTest::newRow("18") << 18 << QList<int>{2, 10, 18, 36, 54, 86, 118};
}

void TestTrend::oneGroup() {
    QFETCH(int, group);
    QFETCH(QList<int>, numbers);
    const TrendPlot plot = BuildTrend(P::IonisationEnergy, TrendSelection::Group(group));
    QCOMPARE(Numbers(plot), numbers);
    // Down a group the points are joined wherever both have a value.
    for (std::size_t i = 1; i < plot.points.size(); ++i)
        QCOMPARE(Joined(plot, plot.points[i - 1], plot.points[i]),
                 plot.points[i - 1].value.has_value() && plot.points[i].value.has_value());
}

void TestTrend::axisTitles_data() {
    QTest::addColumn<P>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("radius") << P::AtomicRadius << "Atomradius in Å";
    QTest::newRow("density, gases converted") << P::Density << "Dichte in g/cm³";
    QTest::newRow("no unit, the scale named")
        << P::Electronegativity << "Elektronegativität (Allred-Rochow)";
    QTest::newRow("abundance") << P::CrustalAbundance << "Vorkommen Erdrinde in ppm";
    QTest::newRow("melting") << P::MeltingPoint << "Schmelztemperatur in °C";
}

void TestTrend::axisTitles() {
    QFETCH(P, kind);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(AxisTitle(table::PropertyOf(kind))), title);
    const TrendPlot plot = BuildTrend(kind, {});
    testing::RecordingCanvas canvas(plot.width, plot.height);
    DrawTrend(canvas, plot);
    QVERIFY(canvas.FindText(title.toStdString()));
    QVERIFY(canvas.FindText("Ordnungszahl"));
    QVERIFY(IsTrendProperty(kind));
}

// The trend plot offers both scales of electronegativity, Pauling's right before the table's own
// (Allred and Rochow's), each named in the selection, the title and the axis; every other trend
// property is one of the table's, in the selection list's order.
void TestTrend::bothElectronegativityScales() {
    const std::vector<const table::Property*> properties = TrendProperties();
    const auto pauling =
        std::find(properties.begin(), properties.end(), &table::kPaulingElectronegativity);
    QVERIFY(pauling != properties.end() && pauling + 1 != properties.end());
    QCOMPARE(*(pauling + 1), &table::PropertyOf(P::Electronegativity));

    int previous = -1;
    for (const table::Property* property : properties) {
        if (property == &table::kPaulingElectronegativity)
            continue;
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
    QTest::newRow("radii") << 0.0 << 2.72 << QList<double>{0, 0.5, 1, 1.5, 2, 2.5, 3};
    QTest::newRow("melting") << -272.0 << 3410.0
                             << QList<double>{-500, 0, 500, 1000, 1500, 2000, 2500, 3000, 3500};
    QTest::newRow("one value") << 5.0 << 5.0 << QList<double>{4.4, 4.6, 4.8, 5, 5.2, 5.4, 5.6};
}

void TestTrend::niceTicks() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, ticks);
    const std::vector<double> found = NiceTicks(low, high, 6);
    QCOMPARE(int(found.size()), int(ticks.size()));
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QVERIFY(std::abs(found[std::size_t(i)] - ticks[i]) < 1e-9);
}

void TestTrend::tickLabels_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("label");
    QTest::newRow("half") << 0.5 << 0.5 << "0,5";
    QTest::newRow("tenths") << 1.0 << 0.2 << "1,0";
    QTest::newRow("thousands") << 1000.0 << 500.0 << "1000";
    QTest::newRow("negative") << -500.0 << 500.0 << "-500";
    QTest::newRow("thousandth") << 0.001 << 0.001 << "0,001";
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
             QString::fromUtf8("26 Eisen: 1,277 Å"));
    const TrendPlot abundance = BuildTrend(P::CrustalAbundance, {});
    QCOMPARE(QString::fromStdString(PointText(PointOf(abundance, 43))),
             QString::fromUtf8("43 Technetium: keine Angabe"));
    // The walk stops at the ends and passes points without a value.
    QCOMPARE(StepPoint(abundance, 0, -1), std::size_t(0));
    QCOMPARE(StepPoint(abundance, 41, 1), std::size_t(42));
    QCOMPARE(abundance.points[StepPoint(abundance, 41, 1)].z, 43);
    QCOMPARE(StepPoint(abundance, 117, 1), std::size_t(117));
    QCOMPARE(StepPoint(abundance, 5, 200), std::size_t(117));
}

void TestTrend::worksheetHasNoCurve() {
    const TrendPlot plot = BuildTrend(P::AtomicRadius, TrendSelection::Period(2));
    const TrendColours colours = TrendColoursOf(table::Palette::Classic);
    QVERIFY(CountColour(Picture(plot, {}), colours.curve) > 0);
    const QImage sheet = Picture(plot, {table::Palette::Classic, true});
    QCOMPARE(CountColour(sheet, colours.curve), 0);
    QCOMPARE(CountColour(sheet, colours.nobleGas), 0);
    testing::RecordingCanvas canvas(plot.width, plot.height);
    DrawTrend(canvas, plot, {table::Palette::Classic, true});
    QVERIFY(canvas.FindText("Li"));
    QVERIFY(canvas.FindText("Ne"));
    QVERIFY(canvas.FindText("Ordnungszahl"));
}

void TestTrend::noblegasesAreMarked() {
    for (const table::Palette palette :
         {table::Palette::Classic, table::Palette::Kontrast, table::Palette::Grey}) {
        const TrendPlot plot = BuildTrend(P::IonisationEnergy, {});
        const QImage image = Picture(plot, {palette, false});
        const TrendColours colours = TrendColoursOf(palette);
        for (const TrendPoint& point : plot.points)
            if (point.value)
                QCOMPARE(image.pixel(point.x, point.y),
                         ToQRgb(point.nobleGas ? colours.nobleGas : colours.curve));
    }
}

void TestTrend::pictureIsSharpAtScaleOneAndTwo() {
    const TrendPlot plot = BuildTrend(P::AtomicRadius, {});
    const QImage one = Picture(plot, {});
    QCOMPARE(one.size(), QSize(kTrendWidth, kTrendHeight));
    // The value axis one crisp pixel wide.
    const int axisY = (plot.area.top + plot.area.bottom) / 2 + 3;
    QCOMPARE(one.pixel(plot.area.left, axisY), qRgb(0, 0, 0));
    QCOMPARE(one.pixel(plot.area.left - 1, axisY), qRgb(255, 255, 255));
    const QImage two = Picture(plot, {}, 2.0);
    QCOMPARE(two.size(), one.size() * 2);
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
        const bool joinedBefore = i > 0 && Joined(plot, plot.points[i - 1], point);
        const bool joinedAfter =
            i + 1 < plot.points.size() && Joined(plot, point, plot.points[i + 1]);
        runs += joinedAfter && !joinedBefore;
        if (point.value) {
            dots += !point.nobleGas;
            squares += point.nobleGas;
        }
        dashedLines += point.nobleGas && selection.kind != TrendSelection::Kind::Group;
    }
    QVERIFY(runs > 0);
    QCOMPARE(elements.value("polyline"), runs + dashedLines);
    QCOMPARE(elements.value("circle"), dots);
    // The ground, two rectangles per tick, the axes and ticks, and a noble gas's square of five
    // (outline and inside): well short of a rectangle per pixel.
    QVERIFY(elements.value("rect") <=
            1 + 2 * int(plot.valueAxis.ticks.size()) + 2 + int(plot.zTicks.size()) + 5 * squares);
}

QTEST_MAIN(TestTrend)
#include "tst_trend.moc"

#include "element_tables.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "recording_canvas.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace pse::details;
using pse::details::kChartPalette;
using pse::platform::Colour;
using pse::platform::ImageCanvas;
using pse::platform::Point;
using pse::platform::Style;
using pse::platform::ToQRgb;

namespace {

constexpr Colour kMagenta = 0xFF00FF;

using pse::testing::RecordingCanvas;

// How many pixels of the canvas were put down in `colour`, overdrawn ones included.
int Painted(const RecordingCanvas& canvas, Colour colour) {
    int count = 0;
    for (const RecordingCanvas::Area& a : canvas.fills) {
        const int w = std::min(a.right, canvas.Width()) - std::max(a.left, 0);
        const int h = std::min(a.bottom, canvas.Height()) - std::max(a.top, 0);
        if (a.colour == colour && w > 0 && h > 0)
            count += w * h;
    }
    return count;
}

QImage Chart(const std::vector<double>& abundances) {
    ImageCanvas canvas(kChartWidth, kChartHeight);
    DrawIsotopeChart(canvas, abundances);
    return canvas.Image();
}

int CountPixels(const QImage& image, Colour colour, int fromRow = 0) {
    int count = 0;
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == ToQRgb(colour);
    return count;
}

QRgb Palette(int entry) {
    return ToQRgb(kChartPalette[std::size_t(entry)]);
}

// The disc of the chart holds about pi * 38^2 = 4536 pixels.
constexpr int kDiscPixels = 4536;

} // namespace

using Slices = QList<int>; // startX, startY, endX, endY, entry per slice

class TestIsotopeChart : public QObject {
    Q_OBJECT

private slots:
    void chartPalette();
    void sliceGeometry_data();
    void sliceGeometry();
    void onlyFifteenIsotopesCount();
    void singleIsotopeIsAMagentaDisc();
    void twoSlicesOfChlorine();
    void zeroFirstShareCoversTheDiscFirst();
    void carbon14IsASliver();
    void noIsotopesLeaveTheDiscWhite();
    void caption_data();
    void caption();
};

void TestIsotopeChart::sliceGeometry_data() {
    QTest::addColumn<QList<double>>("abundances");
    QTest::addColumn<Slices>("slices");

    QTest::newRow("Cl: the total of 360 is not shortened")
        << QList<double>{75.77, 24.23} << Slices{42, -57, 143, 38, 2, 144, 38, 43, -57, 3};
    QTest::newRow("H: hydrogen-1 rounds to 360 and ends a degree short")
        << QList<double>{99.985, 0.015, 1e-10}
        << Slices{42, -57, 45, -57, 2, 46, -57, 45, -57, 3, 46, -57, 45, -57, 4};
    QTest::newRow("Th: zero, then 100 shortened to 359")
        << QList<double>{0, 100, 0}
        << Slices{42, -57, 43, -57, 2, 44, -57, 45, -57, 3, 46, -57, 45, -57, 4};
    QTest::newRow("C: 98.9, 1.1 and 0")
        << QList<double>{98.9, 1.1, 0}
        << Slices{42, -57, 50, -57, 2, 51, -57, 43, -57, 3, 44, -57, 43, -57, 4};
    QTest::newRow("a half: 180 degrees points straight down")
        << QList<double>{50, 50} << Slices{42, -57, 43, 143, 2, 44, 143, 43, -57, 3};
    QTest::newRow("an infinite share counts as 0")
        << QList<double>{qInf(), 50} << Slices{42, -57, 43, -57, 2, 44, -57, 43, 143, 3};
}

void TestIsotopeChart::sliceGeometry() {
    QFETCH(QList<double>, abundances);
    QFETCH(Slices, slices);

    Slices actual;
    for (const Slice& s : SliceGeometry({abundances.begin(), abundances.end()}))
        actual << s.startX << s.startY << s.endX << s.endY << s.paletteEntry;
    QCOMPARE(actual, slices);
}

// More than 15 isotopes never happen in the built-in table; the chart takes the first 15, so the
// palette entries end at 16.
void TestIsotopeChart::onlyFifteenIsotopesCount() {
    const std::vector<double> abundances(17, 5.0);
    const std::vector<Slice> slices = SliceGeometry(abundances);
    QCOMPARE(slices.size(), kMaxIsotopes);
    QCOMPARE(slices.back().paletteEntry, 16);

    RecordingCanvas canvas(kChartWidth, kChartHeight);
    DrawIsotopeChart(canvas, abundances);
    QVERIFY(Painted(canvas, kChartPalette[16]) > 0);
    QCOMPARE(Painted(canvas, kChartPalette[17]), 0);
    QCOMPARE(Painted(canvas, kChartPalette[18]), 0);
}

void TestIsotopeChart::singleIsotopeIsAMagentaDisc() {
    const QImage image = Chart({100});
    QCOMPARE(image.pixel(43, 43), ToQRgb(kMagenta));
    QCOMPARE(image.pixel(6, 43), ToQRgb(kMagenta));
    QCOMPARE(image.pixel(43, 5), ToQRgb(0x000000)); // the rim, at the top of the box
    QCOMPARE(image.pixel(43, 4), ToQRgb(0xFFFFFF));
    QCOMPARE(image.pixel(81, 43), ToQRgb(0xFFFFFF)); // right of the box
    QVERIFY(CountPixels(image, kMagenta) > kDiscPixels * 9 / 10);
    // The caption is written without the brush behind it.
    QCOMPARE(CountPixels(image, kMagenta, kChartHeight - 40), 0);
}

// The first slice runs counterclockwise from straight up round to 2.8 degrees above the right
// horizontal, the second fills the rest of the upper right quarter.
void TestIsotopeChart::twoSlicesOfChlorine() {
    const QImage image = Chart({75.77, 24.23});
    QCOMPARE(image.pixel(25, 43), Palette(2)); // left
    QCOMPARE(image.pixel(43, 65), Palette(2)); // bottom
    QCOMPARE(image.pixel(75, 46), Palette(2)); // just below the right horizontal
    QCOMPARE(image.pixel(62, 24), Palette(3)); // upper right
    QCOMPARE(image.pixel(75, 38), Palette(3)); // 8 degrees above the right horizontal
    QCOMPARE(image.pixel(35, 20), Palette(2)); // upper left, just past the start
}

// Holmium and thorium (0, 100, 0): the zero first slice covers nearly the whole disc, and the
// second, drawn over it, leaves only a hair of it.
void TestIsotopeChart::zeroFirstShareCoversTheDiscFirst() {
    const std::vector<double> abundances{0, 100, 0};
    RecordingCanvas recording(kChartWidth, kChartHeight);
    DrawIsotopeChart(recording, abundances);
    QVERIFY(Painted(recording, kChartPalette[2]) > kDiscPixels * 9 / 10);
    QVERIFY(Painted(recording, kChartPalette[3]) > kDiscPixels * 9 / 10);

    const QImage image = Chart(abundances);
    for (const QPoint probe : {QPoint(25, 43), QPoint(43, 65), QPoint(62, 24), QPoint(25, 25)})
        QCOMPARE(image.pixel(probe), Palette(3));
    QVERIFY(CountPixels(image, kChartPalette[2]) < 40);
}

// Carbon-14's zero share follows the top of the circle: its start lies clockwise of its end, so
// it is a sliver; carbon-13 is a narrow wedge of 4 degrees.
void TestIsotopeChart::carbon14IsASliver() {
    const QImage image = Chart({98.9, 1.1, 0});
    QVERIFY(CountPixels(image, kChartPalette[2]) > kDiscPixels * 9 / 10);
    const int carbon13 = CountPixels(image, kChartPalette[3]);
    QVERIFY2(carbon13 > 10 && carbon13 < 100, qPrintable(QString::number(carbon13)));
    QVERIFY(CountPixels(image, kChartPalette[4]) < 10);
}

void TestIsotopeChart::noIsotopesLeaveTheDiscWhite() {
    const QImage image = Chart({});
    const int captionTop = kChartHeight - 40;
    QCOMPARE(CountPixels(image, 0xFFFFFF),
             kChartWidth * captionTop + CountPixels(image, 0xFFFFFF, captionTop));
    QVERIFY(CountPixels(image, 0xFFFFFF, captionTop) < kChartWidth * 40); // the caption shows
}

void TestIsotopeChart::caption_data() {
    QTest::addColumn<QList<double>>("abundances");
    QTest::addColumn<int>("height");

    QTest::newRow("none") << QList<double>{} << kChartHeight;
    QTest::newRow("one") << QList<double>{100} << kChartHeight;
    QTest::newRow("two") << QList<double>{75.77, 24.23} << kChartHeight;
    QTest::newRow("a taller surface") << QList<double>{100} << 200;
}

void TestIsotopeChart::caption() {
    QFETCH(QList<double>, abundances);
    QFETCH(int, height);

    RecordingCanvas canvas(kChartWidth, height);
    DrawIsotopeChart(canvas, {abundances.begin(), abundances.end()});
    QCOMPARE(canvas.texts.size(), std::size_t(1));
    const auto& text = canvas.texts.front();
    QCOMPARE(text.text, std::string("Stabile Isotope"));
    QCOMPARE(text.at, (Point{5, height - 40}));
    QCOMPARE(text.state.fontName, std::string("Verdana"));
    QCOMPARE(text.state.fontPoints, 8);
    QCOMPARE(text.state.brushStyle, Style::Clear);
}

// Text needs a GUI application for its fonts.
// The historical colours: entries 9 and 11 repeat entries 1 and 5.
void TestIsotopeChart::chartPalette() {
    QCOMPARE(kChartPalette.size(), std::size_t(27));
    QCOMPARE(kChartPalette[0], Colour(0x0000FF00));
    QCOMPARE(kChartPalette[2], Colour(0x000000FF));
    QCOMPARE(kChartPalette[3], Colour(0x00FF00FF));
    QCOMPARE(kChartPalette[9], kChartPalette[1]);
    QCOMPARE(kChartPalette[11], kChartPalette[5]);
    QCOMPARE(kChartPalette[26], Colour(0x00CCCC99));
    for (Colour c : kChartPalette)
        QVERIFY(c <= 0x00FFFFFF);
}

QTEST_MAIN(TestIsotopeChart)
#include "tst_isotopechart.moc"

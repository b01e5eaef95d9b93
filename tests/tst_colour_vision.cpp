// The colour science against published values: the sRGB curve, L*a*b* of the sRGB primaries,
// Sharma, Wu and Dalal's CIEDE2000 test pairs, Machado's dichromat matrices and WCAG 2 examples.
#include "colour_vision.h"

#include <QTest>

using namespace pse;
using platform::Colour;
using table::LinearRgb;
using table::Vision;

Q_DECLARE_METATYPE(pse::table::LinearRgb)
Q_DECLARE_METATYPE(pse::table::Vision)

namespace {

QString Describe(const LinearRgb& rgb) {
    return QString("(%1, %2, %3)")
        .arg(rgb.r, 0, 'f', 6)
        .arg(rgb.g, 0, 'f', 6)
        .arg(rgb.b, 0, 'f', 6);
}

bool Near(const LinearRgb& x, const LinearRgb& y, double tolerance) {
    return qAbs(x.r - y.r) <= tolerance && qAbs(x.g - y.g) <= tolerance &&
           qAbs(x.b - y.b) <= tolerance;
}

} // namespace

class TestColourVision : public QObject {
    Q_OBJECT

private slots:
    void transferCurve_data();
    void transferCurve();
    void everyLevelComesBack();
    void labOfReferenceColours_data();
    void labOfReferenceColours();
    void ciede2000MatchesSharma_data();
    void ciede2000MatchesSharma();
    void simulationKeepsGreys_data();
    void simulationKeepsGreys();
    void simulationOfPrimaries_data();
    void simulationOfPrimaries();
    void contrastRatio_data();
    void contrastRatio();
};

void TestColourVision::transferCurve_data() {
    QTest::addColumn<double>("encoded");
    QTest::addColumn<double>("linear");
    QTest::newRow("black") << 0.0 << 0.0;
    QTest::newRow("white") << 1.0 << 1.0;
    QTest::newRow("where the straight part meets the power curve") << 0.04045 << 0.0031308;
    QTest::newRow("on the straight part") << 0.02 << 0.02 / 12.92;
    QTest::newRow("half, about a fifth of the light") << 0.5 << 0.2140411;
    QTest::newRow("level 128") << 128.0 / 255.0 << 0.2158605;
}

void TestColourVision::transferCurve() {
    QFETCH(double, encoded);
    QFETCH(double, linear);
    QVERIFY2(qAbs(table::SrgbToLinear(encoded) - linear) < 1e-6,
             qPrintable(QString::number(table::SrgbToLinear(encoded), 'f', 8)));
    QVERIFY2(qAbs(table::LinearToSrgb(linear) - encoded) < 1e-5,
             qPrintable(QString::number(table::LinearToSrgb(linear), 'f', 8)));
}

// Every 8-bit level of every channel survives the way to linear light and back, in its channel.
void TestColourVision::everyLevelComesBack() {
    for (Colour v = 0; v < 256; ++v) {
        const Colour colour = v | (255 - v) << 8 | (v / 2) << 16;
        QCOMPARE(table::ToColour(table::ToLinear(colour)), colour);
    }
}

// Values as commonly tabulated for sRGB under D65, to four places.
void TestColourVision::labOfReferenceColours_data() {
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("black") << Colour(0x000000) << 0.0 << 0.0 << 0.0;
    QTest::newRow("white") << Colour(0xFFFFFF) << 100.0 << 0.0 << 0.0;
    QTest::newRow("grey 128") << Colour(0x808080) << 53.5850 << 0.0 << 0.0;
    QTest::newRow("red") << Colour(0x0000FF) << 53.2408 << 80.0925 << 67.2032;
    QTest::newRow("green") << Colour(0x00FF00) << 87.7347 << -86.1827 << 83.1793;
    QTest::newRow("blue") << Colour(0xFF0000) << 32.2970 << 79.1875 << -107.8602;
    QTest::newRow("yellow") << Colour(0x00FFFF) << 97.1393 << -21.5537 << 94.4780;
    QTest::newRow("cyan") << Colour(0xFFFF00) << 91.1132 << -48.0875 << -14.1312;
    QTest::newRow("magenta") << Colour(0xFF00FF) << 60.3242 << 98.2343 << -60.8249;
}

void TestColourVision::labOfReferenceColours() {
    QFETCH(Colour, colour);
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    const table::Lab lab = table::ToLab(table::ToLinear(colour));
    QVERIFY2(qAbs(lab.l - l) < 0.005 && qAbs(lab.a - a) < 0.005 && qAbs(lab.b - b) < 0.005,
             qPrintable(QString("L*a*b* (%1, %2, %3)").arg(lab.l).arg(lab.a).arg(lab.b)));
}

// Pairs of Sharma, Wu, Dalal 2005, table 1, by their number there; the difference is given to
// four places. Each pair is measured both ways round.
void TestColourVision::ciede2000MatchesSharma_data() {
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("difference");
    auto row = [](const char* name, double l1, double a1, double b1, double l2, double a2,
                  double b2, double difference) {
        QTest::newRow(name) << l1 << a1 << b1 << l2 << a2 << b2 << difference;
    };
    row("1, blue, chroma and hue", 50.0, 2.6772, -79.7751, 50.0, 0.0, -82.7485, 2.0425);
    row("2, blue", 50.0, 3.1571, -77.2803, 50.0, 0.0, -82.7485, 2.8615);
    row("3, blue", 50.0, 2.8361, -74.0200, 50.0, 0.0, -82.7485, 3.4412);
    row("4, blue, unit difference", 50.0, -1.3802, -84.2814, 50.0, 0.0, -82.7485, 1.0);
    row("6, blue, unit difference", 50.0, -0.9009, -85.5211, 50.0, 0.0, -82.7485, 1.0);
    row("7, from grey", 50.0, 0.0, 0.0, 50.0, -1.0, 2.0, 2.3669);
    row("9, mean hue across 0 degrees", 50.0, 2.49, -0.001, 50.0, -2.49, 0.0009, 7.1792);
    row("10, hue difference exactly 180", 50.0, 2.49, -0.001, 50.0, -2.49, 0.0010, 7.1792);
    row("11, hue difference just past 180", 50.0, 2.49, -0.001, 50.0, -2.49, 0.0011, 7.2195);
    row("13, mean hue across 90 degrees", 50.0, -0.001, 2.49, 50.0, 0.0009, -2.49, 4.8045);
    row("15, mean hue the other way", 50.0, -0.001, 2.49, 50.0, 0.0011, -2.49, 4.7461);
    row("16, low chroma", 50.0, 2.5, 0.0, 50.0, 0.0, -2.5, 4.3065);
    row("17, large", 50.0, 2.5, 0.0, 73.0, 25.0, -18.0, 27.1492);
    row("18, large", 50.0, 2.5, 0.0, 61.0, -5.0, 29.0, 22.8977);
    row("19, large", 50.0, 2.5, 0.0, 56.0, -27.0, -3.0, 31.9030);
    row("20, large", 50.0, 2.5, 0.0, 58.0, 24.0, 15.0, 19.4535);
    row("22, a* alone", 50.0, 2.5, 0.0, 50.0, 3.2972, 0.0, 1.0);
    row("25, green", 60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644);
    row("27, near grey", 61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731);
    row("29, violet, rotation term", 22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619,
        2.0373);
    row("30, red", 36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146);
    row("32, light", 90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381);
    row("33, dark", 6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377);
    row("34, darkest", 2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082);
}

void TestColourVision::ciede2000MatchesSharma() {
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, difference);
    const double forward = table::Ciede2000({l1, a1, b1}, {l2, a2, b2});
    const double backward = table::Ciede2000({l2, a2, b2}, {l1, a1, b1});
    QVERIFY2(qAbs(forward - difference) < 1e-4, qPrintable(QString::number(forward, 'f', 6)));
    QVERIFY2(qAbs(backward - difference) < 1e-4, qPrintable(QString::number(backward, 'f', 6)));
}

// Each row of Machado's matrices sums to 1: a grey is seen as the same grey.
void TestColourVision::simulationKeepsGreys_data() {
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Colour>("grey");
    for (const Vision vision : table::kVisions)
        for (const Colour grey : {0x000000u, 0x333333u, 0x808080u, 0xC0C0C0u, 0xFFFFFFu})
            QTest::addRow("%s, 0x%06X", table::VisionName(vision).data(), grey) << vision << grey;
}

void TestColourVision::simulationKeepsGreys() {
    QFETCH(Vision, vision);
    QFETCH(Colour, grey);
    const LinearRgb rgb = table::ToLinear(grey);
    const LinearRgb seen = table::Simulate(vision, rgb);
    QVERIFY2(Near(seen, rgb, 1e-5), qPrintable(Describe(seen)));
    QCOMPARE(table::ToColour(seen), grey);
    QVERIFY(table::SeenDifference(grey, grey, vision) < 1e-9);
}

// A primary at full strength is seen as its matrix column, clamped to 0..1; at level 128 as the
// column scaled by the level's light, 0.2158605, because the matrices act on linear light.
void TestColourVision::simulationOfPrimaries_data() {
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<LinearRgb>("seen");
    QTest::newRow("normal vision, red") << Vision::Normal << Colour(0x0000FF) << LinearRgb{1, 0, 0};
    QTest::newRow("protanopia, red")
        << Vision::Protanopia << Colour(0x0000FF) << LinearRgb{0.152286, 0.114503, 0.0};
    QTest::newRow("protanopia, blue")
        << Vision::Protanopia << Colour(0xFF0000) << LinearRgb{0.0, 0.099216, 1.0};
    QTest::newRow("protanopia, red at level 128")
        << Vision::Protanopia << Colour(0x000080)
        << LinearRgb{0.152286 * 0.2158605, 0.114503 * 0.2158605, 0.0};
    QTest::newRow("deuteranopia, red")
        << Vision::Deuteranopia << Colour(0x0000FF) << LinearRgb{0.367322, 0.280085, 0.0};
    QTest::newRow("deuteranopia, green")
        << Vision::Deuteranopia << Colour(0x00FF00) << LinearRgb{0.860646, 0.672501, 0.042940};
    QTest::newRow("tritanopia, red")
        << Vision::Tritanopia << Colour(0x0000FF) << LinearRgb{1.0, 0.0, 0.004733};
    QTest::newRow("tritanopia, green")
        << Vision::Tritanopia << Colour(0x00FF00) << LinearRgb{0.0, 0.930809, 0.691367};
    QTest::newRow("tritanopia, blue")
        << Vision::Tritanopia << Colour(0xFF0000) << LinearRgb{0.0, 0.147602, 0.303900};
}

void TestColourVision::simulationOfPrimaries() {
    QFETCH(Vision, vision);
    QFETCH(Colour, colour);
    QFETCH(LinearRgb, seen);
    const LinearRgb simulated = table::Simulate(vision, table::ToLinear(colour));
    QVERIFY2(Near(simulated, seen, 1e-6), qPrintable(Describe(simulated)));
    const table::Lab lab = table::SeenLab(colour, vision);
    const table::Lab expected = table::ToLab(seen);
    QVERIFY(qAbs(lab.l - expected.l) < 1e-4 && qAbs(lab.a - expected.a) < 1e-4 &&
            qAbs(lab.b - expected.b) < 1e-4);
}

// Ratios as WCAG 2 checkers state them, to two places.
void TestColourVision::contrastRatio_data() {
    QTest::addColumn<Colour>("x");
    QTest::addColumn<Colour>("y");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << Colour(0x000000) << Colour(0xFFFFFF) << 21.0;
    QTest::newRow("white on white") << Colour(0xFFFFFF) << Colour(0xFFFFFF) << 1.0;
    QTest::newRow("black on black") << Colour(0x000000) << Colour(0x000000) << 1.0;
    QTest::newRow("#767676 on white, the lightest grey at 4.5")
        << Colour(0x767676) << Colour(0xFFFFFF) << 4.54;
    QTest::newRow("#777777 on white, just below 4.5")
        << Colour(0x777777) << Colour(0xFFFFFF) << 4.48;
    QTest::newRow("red on white") << Colour(0x0000FF) << Colour(0xFFFFFF) << 4.00;
    QTest::newRow("blue on white") << Colour(0xFF0000) << Colour(0xFFFFFF) << 8.59;
    QTest::newRow("green on black") << Colour(0x00FF00) << Colour(0x000000) << 15.30;
}

void TestColourVision::contrastRatio() {
    QFETCH(Colour, x);
    QFETCH(Colour, y);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(table::ContrastRatio(x, y) - ratio) < 0.005,
             qPrintable(QString::number(table::ContrastRatio(x, y), 'f', 4)));
    QCOMPARE(table::ContrastRatio(y, x), table::ContrastRatio(x, y));
}

QTEST_GUILESS_MAIN(TestColourVision)
#include "tst_colour_vision.moc"

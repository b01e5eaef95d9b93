#include "image_canvas.h"
#include "paint_pass.h"
#include "property_kinds.h"
#include "recording_canvas.h"
#include "string_tables.h"
#include "value_extraction.h"

#include <QTest>

using namespace pse;
using table::ElementValue;
using table::ExtractValue;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;

QImage Render(int kind, int cellWidth) {
    platform::ImageCanvas canvas(data::kTableWidth, data::kTableHeight);
    table::PB1P(canvas, table::ShownView(kind, cellWidth));
    return canvas.Image();
}

} // namespace

class TestPaintPass : public QObject {
    Q_OBJECT

private slots:
    void extractFromText_data();
    void extractFromText();
    void extractFromTable_data();
    void extractFromTable();
    void stateOfMatterInputs_data();
    void stateOfMatterInputs();
    void discoveryYears();
    void headings_data();
    void headings();
    void cellTexts_data();
    void cellTexts();
    void cellPixels_data();
    void cellPixels();
    void element117NeverDrawnInside();
};

void TestPaintPass::extractFromText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("electronegativity 1.20") << 3 << "1.20" << 11;
    QTest::newRow("electronegativity 1.40") << 3 << "1.40" << 13;
    QTest::newRow("electronegativity 2.50") << 3 << "2.50" << 25;
    QTest::newRow("electronegativity 0") << 3 << "0" << 0;
    QTest::newRow("discovery year") << 4 << "1766, Cavendish" << 1766;
    QTest::newRow("discovery antiquity") << 4 << "0000, Altertum" << 0;
    QTest::newRow("discovery bare year") << 4 << "1990" << 1990;
    QTest::newRow("density of a gas") << 5 << "-0.089" << -1;
    QTest::newRow("density below 1") << 5 << "0.53" << 0;
    QTest::newRow("density 22.5") << 5 << "22.5" << 22;
    QTest::newRow("density dash") << 5 << "-" << -1000;
    QTest::newRow("density blank") << 5 << " " << -1000;
    QTest::newRow("melting point") << 6 << "-39" << -39;
    QTest::newRow("melting point missing") << 6 << "-" << -10000;
    QTest::newRow("boiling point empty") << 7 << "" << -10000;
    QTest::newRow("ionic radius missing") << 8 << "-" << -10000;
    QTest::newRow("ionisation 5.390") << 9 << "5.390" << 538;
    QTest::newRow("ionisation 13.598") << 9 << "13.598" << 1359;
    QTest::newRow("ionisation dash") << 9 << "-" << 0;
    QTest::newRow("abundance 2e-10") << 10 << "2e-10" << 0;
    QTest::newRow("abundance 466000") << 10 << "466000" << 4660000;
    QTest::newRow("abundance 0.3") << 10 << "0.3" << 2;
    QTest::newRow("abundance dash") << 10 << "-" << 0;
    QTest::newRow("atomic radius") << 11 << "37.3" << 37;
    QTest::newRow("enthalpy 849.4") << 12 << "849.4" << 849;
    QTest::newRow("enthalpy missing") << 12 << "" << -10000;
    QTest::newRow("valence -1,+1") << 13 << "-1,+1" << -1;
    QTest::newRow("valence +2,+3,[+4]") << 13 << "+2,+3,[+4]" << 2;
    QTest::newRow("valence +7") << 13 << "+7" << 7;
    QTest::newRow("valence dash") << 13 << "-" << 0;
    QTest::newRow("second ionisation") << 14 << "75.640" << 7564;
    QTest::newRow("third ionisation 122.451") << 15 << "122.451" << 12245;
    QTest::newRow("structure 6,6") << 16 << "6,6" << 6;
    QTest::newRow("structure 3,0") << 16 << "3,0" << 0;
    QTest::newRow("structure without comma") << 16 << "4" << 4;
    QTest::newRow("specific heat") << 18 << "14304" << 14304;
    QTest::newRow("specific heat, next header") << 18 << "[WLeit]" << -10000;
}

void TestPaintPass::extractFromText() {
    QFETCH(int, kind);
    QFETCH(QString, line);
    QFETCH(int, expected);
    const std::string text = line.toStdString();
    QCOMPARE(ExtractValue(kind, 1, text).propertyValue, expected);
}

// Through the built-in table, line by line as a pass reads it.
void TestPaintPass::extractFromTable_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("expected");

    QTest::newRow("specific heat of 118 runs into [WLeit]") << 18 << 118 << -10000;
    QTest::newRow("specific heat of H") << 18 << 1 << 14304;
    QTest::newRow("structure of H") << 16 << 1 << 6;
    QTest::newRow("structure of At") << 16 << 85 << 0;
    QTest::newRow("structure of Cm, not read") << 16 << 96 << 0;
    QTest::newRow("structure of 118, not read") << 16 << 118 << 0;
    QTest::newRow("valence of N") << 13 << 7 << -3;
    QTest::newRow("valence of Ta") << 13 << 73 << 5;
    QTest::newRow("valence of Tc") << 13 << 43 << 7;
    QTest::newRow("valence of a noble gas") << 13 << 10 << 0;
    QTest::newRow("density of Os") << 5 << 76 << 22;
    QTest::newRow("density of Fr") << 5 << 87 << -1000;
    QTest::newRow("density of 117") << 5 << 117 << -1000;
    QTest::newRow("electronegativity of O") << 3 << 8 << 35;
    QTest::newRow("electronegativity of He") << 3 << 2 << 0;
    QTest::newRow("third ionisation of Be") << 15 << 4 << 15389;
    QTest::newRow("discovery of P") << 4 << 15 << 1669;
}

void TestPaintPass::extractFromTable() {
    QFETCH(int, kind);
    QFETCH(int, z);
    QFETCH(int, expected);
    const auto section = data::SectionLookup(data::PropertyKind(kind).section);
    QVERIFY(section.has_value());
    const std::string_view line = table::ReadsLine(kind, z) ? section->Line(z) : "";
    QCOMPARE(ExtractValue(kind, z, line).propertyValue, expected);
}

void TestPaintPass::stateOfMatterInputs_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("melt");
    QTest::addColumn<double>("boil");
    QTest::addColumn<QChar>("marker");

    QTest::newRow("hydrogen") << "-259/-253" << -259.0 << -253.0 << QChar('#');
    QTest::newRow("arsenic") << "817/613" << 817.0 << 613.0 << QChar('#');
    QTest::newRow("berkelium") << "986/-" << 986.0 << 0.0 << QChar('-');
    QTest::newRow("fermium") << "-/-" << 0.0 << 0.0 << QChar('-');
    QTest::newRow("only the boiling part decides") << "-/100" << 0.0 << 100.0 << QChar('#');
    QTest::newRow("no slash") << "" << 0.0 << 0.0 << QChar('-');
}

void TestPaintPass::stateOfMatterInputs() {
    QFETCH(QString, line);
    QFETCH(double, melt);
    QFETCH(double, boil);
    QFETCH(QChar, marker);
    const ElementValue v = ExtractValue(17, 1, line.toStdString());
    QCOMPARE(v.melt, melt);
    QCOMPARE(v.boil, boil);
    QCOMPARE(QChar(v.stateMarker), marker);
}

void TestPaintPass::discoveryYears() {
    const table::DiscoveryYears years = table::BuildDiscoveryYears();
    QCOMPARE(int(years[0]), 1766);   // H
    QCOMPARE(int(years[5]), 0);      // C, antiquity
    QCOMPARE(int(years[109]), 1990); // Ds, a bare year
    QCOMPARE(int(years[116]), 2100); // 117

    // A first four characters that are no integer count as 1500.
    constexpr std::array<std::string_view, 3> kTable{"[Zeit]", "19x4, Someone", ""};
    const table::DiscoveryYears fallback = table::BuildDiscoveryYears(kTable);
    QCOMPARE(int(fallback[0]), 1500);
    QCOMPARE(int(fallback[1]), 1500);
    QCOMPARE(int(fallback[117]), 1500);
}

void TestPaintPass::headings_data() {
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    const int x40[16] = {86,  118, 156, 197, 237, 277, 316, 351,
                         476, 516, 556, 596, 636, 676, 715, 749};
    const char* texts[16] = {"Ia", "IIa", "IIIb", "IVb", "Vb", "VIb", "VIIb", "VIIIb",
                             "Ib", "IIb", "IIIa", "IVa", "Va", "VIa", "VIIa", "VIIIa"};
    const int y[16] = {13, 53, 133, 133, 133, 133, 133, 133, 133, 133, 53, 53, 53, 53, 53, 13};
    for (int i = 0; i < 16; ++i)
        QTest::addRow("%s at 40", texts[i]) << 40 << i << texts[i] << x40[i] << y[i];
    QTest::newRow("Ia at 52 has no pitch term") << 52 << 0 << "Ia" << 86 << 13;
    QTest::newRow("IIa at 52 drops the shift") << 52 << 1 << "IIa" << 137 << 53;
    QTest::newRow("VIIIb at 52") << 52 << 7 << "VIIIb" << 442 << 133;
    QTest::newRow("VIIIa at 52") << 52 << 15 << "VIIIa" << 960 << 13;
}

void TestPaintPass::headings() {
    QFETCH(int, cellWidth);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, y);
    const table::Heading h = table::GroupHeadings(cellWidth)[std::size_t(index)];
    QCOMPARE(QString::fromUtf8(h.text), text);
    QCOMPARE(h.x, x);
    QCOMPARE(h.y, y);

    // The pass draws it there, in the 10-point font with a clear brush.
    testing::RecordingCanvas canvas(data::kTableWidth, data::kTableHeight);
    table::PB1P(canvas, table::ShownView(19, cellWidth));
    const auto* drawn = canvas.FindText(text.toStdString());
    QVERIFY(drawn);
    QCOMPARE(drawn->at, (platform::Point{x, y}));
    QCOMPARE(drawn->state.fontPoints, 10);
    QVERIFY(drawn->state.brushStyle == platform::Style::Clear);
}

void TestPaintPass::cellTexts_data() {
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("z");
    QTest::addColumn<QPoint>("number");
    QTest::addColumn<QPoint>("symbol");

    QTest::newRow("H at 40") << 40 << 1 << QPoint(73, 32) << QPoint(78, 48);
    QTest::newRow("Fe at 40") << 40 << 26 << QPoint(353, 152) << QPoint(358, 168);
    QTest::newRow("Lu at 40") << 40 << 71 << QPoint(713, 314) << QPoint(718, 330);
    QTest::newRow("Lr at 40") << 40 << 103 << QPoint(713, 356) << QPoint(718, 372);
    QTest::newRow("Fe at 52") << 52 << 26 << QPoint(439, 152) << QPoint(450, 168);
}

void TestPaintPass::cellTexts() {
    QFETCH(int, cellWidth);
    QFETCH(int, z);
    QFETCH(QPoint, number);
    QFETCH(QPoint, symbol);

    testing::RecordingCanvas canvas(data::kTableWidth, data::kTableHeight);
    table::PB1P(canvas, table::ShownView(19, cellWidth));
    const auto* n = canvas.FindText(std::to_string(z));
    const auto* s = canvas.FindText(std::string(data::ElementSymbol(z)));
    QVERIFY(n && s);
    QCOMPARE(n->at, (platform::Point{number.x(), number.y()}));
    QCOMPARE(s->at, (platform::Point{symbol.x(), symbol.y()}));
}

// Outline and bevel of cells under the property "-", whose cells stay unfilled: the first cell's
// outline is black where the bevel does not cover it, every later one grey.
void TestPaintPass::cellPixels_data() {
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("expected");

    QTest::newRow("H right edge black") << 40 << 108 << 50 << uint(kBlack);
    QTest::newRow("H bottom edge black") << 40 << 90 << 69 << uint(kBlack);
    QTest::newRow("H top-right corner black") << 40 << 108 << 30 << uint(kBlack);
    QTest::newRow("H inner shadow grey") << 40 << 107 << 50 << uint(kGrey);
    QTest::newRow("H shadow bottom grey") << 40 << 90 << 68 << uint(kGrey);
    QTest::newRow("H shadow stops before the left") << 40 << 70 << 68 << uint(kWhite);
    QTest::newRow("left of H untouched") << 40 << 68 << 50 << uint(kWhite);
    QTest::newRow("He right edge grey") << 40 << 788 << 50 << uint(kGrey);
    QTest::newRow("He right of the table") << 40 << 789 << 50 << uint(kWhite);
    QTest::newRow("Fe bottom edge grey") << 40 << 360 << 189 << uint(kGrey);
    QTest::newRow("Ru top row is the white bevel") << 40 << 360 << 190 << uint(kWhite);
    QTest::newRow("Ru top-right corner keeps the outline") << 40 << 388 << 190 << uint(kGrey);
    QTest::newRow("Lu right edge grey") << 40 << 748 << 332 << uint(kGrey);
    QTest::newRow("gap above the lanthanides") << 40 << 720 << 310 << uint(kWhite);
    QTest::newRow("Lr bottom edge grey") << 40 << 720 << 393 << uint(kGrey);
    QTest::newRow("below the actinides") << 40 << 720 << 394 << uint(kWhite);
    QTest::newRow("118 bottom edge grey") << 40 << 770 << 309 << uint(kGrey);
    QTest::newRow("column 15 pushed out at 52") << 52 << 860 << 109 << uint(kGrey);
    QTest::newRow("nothing there at 40") << 40 << 860 << 109 << uint(kWhite);
    QTest::newRow("H wider at 52") << 52 << 120 << 69 << uint(kBlack);
}

void TestPaintPass::cellPixels() {
    QFETCH(int, cellWidth);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, expected);
    QCOMPARE(Render(19, cellWidth).pixel(x, y), QRgb(expected));
}

// Element 117's cell is centred at 1290: below the image, with nothing of it inside.
void TestPaintPass::element117NeverDrawnInside() {
    testing::RecordingCanvas canvas(data::kTableWidth, data::kTableHeight);
    table::PB1P(canvas, table::ShownView(0, 40));
    const auto* number = canvas.FindText("117");
    QVERIFY(number);
    QVERIFY(number->at.y >= data::kTableHeight);

    const QImage image = Render(0, 40);
    for (int y = 394; y < data::kTableHeight; ++y)
        for (int x = 0; x < data::kTableWidth; ++x)
            QCOMPARE(image.pixel(x, y), kWhite);
}

QTEST_MAIN(TestPaintPass)
#include "tst_paintpass.moc"

#include "image_canvas.h"
#include "paint_pass.h"
#include "properties.h"
#include "recording_canvas.h"
#include "string_tables.h"
#include "value_extraction.h"

#include <QTest>

using namespace pse;
using table::ElementValue;
using table::PropertyKind;
using table::PropertyOf;
using P = table::PropertyKind;

Q_DECLARE_METATYPE(pse::table::PropertyKind)

namespace {

ElementValue ExtractValue(PropertyKind kind, int z, std::string_view line) {
    return table::ExtractValue(PropertyOf(kind), z, line);
}

} // namespace

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;

QImage Render(PropertyKind kind, int cellWidth) {
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, table::ShownView(kind, cellWidth));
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
    void noSystematicSymbolIsDrawn();
    void blankLeavesOutWhatItSays_data();
    void blankLeavesOutWhatItSays();
};

void TestPaintPass::extractFromText_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("electronegativity 1.20") << P::Electronegativity << "1.20" << 11;
    QTest::newRow("electronegativity 1.40") << P::Electronegativity << "1.40" << 13;
    QTest::newRow("electronegativity 2.50") << P::Electronegativity << "2.50" << 25;
    QTest::newRow("electronegativity 0") << P::Electronegativity << "0" << 0;
    QTest::newRow("discovery year") << P::Discovery << "1766, Cavendish" << 1766;
    QTest::newRow("discovery antiquity") << P::Discovery << "0000, Altertum" << 0;
    QTest::newRow("discovery bare year") << P::Discovery << "1990" << 1990;
    QTest::newRow("density of a gas") << P::Density << "-0.089" << -1;
    QTest::newRow("density below 1") << P::Density << "0.53" << 0;
    QTest::newRow("density 22.5") << P::Density << "22.5" << 22;
    QTest::newRow("density dash") << P::Density << "-" << -1000;
    QTest::newRow("density blank") << P::Density << " " << -1000;
    QTest::newRow("melting point") << P::MeltingPoint << "-39" << -39;
    QTest::newRow("melting point missing") << P::MeltingPoint << "-" << -10000;
    QTest::newRow("boiling point empty") << P::BoilingPoint << "" << -10000;
    QTest::newRow("ionic radius missing") << P::IonicRadius << "-" << -10000;
    QTest::newRow("ionisation 5.390") << P::IonisationEnergy << "5.390" << 538;
    QTest::newRow("ionisation 13.598") << P::IonisationEnergy << "13.598" << 1359;
    QTest::newRow("ionisation dash") << P::IonisationEnergy << "-" << 0;
    QTest::newRow("abundance 2e-10") << P::CrustalAbundance << "2e-10" << 0;
    QTest::newRow("abundance 466000") << P::CrustalAbundance << "466000" << 4660000;
    QTest::newRow("abundance 0.3") << P::CrustalAbundance << "0.3" << 2;
    QTest::newRow("abundance dash") << P::CrustalAbundance << "-" << 0;
    QTest::newRow("atomic radius") << P::AtomicRadius << "37.3" << 37;
    QTest::newRow("enthalpy 849.4") << P::FormationEnthalpy << "849.4" << 849;
    QTest::newRow("enthalpy missing") << P::FormationEnthalpy << "" << -10000;
    QTest::newRow("valence -1,+1") << P::PrincipalValence << "-1,+1" << -1;
    QTest::newRow("valence +2,+3,[+4]") << P::PrincipalValence << "+2,+3,[+4]" << 2;
    QTest::newRow("valence +7") << P::PrincipalValence << "+7" << 7;
    QTest::newRow("valence dash") << P::PrincipalValence << "-" << 0;
    QTest::newRow("second ionisation") << P::SecondIonisation << "75.640" << 7564;
    QTest::newRow("third ionisation 122.451") << P::ThirdIonisation << "122.451" << 12245;
    QTest::newRow("structure 6,6") << P::CrystalStructure << "6,6" << 6;
    QTest::newRow("structure 3,0") << P::CrystalStructure << "3,0" << 0;
    QTest::newRow("structure without comma") << P::CrystalStructure << "4" << 4;
    QTest::newRow("specific heat") << P::SpecificHeat << "14304" << 14304;
    QTest::newRow("specific heat, next header") << P::SpecificHeat << "[WLeit]" << -10000;
}

void TestPaintPass::extractFromText() {
    QFETCH(PropertyKind, kind);
    QFETCH(QString, line);
    QFETCH(int, expected);
    const std::string text = line.toStdString();
    QCOMPARE(ExtractValue(kind, 1, text).propertyValue, expected);
}

// Through the built-in table, line by line as a pass reads it.
void TestPaintPass::extractFromTable_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("expected");

    QTest::newRow("specific heat of 118 runs into [WLeit]") << P::SpecificHeat << 118 << -10000;
    QTest::newRow("specific heat of H") << P::SpecificHeat << 1 << 14304;
    QTest::newRow("structure of H") << P::CrystalStructure << 1 << 6;
    QTest::newRow("structure of At") << P::CrystalStructure << 85 << 0;
    QTest::newRow("structure of Cm, not read") << P::CrystalStructure << 96 << 0;
    QTest::newRow("structure of 118, not read") << P::CrystalStructure << 118 << 0;
    QTest::newRow("valence of N") << P::PrincipalValence << 7 << -3;
    QTest::newRow("valence of Ta") << P::PrincipalValence << 73 << 5;
    QTest::newRow("valence of Tc") << P::PrincipalValence << 43 << 7;
    QTest::newRow("valence of a noble gas") << P::PrincipalValence << 10 << 0;
    QTest::newRow("density of Os") << P::Density << 76 << 22;
    QTest::newRow("density of Fr") << P::Density << 87 << -1000;
    QTest::newRow("density of 117") << P::Density << 117 << -1000;
    QTest::newRow("electronegativity of O") << P::Electronegativity << 8 << 35;
    QTest::newRow("electronegativity of He") << P::Electronegativity << 2 << 0;
    QTest::newRow("third ionisation of Be") << P::ThirdIonisation << 4 << 15389;
    QTest::newRow("discovery of P") << P::Discovery << 15 << 1669;
}

void TestPaintPass::extractFromTable() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, z);
    QFETCH(int, expected);
    const auto section = data::SectionLookup(PropertyOf(kind).section);
    QVERIFY(section.has_value());
    const std::string_view line = table::ReadsLine(PropertyOf(kind), z) ? section->Line(z) : "";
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
    const ElementValue v = ExtractValue(P::StateOfMatter, 1, line.toStdString());
    QCOMPARE(v.melt, melt);
    QCOMPARE(v.boil, boil);
    QCOMPARE(QChar(v.stateMarker), marker);
}

void TestPaintPass::discoveryYears() {
    const table::DiscoveryYears years = table::BuildDiscoveryYears();
    QCOMPARE(int(years[0]), 1766);   // H
    QCOMPARE(int(years[5]), 0);      // C, antiquity
    QCOMPARE(int(years[109]), 1994); // Ds
    QCOMPARE(int(years[111]), 1996); // Cn
    QCOMPARE(int(years[116]), 2010); // Ts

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
    testing::RecordingCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, table::ShownView(P::None, cellWidth));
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
    QTest::addColumn<QString>("text");

    QTest::newRow("H at 40") << 40 << 1 << QPoint(73, 32) << QPoint(78, 48) << "H";
    QTest::newRow("Fe at 40") << 40 << 26 << QPoint(353, 152) << QPoint(358, 168) << "Fe";
    QTest::newRow("Lu at 40") << 40 << 71 << QPoint(713, 314) << QPoint(718, 330) << "Lu";
    QTest::newRow("Lr at 40") << 40 << 103 << QPoint(713, 356) << QPoint(718, 372) << "Lr";
    QTest::newRow("Nh at 40") << 40 << 113 << QPoint(553, 272) << QPoint(558, 288) << "Nh";
    QTest::newRow("Fl at 40") << 40 << 114 << QPoint(593, 272) << QPoint(598, 288) << "Fl";
    QTest::newRow("Mc at 40") << 40 << 115 << QPoint(633, 272) << QPoint(638, 288) << "Mc";
    QTest::newRow("Lv at 40") << 40 << 116 << QPoint(673, 272) << QPoint(678, 288) << "Lv";
    QTest::newRow("Ts at 40, between Lv and Og")
        << 40 << 117 << QPoint(713, 272) << QPoint(718, 288) << "Ts";
    QTest::newRow("Og at 40") << 40 << 118 << QPoint(753, 272) << QPoint(758, 288) << "Og";
}

void TestPaintPass::cellTexts() {
    QFETCH(int, cellWidth);
    QFETCH(int, z);
    QFETCH(QPoint, number);
    QFETCH(QPoint, symbol);
    QFETCH(QString, text);

    testing::RecordingCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, table::ShownView(P::None, cellWidth));
    const auto* n = canvas.FindText(std::to_string(z));
    const auto* s = canvas.FindText(text.toStdString());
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
    QTest::newRow("117 bottom edge grey") << 40 << 730 << 309 << uint(kGrey);
    QTest::newRow("117 right edge grey") << 40 << 748 << 290 << uint(kGrey);
    QTest::newRow("nothing there at 40") << 40 << 860 << 109 << uint(kWhite);
}

void TestPaintPass::cellPixels() {
    QFETCH(int, cellWidth);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, expected);
    QCOMPARE(Render(P::None, cellWidth).pixel(x, y), QRgb(expected));
}

// Every cell carries its IUPAC symbol; no systematic "Uu." is drawn under any property.
void TestPaintPass::noSystematicSymbolIsDrawn() {
    for (int kind = 0; kind < table::kPropertyCount; ++kind) {
        testing::RecordingCanvas canvas(table::kTableWidth, table::kTableHeight);
        table::DrawTable(canvas, table::ShownView(PropertyKind(kind), 40));
        int symbols = 0;
        for (const auto& text : canvas.texts) {
            QVERIFY2(!text.text.starts_with("Uu"), text.text.c_str());
            for (int z = 1; z <= data::kElementCount; ++z)
                symbols += text.text == data::ElementSymbol(z) && text.at.y < table::kTableHeight;
        }
        QCOMPARE(symbols, data::kElementCount);
    }
}

Q_DECLARE_METATYPE(pse::table::Blank)

void TestPaintPass::blankLeavesOutWhatItSays_data() {
    QTest::addColumn<table::Blank>("blank");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("symbols");
    QTest::newRow("nothing") << table::Blank::None << true << true;
    QTest::newRow("symbols") << table::Blank::Symbols << true << false;
    QTest::newRow("numbers") << table::Blank::Numbers << false << true;
    QTest::newRow("all") << table::Blank::All << false << false;
}

// A worksheet keeps every cell, its colour and the legend, and leaves out only what it says.
void TestPaintPass::blankLeavesOutWhatItSays() {
    QFETCH(table::Blank, blank);
    QFETCH(bool, numbers);
    QFETCH(bool, symbols);
    table::ViewState view = table::ShownView(P::MeltingPoint);
    view.blank = blank;
    testing::RecordingCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, view);
    for (int z = 1; z <= data::kElementCount; ++z) {
        QCOMPARE(canvas.FindText(std::to_string(z)) != nullptr, numbers);
        QCOMPARE(canvas.FindText(std::string(data::ElementSymbol(z))) != nullptr, symbols);
    }
    QVERIFY(canvas.FindText("Schmelztemperatur")); // the legend
    QVERIFY(canvas.FindText("VIIIa"));             // the headings
    const platform::Colour iron = 0x00FF80;        // 1535 °C, class 6
    QVERIFY(std::any_of(canvas.fills.begin(), canvas.fills.end(), [&](const auto& fill) {
        const table::CellBox cell = table::DrawnCell(26, view.cellWidth);
        return fill.colour == iron && fill.left == cell.left + 1 && fill.top == cell.top + 1;
    }));
}

QTEST_MAIN(TestPaintPass)
#include "tst_paintpass.moc"

// The rows that describe the properties: their legends, and each value written for people as
// the table gives it.
#include "cells.h"
#include "element_tables.h"
#include "properties.h"
#include "value_text.h"

#include <QTest>

#include <cmath>

using namespace pse::table;
using P = PropertyKind;

// Registers the enum with Qt's meta-type system so that QTest::addColumn<PropertyKind> and QFETCH
// can carry it as a column type in the data tables below.
Q_DECLARE_METATYPE(pse::table::PropertyKind)

class TestProperties : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each _data slot before the test of the same name and then runs that test once
    // per row it added, reading the row through QFETCH.
    void legendBlocks_data();
    void legendBlocks();
    void legendCaptions_data();
    void legendCaptions();
    void textsAreLatin1();
    void writtenValues_data();
    void writtenValues();
    void spokenValues_data();
    void spokenValues();
    void movePoint_data();
    void movePoint();
    void decimalComma_data();
    void decimalComma();
    void numericValues_data();
    void numericValues();
};

// Builds one row per property, giving how many legend captions that property fills and what its
// first caption reads.
void TestProperties::legendBlocks_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("captions");
    QTest::addColumn<QString>("first");

    // Looked up by Index(kind), not by the order of kProperties, so the entries must follow the
    // enum's order and there must be exactly kPropertyCount of them; the strings are UTF-8, hence
    // the fromUtf8 below. The last entry expects no captions and an empty first caption.
    const std::pair<int, const char*> blocks[kPropertyCount] = {
        {7, "Wasserstoff"},
        {8, "Gruppe I"},
        {7, "Leichtmetalle"},
        {7, "-"},
        {8, "Altertum"},
        {9, "Gas"},
        {10, "unter -100 °C"},
        {10, "unter -100 °C"},
        {10, "unbekannt"},
        {10, "-"},
        {9, "unter 0.2, -"},
        {10, "-"},
        {10, "bis 100, -"},
        {10, "-3"},
        {10, "-"},
        {9, "-"},
        {9, "unbekannt"},
        {5, "unbekannt"},
        {8, "unbekannt"},
        {0, ""},
    };
    // Each property's expected block is found through its own kind, and the row is named after its
    // caption.
    for (const Property& property : kProperties) {
        const auto& block = blocks[Index(property.kind)];
        // The caption goes in as the argument of "%s" so that a percent sign in it is printed
        // rather than read as a format directive.
        QTest::addRow("%s", property.caption.data())
            << property.kind << block.first << QString::fromUtf8(block.second);
    }
}

void TestProperties::legendBlocks() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, captions);
    QFETCH(QString, first);

    // Counts every non-empty caption wherever it sits, so an empty slot between filled ones is
    // skipped rather than ending the count.
    int present = 0;
    for (std::string_view caption : PropertyOf(kind).legend)
        present += !caption.empty();
    QCOMPARE(present, captions);
    // The first caption is checked even when the expected count is 0; in that case it must be
    // empty.
    QCOMPARE(QString::fromUtf8(PropertyOf(kind).legend[0]), first);
}

// Picks single legend cells by property and class; the class numbers used run from 0 to 9 and
// index the legend directly.
void TestProperties::legendCaptions_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("klass");
    QTest::addColumn<QString>("caption");

    QTest::newRow("shared oxide caption") << P::OxideCharacter << 2 << "basisch";
    QTest::newRow("electronegativity overlap") << P::Electronegativity << 5 << "2.4 ... 3.2";
    QTest::newRow("density unit") << P::Density << 2 << "0 - 1 g/cm³";
    QTest::newRow("density class 9 empty") << P::Density << 9 << "";
    QTest::newRow("melting unknown") << P::MeltingPoint << 9 << "unbekannt";
    QTest::newRow("boiling up to 1000") << P::BoilingPoint << 2 << "200 - 1000 °C";
    QTest::newRow("ionic radius unknown") << P::IonicRadius << 0 << "unbekannt";
    QTest::newRow("atomic radius dash") << P::AtomicRadius << 0 << "-";
    QTest::newRow("radius in angstrom") << P::AtomicRadius << 9 << "> 2.5 Å";
    QTest::newRow("abundance class 8 empty") << P::CrustalAbundance << 8 << "";
    QTest::newRow("enthalpy above 800") << P::FormationEnthalpy << 8 << "über 800";
    QTest::newRow("valence") << P::PrincipalValence << 9 << "+6, +7";
    QTest::newRow("third ionisation class 9 empty") << P::ThirdIonisation << 9 << "";
    QTest::newRow("crystal face-centred") << P::CrystalStructure << 2 << "flächenzentriert";
    QTest::newRow("state liquid") << P::StateOfMatter << 2 << "flüssig";
    QTest::newRow("state row 4 empty") << P::StateOfMatter << 4 << "";
    QTest::newRow("state artificial") << P::StateOfMatter << 5 << "künstlich";
    QTest::newRow("specific heat") << P::SpecificHeat << 7 << "> 2 J/(gK)";
    QTest::newRow("none, first class") << P::None << 0 << "";
    QTest::newRow("none, last class") << P::None << 9 << "";
}

// Decodes the stored UTF-8 caption and compares it as a QString, so "°", "³", "Å" and umlauts
// match the literals above.
void TestProperties::legendCaptions() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, klass);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromUtf8(PropertyOf(kind).legend[std::size_t(klass)]), caption);
}

// The window's texts stay within ISO 8859-1, like the element data they come with.
void TestProperties::textsAreLatin1() {
    // Gathers each property's caption, unit and every legend caption, empty ones included, as
    // decoded from UTF-8.
    for (const Property& property : kProperties) {
        QStringList texts{QString::fromUtf8(property.caption), QString::fromUtf8(property.unit)};
        for (std::string_view caption : property.legend)
            texts << QString::fromUtf8(caption);
        // Each character must lie between 0x20 and 0xFF, so a control character or anything beyond
        // Latin-1 fails, and the failure message shows the whole offending text.
        for (const QString& text : texts)
            for (QChar c : text)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0xFF, qPrintable(text));
    }
}

// Each row names an element by atomic number and gives the text its cell must show; the
// temperature matters for the state-of-matter rows.
void TestProperties::writtenValues_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QString>("text");

    // The temperature comes last with a default of 20, so only rows that need another one pass it,
    // as "gaseous at 400" does for z 80.
    const auto row = [](const char* name, P kind, int z, const char* text, int t = 20) {
        QTest::newRow(name) << kind << z << t << QString::fromUtf8(text);
    };
    row("oxide of hydrogen", P::OxideCharacter, 1, "Wasserstoff");
    row("oxide of iron", P::OxideCharacter, 26, "basisch/sauer");
    row("group of iron", P::Groups, 26, "Gruppe VIII");
    row("family of iron", P::MetalsAndNonmetals, 26, "Metalle");
    // The stored digits are shown as they are, trailing zero kept, matching MovePoint's "unmoved
    // keeps its zeros" row.
    row("electronegativity as stored", P::Electronegativity, 1, "2.10");
    row("electronegativity of a noble gas", P::Electronegativity, 2, "keine Angabe");
    row("discovered 1766", P::Discovery, 1, "1766");
    row("known since antiquity", P::Discovery, 6, "Altertum");
    row("density of a solid", P::Density, 26, "7.86 g/cm³");
    row("density of a gas", P::Density, 1, "0.089 g/l");
    row("density unknown", P::Density, 87, "keine Angabe");
    row("melting point", P::MeltingPoint, 26, "1535 °C");
    row("melting point unknown", P::MeltingPoint, 104, "keine Angabe");
    row("boiling point", P::BoilingPoint, 80, "357 °C");
    row("ionic radius in angstrom", P::IonicRadius, 3, "0.68 Å");
    row("ionic radius of a noble gas", P::IonicRadius, 2, "keine Angabe");
    row("ionisation energy", P::IonisationEnergy, 1, "13.598 V");
    row("abundance", P::CrustalAbundance, 8, "466000 ppm");
    // A value stored in exponent form is written out in full, as MovePoint does with "2e-10" and 0
    // places.
    row("abundance in exponent notation", P::CrustalAbundance, 84, "0.0000000002 ppm");
    row("atomic radius with a decimal", P::AtomicRadius, 1, "0.373 Å");
    row("enthalpy", P::FormationEnthalpy, 6, "716.7 kJ/mol");
    row("enthalpy of a noble gas", P::FormationEnthalpy, 2, "keine Angabe");
    row("positive valence", P::PrincipalValence, 73, "+5");
    row("negative valence", P::PrincipalValence, 7, "-3");
    row("valence of a noble gas", P::PrincipalValence, 2, "keine Angabe");
    row("no second ionisation", P::SecondIonisation, 1, "keine Angabe");
    row("third ionisation", P::ThirdIonisation, 3, "122.451 V");
    row("face-centred cubic", P::CrystalStructure, 29, "kubisch flächenzentriert");
    row("body-centred cubic", P::CrystalStructure, 26, "kubisch raumzentriert");
    row("hexagonal", P::CrystalStructure, 1, "hexagonal");
    row("structure code 0", P::CrystalStructure, 85, "keine Angabe");
    row("structure not read", P::CrystalStructure, 96, "keine Angabe");
    row("liquid at 20", P::StateOfMatter, 80, "flüssig");
    row("gaseous at 400", P::StateOfMatter, 80, "gasförmig", 400);
    row("solid at 20", P::StateOfMatter, 26, "fest");
    row("state without a boiling point", P::StateOfMatter, 97, "keine Angabe");
    row("specific heat", P::SpecificHeat, 26, "0.449 J/(gK)");
    row("specific heat above 1", P::SpecificHeat, 1, "14.304 J/(gK)");
    row("specific heat read from the next header", P::SpecificHeat, 118, "keine Angabe");
    row("no property", P::None, 26, "");
}

// ShownView gives the view a property is shown in; the row's temperature then replaces the view's
// own before ShownCells lays out the cells.
void TestProperties::writtenValues() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, z);
    QFETCH(int, temperature);
    QFETCH(QString, text);
    ViewState view = ShownView(kind);
    view.temperature = temperature;
    // Cells are indexed from 0 while atomic numbers start at 1, hence z - 1; z 26 reads cell 25.
    QCOMPARE(QString::fromStdString(ShownCells(view)[std::size_t(z - 1)].written), text);
}

// Spoken texts start with the property's caption, spell units out in words and use a decimal
// comma; where the class differs from the value it follows after a comma.
void TestProperties::spokenValues_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("value and class")
        << P::MeltingPoint << 26
        << "Schmelztemperatur 1535 Grad Celsius, 1200 bis 2000 Grad Celsius";
    QTest::newRow("class as value") << P::OxideCharacter << 11 << "Oxideigenschaft basisch";
    QTest::newRow("no value, no class") << P::Density << 87 << "Dichte keine Angabe";
    QTest::newRow("class without caption")
        << P::ThirdIonisation << 3 << "Drittes Ionisierungspotential 122,451 Volt";
    QTest::newRow("decimal comma in value and class")
        << P::AtomicRadius << 26 << "Atomradius 1,277 Angström, 1,01 bis 1,5 Angström";
    QTest::newRow("decimal comma in volts")
        << P::IonisationEnergy << 26 << "Ionisierungsspannung 7,902 Volt, 7 bis 8 Volt";
    QTest::newRow("gas with its class") << P::Density << 1 << "Dichte 0,089 Gramm pro Liter, Gas";
    QTest::newRow("year with its interval")
        << P::Discovery << 1 << "Entdeckungszeit 1766, 1750 bis 1799";
    QTest::newRow("antiquity said once") << P::Discovery << 6 << "Entdeckungszeit Altertum";
    QTest::newRow("valence said once") << P::PrincipalValence << 26 << "Hauptwertigkeit +3";
    QTest::newRow("structure said once")
        << P::CrystalStructure << 1 << "Kristallstruktur hexagonal";
    QTest::newRow("structure in German only")
        << P::CrystalStructure << 33 << "Kristallstruktur rhomboedrisch";
    QTest::newRow("no electronegativity, no class")
        << P::Electronegativity << 2 << "Elektronegativität (Allred-Rochow) keine Angabe";
    QTest::newRow("state at 20") << P::StateOfMatter << 80
                                 << "Aggregatzustand bei 20 Grad Celsius flüssig";
    QTest::newRow("density with its bound")
        << P::Density << 76
        << "Dichte 22,5 Gramm pro Kubikzentimeter, über 15 Gramm pro "
           "Kubikzentimeter";
    QTest::newRow("enthalpy in words")
        << P::FormationEnthalpy << 11 << "Bildungsenthalpie 107,5 Kilojoule pro Mol, 101 bis 200";
    QTest::newRow("main group's Roman numeral said")
        << P::Groups << 11 << "Haupt-, Nebengruppen Gruppe römisch 1";
    QTest::newRow("no property") << P::None << 26 << "";
}

// Unlike writtenValues, the view's temperature is left as ShownView sets it, which the "state at
// 20" row expects to be 20.
void TestProperties::spokenValues() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, z);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(ShownCells(ShownView(kind))[std::size_t(z - 1)].spoken),
             spoken);
}

// MovePoint shifts the decimal point left by the given number of places in the text itself: "208"
// with 2 gives "2.08", "1000" with 3 gives "1" with its zeros dropped, and "3e2" is first read as
// 300 so that 2 places give "3".
void TestProperties::movePoint_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("moved");

    QTest::newRow("whole to hundredths") << "68" << 2 << "0.68";
    QTest::newRow("past the first digit") << "208" << 2 << "2.08";
    QTest::newRow("with a fraction") << "37.3" << 2 << "0.373";
    QTest::newRow("trailing zeros dropped") << "1000" << 3 << "1";
    QTest::newRow("negative") << "-0.5" << 2 << "-0.005";
    QTest::newRow("leading blank") << " 7" << 2 << "0.07";
    QTest::newRow("zero") << "0" << 2 << "0";
    QTest::newRow("exponent below one") << "2e-10" << 0 << "0.0000000002";
    QTest::newRow("exponent with sign, capital") << "1.5E+3" << 0 << "1500";
    QTest::newRow("exponent and a move") << "3e2" << 2 << "3";
    QTest::newRow("unmoved keeps its zeros") << "2.10" << 0 << "2.10";
}

// Goes through std::string both ways, since MovePoint works on std::string.
void TestProperties::movePoint() {
    QFETCH(QString, number);
    QFETCH(int, places);
    QFETCH(QString, moved);
    QCOMPARE(QString::fromStdString(MovePoint(number.toStdString(), places)), moved);
}

// Only a point with a digit on both sides becomes a comma: "7.902" turns into "7,902", while the
// point in "2.Ionisierungspotential" and those in ".5" and "5." stay.
void TestProperties::decimalComma_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("between digits") << "1.277 Å"
                                    << "1,277 Å";
    QTest::newRow("every number") << "0.61 - 0.8 Å"
                                  << "0,61 - 0,8 Å";
    QTest::newRow("ordinal kept") << "2.Ionisierungspotential 7.902 V"
                                  << "2.Ionisierungspotential 7,902 V";
    QTest::newRow("points at the ends kept") << ".5 und 5."
                                             << ".5 und 5.";
    QTest::newRow("no number") << "Altertum"
                               << "Altertum";
}

void TestProperties::decimalComma() {
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(DecimalComma(text.toStdString())), spoken);
}

// The double column cannot hold "no value", so NaN stands for a row where NumericValue must return
// nothing.
void TestProperties::numericValues_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<double>("value"); // NaN: no value

    const double none = std::nan("");
    // Stored as 127.7 hundredths: 127.7 / 100 is one double below 1.277.
    QTest::newRow("atomic radius, the double nearest 1.277") << P::AtomicRadius << 26 << 1.277;
    QTest::newRow("ionic radius") << P::IonicRadius << 3 << 0.68;
    QTest::newRow("abundance in exponent notation") << P::CrustalAbundance << 84 << 2e-10;
    QTest::newRow("specific heat in J/(gK)") << P::SpecificHeat << 1 << 14.304;
    QTest::newRow("density of a solid") << P::Density << 26 << 7.86;
    // The gas's density is written in g/l (0.089, row "density of a gas" above) but its number is
    // in g/cm³ like a solid's: 0.089 / 1000 = 0.000089.
    QTest::newRow("density of a gas in g/cm3") << P::Density << 1 << 0.000089;
    QTest::newRow("melting point below 0") << P::MeltingPoint << 80 << -39.0;
    QTest::newRow("electronegativity") << P::Electronegativity << 17 << 2.83;
    // A stored 0 counts as no value here, just as the written text for z 2 is "keine Angabe".
    QTest::newRow("noble gas electronegativity, 0 stored") << P::Electronegativity << 2 << none;
    QTest::newRow("Ar formation enthalpy none, not 0") << P::FormationEnthalpy << 18 << none;
    QTest::newRow("Tc abundance none") << P::CrustalAbundance << 43 << none;
    QTest::newRow("unknown density") << P::Density << 87 << none;
    // Years, valences and classes have a written value but no number to measure with.
    QTest::newRow("a year is no measure") << P::Discovery << 1 << none;
    QTest::newRow("a valence is no measure") << P::PrincipalValence << 73 << none;
    QTest::newRow("a class is no number") << P::Groups << 26 << none;
    QTest::newRow("no property") << P::None << 26 << none;
}

void TestProperties::numericValues() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, z);
    QFETCH(double, value);
    // NumericValue takes the property itself, not its kind, and the atomic number counted from 1.
    const std::optional<double> found = NumericValue(PropertyOf(kind), z);
    // Fails both when a value comes back for a NaN row and when none comes back for a number; the
    // message below prints 17 significant digits so a one-step difference in the last bit shows.
    QCOMPARE(found.has_value(), !std::isnan(value));
    if (found) // exactly, not within qFuzzyCompare's bounds
        QVERIFY2(*found == value, qPrintable(QString::number(*found, 'g', 17)));
}

// Runs under a QCoreApplication without widgets, since these checks need no window.
QTEST_GUILESS_MAIN(TestProperties)
#include "tst_properties.moc"

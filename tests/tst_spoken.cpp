#include "bond_type.h"
#include "cells.h"
#include "element_tables.h"
#include "ions.h"
#include "listing.h"
#include "shells.h"
#include "spoken.h"
#include "trend.h"
#include "value_text.h"

#include <QRegularExpression>
#include <QTest>

using namespace pse;
using P = pse::table::PropertyKind;

namespace {

// What espeak-ng's German voice misreads in `text`, or nothing: a character outside ASCII, the
// German letters and the accents of the French names (it skips superscripts and "⁺", reads "Δ"
// in Greek, "Å" in Czech, "°C" as "Grad C"), a point between digits (thousands), an ordinal's
// point ("acht Punkt"), a range's dash or dots and a bound's sign (silent), an exponent's "E", a
// volt's "V", or a two-letter element symbol, which it reads as a word.
QString Misread(const QString& text) {
    static const QString kAllowed = QString::fromUtf8("äöüÄÖÜßéèçÉ");
    for (const QChar c : text)
        if ((c.unicode() < 0x20 || c.unicode() > 0x7e) && !kAllowed.contains(c))
            return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    static const QRegularExpression kSigns(
        R"(\d\.\d|\d\.[A-Za-z]|\d ?(- ?|\.\.\. ?)-?\d|[<>\[\]]|\d[eE][-+]?\d|\d V\b)");
    if (const QRegularExpressionMatch sign = kSigns.match(text); sign.hasMatch())
        return sign.captured();
    static const QRegularExpression kSymbol = [] {
        QStringList symbols;
        for (int z = 1; z <= data::kElementCount; ++z)
            if (data::ElementSymbol(z).size() == 2)
                symbols << QString::fromUtf8(data::ElementSymbol(z).data(), 2);
        // Word bounds in Unicode, so that "Außen" and "Rhénium" hold no "Au" and "Rh".
        return QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(symbols.join('|')),
                                  QRegularExpression::UseUnicodePropertiesOption);
    }();
    if (const QRegularExpressionMatch symbol = kSymbol.match(text); symbol.hasMatch())
        return symbol.captured();
    return {};
}

QStringList Texts(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    return texts;
}

} // namespace

class TestSpoken : public QObject {
    Q_OBJECT

private slots:
    void numbersAndUnits_data();
    void numbersAndUnits();
    void ions_data();
    void ions();
    void bondLines_data();
    void bondLines();
    void detailLines_data();
    void detailLines();
    void namesAndTitles();
    void nothingMisreadForAnyElement_data();
    void nothingMisreadForAnyElement();
};

void TestSpoken::numbersAndUnits_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("Ångström") << "Atomradius 1.277 Å"
                              << "Atomradius 1,277 Angström";
    QTest::newRow("degrees without a blank") << "-259°C"
                                             << "-259 Grad Celsius";
    QTest::newRow("range of temperatures") << "-100 - 0 °C"
                                           << "-100 bis 0 Grad Celsius";
    QTest::newRow("range with dots") << "1.5 ... 1.9"
                                     << "1,5 bis 1,9";
    QTest::newRow("bound") << "> 2.5 Å"
                           << "über 2,5 Angström";
    QTest::newRow("density") << "7.86 g/cm³"
                             << "7,86 Gramm pro Kubikzentimeter";
    QTest::newRow("gas density") << "0.089 g/l, Gas"
                                 << "0,089 Gramm pro Liter, Gas";
    QTest::newRow("enthalpy") << "-411 kJ/mol"
                              << "-411 Kilojoule pro Mol";
    QTest::newRow("specific heat") << "0.45 J/(gK)"
                                   << "0,45 Joule pro Gramm und Kelvin";
    QTest::newRow("volts after numbers") << "7.902 V, 7 - 8 V"
                                         << "7,902 Volt, 7 bis 8 Volt";
    QTest::newRow("exponent") << "Isotop 3 : 1E-10 %"
                              << "Isotop 3 : 1 mal 10 hoch minus 10 %";
    QTest::newRow("Roman V and hyphen kept") << "Gruppe V, Haupt-, Nebengruppen"
                                             << "Gruppe V, Haupt-, Nebengruppen";
    QTest::newRow("orbitals and signs kept") << "3d6 4s2 +3 unter -100"
                                             << "3d6 4s2 +3 unter -100";
}

void TestSpoken::numbersAndUnits() {
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(data::SpokenNumbers(written.toStdString())), spoken);
}

void TestSpoken::ions_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("Na+") << 11 << "Natrium-Ion, einfach positiv geladen: K 2, L 8 (wie Neon)";
    QTest::newRow("Mg2+") << 12 << "Magnesium-Ion, zweifach positiv geladen: K 2, L 8 (wie Neon)";
    QTest::newRow("Al3+") << 13 << "Aluminium-Ion, dreifach positiv geladen: K 2, L 8 (wie Neon)";
    QTest::newRow("Cl-") << 17 << "Chlorid-Ion, einfach negativ geladen: K 2, L 8, M 8 (wie Argon)";
    QTest::newRow("O2-") << 8 << "Oxid-Ion, zweifach negativ geladen: K 2, L 8 (wie Neon)";
    QTest::newRow("N3-") << 7 << "Nitrid-Ion, dreifach negativ geladen: K 2, L 8 (wie Neon)";
    QTest::newRow("H+ and H-")
        << 1
        << "Proton, einfach positiv geladen: keine Elektronen; Hydrid-Ion, einfach negativ "
           "geladen: K 2 (wie Helium); Wasserstoff bildet beide Ionen: das Proton ohne Elektron "
           "und das Hydrid-Ion wie Helium.";
    QTest::newRow("Ga3+ without a noble gas")
        << 31
        << "Gallium-Ion, dreifach positiv geladen: K 2, L 8, M 18; Das Ion hat keine "
           "Edelgaskonfiguration: seine äußere Schale behält 18 Elektronen "
           "(Pseudoedelgaskonfiguration).";
    QTest::newRow("Fe2+ and Fe3+")
        << 26
        << "Eisen-Ion, zweifach positiv geladen: K 2, L 8, M 14; Eisen-Ion, dreifach positiv "
           "geladen: K 2, L 8, M 13; Die Edelgasregel gilt nur für Hauptgruppenelemente: "
           "Übergangsmetalle geben erst die äußeren s-Elektronen ab, dann d-Elektronen, und "
           "bilden oft Ionen verschiedener Ladung.";
    QTest::newRow("Sn2+ and Sn4+")
        << 50
        << "Zinn-Ion, zweifach positiv geladen: K 2, L 8, M 18, N 18, O 2; Zinn-Ion, vierfach "
           "positiv geladen: K 2, L 8, M 18, N 18; Über die Edelgasregel hinaus: schwere "
           "Hauptgruppenmetalle geben oft nur ihre p-Elektronen ab, das s-Elektronenpaar der "
           "Außenschale bleibt (inertes Elektronenpaar). Das höher geladene Ion behält 18 "
           "Elektronen in der äußeren Schale (Pseudoedelgaskonfiguration).";
    QTest::newRow("Bi3+, a metal's cation")
        << 83
        << "Bismut-Ion, dreifach positiv geladen: K 2, L 8, M 18, N 32, O 18, P 2; Über die "
           "Edelgasregel hinaus: schwere Hauptgruppenmetalle geben oft nur ihre p-Elektronen ab, "
           "das s-Elektronenpaar der Außenschale bleibt (inertes Elektronenpaar).";
    QTest::newRow("C, no ion")
        << 6
        << "Kohlenstoff: Kohlenstoff hat vier Außenelektronen: er bildet nach der Edelgasregel "
           "keine Ionen, sondern Elektronenpaarbindungen.";
}

void TestSpoken::ions() {
    QFETCH(int, z);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(tools::SpokenIonText(z)), spoken);
}

void TestSpoken::bondLines_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("byDelta");       // the ΔEN rule rather than the schoolbook rule
    QTest::addColumn<QStringList>("spoken"); // the first two lines
    QTest::addColumn<QString>("rule");       // the start of the rule's line

    const QString school = "Regel: nach der Art der Elemente (Schulbuchregel); "
                           "Elektronegativitätsdifferenz unterscheidet bei zwei Nichtmetallen "
                           "unpolar (unter 0,4), polar und stark polar (über 1,7).";
    QTest::newRow("ionic")
        << 11 << 17 << false
        << QStringList{"Natrium und Chlor: Ionenbindung (Metall und Nichtmetall)",
                       "Elektronegativitätsdifferenz von Natrium und Chlor = 2,23 nach Pauling"}
        << school;
    QTest::newRow("one without a value")
        << 26 << 10 << false
        << QStringList{"Eisen und Neon: keine Bindung (Metall und Edelgas)",
                       "Elektronegativitätsdifferenz von Eisen und Neon: keine Angabe, Neon hat "
                       "keinen Elektronegativitätswert"}
        << school;
    QTest::newRow("by the difference alone")
        << 36 << 54 << true
        << QStringList{"Elektronegativitätsdifferenz von Krypton und Xenon = 0,40 nach Pauling: "
                       "polare Elektronenpaarbindung",
                       "Elektronegativität von Krypton = 3,00 (ein Edelgas)"}
        << "Regel: nur Elektronegativitätsdifferenz; Grenzen: unter 0,4 unpolare";
}

void TestSpoken::bondLines() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, byDelta);
    QFETCH(QStringList, spoken);
    QFETCH(QString, rule);
    const tools::Bond bond = tools::ClassifyBond(
        first, second, byDelta ? tools::BondRule::DeltaEn : tools::BondRule::Schoolbook);
    const QStringList lines = Texts(tools::SpokenBondLines(bond));
    QCOMPARE(lines.mid(0, 2), spoken);
    // A line for each line shown, the rule among them.
    QCOMPARE(lines.size(), qsizetype(tools::BondLines(bond).size()));
    QVERIFY2(lines[lines.size() - 2].startsWith(rule), qPrintable(lines[lines.size() - 2]));
    for (const QString& line : lines)
        QVERIFY2(Misread(line).isEmpty(), qPrintable(line));
}

void TestSpoken::detailLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("configuration with its core and mark")
        << "Elektronenkonfiguration\t*Ar 3d6 4s2"
        << "Elektronenkonfiguration: Argon-Rumpf, 3d6, 4s2";
    QTest::newRow("configuration without a core") << "Elektronenkonfiguration\t1s1"
                                                  << "Elektronenkonfiguration: 1s1";
    QTest::newRow("subgroup") << "8.Nebengruppe Metall"
                              << "Achte Nebengruppe Metall";
    QTest::newRow("main group") << "1.Hauptgruppe; Alkaligruppe Leichtmetall"
                                << "Erste Hauptgruppe; Alkaligruppe Leichtmetall";
    QTest::newRow("lanthanide") << "; Lanthanid Metall"
                                << "Lanthanid Metall";
    QTest::newRow("density") << "Dichte\t7.86 g/cm³"
                             << "Dichte: 7,86 Gramm pro Kubikzentimeter";
    QTest::newRow("temperature") << "Schmelztemperatur\t-259°C"
                                 << "Schmelztemperatur: -259 Grad Celsius";
    QTest::newRow("atomic mass") << "relative Atommasse\t55.845"
                                 << "relative Atommasse: 55,845";
    QTest::newRow("mass number in brackets") << "relative Atommasse\t[98]"
                                             << "relative Atommasse: Massenzahl 98 des "
                                                "langlebigsten Isotops";
    QTest::newRow("orbital columns") << "\t4s = 2    4p = 0    4d = 0    4f = 0"
                                     << "4s = 2, 4p = 0, 4d = 0, 4f = 0";
    QTest::newRow("isotope in exponent notation") << "\tIsotop 3 : 1E-10 %"
                                                  << "Isotop 3 : 1 mal 10 hoch minus 10 %";
}

void TestSpoken::detailLines() {
    QFETCH(QString, line);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(details::SpokenDetailLine(line.toStdString())), spoken);
}

void TestSpoken::namesAndTitles() {
    QCOMPARE(QString::fromStdString(data::SpokenElementName(4)), "4 Beryllium, Symbol B e");
    QCOMPARE(QString::fromStdString(tools::SpokenShellLine(37)),
             "Rubidium: K 2, L 8, M 18, N 8, O 1");
    const tools::TrendPlot radii = tools::BuildTrend(P::AtomicRadius, {});
    QCOMPARE(QString::fromStdString(tools::SpokenPointText(radii.points[25])),
             QString::fromUtf8("26 Eisen: 128 Pikometer"));
    QCOMPARE(QString::fromStdString(tools::SpokenTitle(
                 tools::BuildTrend(P::IonicRadius, tools::TrendSelection::Period(3)))),
             "Ionenradius, dritte Periode");
    QCOMPARE(QString::fromStdString(tools::SpokenTitle(
                 tools::BuildTrend(P::SecondIonisation, tools::TrendSelection::Group(18)))),
             "Zweite Ionisierungsenergie, achtzehnte Gruppe");
    QCOMPARE(QString::fromStdString(table::SpokenText("2.Ionisierungspotential")),
             "Zweites Ionisierungspotential");
    QCOMPARE(QString::fromStdString(table::SpokenText("Gruppe VIII")), "Gruppe römisch 8");
}

void TestSpoken::nothingMisreadForAnyElement_data() {
    QTest::addColumn<int>("z");
    for (int z = 1; z <= data::kElementCount; ++z)
        QTest::addRow("%d %s", z, data::ElementSymbol(z).data()) << z;
}

// Every text a screen reader hears of element z, in the atom window, the bond window, the trend
// window, the table's cells under every property and the detail list.
void TestSpoken::nothingMisreadForAnyElement() {
    QFETCH(int, z);
    QStringList texts{QString::fromStdString(tools::SpokenIonText(z)),
                      QString::fromStdString(tools::SpokenShellLine(z)),
                      QString::fromStdString(tools::ShellDescription(z)),
                      QString::fromStdString(data::SpokenElementName(z))};
    for (const int partner : {2, 17, 26})
        for (const tools::BondRule rule : {tools::BondRule::Schoolbook, tools::BondRule::DeltaEn})
            texts << Texts(tools::SpokenBondLines(tools::ClassifyBond(z, partner, rule)));
    for (const tools::IonResult result = tools::IonOf(z); const tools::Ion& ion : result.ions)
        texts << QString::fromStdString(ion.spoken);
    for (const table::Property& property : table::kProperties) {
        const table::Cells cells = table::ShownCells(table::ShownView(property.kind));
        texts << QString::fromStdString(cells[std::size_t(z - 1)].spoken);
        for (const std::string_view caption : property.legend)
            texts << QString::fromStdString(table::SpokenText(caption));
    }
    for (const table::Property* property : tools::TrendProperties()) {
        const tools::TrendPlot plot = tools::BuildTrend(*property, {});
        texts << QString::fromStdString(tools::SpokenPointText(plot.points[std::size_t(z - 1)]));
        texts << QString::fromStdString(tools::SpokenTitle(
            tools::BuildTrend(*property, tools::TrendSelection::Period(tools::PeriodOf(z)))));
    }
    for (const std::string& line : details::DescribeElement(z, ".").lines)
        texts << QString::fromStdString(details::SpokenDetailLine(line));
    for (const QString& text : texts)
        QVERIFY2(Misread(text).isEmpty(), qPrintable(Misread(text) + " in: " + text));
}

QTEST_GUILESS_MAIN(TestSpoken)
#include "tst_spoken.moc"

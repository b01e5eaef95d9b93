#include "bond_type.h"
#include "element_tables.h"
#include "listing.h"
#include "molar_mass.h"
#include "string_tables.h"

#include <QRegularExpression>
#include <QTest>

#include <initializer_list>

using namespace pse;
using namespace pse::details;

namespace {

QStringList Texts(std::initializer_list<const char*> utf8) {
    QStringList list;
    for (const char* text : utf8)
        list << QString::fromUtf8(text);
    return list;
}

QStringList Texts(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

// Compares line by line, so that a failure names the first line that differs.
void CompareLines(const QStringList& actual, const QStringList& expected) {
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

data::IsotopeEntry Isotope(int massNumber, bool radioactive, std::optional<double> abundance) {
    data::IsotopeEntry entry;
    entry.massNumber = massNumber;
    entry.radioactive = radioactive;
    entry.abundance = abundance;
    return entry;
}

} // namespace

class TestListing : public QObject {
    Q_OBJECT

private slots:
    void detailLines_data();
    void detailLines();
    void groupLine_data();
    void groupLine();
    void everyElementListsItsFacts();
    void massIsTheMolarMassToolsMass();
    void electronegativitiesNameTheirScales();
    void isotopeLinesOfElements_data();
    void isotopeLinesOfElements();
    void isotopeLineRules_data();
    void isotopeLineRules();
};

void TestListing::detailLines_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("H: gas density, all orbitals past 1s empty")
        << 1 << "  1  Wasserstoff : H"
        << Texts({
               "lateinischer Name\tHydrogenium",
               "1.Hauptgruppe; Alkaligruppe Nichtmetall",
               "relative Atommasse\t1.008",
               "Elektronenkonfiguration\t1s1",
               "Elektronegativität (Allred-Rochow)\t2.10",
               "Elektronegativität (Pauling)\t2.20",
               "Entdeckung\t1766, Cavendish",
               "Dichte\t0.089 g/l",
               "Schmelztemperatur\t-259°C",
               "Siedetemperatur\t-253°C",
               "englischer Name\tHydrogen",
               "französischer Name\tHydrogène",
               "Orbitalbelegung (Grundzustand)\t1s = 1",
               "\t2s = 0    2p = 0",
               "\t3s = 0    3p = 0    3d = 0",
               "\t4s = 0    4p = 0    4d = 0    4f = 0",
               "\t5s = 0    5p = 0    5d = 0    5f = 0",
               "\t6s = 0    6p = 0    6d = 0",
               "\t7s = 0    7p = 0",
           });
    QTest::newRow("He: no electronegativity on either scale")
        << 2 << "  2  Helium : He"
        << Texts({
               "lateinischer Name\tHelium",
               "8.Hauptgruppe; Edelgase",
               "relative Atommasse\t4.0026",
               "Elektronenkonfiguration\t1s2",
               "Elektronegativität (Allred-Rochow)\tkeine Angabe",
               "Elektronegativität (Pauling)\tkeine Angabe",
               "Entdeckung\t1895, Ramsay, Cleve, Langlet",
               "Dichte\t0.1785 g/l",
               "Schmelztemperatur\t-272°C",
               "Siedetemperatur\t-269°C",
               "englischer Name\tHelium",
               "französischer Name\tHélium",
               "Orbitalbelegung (Grundzustand)\t1s = 2",
               "\t2s = 0    2p = 0",
               "\t3s = 0    3p = 0    3d = 0",
               "\t4s = 0    4p = 0    4d = 0    4f = 0",
               "\t5s = 0    5p = 0    5d = 0    5f = 0",
               "\t6s = 0    6p = 0    6d = 0",
               "\t7s = 0    7p = 0",
           });
    QTest::newRow("C: known since antiquity") << 6 << "  6  Kohlenstoff : C"
                                              << Texts({
                                                     "lateinischer Name\tCarboneum",
                                                     "4.Hauptgruppe; Kohlenstoffgruppe Nichtmetall",
                                                     "relative Atommasse\t12.011",
                                                     "Elektronenkonfiguration\tHe 2s2 2p2",
                                                     "Elektronegativität (Allred-Rochow)\t2.50",
                                                     "Elektronegativität (Pauling)\t2.55",
                                                     "Entdeckung\tbekannt seit dem Altertum",
                                                     "Dichte\t2.26 g/cm³",
                                                     "Schmelztemperatur\t3552°C",
                                                     "Siedetemperatur\t4827°C",
                                                     "englischer Name\tCarbon",
                                                     "französischer Name\tCarbone",
                                                     "Orbitalbelegung (Grundzustand)\t1s = 2",
                                                     "\t2s = 2    2p = 2",
                                                     "\t3s = 0    3p = 0    3d = 0",
                                                     "\t4s = 0    4p = 0    4d = 0    4f = 0",
                                                     "\t5s = 0    5p = 0    5d = 0    5f = 0",
                                                     "\t6s = 0    6p = 0    6d = 0",
                                                     "\t7s = 0    7p = 0",
                                                 });
    QTest::newRow("Fe: subgroup, solid density") << 26 << "  26  Eisen : Fe"
                                                 << Texts({
                                                        "lateinischer Name\tFerrum",
                                                        "8.Nebengruppe Metall",
                                                        "relative Atommasse\t55.845",
                                                        "Elektronenkonfiguration\tAr 3d6 4s2",
                                                        "Elektronegativität (Allred-Rochow)\t1.64",
                                                        "Elektronegativität (Pauling)\t1.83",
                                                        "Entdeckung\tbekannt seit dem Altertum",
                                                        "Dichte\t7.86 g/cm³",
                                                        "Schmelztemperatur\t1535°C",
                                                        "Siedetemperatur\t2750°C",
                                                        "englischer Name\tIron",
                                                        "französischer Name\tFer",
                                                        "Orbitalbelegung (Grundzustand)\t1s = 2",
                                                        "\t2s = 2    2p = 6",
                                                        "\t3s = 2    3p = 6    3d = 6",
                                                        "\t4s = 2    4p = 0    4d = 0    4f = 0",
                                                        "\t5s = 0    5p = 0    5d = 0    5f = 0",
                                                        "\t6s = 0    6p = 0    6d = 0",
                                                        "\t7s = 0    7p = 0",
                                                    });
    QTest::newRow("Hg: negative melting point, full d and f orbitals")
        << 80 << "  80  Quecksilber : Hg"
        << Texts({
               "lateinischer Name\tHydrargyrum",
               "2.Nebengruppe Metall",
               "relative Atommasse\t200.59",
               "Elektronenkonfiguration\tXe 4f14 5d10 6s2",
               "Elektronegativität (Allred-Rochow)\t1.44",
               "Elektronegativität (Pauling)\t2.00",
               "Entdeckung\tbekannt seit dem Altertum",
               "Dichte\t13.55 g/cm³",
               "Schmelztemperatur\t-39°C",
               "Siedetemperatur\t357°C",
               "englischer Name\tMercury",
               "französischer Name\tMercure",
               "Orbitalbelegung (Grundzustand)\t1s = 2",
               "\t2s = 2    2p = 6",
               "\t3s = 2    3p = 6    3d = 10",
               "\t4s = 2    4p = 6    4d = 10    4f = 14",
               "\t5s = 2    5p = 6    5d = 10    5f = 0",
               "\t6s = 2    6p = 0    6d = 0",
               "\t7s = 0    7p = 0",
           });
    QTest::newRow("Rf: unknown density and temperatures")
        << 104 << "  104  Rutherfordium : Rf"
        << Texts({
               "lateinischer Name\tRutherfordium",
               "4.Nebengruppe Metall",
               "relative Atommasse\t[267]",
               "Elektronenkonfiguration\t*Rn 5f14 6d2 7s2",
               "Elektronegativität (Allred-Rochow)\tkeine Angabe",
               "Elektronegativität (Pauling)\tkeine Angabe",
               "Entdeckung\t1964, UdSSR-Gruppe",
               "Dichte\tunbekannt",
               "Schmelztemperatur\tunbekannt",
               "Siedetemperatur\tunbekannt",
               "englischer Name\tRutherfordium",
               "französischer Name\tRutherfordium",
               "Orbitalbelegung (Grundzustand)\t1s = 2",
               "\t2s = 2    2p = 6",
               "\t3s = 2    3p = 6    3d = 10",
               "\t4s = 2    4p = 6    4d = 10    4f = 14",
               "\t5s = 2    5p = 6    5d = 10    5f = 14",
               "\t6s = 2    6p = 6    6d = 2",
               "\t7s = 2    7p = 0",
           });
    QTest::newRow("Ts: listed like its neighbours, with its names")
        << 117 << "  117  Tenness : Ts"
        << Texts({
               "lateinischer Name\tTennessine",
               "7.Hauptgruppe; Halogengruppe",
               "relative Atommasse\t[294]",
               "Elektronenkonfiguration\t*Rn 5f14 6d10 7s2 7p5",
               "Elektronegativität (Allred-Rochow)\tkeine Angabe",
               "Elektronegativität (Pauling)\tkeine Angabe",
               "Entdeckung\t2010, Dubna-Gruppe, Oak Ridge, Livermore-Gruppe, Vanderbilt",
               "Dichte\tunbekannt",
               "Schmelztemperatur\tunbekannt",
               "Siedetemperatur\tunbekannt",
               "englischer Name\tTennessine",
               "französischer Name\tTennesse",
               "Orbitalbelegung (Grundzustand)\t1s = 2",
               "\t2s = 2    2p = 6",
               "\t3s = 2    3p = 6    3d = 10",
               "\t4s = 2    4p = 6    4d = 10    4f = 14",
               "\t5s = 2    5p = 6    5d = 10    5f = 14",
               "\t6s = 2    6p = 6    6d = 10",
               "\t7s = 2    7p = 5",
           });
    QTest::newRow("Th: an actinide without 5f electrons")
        << 90 << "  90  Thorium : Th"
        << Texts({
               "lateinischer Name\tThorium",
               "; Aktinid Metall",
               "relative Atommasse\t232.04",
               "Elektronenkonfiguration\t*Rn 6d2 7s2",
               "Elektronegativität (Allred-Rochow)\t1.11",
               "Elektronegativität (Pauling)\t1.30",
               "Entdeckung\t1828, Berzelius",
               "Dichte\t11.72 g/cm³",
               "Schmelztemperatur\t1755°C",
               "Siedetemperatur\t4787°C",
               "englischer Name\tThorium",
               "französischer Name\tThorium",
               "Orbitalbelegung (Grundzustand)\t1s = 2",
               "\t2s = 2    2p = 6",
               "\t3s = 2    3p = 6    3d = 10",
               "\t4s = 2    4p = 6    4d = 10    4f = 14",
               "\t5s = 2    5p = 6    5d = 10    5f = 0",
               "\t6s = 2    6p = 6    6d = 2",
               "\t7s = 2    7p = 0",
           });
    QTest::newRow("La: subgroup 3, d orbital of one")
        << 57 << "  57  Lanthan : La"
        << Texts({
               "lateinischer Name\tLanthan",
               "3.Nebengruppe Metall",
               "relative Atommasse\t138.91",
               "Elektronenkonfiguration\tXe 5d1 6s2",
               "Elektronegativität (Allred-Rochow)\t1.08",
               "Elektronegativität (Pauling)\t1.10",
               "Entdeckung\t1839, Mosander",
               "Dichte\t6.15 g/cm³",
               "Schmelztemperatur\t918°C",
               "Siedetemperatur\t3464°C",
               "englischer Name\tLanthanum",
               "französischer Name\tLanthane",
               "Orbitalbelegung (Grundzustand)\t1s = 2",
               "\t2s = 2    2p = 6",
               "\t3s = 2    3p = 6    3d = 10",
               "\t4s = 2    4p = 6    4d = 10    4f = 0",
               "\t5s = 2    5p = 6    5d = 1    5f = 0",
               "\t6s = 2    6p = 0    6d = 0",
               "\t7s = 0    7p = 0",
           });
    QTest::newRow("Ce: lanthanide") << 58 << "  58  Zer : Ce"
                                    << Texts({
                                           "lateinischer Name\tCer",
                                           "; Lanthanid Metall",
                                           "relative Atommasse\t140.12",
                                           "Elektronenkonfiguration\t*Xe 4f1 5d1 6s2",
                                           "Elektronegativität (Allred-Rochow)\t1.06",
                                           "Elektronegativität (Pauling)\t1.12",
                                           "Entdeckung\t1803, Klaproth, Berzelius, Hisinger",
                                           "Dichte\t6.77 g/cm³",
                                           "Schmelztemperatur\t798°C",
                                           "Siedetemperatur\t3442°C",
                                           "englischer Name\tCerium",
                                           "französischer Name\tCérium",
                                           "Orbitalbelegung (Grundzustand)\t1s = 2",
                                           "\t2s = 2    2p = 6",
                                           "\t3s = 2    3p = 6    3d = 10",
                                           "\t4s = 2    4p = 6    4d = 10    4f = 1",
                                           "\t5s = 2    5p = 6    5d = 1    5f = 0",
                                           "\t6s = 2    6p = 0    6d = 0",
                                           "\t7s = 0    7p = 0",
                                       });
    QTest::newRow("U: actinide with 5f") << 92 << "  92  Uran : U"
                                         << Texts({
                                                "lateinischer Name\tUranium",
                                                "; Aktinid Metall",
                                                "relative Atommasse\t238.03",
                                                "Elektronenkonfiguration\t*Rn 5f3 6d1 7s2",
                                                "Elektronegativität (Allred-Rochow)\t1.22",
                                                "Elektronegativität (Pauling)\t1.38",
                                                "Entdeckung\t1789, Klaproth",
                                                "Dichte\t18.95 g/cm³",
                                                "Schmelztemperatur\t1135°C",
                                                "Siedetemperatur\t4134°C",
                                                "englischer Name\tUranium",
                                                "französischer Name\tUranium",
                                                "Orbitalbelegung (Grundzustand)\t1s = 2",
                                                "\t2s = 2    2p = 6",
                                                "\t3s = 2    3p = 6    3d = 10",
                                                "\t4s = 2    4p = 6    4d = 10    4f = 14",
                                                "\t5s = 2    5p = 6    5d = 10    5f = 3",
                                                "\t6s = 2    6p = 6    6d = 1",
                                                "\t7s = 2    7p = 0",
                                            });
}

void TestListing::detailLines() {
    QFETCH(int, z);
    QFETCH(QString, heading);
    QFETCH(QStringList, lines);

    QCOMPARE(QString::fromStdString(DetailHeading(z)), heading);
    CompareLines(Texts(DetailLines(z)), lines);
}

void TestListing::groupLine_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("line");

    QTest::newRow("H, main group nonmetal") << 1 << "1.Hauptgruppe; Alkaligruppe Nichtmetall";
    QTest::newRow("Na, main group light metal") << 11 << "1.Hauptgruppe; Alkaligruppe Leichtmetall";
    QTest::newRow("F, halogen without class word") << 9 << "7.Hauptgruppe; Halogengruppe";
    QTest::newRow("He, noble gas without class word") << 2 << "8.Hauptgruppe; Edelgase";
    QTest::newRow("Ti, subgroup light metal") << 22 << "4.Nebengruppe Leichtmetall";
    QTest::newRow("Fe, subgroup metal") << 26 << "8.Nebengruppe Metall";
    QTest::newRow("La, subgroup 3") << 57 << "3.Nebengruppe Metall";
    QTest::newRow("Ce, lanthanide") << 58 << "; Lanthanid Metall";
    QTest::newRow("U, actinide") << 92 << "; Aktinid Metall";
    QTest::newRow("Nh, main group metal") << 113 << "3.Hauptgruppe; Borgruppe Metall";
    QTest::newRow("Ts, a halogen") << 117 << "7.Hauptgruppe; Halogengruppe";
    QTest::newRow("Og, a noble gas, no metal") << 118 << "8.Hauptgruppe; Edelgase";
}

void TestListing::groupLine() {
    QFETCH(int, z);
    QFETCH(QString, line);

    const std::vector<std::string> lines = DetailLines(z);
    QVERIFY(lines.size() >= 2);
    QCOMPARE(QString::fromStdString(lines[1]), line);
}

// Every element: the fixed labels in their places, and an orbital occupation whose 19 counts are
// numbers within each orbital's capacity that add up to the atomic number.
void TestListing::everyElementListsItsFacts() {
    const QStringList orbitals{"1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "4f",
                               "5s", "5p", "5d", "5f", "6s", "6p", "6d", "7s", "7p"};
    const QRegularExpression shown(QStringLiteral("(\\d[spdf]) = (\\S+)"));
    const char* const labels[] = {
        "lateinischer Name\t",
        nullptr,
        "relative Atommasse\t",
        "Elektronenkonfiguration\t",
        "Elektronegativität (Allred-Rochow)\t",
        "Elektronegativität (Pauling)\t",
        "Entdeckung\t",
        "Dichte\t",
        "Schmelztemperatur\t",
        "Siedetemperatur\t",
    };

    for (int z = 1; z <= data::kElementCount; ++z) {
        const QStringList lines = Texts(DetailLines(z));
        QVERIFY2(lines.size() >= 17 && lines.size() <= 19, qPrintable(QString::number(z)));
        for (int i = 0; i < 10; ++i)
            if (labels[i])
                QVERIFY2(lines[i].startsWith(QString::fromUtf8(labels[i])), qPrintable(lines[i]));

        const QStringList occupation = lines.mid(lines.size() - 7);
        QVERIFY(occupation[0].startsWith("Orbitalbelegung (Grundzustand)\t1s = "));
        for (int i = 1; i < 7; ++i)
            QVERIFY2(occupation[i].startsWith("\t"), qPrintable(occupation[i]));

        int k = 0;
        int sum = 0;
        auto it = shown.globalMatch(occupation.join('\n'));
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            QVERIFY(k < orbitals.size());
            QCOMPARE(match.captured(1), orbitals[k]);
            bool isNumber = false;
            const int count = match.captured(2).toInt(&isNumber);
            const QChar kind = orbitals[k][1];
            const int capacity = kind == 's' ? 2 : kind == 'p' ? 6 : kind == 'd' ? 10 : 14;
            QVERIFY2(
                isNumber && count >= 0 && count <= capacity,
                qPrintable(QString("Z %1, %2 = %3").arg(z).arg(orbitals[k], match.captured(2))));
            sum += count;
            ++k;
        }
        QCOMPARE(k, int(orbitals.size()));
        QCOMPARE(sum, z);
    }
}

// One atomic mass for each element: the listing shows what the molar-mass calculator adds up for
// the element's symbol alone, a mass number (and only a mass number) in square brackets.
void TestListing::massIsTheMolarMassToolsMass() {
    const QRegularExpression massLine(
        QStringLiteral("^relative Atommasse\\t(\\[?)(\\d+)(?:\\.(\\d{1,5}))?(\\]?)$"));
    for (int z = 1; z <= data::kElementCount; ++z) {
        const std::string symbol(data::ElementSymbol(z));
        const tools::MolarMassCalculation weighed = tools::CalculateMolarMass(symbol);
        QVERIFY2(weighed.mass.has_value(), symbol.c_str());

        const QString line = QString::fromStdString(DetailLines(z)[2]);
        const QRegularExpressionMatch match = massLine.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const bool bracketed = !match.captured(1).isEmpty();
        QCOMPARE(bracketed, !match.captured(4).isEmpty());
        QVERIFY2(bracketed == weighed.mass->massNumber, qPrintable(line));
        const std::int64_t shown = match.captured(2).toLongLong() * 100000 +
                                   match.captured(3).leftJustified(5, u'0').toLongLong();
        QVERIFY2(shown == weighed.mass->mass,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(line).arg(weighed.mass->mass)));
    }
}

// Both electronegativity lines name their scale, a value the scale does not give reads "keine
// Angabe" and never 0, and the Pauling line shows the value the bond tool works with.
void TestListing::electronegativitiesNameTheirScales() {
    const QString allredRochow = QString::fromUtf8("Elektronegativität (Allred-Rochow)\t");
    const QString pauling = QString::fromUtf8("Elektronegativität (Pauling)\t");
    for (int z = 1; z <= data::kElementCount; ++z) {
        const QStringList lines = Texts(DetailLines(z));
        QVERIFY2(lines[4].startsWith(allredRochow), qPrintable(lines[4]));
        QVERIFY2(lines[5].startsWith(pauling), qPrintable(lines[5]));
        for (const QString& value :
             {lines[4].mid(allredRochow.size()), lines[5].mid(pauling.size())})
            QVERIFY2(value == "keine Angabe" || value.toDouble() > 0,
                     qPrintable(QStringLiteral("%1: %2").arg(z).arg(value)));

        const std::optional<int> hundredths = tools::Electronegativity(z);
        const QString expected = hundredths ? QStringLiteral("%1.%2")
                                                  .arg(*hundredths / 100)
                                                  .arg(*hundredths % 100, 2, 10, QLatin1Char('0'))
                                            : QStringLiteral("keine Angabe");
        QCOMPARE(lines[5].mid(pauling.size()), expected);
    }
}

void TestListing::isotopeLinesOfElements_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Na, pure element") << "Na" << Texts({"Reinelement", "\tIsotop 23 : 100 %"});
    QTest::newRow("Cl, two isotopes")
        << "Cl" << Texts({"Mischelement", "\tIsotop 35 : 75,77 %", "\tIsotop 37 : 24,23 %"});
    QTest::newRow("H, exponent for 1e-10")
        << "H"
        << Texts({"Mischelement", "\tIsotop 1 : 99,985 %", "\tIsotop 2 : 0,015 %",
                  "\tIsotop 3 : 1E-10 %"});
    QTest::newRow("C, trailing zeros dropped, C-14 active")
        << "C"
        << Texts({"Mischelement", "\tIsotop 12 : 98,9 %", "\tIsotop 13 : 1,1 %",
                  "\tIsotop 14 : 0 % , aktiv"});
    QTest::newRow("U, all active")
        << "U"
        << Texts({"Mischelement", "\tIsotop 234 : 0,005 % , aktiv", "\tIsotop 235 : 0,72 % , aktiv",
                  "\tIsotop 238 : 99,275 % , aktiv"});
    QTest::newRow("Th, zero abundances")
        << "Th"
        << Texts({"Mischelement", "\tIsotop 231 : 0 % , aktiv", "\tIsotop 232 : 100 % , aktiv",
                  "\tIsotop 233 : 0 % , aktiv"});
    QTest::newRow("Tc, none") << "Tc" << Texts({"Keine stabilen oder extrem langlebigen Isotope"});
}

void TestListing::isotopeLinesOfElements() {
    QFETCH(QString, symbol);
    QFETCH(QStringList, lines);

    const std::string sym = symbol.toStdString();
    CompareLines(Texts(IsotopeLines(data::IsotopesOf(sym), ",")), lines);
}

void TestListing::isotopeLineRules_data() {
    QTest::addColumn<std::vector<data::IsotopeEntry>>("isotopes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("single radioactive isotope carries no mark")
        << std::vector{Isotope(209, true, 100.0)} << Texts({"Reinelement", "\tIsotop 209 : 100 %"});
    QTest::newRow("abundance that is no number shows none")
        << std::vector{Isotope(1, false, std::nullopt), Isotope(2, true, 50.5)}
        << Texts({"Mischelement", "\tIsotop 1 : keine Angabe", "\tIsotop 2 : 50,5 % , aktiv"});

    std::vector<data::IsotopeEntry> sixteen;
    QStringList fifteen{"Mischelement"};
    for (int mass = 101; mass <= 116; ++mass) {
        sixteen.push_back(Isotope(mass, false, 6.25));
        if (mass <= 115)
            fifteen << QString("\tIsotop %1 : 6,25 %").arg(mass);
    }
    QTest::newRow("isotopes past 15 ignored") << sixteen << fifteen;
    sixteen.resize(15);
    QTest::newRow("15 isotopes all listed") << sixteen << fifteen;
}

void TestListing::isotopeLineRules() {
    QFETCH(std::vector<data::IsotopeEntry>, isotopes);
    QFETCH(QStringList, lines);

    CompareLines(Texts(IsotopeLines(isotopes, ",")), lines);
}

QTEST_GUILESS_MAIN(TestListing)
#include "tst_listing.moc"

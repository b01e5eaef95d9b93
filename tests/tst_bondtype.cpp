// The bond type from the electronegativity difference: the values the details show, ΔEN exact to
// the hundredth, both schoolbook thresholds with their edges, metals, elements without a value,
// and the text the window and the export tool show.
#include "bond_type.h"
#include "element_tables.h"
#include "formula.h"

#include <QTest>

using namespace pse;
using Kind = tools::BondKind;

Q_DECLARE_METATYPE(tools::BondKind)

class TestBondType : public QObject {
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void orderDoesNotMatter();
    void text_data();
    void text();
};

void TestBondType::pairs_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("delta"); // hundredths; -1: none
    QTest::addColumn<Kind>("at04"); // thresholds 0,4 / 1,7
    QTest::addColumn<Kind>("at05"); // thresholds 0,5 / 1,8

    // ΔEN by hand from the "[EN2]" values (Pauling, revised: H 2,20, C 2,55, Cl 3,16).
    const auto Row = [](const char* a, const char* b, int delta, Kind at04, Kind at05) {
        QTest::newRow((QByteArray(a) + "-" + b).constData())
            << QString(a) << QString(b) << delta << at04 << at05;
    };
    Row("H", "H", 0, Kind::NonPolar, Kind::NonPolar);
    Row("Cl", "Cl", 0, Kind::NonPolar, Kind::NonPolar);
    Row("P", "H", 1, Kind::NonPolar, Kind::NonPolar);
    Row("C", "S", 3, Kind::NonPolar, Kind::NonPolar);
    Row("Si", "H", 30, Kind::NonPolar, Kind::NonPolar);
    Row("C", "H", 35, Kind::NonPolar, Kind::NonPolar);
    Row("H", "S", 38, Kind::NonPolar, Kind::NonPolar);
    Row("N", "O", 40, Kind::Polar, Kind::NonPolar); // on the lower edge of 0,4
    Row("C", "N", 49, Kind::Polar, Kind::NonPolar);
    Row("Cl", "I", 50, Kind::Polar, Kind::Polar); // on the lower edge of 0,5
    Row("C", "Cl", 61, Kind::Polar, Kind::Polar);
    Row("H", "N", 84, Kind::Polar, Kind::Polar);
    Row("S", "O", 86, Kind::Polar, Kind::Polar);
    Row("C", "O", 89, Kind::Polar, Kind::Polar);
    Row("H", "Cl", 96, Kind::Polar, Kind::Polar);
    Row("H", "O", 124, Kind::Polar, Kind::Polar);
    Row("Si", "O", 154, Kind::Polar, Kind::Polar);
    Row("Al", "Cl", 155, Kind::Polar, Kind::Polar);
    Row("Be", "Cl", 159, Kind::Polar, Kind::Polar);
    Row("F", "Pt", 170, Kind::Polar, Kind::Polar); // on the upper edge of 1,7; Pt is a metal
    Row("H", "F", 178, Kind::Ionic, Kind::Polar);
    Row("As", "F", 180, Kind::Ionic, Kind::Polar); // on the upper edge of 1,8
    Row("B", "F", 194, Kind::Ionic, Kind::Ionic);
    Row("Mg", "O", 213, Kind::Ionic, Kind::Ionic);
    Row("K", "Br", 214, Kind::Ionic, Kind::Ionic);
    Row("Na", "Cl", 223, Kind::Ionic, Kind::Ionic);
    Row("Al", "F", 237, Kind::Ionic, Kind::Ionic);
    Row("Ca", "O", 244, Kind::Ionic, Kind::Ionic);
    Row("Li", "F", 300, Kind::Ionic, Kind::Ionic);
    Row("Fe", "Cu", 7, Kind::Metallic, Kind::Metallic);
    Row("Na", "K", 11, Kind::Metallic, Kind::Metallic);
    Row("Cu", "Zn", 25, Kind::Metallic, Kind::Metallic);
    Row("U", "Cs", 59, Kind::Metallic, Kind::Metallic);  // an actinide
    Row("Ce", "Fe", 71, Kind::Metallic, Kind::Metallic); // a lanthanide
    Row("Fe", "Lr", -1, Kind::Metallic, Kind::Metallic); // metals without a value still bond so
    Row("Na", "Ne", -1, Kind::Unknown, Kind::Unknown);
    Row("He", "He", -1, Kind::Unknown, Kind::Unknown);
    Row("Og", "F", -1, Kind::Unknown, Kind::Unknown);
}

void TestBondType::pairs() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, delta);
    QFETCH(Kind, at04);
    QFETCH(Kind, at05);
    const std::optional<int> a = tools::ElementBySymbol(first.toStdString());
    const std::optional<int> b = tools::ElementBySymbol(second.toStdString());
    QVERIFY(a && b);
    const tools::Bond bond04 = tools::ClassifyBond(*a, *b);
    const tools::Bond bond05 = tools::ClassifyBond(*a, *b, tools::kThresholds05);
    QCOMPARE(bond04.delta.value_or(-1), delta);
    QCOMPARE(bond04.kind, at04);
    QCOMPARE(bond05.kind, at05);
    QCOMPARE(bond05.delta, bond04.delta);
}

void TestBondType::orderDoesNotMatter() {
    for (int a = 1; a <= data::kElementCount; a += 7)
        for (int b = 1; b <= data::kElementCount; b += 5) {
            const tools::Bond ab = tools::ClassifyBond(a, b);
            const tools::Bond ba = tools::ClassifyBond(b, a);
            QCOMPARE(ab.delta, ba.delta);
            QCOMPARE(ab.kind, ba.kind);
        }
}

void TestBondType::text_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("otherThresholds");
    QTest::addColumn<QStringList>("lines");

    const QString limits04 = "Grenzen: ΔEN unter 0,4 unpolare Elektronenpaarbindung, 0,4 bis 1,7 "
                             "polare Elektronenpaarbindung, über 1,7 Ionenbindung; zwei Metalle: "
                             "Metallbindung";
    const QString limits05 = "Grenzen: ΔEN unter 0,5 unpolare Elektronenpaarbindung, 0,5 bis 1,8 "
                             "polare Elektronenpaarbindung, über 1,8 Ionenbindung; zwei Metalle: "
                             "Metallbindung";
    const QString scale = "Elektronegativitäten nach Pauling (revidierte Werte)";
    QTest::newRow("ionic") << "Na"
                           << "Cl" << false
                           << QStringList{"ΔEN(Na, Cl) = 2,23: Ionenbindung",
                                          "EN(Na) = 0,93 (Natrium, ein Metall)",
                                          "EN(Cl) = 3,16 (Chlor)", limits04, scale};
    QTest::newRow("other thresholds")
        << "Si"
        << "O" << true
        << QStringList{"ΔEN(Si, O) = 1,54: polare Elektronenpaarbindung",
                       "EN(Si) = 1,90 (Silizium)", "EN(O) = 3,44 (Sauerstoff)", limits05, scale};
    QTest::newRow("metals") << "Na"
                            << "K" << false
                            << QStringList{"ΔEN(Na, K) = 0,11: Metallbindung (zwei Metalle)",
                                           "EN(Na) = 0,93 (Natrium, ein Metall)",
                                           "EN(K) = 0,82 (Kalium, ein Metall)", limits04, scale};
    QTest::newRow("noble gas") << "Ne"
                               << "F" << false
                               << QStringList{"ΔEN(Ne, F): keine Angabe, Neon hat keinen "
                                              "Elektronegativitätswert",
                                              "EN(Ne) = kein Wert (Neon)", "EN(F) = 3,98 (Fluor)",
                                              limits04, scale};
    QTest::newRow("metal without a value")
        << "Fe"
        << "Lr" << false
        << QStringList{"ΔEN(Fe, Lr): keine Angabe, Lawrencium hat keinen "
                       "Elektronegativitätswert; Metallbindung (zwei Metalle)",
                       "EN(Fe) = 1,83 (Eisen, ein Metall)",
                       "EN(Lr) = kein Wert (Lawrencium, ein Metall)", limits04, scale};
}

void TestBondType::text() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, otherThresholds);
    QFETCH(QStringList, lines);
    const tools::Bond bond = tools::ClassifyBond(
        *tools::ElementBySymbol(first.toStdString()), *tools::ElementBySymbol(second.toStdString()),
        otherThresholds ? tools::kThresholds05 : tools::kThresholds04);
    QStringList shown;
    for (const std::string& line : tools::BondLines(bond))
        shown << QString::fromStdString(line);
    QCOMPARE(shown, lines);
}

QTEST_GUILESS_MAIN(TestBondType)
#include "tst_bondtype.moc"

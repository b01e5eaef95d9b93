// The bond type by the schoolbook rule and by ΔEN alone: the values the details show, ΔEN exact
// to the hundredth, both thresholds with their edges, metals, semimetals, noble gases, elements
// without a value, mis-cased symbols, and the text the window and the export tool show.
#include "bond_type.h"
#include "element_tables.h"
#include "formula.h"

#include <QTest>

using namespace pse;
using Kind = tools::BondKind;

// Registering these enums lets them serve as QtTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(tools::BondKind)
Q_DECLARE_METATYPE(tools::ElementKind)
Q_DECLARE_METATYPE(tools::BondRule)

class TestBondType : public QObject {
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void orderDoesNotMatter();
    void kinds_data();
    void kinds();
    void miscasedSymbols_data();
    void miscasedSymbols();
    void text_data();
    void text();
};

void TestBondType::pairs_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // ΔEN is compared in whole hundredths, so 2,23 is written as 223. A value of -1 stands for a
    // bond with no ΔEN, matching delta.value_or(-1) below.
    QTest::addColumn<int>("delta");     // hundredths; -1: none
    QTest::addColumn<Kind>("school04"); // schoolbook rule, thresholds 0,4 / 1,7
    QTest::addColumn<Kind>("school05"); // schoolbook rule, thresholds 0,5 / 1,8
    QTest::addColumn<Kind>("delta04");  // ΔEN rule, thresholds 0,4 / 1,7
    QTest::addColumn<Kind>("delta05");  // ΔEN rule, thresholds 0,5 / 1,8

    // ΔEN by hand from the "[EN2]" values (Pauling, revised: H 2,20, C 2,55, Cl 3,16).
    const auto Row = [](const char* a, const char* b, int delta, Kind school04, Kind school05,
                        Kind delta04, Kind delta05) {
        // Each row is named after the pair, for example "H-F", so a failing row shows which
        // elements it used.
        QTest::newRow((QByteArray(a) + "-" + b).constData())
            << QString(a) << QString(b) << delta << school04 << school05 << delta04 << delta05;
    };
    // Two non-metals: both rules grade by ΔEN, the schoolbook rule never calls it ionic.
    Row("H", "H", 0, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    Row("Cl", "Cl", 0, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    Row("P", "H", 1, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    Row("C", "S", 3, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    Row("C", "H", 35, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    Row("H", "S", 38, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    // Exactly 0,40 already counts as polar under the 0,4 threshold, so the lower edge belongs to
    // the polar band. Under 0,5 the same bond is still non-polar.
    Row("N", "O", 40, Kind::Polar, Kind::NonPolar, Kind::Polar, Kind::NonPolar); // edge of 0,4
    Row("C", "N", 49, Kind::Polar, Kind::NonPolar, Kind::Polar, Kind::NonPolar);
    Row("Cl", "I", 50, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar); // edge of 0,5
    Row("C", "Cl", 61, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    Row("H", "N", 84, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    Row("S", "O", 86, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    Row("C", "O", 89, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    Row("H", "Cl", 96, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    Row("H", "O", 124, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    // Above the upper threshold the two rules part ways. For two non-metals the schoolbook rule
    // says strongly polar, while the ΔEN rule says ionic. At 1,78 both stay polar under the
    // 0,5/1,8 thresholds.
    Row("H", "F", 178, Kind::StronglyPolar, Kind::Polar, Kind::Ionic, Kind::Polar);
    // Semimetals bond with non-metals covalently.
    Row("Si", "H", 30, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    Row("Si", "O", 154, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    // Exactly 1,80 is still polar under the 1,8 threshold, while 1,80 is above 1,7 and so grades
    // higher under the lower thresholds.
    Row("As", "F", 180, Kind::StronglyPolar, Kind::Polar, Kind::Ionic, Kind::Polar); // edge 1,8
    Row("B", "F", 194, Kind::StronglyPolar, Kind::StronglyPolar, Kind::Ionic, Kind::Ionic);
    // With a metal the kind of a semimetal does not decide: ΔEN does under both rules.
    Row("Ga", "As", 37, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar, Kind::NonPolar);
    Row("Mg", "Si", 59, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    Row("Na", "Sb", 112, Kind::Polar, Kind::Polar, Kind::Polar, Kind::Polar);
    // Metal and non-metal: an ionic bond whatever ΔEN is.
    Row("Pb", "S", 25, Kind::Ionic, Kind::Ionic, Kind::NonPolar, Kind::NonPolar);
    Row("Ag", "Cl", 123, Kind::Ionic, Kind::Ionic, Kind::Polar, Kind::Polar);
    Row("Na", "H", 127, Kind::Ionic, Kind::Ionic, Kind::Polar, Kind::Polar);
    Row("Al", "Cl", 155, Kind::Ionic, Kind::Ionic, Kind::Polar, Kind::Polar);
    Row("Be", "Cl", 159, Kind::Ionic, Kind::Ionic, Kind::Polar, Kind::Polar);
    // Exactly 1,70 is polar, not ionic, under the ΔEN rule, so only values above the upper
    // threshold count as ionic.
    Row("F", "Pt", 170, Kind::Ionic, Kind::Ionic, Kind::Polar, Kind::Polar); // edge of 1,7
    Row("Mg", "O", 213, Kind::Ionic, Kind::Ionic, Kind::Ionic, Kind::Ionic);
    Row("K", "Br", 214, Kind::Ionic, Kind::Ionic, Kind::Ionic, Kind::Ionic);
    Row("Na", "Cl", 223, Kind::Ionic, Kind::Ionic, Kind::Ionic, Kind::Ionic);
    Row("Al", "F", 237, Kind::Ionic, Kind::Ionic, Kind::Ionic, Kind::Ionic);
    Row("Ca", "O", 244, Kind::Ionic, Kind::Ionic, Kind::Ionic, Kind::Ionic);
    Row("Li", "F", 300, Kind::Ionic, Kind::Ionic, Kind::Ionic, Kind::Ionic);
    // Lawrencium has no electronegativity. The schoolbook rule still calls the bond ionic from the
    // element kinds, while the ΔEN rule can only report Unknown.
    Row("Lr", "F", -1, Kind::Ionic, Kind::Ionic, Kind::Unknown, Kind::Unknown);
    // Two metals.
    Row("Fe", "Fe", 0, Kind::Metallic, Kind::Metallic, Kind::Metallic, Kind::Metallic);
    Row("Fe", "Cu", 7, Kind::Metallic, Kind::Metallic, Kind::Metallic, Kind::Metallic);
    Row("Na", "K", 11, Kind::Metallic, Kind::Metallic, Kind::Metallic, Kind::Metallic);
    Row("Na", "Mg", 38, Kind::Metallic, Kind::Metallic, Kind::Metallic, Kind::Metallic);
    Row("U", "Cs", 59, Kind::Metallic, Kind::Metallic, Kind::Metallic, Kind::Metallic);
    Row("Ce", "Fe", 71, Kind::Metallic, Kind::Metallic, Kind::Metallic, Kind::Metallic);
    // Two metals give a metallic bond even without a ΔEN, under both rules.
    Row("Fe", "Lr", -1, Kind::Metallic, Kind::Metallic, Kind::Metallic, Kind::Metallic);
    // Noble gases: no bond by the schoolbook rule, whatever ΔEN says.
    Row("Kr", "Xe", 40, Kind::None, Kind::None, Kind::Polar, Kind::NonPolar);
    Row("Xe", "F", 138, Kind::None, Kind::None, Kind::Polar, Kind::Polar);
    // Neon, helium and oganesson have no value here, so these rows have no ΔEN and the ΔEN rule
    // answers Unknown.
    Row("Na", "Ne", -1, Kind::None, Kind::None, Kind::Unknown, Kind::Unknown);
    Row("He", "He", -1, Kind::None, Kind::None, Kind::Unknown, Kind::Unknown);
    Row("Og", "F", -1, Kind::None, Kind::None, Kind::Unknown, Kind::Unknown);
    // Two non-metals, one without a value: covalent, its polarity open.
    Row("Ts", "H", -1, Kind::Covalent, Kind::Covalent, Kind::Unknown, Kind::Unknown);
}

void TestBondType::pairs() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, delta);
    QFETCH(Kind, school04);
    QFETCH(Kind, school05);
    QFETCH(Kind, delta04);
    QFETCH(Kind, delta05);
    const std::optional<int> a = tools::ElementBySymbol(first.toStdString());
    const std::optional<int> b = tools::ElementBySymbol(second.toStdString());
    QVERIFY(a && b);
    using Rule = tools::BondRule;
    // Without a rule or thresholds, ClassifyBond uses the schoolbook rule with the 0,4/1,7
    // thresholds, which is why school04 is checked against it.
    const tools::Bond school = tools::ClassifyBond(*a, *b);
    QCOMPARE(school.rule, Rule::Schoolbook);
    QCOMPARE(school.delta.value_or(-1), delta);
    QCOMPARE(school.kind, school04);
    // otherKind is the other rule's verdict at the same thresholds. The ΔEN call below mirrors
    // this, so each rule reports the other's kind.
    QCOMPARE(school.otherKind, delta04);
    QCOMPARE(tools::ClassifyBond(*a, *b, Rule::Schoolbook, tools::kThresholds05).kind, school05);
    const tools::Bond byDelta = tools::ClassifyBond(*a, *b, Rule::DeltaEn);
    QCOMPARE(byDelta.kind, delta04);
    QCOMPARE(byDelta.otherKind, school04);
    // ΔEN does not depend on the rule chosen.
    QCOMPARE(byDelta.delta, school.delta);
    QCOMPARE(tools::ClassifyBond(*a, *b, Rule::DeltaEn, tools::kThresholds05).kind, delta05);
}

void TestBondType::orderDoesNotMatter() {
    // Strides of 7 and 5 sample a grid of pairs over all elements, including equal pairs such as
    // 36 and 36. Only delta and kind are compared across the swapped order.
    for (const tools::BondRule rule : {tools::BondRule::Schoolbook, tools::BondRule::DeltaEn})
        for (int a = 1; a <= data::kElementCount; a += 7)
            for (int b = 1; b <= data::kElementCount; b += 5) {
                const tools::Bond ab = tools::ClassifyBond(a, b, rule);
                const tools::Bond ba = tools::ClassifyBond(b, a, rule);
                QCOMPARE(ab.delta, ba.delta);
                QCOMPARE(ab.kind, ba.kind);
            }
}

void TestBondType::kinds_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<tools::ElementKind>("kind");
    using K = tools::ElementKind;
    // Each list of symbols becomes one row per symbol, named after the symbol.
    for (const char* symbol : {"B", "Si", "Ge", "As", "Sb", "Te"})
        QTest::newRow(symbol) << QString(symbol) << K::Semimetal;
    // Astatine counts as a non-metal here, while polonium, in the metal list below, counts as a
    // metal.
    for (const char* symbol : {"H", "C", "N", "O", "P", "S", "Se", "F", "I", "At"})
        QTest::newRow(symbol) << QString(symbol) << K::NonMetal;
    for (const char* symbol : {"Na", "Al", "Sn", "Pb", "Bi", "Po", "Fe", "Ce", "U"})
        QTest::newRow(symbol) << QString(symbol) << K::Metal;
    for (const char* symbol : {"He", "Kr", "Xe", "Og"})
        QTest::newRow(symbol) << QString(symbol) << K::NobleGas;
}

void TestBondType::kinds() {
    QFETCH(QString, symbol);
    QFETCH(tools::ElementKind, kind);
    // The lookup is dereferenced without a check, so every symbol listed in kinds_data must exist.
    QCOMPARE(tools::KindOf(*tools::ElementBySymbol(symbol.toStdString())), kind);
}

void TestBondType::miscasedSymbols_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("z"); // -1: none
    // Any casing of a real symbol resolves, and the exact casing also matches.
    QTest::newRow("fe") << "fe" << 26;
    QTest::newRow("FE") << "FE" << 26;
    QTest::newRow("cl") << "cl" << 17;
    QTest::newRow("exact Fe") << "Fe" << 26;
    QTest::newRow("og") << "og" << 118;
    QTest::newRow("no such symbol") << "xx" << -1;
    // A third letter is rejected even when its first two letters form a symbol, and an empty
    // string resolves to nothing.
    QTest::newRow("longer than a symbol") << "fee" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestBondType::miscasedSymbols() {
    QFETCH(QString, typed);
    QFETCH(int, z);
    QCOMPARE(tools::ElementIgnoringCase(typed.toStdString()).value_or(-1), z);
}

void TestBondType::text_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<tools::BondRule>("rule");
    QTest::addColumn<bool>("otherThresholds");
    QTest::addColumn<QStringList>("lines");

    using Rule = tools::BondRule;
    const QString limits = " Die Grenzen sind eine Konvention, die Übergänge fließend.";
    // The schoolbook rule's description names only the 0,4/1,7 thresholds, because every
    // schoolbook row here uses them.
    const QString school04 = "Regel: nach der Art der Elemente (Schulbuchregel); ΔEN unterscheidet "
                             "bei zwei Nichtmetallen unpolar (unter 0,4), polar und stark polar "
                             "(über 1,7)." +
                             limits;
    const QString delta04 = "Regel: nur ΔEN; Grenzen: unter 0,4 unpolare Elektronenpaarbindung, "
                            "0,4 bis 1,7 polare Elektronenpaarbindung, über 1,7 Ionenbindung; "
                            "zwei Metalle: Metallbindung." +
                            limits;
    const QString delta05 = "Regel: nur ΔEN; Grenzen: unter 0,5 unpolare Elektronenpaarbindung, "
                            "0,5 bis 1,8 polare Elektronenpaarbindung, über 1,8 Ionenbindung; "
                            "zwei Metalle: Metallbindung." +
                            limits;
    const QString scale = "Elektronegativitäten nach Pauling (revidierte Werte)";
    const QString ionic = "Das Metall gibt Elektronen ab, das Nichtmetall nimmt sie auf: es "
                          "entstehen Ionen, die sich gegenseitig anziehen.";
    const QString nobleGas = "Edelgase haben schon eine volle Außenschale und gehen unter "
                             "Schulbedingungen keine Bindungen ein; nur wenige Verbindungen wie "
                             "XeF₂ entstehen unter besonderen Bedingungen.";
    // Schoolbook lines run in this order: the verdict with the element kinds, ΔEN, each element's
    // EN with its kind, an explanation, the rule and the scale. Numbers use a decimal comma and
    // two places.
    QTest::newRow("ionic") << "Na"
                           << "Cl" << Rule::Schoolbook << false
                           << QStringList{"Na und Cl: Ionenbindung (Metall und Nichtmetall)",
                                          "ΔEN(Na, Cl) = 2,23 nach Pauling",
                                          "EN(Na) = 0,93 (Natrium, ein Metall)",
                                          "EN(Cl) = 3,16 (Chlor, ein Nichtmetall)",
                                          ionic,
                                          school04,
                                          scale};
    // A "Nach ΔEN allein … dagegen" line appears only where the other rule's kind differs. Na-Cl
    // is ionic under both rules and has no such line, while Ag-Cl does.
    QTest::newRow("ionic where ΔEN says polar")
        << "Ag"
        << "Cl" << Rule::Schoolbook << false
        << QStringList{"Ag und Cl: Ionenbindung (Metall und Nichtmetall)",
                       "ΔEN(Ag, Cl) = 1,23 nach Pauling",
                       "EN(Ag) = 1,93 (Silber, ein Metall)",
                       "EN(Cl) = 3,16 (Chlor, ein Nichtmetall)",
                       ionic,
                       "Nach ΔEN allein (Grenzen 0,4/1,7) dagegen: polare Elektronenpaarbindung.",
                       school04,
                       scale};
    QTest::newRow("strongly polar")
        << "H"
        << "F" << Rule::Schoolbook << false
        << QStringList{"H und F: stark polare Elektronenpaarbindung (zwei "
                       "Nichtmetalle)",
                       "ΔEN(H, F) = 1,78 nach Pauling",
                       "EN(H) = 2,20 (Wasserstoff, ein Nichtmetall)",
                       "EN(F) = 3,98 (Fluor, ein Nichtmetall)",
                       "Nichtmetallatome teilen sich Elektronenpaare; ΔEN "
                       "sagt, wie ungleich sie geteilt werden.",
                       "Nach ΔEN allein (Grenzen 0,4/1,7) dagegen: "
                       "Ionenbindung.",
                       school04,
                       scale};
    QTest::newRow("noble gases") << "Kr"
                                 << "Xe" << Rule::Schoolbook << false
                                 << QStringList{"Kr und Xe: keine Bindung (zwei Edelgase)",
                                                "ΔEN(Kr, Xe) = 0,40 nach Pauling",
                                                "EN(Kr) = 3,00 (Krypton, ein Edelgas)",
                                                "EN(Xe) = 2,60 (Xenon, ein Edelgas)",
                                                nobleGas,
                                                "Nach ΔEN allein (Grenzen 0,4/1,7) dagegen: "
                                                "polare Elektronenpaarbindung.",
                                                school04,
                                                scale};
    // A missing value shows as "kein Wert". The ΔEN line names the element without a value, and
    // the contrast line says that the ΔEN rule would leave the type open.
    QTest::newRow("noble gas without a value")
        << "Ne"
        << "F" << Rule::Schoolbook << false
        << QStringList{"Ne und F: keine Bindung (Edelgas und Nichtmetall)",
                       "ΔEN(Ne, F): keine Angabe, Neon hat keinen Elektronegativitätswert",
                       "EN(Ne) = kein Wert (Neon, ein Edelgas)",
                       "EN(F) = 3,98 (Fluor, ein Nichtmetall)",
                       nobleGas,
                       "Nach ΔEN allein bliebe der Typ offen, weil ein Elektronegativitätswert "
                       "fehlt.",
                       school04,
                       scale};
    // Gallium and arsenide are non-polar by both rules, so no contrast line follows the
    // explanation.
    QTest::newRow("metal and semimetal")
        << "Ga"
        << "As" << Rule::Schoolbook << false
        << QStringList{"Ga und As: unpolare Elektronenpaarbindung (Metall und Halbmetall)",
                       "ΔEN(Ga, As) = 0,37 nach Pauling",
                       "EN(Ga) = 1,81 (Gallium, ein Metall)",
                       "EN(As) = 2,18 (Arsen, ein Halbmetall)",
                       "Ein Metall und ein Halbmetall: die Art der Elemente entscheidet hier "
                       "nicht, darum gibt ΔEN den Ausschlag.",
                       school04,
                       scale};
    // Under the ΔEN rule the first line joins ΔEN and the verdict, and no explanation line
    // follows. Silicon and oxygen are polar under both rules at 0,5/1,8, so no contrast line
    // appears either.
    QTest::newRow("ΔEN rule, other thresholds")
        << "Si"
        << "O" << Rule::DeltaEn << true
        << QStringList{"ΔEN(Si, O) = 1,54 nach Pauling: polare Elektronenpaarbindung",
                       "EN(Si) = 1,90 (Silizium, ein Halbmetall)",
                       "EN(O) = 3,44 (Sauerstoff, ein Nichtmetall)", delta05, scale};
    // Here the rules differ, so the ΔEN layout adds a "Nach der Schulbuchregel … dagegen" line
    // before the rule text.
    QTest::newRow("ΔEN rule where the schoolbook rule says ionic")
        << "Pb"
        << "S" << Rule::DeltaEn << false
        << QStringList{"ΔEN(Pb, S) = 0,25 nach Pauling: unpolare Elektronenpaarbindung",
                       "EN(Pb) = 2,33 (Blei, ein Metall)",
                       "EN(S) = 2,58 (Schwefel, ein Nichtmetall)",
                       "Nach der Schulbuchregel (Art der Elemente) dagegen: Ionenbindung.",
                       delta04,
                       scale};
    QTest::newRow("ΔEN rule, metals")
        << "Na"
        << "K" << Rule::DeltaEn << false
        << QStringList{"ΔEN(Na, K) = 0,11 nach Pauling: Metallbindung (zwei Metalle)",
                       "EN(Na) = 0,93 (Natrium, ein Metall)", "EN(K) = 0,82 (Kalium, ein Metall)",
                       delta04, scale};
    // Metals need no ΔEN, so the verdict follows the note about the missing value on the same
    // line.
    QTest::newRow("ΔEN rule, metal without a value")
        << "Fe"
        << "Lr" << Rule::DeltaEn << false
        << QStringList{"ΔEN(Fe, Lr): keine Angabe, Lawrencium hat keinen "
                       "Elektronegativitätswert; Metallbindung (zwei Metalle)",
                       "EN(Fe) = 1,83 (Eisen, ein Metall)",
                       "EN(Lr) = kein Wert (Lawrencium, ein Metall)", delta04, scale};
}

void TestBondType::text() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(tools::BondRule, rule);
    QFETCH(bool, otherThresholds);
    QFETCH(QStringList, lines);
    const tools::Bond bond = tools::ClassifyBond(
        *tools::ElementBySymbol(first.toStdString()), *tools::ElementBySymbol(second.toStdString()),
        rule, otherThresholds ? tools::kThresholds05 : tools::kThresholds04);
    QStringList shown;
    for (const std::string& line : tools::BondLines(bond))
        shown << QString::fromStdString(line);
    // The whole list is compared, so a line added, dropped or moved makes the row fail.
    QCOMPARE(shown, lines);
}

// Classification and text need no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestBondType)
#include "tst_bondtype.moc"

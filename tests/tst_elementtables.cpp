#include "element_tables.h"

#include <QTest>

#include <set>
#include <utility>

using namespace pse::data;

class TestElementTables : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void codesAreInTheirRanges();
    void mainGridColumnsDetermineTheGroup();
    void bandsHoldTheLanthanidesAndActinides();
    void cellsDoNotShareAPlace();
    void periodSevenFillsEveryColumn();
    void symbolsAreUniqueLatinLetters();
    void mainGroupFamilies();
    void classes_data();
    void classes();
};

void TestElementTables::rows_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row"); // 0..6 the periods, 7 lanthanides, 8 actinides
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("substance");
    QTest::addColumn<int>("oxide");

    QTest::newRow("H") << 1 << "H" << 0 << 0 << 1 << 4 << 0;
    QTest::newRow("He") << 2 << "He" << 17 << 0 << 8 << 3 << 6;
    QTest::newRow("Al") << 13 << "Al" << 12 << 2 << 3 << 0 << 2;
    QTest::newRow("Ti, a light metal") << 22 << "Ti" << 3 << 3 << 14 << 0 << 4;
    QTest::newRow("Fe") << 26 << "Fe" << 7 << 3 << 18 << 1 << 4;
    QTest::newRow("Ge, a nonmetal") << 32 << "Ge" << 13 << 3 << 4 << 4 << 2;
    QTest::newRow("La in the main grid") << 57 << "La" << 2 << 5 << 13 << 1 << 3;
    QTest::newRow("Ce opens the lanthanides") << 58 << "Ce" << 3 << 7 << 20 << 5 << 3;
    QTest::newRow("Lu closes them") << 71 << "Lu" << 16 << 7 << 20 << 5 << 3;
    QTest::newRow("Hf follows La") << 72 << "Hf" << 3 << 5 << 14 << 1 << 4;
    QTest::newRow("Bi, basic oxide") << 83 << "Bi" << 14 << 5 << 5 << 1 << 1;
    QTest::newRow("Ac in the main grid") << 89 << "Ac" << 2 << 6 << 13 << 1 << 3;
    QTest::newRow("Lr closes the actinides") << 103 << "Lr" << 16 << 8 << 30 << 6 << 3;
    QTest::newRow("Rf follows Ac") << 104 << "Rf" << 3 << 6 << 14 << 1 << 4;
    QTest::newRow("Nh") << 113 << "Nh" << 12 << 6 << 3 << 1 << 4;
    QTest::newRow("Fl") << 114 << "Fl" << 13 << 6 << 4 << 1 << 4;
    QTest::newRow("Mc") << 115 << "Mc" << 14 << 6 << 5 << 1 << 4;
    QTest::newRow("Lv") << 116 << "Lv" << 15 << 6 << 6 << 1 << 4;
    QTest::newRow("Ts, a halogen in period 7") << 117 << "Ts" << 16 << 6 << 7 << 2 << 5;
    QTest::newRow("Og among the noble gases") << 118 << "Og" << 17 << 6 << 8 << 3 << 6;
}

void TestElementTables::rows() {
    QFETCH(int, z);
    QFETCH(QString, symbol);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, group);
    QFETCH(int, substance);
    QFETCH(int, oxide);

    QCOMPARE(QString::fromLatin1(ElementSymbol(z).data(), qsizetype(ElementSymbol(z).size())),
             symbol);
    QCOMPARE(GridColumn(z), column);
    QCOMPARE(GridRow(z), row);
    QCOMPARE(int(GroupCode(z)), group);
    QCOMPARE(int(SubstanceClass(z)), substance);
    QCOMPARE(int(OxideClass(z)), oxide);
}

void TestElementTables::codesAreInTheirRanges() {
    const std::set<int> groups{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 30};

    int subgroupEight = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        QVERIFY2(groups.count(GroupCode(z)), qPrintable(QString::number(z)));
        QVERIFY(SubstanceClass(z) <= 6);
        QVERIFY(OxideClass(z) <= 6);
        QVERIFY(GridColumn(z) >= 0 && GridColumn(z) <= 17);
        QVERIFY2(GridRow(z) >= 0 && GridRow(z) <= 8, qPrintable(QString::number(z)));
        subgroupEight += GroupCode(z) == 18;
    }
    QCOMPARE(subgroupEight, 12);
}

// In the main grid the column alone fixes the group: the headings stand over the columns.
void TestElementTables::mainGridColumnsDetermineTheGroup() {
    constexpr int kGroupOfColumn[18] = {1,  2,  13, 14, 15, 16, 17, 18, 18,
                                        18, 11, 12, 3,  4,  5,  6,  7,  8};
    for (int z = 1; z <= kElementCount; ++z) {
        if (GridRow(z) == 7 || GridRow(z) == 8)
            continue;
        QVERIFY2(GroupCode(z) == kGroupOfColumn[GridColumn(z)], qPrintable(QString::number(z)));
    }
}

void TestElementTables::bandsHoldTheLanthanidesAndActinides() {
    for (int z = 58; z <= 71; ++z) {
        QCOMPARE(GridRow(z), 7);
        QCOMPARE(GridColumn(z), z - 55);
        QCOMPARE(int(GroupCode(z)), 20);
        QCOMPARE(int(SubstanceClass(z)), 5);
    }
    for (int z = 90; z <= 103; ++z) {
        QCOMPARE(GridRow(z), 8);
        QCOMPARE(GridColumn(z), z - 87);
        QCOMPARE(int(GroupCode(z)), 30);
        QCOMPARE(int(SubstanceClass(z)), 6);
    }
    int inBands = 0;
    for (int z = 1; z <= kElementCount; ++z)
        inBands += GridRow(z) == 7 || GridRow(z) == 8;
    QCOMPARE(inBands, 28);
}

void TestElementTables::cellsDoNotShareAPlace() {
    std::set<std::pair<int, int>> places;
    for (int z = 1; z <= kElementCount; ++z)
        QVERIFY2(places.emplace(GridColumn(z), GridRow(z)).second, qPrintable(QString::number(z)));
}

// The seventh period is complete since 2010: a cell in each of the 18 columns.
void TestElementTables::periodSevenFillsEveryColumn() {
    std::set<int> columns;
    for (int z = 1; z <= kElementCount; ++z)
        if (GridRow(z) == 6)
            QVERIFY2(columns.insert(GridColumn(z)).second, qPrintable(QString::number(z)));
    QCOMPARE(int(columns.size()), 18);
}

// Every element has its IUPAC symbol of one or two letters; no systematic "Uu." is left.
void TestElementTables::symbolsAreUniqueLatinLetters() {
    std::set<std::string_view> seen;
    for (int z = 1; z <= kElementCount; ++z) {
        const std::string_view s = ElementSymbol(z);
        QVERIFY2(s.size() >= 1 && s.size() <= 2, s.data());
        QVERIFY(s[0] >= 'A' && s[0] <= 'Z');
        for (std::size_t i = 1; i < s.size(); ++i)
            QVERIFY(s[i] >= 'a' && s[i] <= 'z');
        QVERIFY2(seen.insert(s).second, s.data());
    }
}

void TestElementTables::mainGroupFamilies() {
    QCOMPARE(MainGroupFamily(1), std::string_view("; Alkaligruppe"));
    QCOMPARE(MainGroupFamily(4), std::string_view("; Kohlenstoffgruppe"));
    QCOMPARE(MainGroupFamily(8), std::string_view("; Edelgase"));
    for (int g = 1; g <= 8; ++g) {
        QVERIFY(MainGroupFamily(g).starts_with("; "));
        QVERIFY(MainGroupFamily(g).size() <= 19);
    }
}

void TestElementTables::classes_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("kind");    // metal, semimetal, noble gas or other
    QTest::addColumn<QString>("place");   // main, sub, Ln, An: where the group code puts it
    QTest::addColumn<int>("groupNumber"); // the roman heading's number, 0 in the bands

    QTest::newRow("H, no metal") << 1 << "other"
                                 << "main" << 1;
    QTest::newRow("Li, a light metal") << 3 << "metal"
                                       << "main" << 1;
    QTest::newRow("B, a semimetal") << 5 << "semimetal"
                                    << "main" << 3;
    QTest::newRow("Al, a light metal") << 13 << "metal"
                                       << "main" << 3;
    QTest::newRow("Ar") << 18 << "noble gas"
                        << "main" << 8;
    QTest::newRow("Ti, a light metal in a subgroup") << 22 << "metal"
                                                     << "sub" << 4;
    QTest::newRow("Fe, subgroup VIII") << 26 << "metal"
                                       << "sub" << 8;
    QTest::newRow("Zn, subgroup II") << 30 << "metal"
                                     << "sub" << 2;
    QTest::newRow("Te, a semimetal") << 52 << "semimetal"
                                     << "main" << 6;
    QTest::newRow("La in subgroup III") << 57 << "metal"
                                        << "sub" << 3;
    QTest::newRow("Ce, a lanthanide") << 58 << "metal"
                                      << "Ln" << 0;
    QTest::newRow("Po, a metal, no semimetal") << 84 << "metal"
                                               << "main" << 6;
    QTest::newRow("At, a halogen, no semimetal") << 85 << "other"
                                                 << "main" << 7;
    QTest::newRow("U, an actinide") << 92 << "metal"
                                    << "An" << 0;
    QTest::newRow("Og") << 118 << "noble gas"
                        << "main" << 8;
}

void TestElementTables::classes() {
    QFETCH(int, z);
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QFETCH(int, groupNumber);

    QCOMPARE(IsMetal(z), kind == "metal");
    QCOMPARE(IsSemimetal(z), kind == "semimetal");
    QCOMPARE(IsNobleGas(z), kind == "noble gas");
    QCOMPARE(IsMainGroup(z), place == "main");
    QCOMPARE(IsSubgroup(z), place == "sub");
    QCOMPARE(IsLanthanide(z), place == "Ln");
    QCOMPARE(IsActinide(z), place == "An");
    QCOMPARE(GroupNumber(z), groupNumber);
}

QTEST_GUILESS_MAIN(TestElementTables)
#include "tst_elementtables.moc"

#include "element_tables.h"
#include "filters.h"

#include <QTest>

using namespace pse;

class TestFilters : public QObject {
    Q_OBJECT

private slots:
    void shownElements_data();
    void shownElements();
};

// marks: the ten check marks as '1'/'0', items 0..9 (Leichtmetalle, Metalle, Nichtmetalle,
// Halogene, Edelgase, Hauptgruppen, Nebengruppen, Lanthanide, Aktinide, Geschichte).
void TestFilters::shownElements_data() {
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");

    QTest::newRow("all families, history off") << "1111111110" << 1700 << 118 << "H Ts Og"
                                               << "";
    QTest::newRow("no metals: light metals stay")
        << "1011111110" << 1700 << 40 << "Li Be Na Mg Al K Ca Ti Rb Sr Cs Ba Fr Ra H F He Ts Og"
        << "Sc Fe Ce Lu Th Lr Rf Nh Bi";
    QTest::newRow("no lanthanides: La stays") << "1111111010" << 1700 << 104 << "La Ac Th"
                                              << "Ce Pr Lu";
    QTest::newRow("no subgroups") << "1111110110" << 1700 << 78 << "Ce Lr Al Nh Ts"
                                  << "La Ac Rf Cn Fe Zn";
    QTest::newRow("no noble gases: Og among them") << "1111011110" << 1700 << 111 << "Ts"
                                                   << "He Ne Ar Kr Xe Rn Og";
    QTest::newRow("no halogens: Ts among them") << "1110111110" << 1700 << 112 << "Og"
                                                << "F Cl Br I At Ts";
    QTest::newRow("no substance item") << "0000011110" << 1700 << 0 << ""
                                       << "H Fe";
    QTest::newRow("no group item") << "1111100000" << 1700 << 0 << ""
                                   << "H Fe";
    QTest::newRow("history 1500") << "1111111111" << 1500 << 12
                                  << "C S Fe Cu Zn As Ag Sn Sb Au Hg Pb"
                                  << "P H Bi";
    QTest::newRow("history 1700, phosphorus") << "1111111111" << 1700 << 13 << "P"
                                              << "H";
    QTest::newRow("history 1766, the year itself") << "1111111111" << 1766 << 17 << "H Co Ni Pt"
                                                   << "Mn O";
    QTest::newRow("history 1995: Ds and Rg, not yet Cn") << "1111111111" << 1995 << 111 << "Ds Rg"
                                                         << "Cn Nh Fl Mc Lv Ts Og";
    QTest::newRow("history 2009: all but Ts") << "1111111111" << 2009 << 117 << "Og Mc Nh"
                                              << "Ts";
    QTest::newRow("history 2010: all 118") << "1111111111" << 2010 << 118 << "Ts Og"
                                           << "";
    QTest::newRow("history 18, antiquity only") << "1111111111" << 18 << 10 << "C Au"
                                                << "As Zn";
    QTest::newRow("history and families together") << "1011111111" << 1500 << 4 << "C S As Sb"
                                                   << "Fe Cu";
}

void TestFilters::shownElements() {
    QFETCH(QString, marks);
    QFETCH(int, year);
    QFETCH(int, count);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);

    table::DisplayFilter filter{};
    for (int i = 0; i < 10; ++i)
        filter[std::size_t(i)] = marks[i] == '1';
    const table::DiscoveryYears years = table::BuildDiscoveryYears();

    QStringList shownSymbols;
    for (int z = 1; z <= data::kElementCount; ++z)
        if (table::IsElementShown(z, filter, year, years))
            shownSymbols << QString::fromLatin1(data::ElementSymbol(z).data());
    QCOMPARE(shownSymbols.size(), count);
    for (const QString& symbol : shown.split(' ', Qt::SkipEmptyParts))
        QVERIFY2(shownSymbols.contains(symbol), qPrintable(symbol));
    for (const QString& symbol : hidden.split(' ', Qt::SkipEmptyParts))
        QVERIFY2(!shownSymbols.contains(symbol), qPrintable(symbol));
}

QTEST_GUILESS_MAIN(TestFilters)
#include "tst_filters.moc"

// Moving through the table by keyboard: neighbours on the grid and type-ahead.
#include "navigation.h"

#include <QTest>

using pse::table::ElementTyped;
using pse::table::Move;
using pse::table::Neighbour;

Q_DECLARE_METATYPE(pse::table::Move)

class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    void neighbours_data();
    void neighbours();
    void typed_data();
    void typed();
};

void TestNavigation::neighbours_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("reached");

    QTest::newRow("H right skips the gap to He") << 1 << Move::Right << 2;
    QTest::newRow("He left back to H") << 2 << Move::Left << 1;
    QTest::newRow("H down to Li") << 1 << Move::Down << 3;
    QTest::newRow("Li up to H") << 3 << Move::Up << 1;
    QTest::newRow("B has nothing above") << 5 << Move::Up << 5;
    QTest::newRow("He down to Ne") << 2 << Move::Down << 10;
    QTest::newRow("Lv right to Ts") << 116 << Move::Right << 117;
    QTest::newRow("Ts right to Og") << 117 << Move::Right << 118;
    QTest::newRow("Og left to Ts") << 118 << Move::Left << 117;
    QTest::newRow("At down to Ts") << 85 << Move::Down << 117;
    QTest::newRow("Ts up to At") << 117 << Move::Up << 85;
    QTest::newRow("Ts down into the lanthanides: Lu") << 117 << Move::Down << 71;
    QTest::newRow("Lu up to Ts, no longer past it to At") << 71 << Move::Up << 117;
    QTest::newRow("Fr to the row's end: Og") << 87 << Move::RowEnd << 118;
    QTest::newRow("118 down: no actinide there") << 118 << Move::Down << 118;
    QTest::newRow("Rf down into the lanthanides") << 104 << Move::Down << 58;
    QTest::newRow("Ce down to Th") << 58 << Move::Down << 90;
    QTest::newRow("Th up to Ce") << 90 << Move::Up << 58;
    QTest::newRow("Ce up into the main table") << 58 << Move::Up << 104;
    QTest::newRow("La down to Ac, in the main table") << 57 << Move::Down << 89;
    QTest::newRow("Lu at the end of its row") << 71 << Move::Right << 71;
    QTest::newRow("Fr has nothing below") << 87 << Move::Down << 87;
    QTest::newRow("Fe to the row's start") << 26 << Move::RowStart << 19;
    QTest::newRow("Fe to the row's end") << 26 << Move::RowEnd << 36;
    QTest::newRow("Th to the actinides' end") << 90 << Move::RowEnd << 103;
    QTest::newRow("K at the row's start stays") << 19 << Move::RowStart << 19;
}

void TestNavigation::neighbours() {
    QFETCH(int, z);
    QFETCH(Move, move);
    QFETCH(int, reached);
    QCOMPARE(Neighbour(z, move), reached);
}

void TestNavigation::typed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("z");

    QTest::newRow("number") << "26" << 26;
    QTest::newRow("first digit") << "2" << 2;
    QTest::newRow("117") << "117" << 117;
    QTest::newRow("beyond the table") << "119" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("symbol") << "Fe" << 26;
    QTest::newRow("symbol in lower case") << "fe" << 26;
    QTest::newRow("symbol in upper case") << "FE" << 26;
    QTest::newRow("symbol Ts") << "Ts" << 117;
    QTest::newRow("symbol Og") << "og" << 118;
    QTest::newRow("symbol Nh") << "Nh" << 113;
    QTest::newRow("symbol Mc") << "MC" << 115;
    QTest::newRow("start of Tenness") << "Tenn" << 117;
    QTest::newRow("start of Oganesson") << "Oga" << 118;
    QTest::newRow("no systematic symbol left") << "uuo" << 0;
    QTest::newRow("Moskowium is no name") << "Mosk" << 0;
    QTest::newRow("symbol before a name: Es") << "Es" << 99;
    QTest::newRow("start of a name") << "Eis" << 26;
    QTest::newRow("one letter: the lowest number") << "e" << 26;
    QTest::newRow("whole name") << "zinn" << 50;
    QTest::newRow("name in mixed case") << "sCHWE" << 16;
    QTest::newRow("nothing") << "xyz" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestNavigation::typed() {
    QFETCH(QString, typed);
    QFETCH(int, z);
    QCOMPARE(ElementTyped(typed.toStdString()), z);
}

QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"

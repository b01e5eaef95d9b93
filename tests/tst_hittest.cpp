#include "element_tables.h"
#include "grid_geometry.h"
#include "hit_test.h"

#include <QTest>

#include <vector>

using namespace pse::data;
using pse::table::CellCentreY;
using pse::table::ElementAt;
using pse::table::IsOnTable;
using pse::table::kShownCellWidth;

namespace {

constexpr int kSurfaceWidth = 871;
constexpr int kSurfaceHeight = 410;

// Which element each pixel of the table surface belongs to, laid out independently of the hit
// test: element z claims x from 70 + col * w to 69 + col * w + w and y from centre - 20 to
// centre + 19, both ends inclusive. -1 marks a pixel claimed twice.
std::vector<int> ClickableMap(int cellWidth) {
    std::vector<int> owner(std::size_t(kSurfaceWidth) * kSurfaceHeight, 0);
    for (int z = 1; z <= kElementCount; ++z) {
        const int left = 70 + GridColumn(z) * cellWidth;
        const int right = 69 + GridColumn(z) * cellWidth + cellWidth;
        for (int y = CellCentreY(z) - 20; y <= CellCentreY(z) + 19; ++y)
            for (int x = left; x <= right; ++x) {
                if (x < 0 || x >= kSurfaceWidth || y < 0 || y >= kSurfaceHeight)
                    continue;
                int& cell = owner[std::size_t(y) * kSurfaceWidth + std::size_t(x)];
                cell = cell == 0 ? z : -1;
            }
    }
    return owner;
}

} // namespace

class TestHitTest : public QObject {
    Q_OBJECT

private slots:
    void everyPixelAtTheShownPitch();
    void points_data();
    void points();
    void lanthanideAndActinideRowsHaveNoOuterColumns();
    void everyElementIsOnTheTable();
};

void TestHitTest::everyPixelAtTheShownPitch() {
    const std::vector<int> owner = ClickableMap(kShownCellWidth);
    int mismatches = 0;
    int hits = 0;
    for (int y = 0; y < kSurfaceHeight; ++y)
        for (int x = 0; x < kSurfaceWidth; ++x) {
            const int expected = owner[std::size_t(y) * kSurfaceWidth + std::size_t(x)];
            QVERIFY2(expected != -1, qPrintable(QStringLiteral("overlap at %1,%2").arg(x).arg(y)));
            const int found = ElementAt(x, y, kShownCellWidth);
            if (found != expected) {
                if (mismatches < 10)
                    qWarning("(%d, %d): expected %d, found %d", x, y, expected, found);
                ++mismatches;
            }
            hits += found != 0;
        }
    QCOMPARE(mismatches, 0);
    // 118 visible elements of 40 x 40 pixels each.
    QCOMPARE(hits, 118 * 40 * 40);
}

void TestHitTest::points_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("z");

    QTest::newRow("top-left pixel of hydrogen") << 70 << 30 << 40 << 1;
    QTest::newRow("left of column 0") << 69 << 30 << 40 << 0;
    QTest::newRow("bottom-right pixel of hydrogen") << 109 << 69 << 40 << 1;
    QTest::newRow("lithium begins one row below") << 70 << 70 << 40 << 3;
    QTest::newRow("above hydrogen") << 70 << 29 << 40 << 0;
    QTest::newRow("column 1 of period 1 is empty") << 110 << 50 << 40 << 0;
    QTest::newRow("helium") << 789 << 50 << 40 << 2;
    QTest::newRow("right of column 17") << 790 << 50 << 40 << 0;
    QTest::newRow("drawn left edge of beryllium belongs to lithium") << 109 << 90 << 40 << 3;
    QTest::newRow("beryllium") << 110 << 90 << 40 << 4;
    QTest::newRow("last row of period 7") << 70 << 309 << 40 << 87;
    QTest::newRow("top-left pixel of Ts, between Lv and Og") << 710 << 270 << 40 << 117;
    QTest::newRow("bottom-right pixel of Ts") << 749 << 309 << 40 << 117;
    QTest::newRow("drawn left edge of Ts belongs to Lv") << 709 << 290 << 40 << 116;
    QTest::newRow("Og follows Ts") << 750 << 290 << 40 << 118;
    QTest::newRow("gap line 310") << 250 << 310 << 40 << 0;
    QTest::newRow("gap line 311") << 250 << 311 << 40 << 0;
    QTest::newRow("cerium") << 190 << 312 << 40 << 58;
    QTest::newRow("lutetium") << 749 << 351 << 40 << 71;
    QTest::newRow("gap line 352") << 250 << 352 << 40 << 0;
    QTest::newRow("gap line 353") << 250 << 353 << 40 << 0;
    QTest::newRow("thorium") << 190 << 354 << 40 << 90;
    QTest::newRow("lawrencium") << 749 << 393 << 40 << 103;
    QTest::newRow("below the actinides") << 749 << 394 << 40 << 0;
    QTest::newRow("bottom edge of the surface") << 250 << 409 << 40 << 0;
    QTest::newRow("negative position") << -5 << -5 << 40 << 0;

    // At the initial pitch of 52, column c covers x = 70 + 52c .. 121 + 52c.
    QTest::newRow("wide: hydrogen's right edge") << 121 << 50 << 52 << 1;
    QTest::newRow("wide: column 1 of period 1") << 122 << 50 << 52 << 0;
    QTest::newRow("wide: beryllium") << 122 << 90 << 52 << 4;
    QTest::newRow("wide: helium") << 954 << 30 << 52 << 2;
    QTest::newRow("wide: right of helium") << 1006 << 30 << 52 << 0;
    QTest::newRow("wide: cerium") << 226 << 332 << 52 << 58;
}

void TestHitTest::points() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, cellWidth);
    QFETCH(int, z);
    QCOMPARE(ElementAt(x, y, cellWidth), z);
}

void TestHitTest::lanthanideAndActinideRowsHaveNoOuterColumns() {
    for (const int y : {312, 332, 351, 354, 374, 393}) {
        for (const int column : {0, 1, 2, 17}) {
            for (const int x : {70 + 40 * column, 89 + 40 * column, 109 + 40 * column})
                QVERIFY2(
                    ElementAt(x, y, kShownCellWidth) == 0,
                    qPrintable(QStringLiteral("column %1 at %2,%3").arg(column).arg(x).arg(y)));
        }
        QVERIFY(ElementAt(70 + 40 * 3, y, kShownCellWidth) != 0);
        QVERIFY(ElementAt(109 + 40 * 16, y, kShownCellWidth) != 0);
    }
}

void TestHitTest::everyElementIsOnTheTable() {
    for (int z = 1; z <= kElementCount; ++z)
        QVERIFY2(IsOnTable(z), qPrintable(QString::number(z)));
}

QTEST_GUILESS_MAIN(TestHitTest)
#include "tst_hittest.moc"

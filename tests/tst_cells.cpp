// The table as shown: the cells of a view against the picture the paint pass draws from them and
// against the filters and the legend they answer for.
#include "cells.h"
#include "classify.h"
#include "image_canvas.h"
#include "paint_pass.h"
#include "palettes.h"
#include "properties.h"

#include <QTest>

using namespace pse;
using table::PropertyKind;
using P = table::PropertyKind;

Q_DECLARE_METATYPE(pse::table::PropertyKind)
Q_DECLARE_METATYPE(pse::table::Palette)

class TestCells : public QObject {
    Q_OBJECT

private slots:
    void pictureShowsTheCells_data();
    void pictureShowsTheCells();
    void shownByTheFilters_data();
    void shownByTheFilters();
    void temperatureOnlyMovesTheState();
};

void TestCells::pictureShowsTheCells_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<table::Palette>("palette");
    QTest::addColumn<int>("year"); // the history filter on at that year; 0 for off

    QTest::newRow("oxides, classic") << P::OxideCharacter << table::Palette::Classic << 0;
    QTest::newRow("melting points, kontrast") << P::MeltingPoint << table::Palette::Kontrast << 0;
    QTest::newRow("density by 1800, grey") << P::Density << table::Palette::Grey << 1800;
    QTest::newRow("discovery by 1766") << P::Discovery << table::Palette::Classic << 1766;
    QTest::newRow("state of matter") << P::StateOfMatter << table::Palette::Kontrast << 0;
}

// Every shown cell is filled with its class's colour, every hidden one left white inside: the
// cells are what the pass draws.
void TestCells::pictureShowsTheCells() {
    QFETCH(PropertyKind, kind);
    QFETCH(table::Palette, palette);
    QFETCH(int, year);
    table::ViewState view = table::ShownView(kind);
    view.palette = palette;
    if (year != 0) {
        view.filter[table::kHistoryItem] = true;
        view.year = year;
    }
    const table::Cells cells = table::ShownCells(view);
    QCOMPARE(int(cells.size()), data::kElementCount);

    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, view);
    const QImage picture = canvas.Image();
    int hidden = 0;
    for (const table::Cell& cell : cells) {
        QCOMPARE(cell.z, int(&cell - cells.data()) + 1);
        QVERIFY(cell.klass.has_value());
        // Inside the bevel, below the number and right of the symbol's usual width.
        const QRgb inside = picture.pixel(cell.box.right - 5, cell.box.top + 4);
        const platform::Colour fill = table::ClassColour(palette, *cell.klass);
        const QRgb expected =
            cell.shown ? qRgb(int(fill & 0xFF), int(fill >> 8 & 0xFF), int(fill >> 16 & 0xFF))
                       : qRgb(0xFF, 0xFF, 0xFF);
        QVERIFY2(inside == expected, qPrintable(QString("element %1").arg(cell.z)));
        hidden += !cell.shown;
    }
    QCOMPARE(hidden > 0, year != 0);
}

void TestCells::shownByTheFilters_data() {
    QTest::addColumn<int>("hiddenItem"); // the filter item switched off; -1 for none
    QTest::addColumn<int>("year");       // the history filter on at that year; 0 for off
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("shown");

    QTest::newRow("hydrogen in 1766") << -1 << 1766 << 1 << true;
    QTest::newRow("hydrogen not yet in 1765") << -1 << 1765 << 1 << false;
    QTest::newRow("helium not yet in 1766") << -1 << 1766 << 2 << false;
    QTest::newRow("carbon since antiquity") << -1 << 1500 << 6 << true;
    QTest::newRow("oganesson by 2010") << -1 << 2010 << 118 << true;
    QTest::newRow("iron without the metals") << 1 << 0 << 26 << false;
    QTest::newRow("iron without the main groups") << 5 << 0 << 26 << true;
    QTest::newRow("cerium without the lanthanides") << 7 << 0 << 58 << false;
}

void TestCells::shownByTheFilters() {
    QFETCH(int, hiddenItem);
    QFETCH(int, year);
    QFETCH(int, z);
    QFETCH(bool, shown);
    table::ViewState view = table::ShownView(P::Density);
    if (hiddenItem >= 0)
        view.filter[std::size_t(hiddenItem)] = false;
    if (year != 0) {
        view.filter[table::kHistoryItem] = true;
        view.year = year;
    }
    const table::Cells cells = table::ShownCells(view);
    const table::Cell& cell = cells[std::size_t(z - 1)];
    QCOMPARE(cell.shown, shown);
    QCOMPARE(cell.z, z);
    // A hidden cell is still read and spoken: a screen reader finds it with its value.
    QVERIFY(!cell.written.empty());
    QVERIFY(QString::fromStdString(cell.spoken).startsWith(QStringLiteral("Dichte ")));
}

// The temperature decides the state of matter and its words, and nothing of any other property.
void TestCells::temperatureOnlyMovesTheState() {
    for (const table::Property& property : table::kProperties) {
        table::ViewState cold = table::ShownView(property.kind);
        cold.temperature = -273;
        table::ViewState hot = cold;
        hot.temperature = 1000;
        const table::Cells a = table::ShownCells(cold);
        const table::Cells b = table::ShownCells(hot);
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            differing += a[i].klass != b[i].klass || a[i].spoken != b[i].spoken;
        if (property.kind == P::StateOfMatter)
            QCOMPARE(differing, data::kElementCount); // "bei -273 °C" against "bei 1000 °C"
        else
            QVERIFY2(differing == 0, property.caption.data());
    }
}

QTEST_MAIN(TestCells)
#include "tst_cells.moc"

// Whole passes as pictures: every cell's fill colour is its class colour, and hidden cells are
// empty outlines. A shifted line, a wrong threshold or a wrong section read shows as a wrong cell.
#include "classify.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "paint_pass.h"
#include "properties.h"
#include "recording_canvas.h"
#include "string_tables.h"

#include <QTest>

using namespace pse;
using table::PropertyKind;
using table::PropertyOf;
using P = table::PropertyKind;

Q_DECLARE_METATYPE(pse::table::PropertyKind)

namespace {

// A point of the cell's inside that no text box or bevel line covers.
QPoint ClearPoint(int z) {
    const table::CellBox cell = table::DrawnCell(z, table::kShownCellWidth);
    return {cell.left + 2, table::CellCentreY(z)};
}

} // namespace

class TestTablePicture : public QObject {
    Q_OBJECT

private slots:
    void cellsTakeTheirClassColour_data();
    void cellsTakeTheirClassColour();
    void withoutClassesCellsStayUnfilled();
    void hiddenCellsAreEmptyOutlines();
    void greyLevelsForBlackAndWhitePrinters();
};

void TestTablePicture::cellsTakeTheirClassColour_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("temperature");
    for (const table::Property& property : table::kProperties)
        if (property.classesBy != table::ClassesBy::None)
            QTest::addRow("%s", property.caption.data()) << property.kind << 20;
    QTest::newRow("Aggregatzustand at -273") << P::StateOfMatter << -273;
    QTest::newRow("Aggregatzustand at 1000") << P::StateOfMatter << 1000;
}

void TestTablePicture::cellsTakeTheirClassColour() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, temperature);

    table::ViewState view = table::ShownView(kind);
    view.temperature = temperature;
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, view);
    const QImage image = canvas.Image();

    const table::Property& property = PropertyOf(kind);
    const auto section = data::SectionLookup(property.section);
    for (int z = 1; z <= data::kElementCount; ++z) {
        if (!table::IsOnTable(z))
            continue;
        const std::string_view line = table::ReadsLine(property, z) ? section->Line(z) : "";
        const auto klass =
            table::ClassIndex(property, z, table::ExtractValue(property, z, line), temperature);
        QVERIFY(klass.has_value());
        const QPoint p = ClearPoint(z);
        QVERIFY2(image.pixel(p) == platform::ToQRgb(table::kClassicFills[std::size_t(*klass)]),
                 qPrintable(QString("element %1 class %2").arg(z).arg(*klass)));
    }
}

// The property "-" has no classes: the brush stays clear from the headings on.
void TestTablePicture::withoutClassesCellsStayUnfilled() {
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, table::ShownView(P::None));
    for (int z = 1; z <= data::kElementCount; ++z)
        if (table::IsOnTable(z))
            QCOMPARE(canvas.Image().pixel(ClearPoint(z)), qRgb(255, 255, 255));
}

// With "Metalle" unchecked: hidden cells are white inside a grey outline one pixel wider and
// taller than a shown cell, without number or symbol.
void TestTablePicture::hiddenCellsAreEmptyOutlines() {
    table::ViewState view = table::ShownView(P::MeltingPoint);
    view.filter[1] = false;
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, view);
    testing::RecordingCanvas recording(table::kTableWidth, table::kTableHeight);
    table::DrawTable(recording, view);

    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    for (const int z : {26, 57, 58, 90, 104}) { // Fe, La, Ce, Th, Rf
        const table::CellBox cell = table::DrawnCell(z, view.cellWidth);
        const int y = table::CellCentreY(z);
        QCOMPARE(canvas.Image().pixel(ClearPoint(z)), qRgb(255, 255, 255));
        QCOMPARE(canvas.Image().pixel(cell.left + 10, cell.top + 2), qRgb(255, 255, 255));
        QCOMPARE(canvas.Image().pixel(cell.right, y), grey);              // one pixel wider
        QCOMPARE(canvas.Image().pixel(cell.left + 5, cell.bottom), grey); // and taller
        QVERIFY(!recording.FindText(std::to_string(z)));
        QVERIFY(!recording.FindText(std::string(data::ElementSymbol(z))));
    }
    QVERIFY(recording.FindText("Na")); // a light metal stays
}

// Ten levels, each darker than the one before, filling the cells by class, with the legend's
// swatches in the same greys and the dark cells' texts in white.
void TestTablePicture::greyLevelsForBlackAndWhitePrinters() {
    for (std::size_t k = 1; k < table::kGreyLevels.size(); ++k)
        QVERIFY(qGray(platform::ToQRgb(table::kGreyLevels[k])) <
                qGray(platform::ToQRgb(table::kGreyLevels[k - 1])));

    table::ViewState view = table::ShownView(P::MeltingPoint);
    view.palette = table::Palette::Grey;
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, view);
    testing::RecordingCanvas recording(table::kTableWidth, table::kTableHeight);
    table::DrawTable(recording, view);

    const table::Property& property = PropertyOf(view.propertyKind);
    const auto section = data::SectionLookup(property.section);
    for (int z = 1; z <= data::kElementCount; ++z) {
        if (!table::IsOnTable(z))
            continue;
        const int klass = *table::ClassIndex(
            property, z, table::ExtractValue(property, z, section->Line(z)), view.temperature);
        QCOMPARE(canvas.Image().pixel(ClearPoint(z)),
                 platform::ToQRgb(table::kGreyLevels[std::size_t(klass)]));
        const auto* symbol = recording.FindText(std::string(data::ElementSymbol(z)));
        QVERIFY(symbol);
        QCOMPARE(symbol->state.textColour,
                 platform::Colour(klass >= table::kFirstDarkGrey ? 0xFFFFFF : 0x000000));
    }
    for (int klass = 0; klass < 10; ++klass) { // swatch insides, left column then right
        const QPoint swatch(195 + (klass / 5) * 120 + 5, 53 + 10 * (klass % 5) + 3);
        QCOMPARE(canvas.Image().pixel(swatch),
                 platform::ToQRgb(table::kGreyLevels[std::size_t(klass)]));
    }
}

QTEST_MAIN(TestTablePicture)
#include "tst_tablepicture.moc"

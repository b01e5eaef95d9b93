// The kontrast palette held to what it is for: within every legend any two swatches stay apart in
// normal vision and in the three simulated dichromacies, every fill a cell can take carries a
// readable text, ordered classes fall in lightness, and the pass and the legend paint with it.
#include "classify.h"
#include "colour_vision.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "paint_pass.h"
#include "palettes.h"
#include "properties.h"
#include "recording_canvas.h"
#include "string_tables.h"
#include "value_extraction.h"

#include <QTest>

#include <set>
#include <string>

using namespace pse;
using platform::Colour;
using table::Palette;
using table::PropertyKind;
using table::PropertyOf;
using table::Vision;
using P = table::PropertyKind;

Q_DECLARE_METATYPE(pse::table::PropertyKind)
Q_DECLARE_METATYPE(pse::table::Vision)

namespace {

// What README.md promises of the kontrast palette.
constexpr double kMinDifference = 20.0; // CIEDE2000
constexpr double kMinContrast = 5.5;    // WCAG 2; level AA for normal text asks 4.5

std::vector<int> LegendClasses(const table::Property& property) {
    std::vector<int> classes;
    for (int klass = 0; klass < table::kClassCount; ++klass)
        if (!property.legend[std::size_t(klass)].empty())
            classes.push_back(klass);
    return classes;
}

// The classes the cells of `property` can take: by value, every class a value can fall into;
// otherwise the classes the elements get from the element tables, or from their melting and
// boiling points at temperatures from absolute zero to above every boiling point.
std::set<int> TakenClasses(const table::Property& property) {
    std::set<int> classes;
    if (property.classesBy == table::ClassesBy::Value) {
        for (const table::ClassRange& range : property.ranges)
            classes.insert(range.klass);
        classes.insert(property.otherwise);
        return classes;
    }
    const auto section =
        property.section.empty() ? std::nullopt : data::SectionLookup(property.section);
    for (int z = 1; z <= data::kElementCount; ++z) {
        const std::string_view line =
            section && table::ReadsLine(property, z) ? section->Line(z) : std::string_view{};
        const table::ElementValue value = table::ExtractValue(property, z, line);
        for (const double temperature : {-273.0, 20.0, 1000.0, 10000.0})
            if (const auto klass = table::ClassIndex(property, z, value, temperature))
                classes.insert(*klass);
    }
    return classes;
}

double Lightness(int klass) {
    return table::SeenLab(table::ClassColour(Palette::Kontrast, klass), Vision::Normal).l;
}

QString Hex(Colour colour) {
    return QString("0x%1").arg(colour, 6, 16, QChar('0'));
}

// A point of the cell's inside that no text box or bevel line covers.
QPoint ClearPoint(int z) {
    const table::CellBox cell = table::DrawnCell(z, table::kShownCellWidth);
    return {cell.left + 2, table::CellCentreY(z)};
}

// The text `text` drawn with its top left corner inside the cell of element z.
const testing::RecordingCanvas::Text* TextInCell(const testing::RecordingCanvas& canvas, int z,
                                                 const std::string& text) {
    const table::CellBox cell = table::DrawnCell(z, table::kShownCellWidth);
    for (const auto& t : canvas.texts)
        if (t.text == text && t.at.x > cell.left && t.at.x < cell.right && t.at.y > cell.top &&
            t.at.y < cell.bottom)
            return &t;
    return nullptr;
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void classicFills();
    void legendSwatchesStayApart_data();
    void legendSwatchesStayApart();
    void textReadsOnEveryFill_data();
    void textReadsOnEveryFill();
    void lightnessFallsInClassOrder_data();
    void lightnessFallsInClassOrder();
    void passAndLegendPaintWithIt_data();
    void passAndLegendPaintWithIt();
};

void TestPalette::legendSwatchesStayApart_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<Vision>("vision");
    for (const table::Property& property : table::kProperties)
        if (LegendClasses(property).size() >= 2)
            for (const Vision vision : table::kVisions)
                QTest::addRow("%s, %s", property.caption.data(), table::VisionName(vision).data())
                    << property.kind << vision;
}

void TestPalette::legendSwatchesStayApart() {
    QFETCH(PropertyKind, kind);
    QFETCH(Vision, vision);
    const table::Property& property = PropertyOf(kind);
    const std::vector<int> classes = LegendClasses(property);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        for (std::size_t j = i + 1; j < classes.size(); ++j) {
            const double difference =
                table::SeenDifference(table::ClassColour(Palette::Kontrast, classes[i]),
                                      table::ClassColour(Palette::Kontrast, classes[j]), vision);
            QVERIFY2(difference >= kMinDifference,
                     qPrintable(QString("\"%1\": classes %2 and %3 differ by CIEDE2000 %4 in %5")
                                    .arg(property.caption.data())
                                    .arg(classes[i])
                                    .arg(classes[j])
                                    .arg(difference, 0, 'f', 2)
                                    .arg(table::VisionName(vision).data())));
        }
    }
}

void TestPalette::textReadsOnEveryFill_data() {
    QTest::addColumn<PropertyKind>("kind");
    for (const table::Property& property : table::kProperties)
        if (property.classesBy != table::ClassesBy::None)
            QTest::addRow("%s", property.caption.data()) << property.kind;
}

// Black or white, whichever reads better, and at least at 5.5:1.
void TestPalette::textReadsOnEveryFill() {
    QFETCH(PropertyKind, kind);
    const table::Property& property = PropertyOf(kind);
    const std::set<int> classes = TakenClasses(property);
    QVERIFY(!classes.empty());
    for (const int klass : classes) {
        const Colour fill = table::ClassColour(Palette::Kontrast, klass);
        const Colour text = table::ClassTextColour(Palette::Kontrast, klass);
        const QString where = QString("\"%1\", class %2, text %3 on %4")
                                  .arg(property.caption.data())
                                  .arg(klass)
                                  .arg(Hex(text), Hex(fill));
        QVERIFY2(text == 0x000000 || text == 0xFFFFFF, qPrintable(where));
        const double contrast = table::ContrastRatio(fill, text);
        QVERIFY2(contrast >= kMinContrast,
                 qPrintable(where + QString(": contrast %1").arg(contrast, 0, 'f', 3)));
        QVERIFY2(contrast >= table::ContrastRatio(fill, text ^ 0xFFFFFF),
                 qPrintable(where + ": the other text colour reads better"));
    }
}

// The classes of ranges of values, in the order of their values; classes such as "unbekannt"
// stand outside.
void TestPalette::lightnessFallsInClassOrder_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<QList<int>>("order");
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const QList<int> fromOne{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("Elektronegativität") << P::Electronegativity << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("Entdeckungszeit") << P::Discovery << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("Dichte, the gases first") << P::Density << QList<int>{0, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("Schmelztemperatur") << P::MeltingPoint << all.first(9);
    QTest::newRow("Siedetemperatur") << P::BoilingPoint << all.first(9);
    QTest::newRow("Ionenradius") << P::IonicRadius << fromOne;
    QTest::newRow("Ionisierungsspannung") << P::IonisationEnergy << fromOne;
    QTest::newRow("Vorkommen Erdrinde, without the empty class 8")
        << P::CrustalAbundance << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9};
    QTest::newRow("Atomradius") << P::AtomicRadius << fromOne;
    QTest::newRow("Bildungsenthalpie") << P::FormationEnthalpy << all.first(9);
    QTest::newRow("Hauptwertigkeit, without class 3 for none")
        << P::PrincipalValence << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9};
    QTest::newRow("2.Ionisierungspotential") << P::SecondIonisation << fromOne;
    QTest::newRow("3.Ionisierungspotential, with class 9") << P::ThirdIonisation << fromOne;
    QTest::newRow("Aggregatzustand, solid to gaseous") << P::StateOfMatter << QList<int>{1, 2, 3};
    QTest::newRow("Spezifische Wärme") << P::SpecificHeat << QList<int>{1, 2, 3, 4, 5, 6, 7};
}

void TestPalette::lightnessFallsInClassOrder() {
    QFETCH(PropertyKind, kind);
    QFETCH(QList<int>, order);
    QVERIFY(order.size() >= 2);
    for (qsizetype i = 1; i < order.size(); ++i)
        QVERIFY2(Lightness(order[i]) < Lightness(order[i - 1]),
                 qPrintable(QString("\"%1\": class %2 at L* %3 after class %4 at L* %5")
                                .arg(PropertyOf(kind).caption.data())
                                .arg(order[i])
                                .arg(Lightness(order[i]), 0, 'f', 1)
                                .arg(order[i - 1])
                                .arg(Lightness(order[i - 1]), 0, 'f', 1)));
}

void TestPalette::passAndLegendPaintWithIt_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("temperature");
    QTest::newRow("Oxideigenschaft") << P::OxideCharacter << 20;
    QTest::newRow("Schmelztemperatur") << P::MeltingPoint << 20;
    QTest::newRow("Hauptwertigkeit") << P::PrincipalValence << 20;
    QTest::newRow("3.Ionisierungspotential") << P::ThirdIonisation << 20;
    QTest::newRow("Aggregatzustand at 1000") << P::StateOfMatter << 1000;
}

// Each cell in its class's fill with its number and symbol in the class's text colour, and each
// legend entry's swatch in the same fill.
void TestPalette::passAndLegendPaintWithIt() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, temperature);
    table::ViewState view = table::ShownView(kind);
    view.temperature = temperature;
    view.palette = Palette::Kontrast;
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight);
    table::DrawTable(canvas, view);
    const QImage image = canvas.Image();
    testing::RecordingCanvas recording(table::kTableWidth, table::kTableHeight);
    table::DrawTable(recording, view);

    const table::Property& property = PropertyOf(kind);
    const auto section = data::SectionLookup(property.section);
    std::set<int> painted;
    for (int z = 1; z <= data::kElementCount; ++z) {
        if (!table::IsOnTable(z))
            continue;
        const std::string_view line = table::ReadsLine(property, z) ? section->Line(z) : "";
        const int klass =
            *table::ClassIndex(property, z, table::ExtractValue(property, z, line), temperature);
        painted.insert(klass);
        const QString where = QString("element %1, class %2").arg(z).arg(klass);
        QVERIFY2(image.pixel(ClearPoint(z)) ==
                     platform::ToQRgb(table::ClassColour(Palette::Kontrast, klass)),
                 qPrintable(where));
        for (const std::string& text : {std::to_string(z), std::string(data::ElementSymbol(z))}) {
            const auto* drawn = TextInCell(recording, z, text);
            QVERIFY2(drawn, qPrintable(where + ": no " + QString::fromStdString(text)));
            QVERIFY2(drawn->state.textColour == table::ClassTextColour(Palette::Kontrast, klass),
                     qPrintable(where + ": " + QString::fromStdString(text)));
        }
    }
    QVERIFY(painted.size() >= 2);

    for (const int klass : LegendClasses(property)) { // swatch insides, left column then right
        const QPoint swatch(195 + (klass / 5) * 120 + 5, 53 + 10 * (klass % 5) + 3);
        QVERIFY2(image.pixel(swatch) ==
                     platform::ToQRgb(table::ClassColour(Palette::Kontrast, klass)),
                 qPrintable(QString("swatch of class %1").arg(klass)));
    }
}

// The window's colours, as the pie chart's palette begins; class 9 repeats class 1's blue.
void TestPalette::classicFills() {
    for (std::size_t klass = 0; klass < table::kClassicFills.size(); ++klass)
        QCOMPARE(table::kClassicFills[klass], details::kChartPalette[klass]);
    QCOMPARE(table::kClassicFills[9], table::kClassicFills[1]);
    QCOMPARE(table::kClassicFills[0], Colour(0x0000FF00));
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"

#include "element_tables.h"
#include "grid_geometry.h"
#include "legend.h"
#include "properties.h"
#include "recording_canvas.h"

#include <QTest>

using namespace pse;
using table::PropertyKind;
using testing::RecordingCanvas;
using P = table::PropertyKind;

Q_DECLARE_METATYPE(pse::table::PropertyKind)

namespace {

struct Drawn {
    QStringList captions; // texts after the title, in drawing order
    QString title;
    int swatches = 0;
    bool boxAt190 = false;
};

// The legend as drawn: the swatch count is the number of class-coloured fills of a swatch's inside.
Drawn DrawAndRead(PropertyKind kind, int temperature, RecordingCanvas& canvas) {
    table::DrawLegend(canvas, table::PropertyOf(kind), temperature);
    Drawn drawn;
    for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
        const QString text = QString::fromStdString(canvas.texts[i].text);
        if (i == 0)
            drawn.title = text;
        else
            drawn.captions << text;
    }
    for (const auto& fill : canvas.fills) {
        if (fill.colour == 0xFFFFFF && fill.top == 32 && fill.bottom == 110)
            drawn.boxAt190 |= fill.left == 190 && fill.right == 420;
        for (int klass = 0; klass < 10; ++klass) {
            const int x = 195 + (klass / 5) * 120;
            const int y = 53 + 10 * (klass % 5);
            drawn.swatches += fill.left == x && fill.right == x + 18 && fill.top == y &&
                              fill.bottom == y + 7 && fill.colour == table::kClassicFills[klass];
        }
    }
    return drawn;
}

} // namespace

class TestLegend : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void stateOfMatterTitle_data();
    void stateOfMatterTitle();
    void positions();
    void drawingStateOnReturn_data();
    void drawingStateOnReturn();
};

void TestLegend::entries_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("entries");

    QTest::newRow("oxide") << P::OxideCharacter << "Oxideigenschaft" << 7;
    QTest::newRow("groups") << P::Groups << "Haupt-, Nebengruppen" << 8;
    QTest::newRow("metals") << P::MetalsAndNonmetals << "Metalle, Nichtmetalle" << 7;
    QTest::newRow("electronegativity, its scale named")
        << P::Electronegativity << QString::fromUtf8("Elektronegativität (Allred-Rochow)") << 7;
    QTest::newRow("density") << P::Density << "Dichte" << 9;
    QTest::newRow("melting") << P::MeltingPoint << "Schmelztemperatur" << 10;
    QTest::newRow("third ionisation") << P::ThirdIonisation << "3.Ionisierungspotential" << 9;
    QTest::newRow("specific heat") << P::SpecificHeat << "Spezifische Wärme" << 8;
    QTest::newRow("none, reads nothing past the list") << P::None << "-" << 0;
}

void TestLegend::entries() {
    QFETCH(PropertyKind, kind);
    QFETCH(QString, title);
    QFETCH(int, entries);

    RecordingCanvas canvas(871, 410);
    const Drawn drawn = DrawAndRead(kind, 20, canvas);
    QCOMPARE(drawn.title, title);
    QCOMPARE(drawn.captions.size(), entries);
    QCOMPARE(drawn.swatches, entries);
    QVERIFY(!drawn.captions.contains(QString()));
}

void TestLegend::stateOfMatterTitle_data() {
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QString>("title");
    QTest::newRow("initial") << 20 << "Aggregatzustand bei 20°C";
    QTest::newRow("minimum") << -273 << "Aggregatzustand bei -273°C";
    QTest::newRow("typed beyond the range") << 5000 << "Aggregatzustand bei 5000°C";
}

// Five entries and nothing in row 4 of the left column.
void TestLegend::stateOfMatterTitle() {
    QFETCH(int, temperature);
    QFETCH(QString, title);

    RecordingCanvas canvas(871, 410);
    const Drawn drawn = DrawAndRead(P::StateOfMatter, temperature, canvas);
    QCOMPARE(drawn.title, title);
    QCOMPARE(drawn.captions,
             (QStringList{"unbekannt", "fest", "flüssig", "gasförmig", "künstlich"}));
    QCOMPARE(drawn.swatches, 5);
    for (const auto& text : canvas.texts)
        QVERIFY(text.at.y != 89 || text.at.x != 220);
}

void TestLegend::positions() {
    RecordingCanvas canvas(871, 410);
    const Drawn drawn = DrawAndRead(P::MeltingPoint, 20, canvas);
    QCOMPARE(drawn.swatches, 10); // each at its place
    QVERIFY(drawn.boxAt190);
    QCOMPARE(canvas.texts[0].at, (platform::Point{194, 36}));
    QCOMPARE(canvas.texts[1].at, (platform::Point{220, 49}));  // class 0
    QCOMPARE(canvas.texts[5].at, (platform::Point{220, 89}));  // class 4
    QCOMPARE(canvas.texts[6].at, (platform::Point{340, 49}));  // class 5
    QCOMPARE(canvas.texts[10].at, (platform::Point{340, 89})); // class 9
    for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
        QCOMPARE(canvas.texts[i].state.fontPoints, 8);
        QVERIFY(canvas.texts[i].state.brushStyle == platform::Style::Clear);
    }
}

void TestLegend::drawingStateOnReturn_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<bool>("solidBrush");
    QTest::addColumn<uint>("brushColour");

    QTest::newRow("class 9 captioned: its colour")
        << P::MeltingPoint << true << uint(table::kClassicFills[9]);
    QTest::newRow("class 9 empty: clear") << P::OxideCharacter << false << 0u;
    QTest::newRow("no captions: clear") << P::None << false << 0u;
}

void TestLegend::drawingStateOnReturn() {
    QFETCH(PropertyKind, kind);
    QFETCH(bool, solidBrush);
    QFETCH(uint, brushColour);

    RecordingCanvas canvas(871, 410);
    canvas.SetFont("Verdana", 10);
    canvas.SetPenColour(0x123456);
    table::DrawLegend(canvas, table::PropertyOf(kind), 20);
    QCOMPARE(canvas.State().fontPoints, 10);
    QCOMPARE(canvas.State().fontName, std::string("Verdana"));
    QVERIFY(canvas.State().penStyle == platform::Style::Solid);
    QCOMPARE(canvas.State().penColour, platform::Colour(0x123456));
    QCOMPARE(canvas.State().brushStyle == platform::Style::Solid, solidBrush);
    if (solidBrush)
        QCOMPARE(canvas.State().brushColour, platform::Colour(brushColour));
}

QTEST_GUILESS_MAIN(TestLegend)
#include "tst_legend.moc"

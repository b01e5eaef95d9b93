// The shell model's and the trend's windows: what they show and say of an element, that their
// pictures are the drawing passes' own, and the trend's walk over its points by keyboard and by
// its table of values.
#include "atom_window.h"
#include "image_canvas.h"
#include "paint_box.h"
#include "properties.h"
#include "shells_picture.h"
#include "trend_window.h"
#include "value_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using pse::app::AtomWindow;
using pse::app::TrendWindow;
using pse::platform::PaintBox;
using pse::table::Palette;
using P = pse::table::PropertyKind;
using Selection = pse::tools::TrendSelection;

Q_DECLARE_METATYPE(P)
Q_DECLARE_METATYPE(Palette)
Q_DECLARE_METATYPE(Selection)

namespace {

// Looks up a descendant widget by its object name, searching the whole child tree. A missing name
// stops the run through qFatal instead of returning null, so callers dereference the result
// without checking it.
template <typename T> T* Child(const QWidget& window, const char* name) {
    auto* child = window.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// rangeBox's items: all elements, a period, a group.
enum Range { kAll, kPeriod, kGroup };

// Chooses the plot through the window's controls, as the user does.
void ChooseInControls(TrendWindow& window, const QString& property, int range, int number) {
    auto* properties = Child<QComboBox>(window, "propertyBox");
    // Checking the text first keeps setCurrentIndex from getting -1, which would clear the box
    // instead of choosing a property.
    QVERIFY(properties->findText(property) >= 0);
    // The item is found by its caption rather than by a fixed index, so the test does not depend
    // on the order of the box's items.
    properties->setCurrentIndex(properties->findText(property));
    // The range is an index into rangeBox, matching the Range enum above.
    Child<QComboBox>(window, "rangeBox")->setCurrentIndex(range);
    Child<QSpinBox>(window, "numberBox")->setValue(number);
}

// The drawing pass's picture of element z, as RGB32.
QImage ShellImage(int z, const pse::tools::ShellPictureOptions& options, double scale) {
    // The canvas takes the width the drawing pass gives for this element and its fixed picture
    // height. The scale is passed through, so a zoom of 2 yields an image twice as many device
    // pixels wide and high.
    pse::platform::ImageCanvas canvas(pse::tools::ShellPictureWidth(z), pse::tools::kPictureHeight,
                                      nullptr, scale);
    pse::tools::DrawShellPicture(canvas, z, options);
    // Both this image and the grabbed widget are converted to RGB32, so QImage equality compares
    // pixels and not formats.
    return canvas.Image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAtomAndTrendWindows : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills rows that QtTest runs the same-named slot with, once per row.
    void atomWindowDescribesTheElement_data();
    void atomWindowDescribesTheElement();
    void atomPictureIsTheShellPicture_data();
    void atomPictureIsTheShellPicture();
    void trendControlsChooseThePlot_data();
    void trendControlsChooseThePlot();
    void trendKeysWalkThePoints_data();
    void trendKeysWalkThePoints();
    void trendTableRowChoosesThePoint();
    void trendFollowsTheTable();
};

void TestAtomAndTrendWindows::atomWindowDescribesTheElement_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shells");
    QTest::addColumn<QString>("description");
    // Only part of the ion text is compared, so rows can leave out trailing sentences such as the
    // rest of the noble-gas remark.
    QTest::addColumn<QString>("ion");       // part of the ion text
    QTest::addColumn<QString>("spokenIon"); // part of it as a screen reader hears it

    QTest::newRow("iron, a transition metal")
        << 26 << "Atombau – Eisen"
        << "Fe: K 2, L 8, M 14, N 2"
        << "Eisen: 26 Protonen; Schalen K 2, L 8, M 14, N 2; 2 Valenzelektronen"
        << "Fe²⁺ (Eisen(II)-Ion): K 2, L 8, M 14\nFe³⁺ (Eisen(III)-Ion): K 2, L 8, M 13\nDie "
           "Edelgasregel gilt nur für Hauptgruppenelemente"
        << "Eisen-Ion, zweifach positiv geladen: K 2, L 8, M 14; Eisen-Ion, dreifach positiv "
           "geladen: K 2, L 8, M 13; Die Edelgasregel gilt nur";
    // Tin has two shells beyond the noble-gas rule, and only its 2+ ion is checked here.
    QTest::newRow("tin, two ions beyond the rule")
        << 50 << "Atombau – Zinn"
        << "Sn: K 2, L 8, M 18, N 18, O 4"
        << "Zinn: 50 Protonen; Schalen K 2, L 8, M 18, N 18, O 4; 4 Valenzelektronen"
        << "Sn²⁺ (Zinn(II)-Ion): K 2, L 8, M 18, N 18, O 2"
        << "Zinn-Ion, zweifach positiv geladen: K 2, L 8, M 18, N 18, O 2";
    QTest::newRow("sodium gives up one")
        << 11 << "Atombau – Natrium"
        << "Na: K 2, L 8, M 1"
        << "Natrium: 11 Protonen; Schalen K 2, L 8, M 1; 1 Valenzelektron"
        << "Na⁺: K 2, L 8 (wie Neon)"
        << "Natrium-Ion, einfach positiv geladen: K 2, L 8 (wie Neon)";
    // Chlorine gains an electron, giving M 8 like argon, and its spoken ion name is "Chlorid-Ion".
    QTest::newRow("chlorine takes one")
        << 17 << "Atombau – Chlor"
        << "Cl: K 2, L 8, M 7"
        << "Chlor: 17 Protonen; Schalen K 2, L 8, M 7; 7 Valenzelektronen"
        << "Cl⁻: K 2, L 8, M 8 (wie Argon)"
        << "Chlorid-Ion, einfach negativ geladen: K 2, L 8, M 8 (wie Argon)";
}

void TestAtomAndTrendWindows::atomWindowDescribesTheElement() {
    QFETCH(int, z);
    QFETCH(QString, title);
    QFETCH(QString, shells);
    QFETCH(QString, description);
    QFETCH(QString, ion);
    QFETCH(QString, spokenIon);

    AtomWindow window;
    window.ShowElement(z);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(Child<QLabel>(window, "shellsLabel")->text(), shells);
    // On failure the label's whole text is printed, so a partial mismatch can be read off the log.
    QVERIFY2(Child<QLabel>(window, "ionLabel")->text().contains(ion),
             qPrintable(Child<QLabel>(window, "ionLabel")->text()));
    const auto* picture = Child<PaintBox>(window, "shellPicture");
    QCOMPARE(picture->accessibleName(), description);
    QVERIFY2(picture->accessibleDescription().contains(spokenIon),
             qPrintable(picture->accessibleDescription()));
    // The ion label reads out the same text as the picture's accessible description, so a screen
    // reader says the same thing at either widget.
    QCOMPARE(Child<QLabel>(window, "ionLabel")->accessibleName(), picture->accessibleDescription());
}

void TestAtomAndTrendWindows::atomPictureIsTheShellPicture_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<Palette>("palette");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<double>("zoom");

    QTest::newRow("iron") << 26 << Palette::Classic << false << 1.0;
    QTest::newRow("sodium with its ion, kontrast") << 11 << Palette::Kontrast << false << 1.0;
    QTest::newRow("chlorine, worksheet") << 17 << Palette::Classic << true << 1.0;
    // Zoom 2 on hydrogen exercises the scaled path and a glyph size not drawn at zoom 1.
    QTest::newRow("hydrogen's two ions, zoomed") << 1 << Palette::Grey << false << 2.0;
}

// What the window shows is the drawing pass's picture of the element, pixel for pixel.
void TestAtomAndTrendWindows::atomPictureIsTheShellPicture() {
    QFETCH(int, z);
    QFETCH(Palette, palette);
    QFETCH(bool, blank);
    QFETCH(double, zoom);

    // Qt anti-aliases a glyph slightly differently the first time it rasterises it at a size
    // (the big symbol at 2x, say), so the comparison is between later drawings.
    ShellImage(z, {palette, blank}, zoom);
    AtomWindow window;
    window.ShowElement(z);
    window.SetPalette(palette);
    window.SetZoom(zoom);
    Child<QCheckBox>(window, "blankBox")->setChecked(blank);
    auto* picture = Child<PaintBox>(window, "shellPicture");
    // The device scale is the window zoom times the screen's pixel ratio. For example, zoom 2.0 on
    // a ratio-1 screen gives 2.0, and on a ratio-2 screen it gives 4.0.
    const double scale = picture->DeviceScale();
    QCOMPARE(scale, zoom * picture->devicePixelRatioF());

    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The expected image is drawn at the widget's own device scale, not at the bare zoom, so both
    // images have the same pixel size.
    const QImage expected = ShellImage(z, {palette, blank}, scale);
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
}

void TestAtomAndTrendWindows::trendControlsChooseThePlot_data() {
    QTest::addColumn<QString>("property"); // the item of the property box
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("firstZ");
    QTest::addColumn<QString>("title");

    // All elements give one point per element, 118, starting at hydrogen.
    QTest::newRow("atomic radius, all elements")
        << "Atomradius" << int(kAll) << 1 << 118 << 1 << "Trends – Atomradius";
    QTest::newRow("Pauling electronegativity, 1st period")
        << "Elektronegativität (Pauling)" << int(kPeriod) << 1 << 2 << 1
        << "Trends – Elektronegativität (Pauling)";
    QTest::newRow("Allred-Rochow electronegativity, 1st period")
        << "Elektronegativität (Allred-Rochow)" << int(kPeriod) << 1 << 2 << 1
        << "Trends – Elektronegativität (Allred-Rochow)";
    // Period 3 runs from sodium (11) to argon (18), which is 8 points.
    QTest::newRow("3rd period") << "Atomradius" << int(kPeriod) << 3 << 8 << 11
                                << "Trends – Atomradius";
    // Period 6 includes the lanthanides: caesium (55) to radon (86) is 32 points.
    QTest::newRow("6th period with the lanthanides") << "Ionisierungsspannung" << int(kPeriod) << 6
                                                     << 32 << 55 << "Trends – Ionisierungsspannung";
    // Group 1 holds H, Li, Na, K, Rb, Cs and Fr, 7 points from Z 1. Group 18 holds He to Og, also
    // 7 points, starting at helium (2).
    QTest::newRow("alkali metals") << "Dichte" << int(kGroup) << 1 << 7 << 1 << "Trends – Dichte";
    QTest::newRow("noble gases") << "Siedetemperatur" << int(kGroup) << 18 << 7 << 2
                                 << "Trends – Siedetemperatur";
}

void TestAtomAndTrendWindows::trendControlsChooseThePlot() {
    QFETCH(QString, property);
    QFETCH(int, range);
    QFETCH(int, number);
    QFETCH(int, points);
    QFETCH(int, firstZ);
    QFETCH(QString, title);

    TrendWindow window;
    ChooseInControls(window, property, range, number);
    QCOMPARE(window.windowTitle(), title);
    const auto* plot = Child<PaintBox>(window, "trendPlot");
    // The plot exposes one accessible item per point, and the table has one row per point.
    QCOMPARE(int(plot->AccessibleItems().size()), points);
    const auto* values = Child<QTableWidget>(window, "valuesTable");
    QCOMPARE(values->rowCount(), points);
    // Column 0 of the values table holds the atomic number.
    QCOMPARE(values->item(0, 0)->text(), QString::number(firstZ));
    // The values are the chosen property's, as the table writes them.
    const pse::tools::TrendPoint first = window.Plot().points.front();
    // The property box's items are the properties' named captions, so the chosen caption maps back
    // to the plotted property.
    QCOMPARE(QString::fromStdString(pse::table::NamedCaption(*window.Plot().property)), property);
    // Column 2 holds the point's written value with a decimal comma, exactly as DecimalComma
    // formats it.
    QCOMPARE(values->item(0, 2)->text(),
             QString::fromStdString(pse::table::DecimalComma(first.written)));
}

void TestAtomAndTrendWindows::trendKeysWalkThePoints_data() {
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("spoken"); // how the point's name begins

    QTest::newRow("right to magnesium")
        << Selection{} << 11 << int(Qt::Key_Right) << 12 << "12 Magnesium: ";
    QTest::newRow("left to neon") << Selection{} << 11 << int(Qt::Key_Left) << 10 << "10 Neon: ";
    // In group 1 the point after hydrogen is lithium (3), because the walk follows the plotted
    // points, not atomic numbers.
    QTest::newRow("right in a group skips to the next period")
        << Selection::Group(1) << 1 << int(Qt::Key_Right) << 3 << "3 Lithium: ";
    // Left at sodium, the first point of period 3, stays on sodium. Even so, the test below still
    // expects exactly one ElementChosen signal for that key.
    QTest::newRow("left held at the period's start")
        << Selection::Period(3) << 11 << int(Qt::Key_Left) << 11 << "11 Natrium: ";
    // End jumps to the last point of period 2, neon (10).
    QTest::newRow("end of the 2nd period")
        << Selection::Period(2) << 3 << int(Qt::Key_End) << 10 << "10 Neon: ";
    QTest::newRow("home of all") << Selection{} << 26 << int(Qt::Key_Home) << 1
                                 << "1 Wasserstoff: ";
}

// A key moves the chosen point; the plot names it to a screen reader, the table of values selects
// its row and the main window hears which element it is.
void TestAtomAndTrendWindows::trendKeysWalkThePoints() {
    QFETCH(Selection, selection);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(QString, spoken);

    TrendWindow window;
    window.ShowTrend(pse::table::PropertyOf(P::AtomicRadius), selection);
    window.SelectElement(from);
    // The spy is created after SelectElement, so only the key's signal is counted.
    QSignalSpy chosen(&window, &TrendWindow::ElementChosen);
    auto* plot = Child<PaintBox>(window, "trendPlot");
    QTest::keyClick(plot, Qt::Key(key));

    QCOMPARE(chosen.count(), 1);
    // The signal's first argument is the atomic number of the newly chosen element.
    QCOMPARE(chosen.front().front().toInt(), to);
    QCOMPARE(window.ChosenElement(), to);
    const int focused = plot->FocusedItem();
    QVERIFY(focused >= 0);
    // Point names start with the atomic number and the element name, followed by a colon, for
    // example "12 Magnesium: ".
    QVERIFY2(plot->AccessibleItems()[std::size_t(focused)].name.startsWith(spoken),
             qPrintable(plot->AccessibleItems()[std::size_t(focused)].name));
    const auto* values = Child<QTableWidget>(window, "valuesTable");
    // The focused plot item and the table's current row share the same index, because both list
    // the points in the same order.
    QCOMPARE(values->currentRow(), focused);
    QCOMPARE(values->item(focused, 0)->text(), QString::number(to));
}

// Choosing a row of the table of values chooses its point, as a key in the plot would.
void TestAtomAndTrendWindows::trendTableRowChoosesThePoint() {
    TrendWindow window;
    window.ShowTrend(pse::table::PropertyOf(P::AtomicRadius), Selection::Period(4));
    QSignalSpy chosen(&window, &TrendWindow::ElementChosen);
    auto* values = Child<QTableWidget>(window, "valuesTable");
    // Period 4 starts at potassium (19), so row 7 is Z 26, iron. Only the row matters here, not
    // column 1.
    values->setCurrentCell(7, 1); // iron, 19 + 7

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.front().front().toInt(), 26);
    // The plot's focus moves to the same index as the chosen row.
    QCOMPARE(Child<PaintBox>(window, "trendPlot")->FocusedItem(), 7);
}

// The table's selection moves the chosen point without echoing back; a plot without the element
// keeps it for the next plot that holds it.
void TestAtomAndTrendWindows::trendFollowsTheTable() {
    TrendWindow window;
    // Here the spy exists before any selection, and the final count of 0 shows that neither
    // SelectElement nor the controls emit ElementChosen.
    QSignalSpy chosen(&window, &TrendWindow::ElementChosen);
    window.SelectElement(26);
    QCOMPARE(window.ChosenElement(), 26);
    // The default plot shows all 118 elements, so Z 26 sits in zero-based row 25.
    QCOMPARE(Child<QTableWidget>(window, "valuesTable")->currentRow(), 25);

    ChooseInControls(window, QStringLiteral("Atomradius"), kPeriod, 3);
    // Iron is not in period 3, so the chosen element becomes sodium, the period's first point.
    QCOMPARE(window.ChosenElement(), 11);
    window.SelectElement(26);
    // Asking for iron while period 3 is shown leaves sodium chosen.
    QCOMPARE(window.ChosenElement(), 11);
    Child<QSpinBox>(window, "numberBox")->setValue(4);
    // Switching to period 4 brings iron back, at row 7 (19 + 7), since that plot holds it.
    QCOMPARE(window.ChosenElement(), 26);
    QCOMPARE(Child<QTableWidget>(window, "valuesTable")->currentRow(), 7);
    QCOMPARE(chosen.count(), 0);
}

// QTEST_MAIN sets up a full application object, which these widget windows need.
QTEST_MAIN(TestAtomAndTrendWindows)
#include "tst_atom_and_trend_windows.moc"

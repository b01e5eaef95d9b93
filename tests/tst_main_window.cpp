// The main window as a user meets it: the control tree, the state on show, which events redraw
// the table and how often, the filter list, and a click on a cell.
#include "check_list_box.h"
#include "grid_geometry.h"
#include "main_window.h"
#include "mixed_blocks.h"
#include "paint_box.h"
#include "spin_edit.h"
#include "tab_list_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using pse::app::MainWindow;
using pse::platform::CheckListBox;
using pse::platform::PaintBox;
using pse::platform::SpinEdit;
using pse::platform::TabListBox;
using pse::table::PropertyKind;
using P = pse::table::PropertyKind;

// Registers PropertyKind with the meta-type system so that QTest can take it as a data column, as
// tabGoesRoundInTheStatedOrder_data does with its "property" column.
Q_DECLARE_METATYPE(pse::table::PropertyKind)

namespace {

// Finds a named control of any depth below the window. A missing name ends the whole run through
// qFatal instead of returning null, so the tests below can use the pointer without checking it. T
// narrows the search, so a control of the right name but another class is not found either.
template <typename T = QWidget> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// Picks the radio button of a property kind by position. This relies on findChildren listing the
// buttons of propertyGroup in the same order as pse::table::Index numbers the kinds; texts() pins
// the first, the 18th, the 19th and the 20th of these buttons.
QRadioButton* PropertyItem(MainWindow& window, PropertyKind kind) {
    return Child<QGroupBox>(window, "propertyGroup")
        ->findChildren<QRadioButton*>()
        .at(pse::table::Index(kind));
}

// Where logical point `p` of the table lies on the surface at a zoom: the middle of its pixel.
QPoint Scaled(QPoint p, double zoom) {
    // Adds half a pixel before scaling, so the point lands inside the scaled pixel and not on its
    // edge. For example, (370, 170) at zoom 2 gives (741, 341), and (90, 50) at zoom 1.5 gives
    // (135, 75).
    return {int((p.x() + 0.5) * zoom), int((p.y() + 0.5) * zoom)};
}

// The check box of a filterList item sits at its left edge.
QPoint CheckBoxOf(CheckListBox* list, int item) {
    // The point is 8 pixels in from the item's left edge and at its vertical middle, which is
    // where a click toggles the mark.
    const QRect rect = list->visualItemRect(list->item(item));
    return {rect.left() + 8, rect.center().y()};
}

// Sixty pixels in from the left is past the check box and on the item's text, where a click
// selects the row but does not toggle the mark.
QPoint TextOf(CheckListBox* list, int item) {
    const QRect rect = list->visualItemRect(list->item(item));
    return {rect.left() + 60, rect.center().y()};
}

} // namespace

// Drives one MainWindow per test through real mouse, keyboard and wheel events, then reads back
// the window's View state, its labels and lists, grabbed pixels and accessibility interfaces.
// Tests that need keyboard focus wait for an active window rather than only an exposed one.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void texts();
    void stateBeforeAndAfterShow();
    void propertySelection();
    void temperatureInputOnlyForStateOfMatter();
    void typingAYearRedrawsPerChange();
    void filterClicksApplyAllMarks();
    void spaceAppliesTheFilterAtOnce();
    void propertyChangeResetsTheFamilies();
    void clickShowsTheElement();
    void clickBesideTheCellsChangesNothing();
    void tennessIsReached_data();
    void tennessIsReached();
    void yearReachesTheLastDiscovery();
    void aNewSelectionListsFromTheTop();
    void handCursorOverCells();
    void fittingZoom_data();
    void fittingZoom();
    void opensWithinTheFreeArea();
    void zoomKeysResizeTheWholeWindow();
    void clicksAtAZoomFindTheirCell();
    void tableIsDrawnAtDeviceResolution();
    void screenShowsTheTableDrawnInPlace();
    void copyTakesTheListOrTheTable();
    void saveWritesTheViewAsItsExtensionSays();
    void printingGivesTheExportedPage();
    void helpListsTheShortcuts();
    void keyboardMovesAndSelects();
    void focusFrameOnlyForTheKeyboard();
    void screenReaderSeesTheCells();
    void controlsAreNamedForScreenReaders();
    void spokenNumbersUseTheDecimalComma();
    void tabGoesRoundInTheStatedOrder_data();
    void tabGoesRoundInTheStatedOrder();
    void backToTheTableAnnouncesItsCell();
    void legendIsReadable();
    void cellItemsAreBuiltOncePerChange();
    void ctrlKSwitchesToTheContrastColours();

private:
    // A fresh window for each test, made in init and destroyed in cleanup, so no zoom, selection
    // or filter state leaks from one test to the next.
    std::unique_ptr<MainWindow> form_;
    // Counts emissions of TablePainted, meaning table passes. Tests clear it after show, so that
    // only the passes caused by their own input are counted.
    std::unique_ptr<QSignalSpy> passes_;
};

// The spy is connected before the window is ever shown, so the first paint on show is already
// counted. stateBeforeAndAfterShow relies on that.
void TestMainWindow::init() {
    form_ = std::make_unique<MainWindow>();
    passes_ = std::make_unique<QSignalSpy>(form_.get(), &MainWindow::TablePainted);
}

// The spy is released first, while the window it watches still exists, and then the window is
// released.
void TestMainWindow::cleanup() {
    passes_.reset();
    form_.reset();
}

// The client area fills the window below the menu bar at 1066 by 687. Equal minimum and maximum
// sizes, together with the absent maximize button, keep the window at that size.
void TestMainWindow::window() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Periodensystem der Elemente"));
    // The client area below the menu bar, the window as tall as both.
    const int bar = Child(form, "menuBar")->height();
    QVERIFY(bar > 10);
    QCOMPARE(Child(form, "clientArea")->geometry(), QRect(0, bar, 1066, 687));
    QCOMPARE(form.size(), QSize(1066, 687 + bar));
    QCOMPARE(form.minimumSize(), form.maximumSize()); // not resizable
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));

    // A picture of the window for a person to look at, beside the test binary, once the list has
    // laid out its new lines.
    QTest::qWait(50);
    QVERIFY(form.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("main-window.png"))));
}

// Each row gives a control's name, the object name of its direct parent and its geometry relative
// to that parent, at zoom 1. The sizes add up: 8 + 179 + 8 = 195 for the options panel, and 871 +
// 195 = 1066 for the client area. Likewise 410 + 277 = 687 for the table and detail areas, and 121
// + 750 = 871 for the chart and the list. The options stack from top to bottom: the title ends at
// 30, the filter list at 174, the year panel at 206 and the property group at 545.
void TestMainWindow::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    const auto row = [](const char* name, const char* parent, QRect geometry) {
        QTest::newRow(name) << name << parent << geometry;
    };
    row("optionsPanel", "clientArea", QRect(871, 0, 195, 687));
    row("leftMargin", "optionsPanel", QRect(0, 0, 8, 687));
    row("rightMargin", "optionsPanel", QRect(187, 0, 8, 687));
    row("options", "optionsPanel", QRect(8, 0, 179, 687));
    row("optionsTitle", "options", QRect(0, 0, 179, 30));
    row("filterList", "options", QRect(0, 30, 179, 144));
    row("yearPanel", "options", QRect(0, 174, 179, 32));
    row("yearLabel", "yearPanel", QRect(40, 8, 26, 14));
    row("yearInput", "yearPanel", QRect(80, 4, 73, 23));
    row("propertyGroup", "options", QRect(0, 206, 179, 339));
    row("temperatureLabel", "options", QRect(16, 556, 148, 14));
    row("temperatureInput", "options", QRect(32, 576, 73, 23));
    row("temperatureUnit", "options", QRect(112, 578, 16, 14));
    row("clickHint", "options", QRect(15, 604, 141, 28));
    row("tableArea", "clientArea", QRect(0, 0, 871, 687));
    row("tableView", "tableArea", QRect(0, 0, 871, 410));
    row("detailArea", "tableArea", QRect(0, 410, 871, 277));
    row("detailHeading", "detailArea", QRect(0, 0, 871, 33));
    row("chartPanel", "detailArea", QRect(0, 33, 121, 244));
    row("isotopeChart", "chartPanel", QRect(8, 3, 105, 126));
    row("detailList", "detailArea", QRect(121, 33, 750, 244));
}

// Runs on the window as constructed, without show, so the layout must already be in place before
// the window first appears.
void TestMainWindow::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    QWidget* control = Child(*form_, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
}

// Label texts, fonts and colours, the ten filter items in their order, and the 20 property
// buttons. The last button carries the text "-".
void TestMainWindow::texts() {
    MainWindow& form = *form_;
    QCOMPARE(Child<QLabel>(form, "optionsTitle")->text(), QStringLiteral("Darstellungsoptionen"));
    QCOMPARE(Child<QLabel>(form, "yearLabel")->text(), QStringLiteral("Jahr"));
    QCOMPARE(Child<QLabel>(form, "yearLabel")->palette().color(QPalette::WindowText),
             QColor(0, 0, 0x80));
    QCOMPARE(Child<QLabel>(form, "temperatureLabel")->text(),
             QStringLiteral("Aggregatzustand bei ..."));
    QCOMPARE(Child<QLabel>(form, "temperatureUnit")->text(), QStringLiteral("°C"));
    QCOMPARE(Child<QLabel>(form, "clickHint")->text(),
             QStringLiteral("Für Informationen auf\nElementsymbol klicken"));
    QCOMPARE(Child<QGroupBox>(form, "propertyGroup")->title(), QStringLiteral("Eigenschaften"));

    const QFont caption = Child<QLabel>(form, "detailHeading")->font();
    QCOMPARE(caption.pixelSize(), 19);
    QVERIFY(caption.bold() && caption.italic());
    QCOMPARE(Child<QLabel>(form, "detailHeading")->palette().color(QPalette::WindowText),
             QColor(0, 0, 0x80));

    auto* filters = Child<CheckListBox>(form, "filterList");
    const QStringList items{"Leichtmetalle", "Metalle",      "Nichtmetalle", "Halogene",
                            "Edelgase",      "Hauptgruppen", "Nebengruppen", "Lanthanide",
                            "Aktinide",      "Geschichte"};
    QCOMPARE(filters->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(filters->item(i)->text(), items[i]);

    const QList<QRadioButton*> properties =
        Child<QGroupBox>(form, "propertyGroup")->findChildren<QRadioButton*>();
    QCOMPARE(properties.size(), 20);
    QCOMPARE(properties[0]->text(), QStringLiteral("Oxideigenschaft"));
    QCOMPARE(properties[17]->text(), QStringLiteral("Aggregatzustand"));
    QCOMPARE(properties[18]->text(), QStringLiteral("Spezifische Wärme"));
    QCOMPARE(properties[19]->text(), QStringLiteral("-"));
}

// Before show, all filters are off and the defaults are the oxide character property, the year
// 1700 and 20 °C. Showing the window switches on the first nine filters but not the history filter
// at index 9. The same marks appear in the list, and the temperature controls stay hidden.
void TestMainWindow::stateBeforeAndAfterShow() {
    MainWindow& form = *form_;
    QCOMPARE(form.View().propertyKind, P::OxideCharacter);
    for (bool on : form.View().filter)
        QVERIFY(!on);
    QVERIFY(PropertyItem(form, P::OxideCharacter)->isChecked());
    QCOMPARE(Child<SpinEdit>(form, "yearInput")->Value(), 1700);
    QCOMPARE(Child<SpinEdit>(form, "temperatureInput")->Value(), 20);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.View().cellWidth, 40);
    auto* filters = Child<CheckListBox>(form, "filterList");
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(form.View().filter[std::size_t(i)], i < 9);
        QCOMPARE(filters->IsChecked(i), i < 9);
    }
    QVERIFY(!Child(form, "temperatureUnit")->isVisible());
    QVERIFY(!Child(form, "temperatureLabel")->isVisible());
    QVERIFY(!Child(form, "temperatureInput")->isVisible());
    QVERIFY(Child<QLabel>(form, "detailHeading")->text().isEmpty());
    QCOMPARE(Child<TabListBox>(form, "detailList")->Count(), 0);
    QVERIFY(passes_->count() >= 1); // the first picture
}

// Clicking the property that is already selected must not redraw, so the count stays at 1. The
// Down arrow on a radio button moves the selection to the next kind, which must redraw exactly
// once more.
void TestMainWindow::propertySelection() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    passes_->clear();

    QTest::mouseClick(PropertyItem(form, P::MeltingPoint), Qt::LeftButton);
    QCOMPARE(form.View().propertyKind, P::MeltingPoint);
    QCOMPARE(passes_->count(), 1);

    QTest::mouseClick(PropertyItem(form, P::MeltingPoint), Qt::LeftButton); // already selected
    QCOMPARE(passes_->count(), 1);

    QTest::keyClick(PropertyItem(form, P::MeltingPoint), Qt::Key_Down); // the keyboard selects too
    QCOMPARE(form.View().propertyKind, P::BoilingPoint);
    QCOMPARE(passes_->count(), 2);
}

// The temperature controls appear only while the state of matter is selected. A new temperature
// redraws once, and the value survives while the controls are hidden.
void TestMainWindow::temperatureInputOnlyForStateOfMatter() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(PropertyItem(form, P::StateOfMatter), Qt::LeftButton);
    QVERIFY(Child(form, "temperatureUnit")->isVisible());
    QVERIFY(Child(form, "temperatureLabel")->isVisible());
    QVERIFY(Child(form, "temperatureInput")->isVisible());

    passes_->clear();
    Child<SpinEdit>(form, "temperatureInput")->SetValue(100);
    QCOMPARE(passes_->count(), 1);
    QCOMPARE(form.View().temperature, 100);

    QTest::mouseClick(PropertyItem(form, P::Electronegativity), Qt::LeftButton);
    QVERIFY(!Child(form, "temperatureInput")->isVisible());
    QCOMPARE(Child<SpinEdit>(form, "temperatureInput")->Value(), 100); // kept while hidden
}

// Emptying the year and typing 1 and 8: one pass per change, the empty text read as 1500; leaving
// the input brings 18 into the range, which is one change more.
void TestMainWindow::typingAYearRedrawsPerChange() {
    // The test waits for an active window, because the key clicks must reach the focused spin
    // edit. Ctrl+A selects all of the text, so that Backspace empties it. The year 1500 that the
    // empty text yields, and that leaving the input falls back to, matches the minimum that
    // controlsAreNamedForScreenReaders reads.
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* year = Child<SpinEdit>(form, "yearInput");
    year->setFocus();
    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    passes_->clear();

    QList<int> years;
    // Records the year that each pass drew with. Backspace yields 1500, then typing "1" yields 1
    // and "18" yields 18, one pass per change, all before the input is left.
    connect(&form, &MainWindow::TablePainted, this, [&] { years << form.View().year; });
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClicks(year, QStringLiteral("18"));
    QCOMPARE(passes_->count(), 3);
    QCOMPARE(years, (QList<int>{1500, 1, 18}));

    // Moving the focus away makes the spin edit bring 18 into its range. That is a fourth pass,
    // with 1500 as the year drawn.
    Child<CheckListBox>(form, "filterList")->setFocus();
    QCOMPARE(passes_->count(), 4);
    QCOMPARE(years.last(), 1500);
}

// Clicking item 1's box turns "Metalle" off with one pass. Clicking the text of item 4 leaves its
// mark as it was and still costs a pass. Turning history on at item 9 leaves item 1 off, so each
// pass applies every mark and not only the one just clicked.
void TestMainWindow::filterClicksApplyAllMarks() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* filters = Child<CheckListBox>(form, "filterList");
    passes_->clear();

    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, CheckBoxOf(filters, 1));
    QVERIFY(!filters->IsChecked(1));
    QCOMPARE(passes_->count(), 1);
    QVERIFY(!form.View().filter[1]);

    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, TextOf(filters, 4));
    QVERIFY(filters->IsChecked(4)); // the text does not toggle
    QCOMPARE(passes_->count(), 2);  // but redraws all the same

    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, CheckBoxOf(filters, 9));
    QVERIFY(form.View().filter[9]);
    QVERIFY(!form.View().filter[1]);
    QCOMPARE(passes_->count(), 3);
}

// The test waits for an active window, because Space must reach the focused list. Item 2 starts
// checked after show, so the first Space turns it off and the second turns it back on, with one
// pass each.
void TestMainWindow::spaceAppliesTheFilterAtOnce() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* filters = Child<CheckListBox>(form, "filterList");
    filters->setFocus();
    filters->setCurrentRow(2);
    passes_->clear();

    QTest::keyClick(filters, Qt::Key_Space); // "Nichtmetalle" off, as a click does
    QVERIFY(!filters->IsChecked(2));
    QVERIFY(!form.View().filter[2]);
    QCOMPARE(passes_->count(), 1);

    QTest::keyClick(filters, Qt::Key_Space);
    QVERIFY(form.View().filter[2]);
    QCOMPARE(passes_->count(), 2);
}

// After item 0 is turned off and history is turned on, choosing the discovery property puts item 0
// back on and history off, in both the view and the marks. It costs one pass. A later click on
// another item's text then applies the marks as they now stand, so history stays off.
void TestMainWindow::propertyChangeResetsTheFamilies() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* filters = Child<CheckListBox>(form, "filterList");
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, CheckBoxOf(filters, 0));
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, CheckBoxOf(filters, 9));
    QVERIFY(!form.View().filter[0] && form.View().filter[9]);
    passes_->clear();

    QTest::mouseClick(PropertyItem(form, P::Discovery), Qt::LeftButton);
    QCOMPARE(passes_->count(), 1);
    QVERIFY(filters->IsChecked(0));
    QVERIFY(form.View().filter[0]);
    QVERIFY(!form.View().filter[9]); // the history filter is off
    QVERIFY(!filters->IsChecked(9)); // and its mark shows it
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, TextOf(filters, 3));
    QVERIFY(!form.View().filter[9]); // the next click keeps it off
}

// The click uses the right button and still selects, so a cell reacts to any mouse button. The
// heading is built as two spaces, the atomic number, two spaces, the name, " : " and the symbol.
// The chart pixels are checked against the colour of the second slice and against the white
// background at the corner.
void TestMainWindow::clickShowsTheElement() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    QTest::mouseClick(table, Qt::RightButton, {},
                      Scaled(QPoint(370, 170), form.Zoom())); // Fe, any button
    QCOMPARE(Child<QLabel>(form, "detailHeading")->text(), QStringLiteral("  26  Eisen : Fe"));
    auto* list = Child<TabListBox>(form, "detailList");
    QCOMPARE(list->Line(0), QStringLiteral("lateinischer Name\tFerrum"));
    QCOMPARE(list->Line(19), QStringLiteral("Mischelement"));
    QCOMPARE(list->Count(), 24);

    const QImage chart = Child(form, "isotopeChart")->grab().toImage();
    QCOMPARE(chart.pixel(43, 60), qRgb(0xFF, 0, 0xFF)); // iron-56, the second slice
    QCOMPARE(chart.pixel(2, 2), qRgb(0xFF, 0xFF, 0xFF));

    // A picture of the window for a person to look at, beside the test binary, once the list has
    // laid out its new lines.
    QTest::qWait(50);
    // This writes the same file name as window(). QTest runs slots in their declared order, so the
    // picture left beside the binary is this one, with iron selected.
    QVERIFY(form.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("main-window.png"))));
}

// After hydrogen is selected, clicks at (130, 50) and at (69, 50) hit no cell, and the heading and
// the list still show hydrogen.
void TestMainWindow::clickBesideTheCellsChangesNothing() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(90, 50));  // hydrogen
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(130, 50)); // no cell there
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(69, 50));  // left of hydrogen's area
    QCOMPARE(Child<QLabel>(form, "detailHeading")->text(), QStringLiteral("  1  Wasserstoff : H"));
    QCOMPARE(Child<TabListBox>(form, "detailList")->Line(0),
             QStringLiteral("lateinischer Name\tHydrogenium"));
}

// Element 117 in its place between Lv and Og: by the mouse, an arrow key and type-ahead.
void TestMainWindow::tennessIsReached_data() {
    // In each row, a null point means no click, a key of 0 means no key press, and an empty text
    // means no typing. The arrow rows first click the neighbouring cell and then step one cell
    // towards 117. The typed rows reach it by symbol, by the start of its name and by its number.
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");

    QTest::newRow("click") << QPoint(730, 290) << 0 << "";
    QTest::newRow("right from Lv") << QPoint(690, 290) << int(Qt::Key_Right) << "";
    QTest::newRow("left from Og") << QPoint(770, 290) << int(Qt::Key_Left) << "";
    QTest::newRow("symbol typed") << QPoint() << 0 << "Ts";
    QTest::newRow("name typed") << QPoint() << 0 << "Tenn";
    QTest::newRow("number typed") << QPoint() << 0 << "117";
}

// The test activates the window and waits, because the arrow and typed rows send keys to the table
// and need it focused.
void TestMainWindow::tennessIsReached() {
    QFETCH(QPoint, click);
    QFETCH(int, key);
    QFETCH(QString, typed);
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    if (!click.isNull())
        QTest::mouseClick(table, Qt::LeftButton, {}, Scaled(click, form.Zoom()));
    if (key)
        QTest::keyClick(table, Qt::Key(key));
    if (!typed.isEmpty())
        QTest::keyClicks(table, typed);
    QCOMPARE(Child<QLabel>(form, "detailHeading")->text(), QStringLiteral("  117  Tenness : Ts"));
    QCOMPARE(Child<TabListBox>(form, "detailList")->Line(0),
             QStringLiteral("lateinischer Name\tTennessine"));
}

// The year goes on to 2010, when Ts was found, so that the history filter can show all 118.
void TestMainWindow::yearReachesTheLastDiscovery() {
    // SetValue(2010) must not be clamped. 2010 is also the maximum that the year's accessible
    // value interface reports in controlsAreNamedForScreenReaders.
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* year = Child<SpinEdit>(form, "yearInput");
    year->SetValue(2010);
    QCOMPARE(year->Value(), 2010);
    QCOMPARE(form.View().year, 2010);
}

// The list is scrolled down, then another element is selected: its list starts at its first line.
void TestMainWindow::aNewSelectionListsFromTheTop() {
    // clickOn aims at the middle of an element's drawn cell box, which pse::table::DrawnCell gives
    // for the shown cell width, so the test does not repeat the table's layout here.
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    auto* list = Child<TabListBox>(form, "detailList");
    const auto clickOn = [&](int z) {
        const pse::table::CellBox cell = pse::table::DrawnCell(z, pse::table::kShownCellWidth);
        QTest::mouseClick(table, Qt::LeftButton, {},
                          QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    };
    clickOn(50); // tin, the longest list
    // The short wait lets the list lay out tin's lines, so that the scroll bar's maximum is known
    // before it is read. Scrolling to the maximum moves the first line above the viewport, which
    // is what makes the check after the next selection meaningful.
    QTest::qWait(20);
    QScrollBar* bar = list->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QVERIFY(list->visualItemRect(list->item(0)).bottom() < 0);

    clickOn(26); // iron
    QTest::qWait(20);
    QCOMPARE(list->Line(0), QStringLiteral("lateinischer Name\tFerrum"));
    QCOMPARE(bar->value(), 0);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(0))));
}

// (90, 50) and (91, 50) both lie inside hydrogen's cell and show the hand. (130, 50) lies outside
// every cell and shows the arrow.
void TestMainWindow::handCursorOverCells() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    QTest::mouseMove(table, QPoint(90, 50));
    QCOMPARE(table->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(table, QPoint(91, 50));
    QCOMPARE(table->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(table, QPoint(130, 50));
    QCOMPARE(table->cursor().shape(), Qt::ArrowCursor);
}

void TestMainWindow::fittingZoom_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<double>("fitted");

    QTest::newRow("fits") << 1.0 << QSize(1920, 1080) << 1.0;
    QTest::newRow("laptop at 125 %, short by height") << 1.0 << QSize(1093, 614) << 614.0 / 687;
    QTest::newRow("too narrow") << 1.0 << QSize(960, 2000) << 960.0 / 1066;
    QTest::newRow("asked-for zoom lowered just enough")
        << 2.0 << QSize(1280, 1024) << 1280.0 / 1066;
    QTest::newRow("never below 50 %") << 1.0 << QSize(400, 300) << 0.5;
    QTest::newRow("room to spare keeps the zoom") << 1.5 << QSize(3840, 2160) << 1.5;
}

// FittingZoom is static and is called without a window, so these rows do not depend on the test
// machine's screen.
void TestMainWindow::fittingZoom() {
    QFETCH(double, zoom);
    QFETCH(QSize, room);
    QFETCH(double, fitted);
    QCOMPARE(MainWindow::FittingZoom(zoom, room), fitted);
}

// Whatever the screen (this test also runs on a small one), the window opens wholly inside its
// free area, at zoom 1 where that fits.
void TestMainWindow::opensWithinTheFreeArea() {
    // The frame geometry, including the window decoration, must lie inside the screen's available
    // geometry. On failure the message reports that geometry.
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect free = form.screen()->availableGeometry();
    QVERIFY2(free.contains(form.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())));
    // The menu bar's size hint stands for the height added above the 687 pixels of the client
    // area. The zoom is 1 exactly when 1066 by 687 plus that height fits the free area.
    const int bar = Child<QMenuBar>(form, "menuBar")->sizeHint().height();
    const bool fits = free.width() >= 1066 && free.height() >= 687 + bar;
    QCOMPARE(form.Zoom() == 1.0, fits);
    // Lowered just enough: one more step of a pixel would not fit. The menu bar shrinks with
    // the zoom by a pixel or two more than the room reserved for it.
    if (!fits)
        QVERIFY2(form.height() >= free.height() - 3 || form.width() == free.width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(form.height()).arg(free.height())));
}

// Waiting for an active window lets the Ctrl shortcuts reach it. The first picture is kept so that
// a later return to 100 % can be compared pixel for pixel.
void TestMainWindow::zoomKeysResizeTheWholeWindow() {
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    const QImage before = table->grab().toImage();

    // At zoom 1.1, every size is scaled and rounded. 1066 becomes 1172.6, so 1173; 687 becomes
    // 755.7, so 756; the table's 871 × 410 becomes 958 × 451. The property group (0, 206, 179,
    // 339) becomes (0, 227, 197, 373), and the heading font goes from 19 to 20.9, so 21 pixels.
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.Zoom(), 1.1);
    QCOMPARE(Child(form, "clientArea")->size(), QSize(1173, 756));
    QCOMPARE(form.size(), QSize(1173, 756 + Child(form, "menuBar")->height()));
    QCOMPARE(table->size(), QSize(958, 451));
    QCOMPARE(Child(form, "propertyGroup")->geometry(), QRect(0, 227, 197, 373));
    QCOMPARE(Child(form, "detailHeading")->font().pixelSize(), 21);

    // Two steps down from 1.1 give 0.9. The wheel event's angle delta of 240 is two notches of 120
    // each, and with Ctrl held these take the zoom back up by two steps.
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.Zoom(), 0.9);
    QWheelEvent wheel(QPointF(100, 100), table->mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table, &wheel);
    QCOMPARE(form.Zoom(), 1.1); // two notches up: 100 %, 110 %

    // Ctrl+0 resets the zoom to 1, and the sizes and the grabbed table picture must then match the
    // state before any zoom change.
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.Zoom(), 1.0);
    QCOMPARE(Child(form, "clientArea")->size(), QSize(1066, 687));
    QCOMPARE(table->grab().toImage(), before); // back to the very same picture
}

void TestMainWindow::clicksAtAZoomFindTheirCell() {
    MainWindow& form = *form_;
    // The zoom is set before show and then again after it, because opening on a small screen may
    // have fitted the zoom down. The clicks and cursor checks below assume exactly 2.0.
    form.SetZoom(2.0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetZoom(2.0); // however the screen made it open
    auto* table = Child<PaintBox>(form, "tableView");
    QTest::mouseClick(table, Qt::LeftButton, {}, Scaled(QPoint(370, 170), 2.0)); // iron
    QCOMPARE(Child<QLabel>(form, "detailHeading")->text(), QStringLiteral("  26  Eisen : Fe"));
    QTest::mouseMove(table, Scaled(QPoint(90, 50), 2.0)); // hydrogen
    QCOMPARE(table->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(table, Scaled(QPoint(130, 50), 2.0)); // no cell
    QCOMPARE(table->cursor().shape(), Qt::ArrowCursor);
}

// On a screen at 200 % (this test also runs on one) and at a zoom of 2, the table has the device
// pixels of its size, and its texts and edges are drawn in them, not repeated from a picture at
// half the size.
void TestMainWindow::tableIsDrawnAtDeviceResolution() {
    // Both branches end at a device scale of 2. A screen at 200 % at zoom 1 gives it, and so does
    // a screen at 100 % at zoom 2. Either way the grab has 871 × 2 = 1742 by 410 × 2 = 820 pixels.
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (form.devicePixelRatioF() == 1.0)
        form.SetZoom(2.0);
    auto* table = Child<PaintBox>(form, "tableView");
    QCOMPARE(table->DeviceScale(), 2.0);
    const QImage picture = table->grab().toImage();
    QCOMPARE(picture.size(), QSize(1742, 820));
    // The count from MixedBlocks with a block size of 2 stands for the claim above: the texts and
    // edges must show detail inside 2 × 2 blocks.
    QVERIFY(pse::testing::MixedBlocks(picture, 2) > 1000);

    // A picture of the whole window for a person to look at, beside the test binary.
    QVERIFY(form.grab().save(QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("main-window-200.png"))));
}

// On screen the table is drawn straight into the window's pixels where it can be; a grab draws a
// picture of its own. Both give the same table, also zoomed. (The offscreen platform keeps a
// scaled screen's window pixels at its logical size, so only a screen at 100 % shows them whole.)
void TestMainWindow::screenShowsTheTableDrawnInPlace() {
    // For each zoom, processEvents lets the repaint reach the backing store before it is read.
    // Both pictures get a device pixel ratio of 1, so the comparison is of plain pixels.
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    for (const double zoom : {1.0, 1.5, 2.0}) {
        form.SetZoom(zoom);
        QCoreApplication::processEvents();
        const double ratio = form.devicePixelRatioF();
        QImage grabbed = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
        grabbed.setDevicePixelRatio(1);
        // What the window system is given: the window's pixels, at the screen's resolution.
        QPaintDevice* store = form.backingStore()->paintDevice();
        // The cast to QImage holds only because of the check just before it, that the backing
        // store paints into an image. The table's place in that image is its offset in the window
        // multiplied by the device pixel ratio.
        QCOMPARE(store->devType(), int(QInternal::Image));
        QImage window = *static_cast<QImage*>(store);
        window.setDevicePixelRatio(1);
        const QRect place(table->mapTo(&form, QPoint(0, 0)) * ratio, grabbed.size());
        QCOMPARE(window.convertToFormat(QImage::Format_RGB32).copy(place), grabbed);
    }
}

// The test selects iron first, so that the list has 24 lines to copy. Ctrl+C with the focus on the
// list puts text on the clipboard.
void TestMainWindow::copyTakesTheListOrTheTable() {
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(Child<PaintBox>(form, "tableView"), Qt::LeftButton, {},
                      Scaled(QPoint(370, 170), form.Zoom()));
    auto* list = Child<TabListBox>(form, "detailList");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // Split on newlines gives the heading, the 24 lines, and an empty last string, because the
    // text ends with a newline.
    QCOMPARE(lines.size(), 1 + 24 + 1); // heading, the lines, an empty one after the last end
    QCOMPARE(lines[0], QStringLiteral("  26  Eisen : Fe"));
    QCOMPARE(lines[1], QStringLiteral("lateinischer Name\tFerrum"));

    // The same shortcut with the focus elsewhere, here on a property button, copies the table as
    // an image. The image is the table's 871 × 410 at the table's device scale, rounded.
    PropertyItem(form, P::Density)->setFocus();
    QTest::keyClick(PropertyItem(form, P::Density), Qt::Key_C, Qt::ControlModifier);
    const QImage picture = QGuiApplication::clipboard()->image();
    const double scale = Child<PaintBox>(form, "tableView")->DeviceScale();
    QCOMPARE(picture.size(), QSize(qRound(871 * scale), qRound(410 * scale)));
}

// SaveView returns no value on success and a value on failure. The format follows the extension
// regardless of case, since "t.PDF" must produce a PDF. Each file's leading bytes are checked
// against the signature of its format.
void TestMainWindow::saveWritesTheViewAsItsExtensionSays() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::pair<const char*, QByteArray> kinds[] = {
        {"t.png", "\x89PNG"}, {"t.svg", "<?xml"}, {"t.PDF", "%PDF"}};
    for (const auto& [name, start] : kinds) {
        QCOMPARE(form.SaveView(dir.filePath(name)), std::nullopt);
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.read(5).startsWith(start), name);
    }
    // The PNG has the table's logical size at zoom 1. An unsupported extension and a folder that
    // does not exist both fail, and the unsupported one leaves no file behind.
    QCOMPARE(QImage(dir.filePath("t.png")).size(), QSize(871, 410));
    QVERIFY(form.SaveView(dir.filePath("t.bmp")).has_value());
    QVERIFY(form.SaveView(dir.filePath("missing/t.png")).has_value());
    QVERIFY(!QFile::exists(dir.filePath("t.bmp")));
}

// The page printed to a PDF file is the export tool's page: its size and its texts.
void TestMainWindow::printingGivesTheExportedPage() {
    // The test is skipped on machines without pdftotext, because the pages are compared through
    // their extracted words.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("needs pdftotext (poppler-utils)");
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The melting point property is chosen so that its name must appear among the words of both
    // pages.
    QTest::mouseClick(PropertyItem(form, P::MeltingPoint), Qt::LeftButton);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    form.PrintView(printer);
    QCOMPARE(form.SaveView(dir.filePath("saved.pdf")), std::nullopt);

    // The words of the page, in order of their place; the two files differ only in resolution.
    const auto words = [&](const QString& file) {
        // Splits the output of pdftotext on any whitespace and sorts the words. The comparison
        // then ignores where each word was placed and, as the comment above notes, the resolution
        // in which the two files differ.
        QProcess process;
        process.start(pdftotext, {file, "-"});
        process.waitForFinished();
        QStringList all = QString::fromUtf8(process.readAllStandardOutput())
                              .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        all.sort();
        return all;
    };
    const QStringList printed = words(dir.filePath("printed.pdf"));
    QVERIFY(printed.contains("Schmelztemperatur"));
    QVERIFY(printed.contains("Periodensystem"));
    QVERIFY(printed.size() > 250);
    QCOMPARE(printed, words(dir.filePath("saved.pdf")));
    // Takes pdfinfo's "Page size:" line. The printed page must be A4 in landscape, 842 × 595
    // points, and the saved PDF must have the same line.
    const auto pageSize = [](const QString& file) {
        QProcess process;
        process.start(QStandardPaths::findExecutable("pdfinfo"), {file});
        process.waitForFinished();
        const QString info = QString::fromUtf8(process.readAllStandardOutput());
        return QRegularExpression("Page size:[^\\n]*").match(info).captured();
    };
    QCOMPARE(pageSize(dir.filePath("printed.pdf")),
             QStringLiteral("Page size:       842 x 595 pts (A4)"));
    QCOMPARE(pageSize(dir.filePath("saved.pdf")), pageSize(dir.filePath("printed.pdf")));
}

// Waiting for an active window lets F1 reach it. The dialog and its two labels are found by the
// object names "Hilfe", "HilfeText" and "HilfeStand", and each listed shortcut must appear in the
// text.
void TestMainWindow::helpListsTheShortcuts() {
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    auto* help = form.findChild<QDialog*>(QStringLiteral("Hilfe"));
    QVERIFY(help && help->isVisible());
    const QString text = Child<QLabel>(*help, "HilfeText")->text();
    for (const char* keys : {"Strg++", "Strg+-", "Strg+0", "Strg+P", "Strg+S", "Strg+C", "Strg+K",
                             "Pfeiltasten", "Tab", "F1"})
        QVERIFY2(text.contains(QLatin1String(keys)), keys);
    QVERIFY(Child<QLabel>(*help, "HilfeStand")->text().contains("Elementnamen nach IUPAC 2016"));
}

// The table takes the focus when the window opens, but nothing is selected until a key moves. The
// first Right gives helium. Down then goes to neon, Home to lithium at the start of that row, and
// End back to neon. Left gives fluorine, and Up leaves fluorine where it is.
void TestMainWindow::keyboardMovesAndSelects() {
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    QCOMPARE(QApplication::focusWidget(), table); // the keyboard starts on the table
    auto* heading = Child<QLabel>(form, "detailHeading");
    QVERIFY(heading->text().isEmpty()); // nothing selected until a key moves

    const std::pair<Qt::Key, const char*> moves[] = {
        {Qt::Key_Right, "  2  Helium : He"}, {Qt::Key_Down, "  10  Neon : Ne"},
        {Qt::Key_Home, "  3  Lithium : Li"}, {Qt::Key_End, "  10  Neon : Ne"},
        {Qt::Key_Left, "  9  Fluor : F"},    {Qt::Key_Up, "  9  Fluor : F"},
    };
    for (const auto& [key, shown] : moves) {
        QTest::keyClick(table, key);
        QCOMPARE(heading->text(), QString::fromUtf8(shown));
    }
    QCOMPARE(Child<TabListBox>(form, "detailList")->Line(0),
             QStringLiteral("lateinischer Name\tFluor"));

    // Type-ahead matches the symbol "Fe". After a pause longer than the keyboard input interval,
    // "Eis" starts a new search, matched by name. "79" then matches by number.
    QTest::keyClicks(table, "Fe");
    QCOMPARE(heading->text(), QStringLiteral("  26  Eisen : Fe"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100); // a pause starts anew
    QTest::keyClicks(table, "Eis");
    QCOMPARE(heading->text(), QStringLiteral("  26  Eisen : Fe"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(table, "79");
    QCOMPARE(heading->text(), QStringLiteral("  79  Gold : Au"));
    // Arrow keys go on from the cell that typing selected, so Right from gold, element 79, gives
    // mercury, element 80.
    QTest::keyClick(table, Qt::Key_Right); // on from the typed cell
    QCOMPARE(heading->text(), QStringLiteral("  80  Quecksilber : Hg"));

    // Tab leaves the table for the selected property's radio button, which is the first stop after
    // the table.
    QTest::keyClick(table, Qt::Key_Tab); // on to the properties
    QCOMPARE(QApplication::focusWidget(), PropertyItem(form, P::OxideCharacter));
}

// The frame around the keyboard's cell is drawn over the picture, for keyboard users only.
void TestMainWindow::focusFrameOnlyForTheKeyboard() {
    // plain is grabbed before any key press. Right and then Left bring the keyboard back onto
    // hydrogen, so the only change left is the frame.
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    const QImage plain = table->grab().toImage();
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Left); // back on hydrogen
    const QImage framed = table->grab().toImage();
    const pse::table::CellBox h = pse::table::DrawnCell(1, pse::table::kShownCellWidth);
    // Two pixels in from hydrogen's left edge, the frame is navy, while the plain picture shows
    // hydrogen's green there. Fewer than 40 × 40 = 1600 changed pixels keep the whole difference
    // within one cell at width 40.
    QCOMPARE(framed.pixel(h.left + 2, h.top + 20), qRgb(0, 0, 0x80));
    QCOMPARE(plain.pixel(h.left + 2, h.top + 20), qRgb(0, 0xFF, 0)); // hydrogen's green
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            differing += plain.pixel(x, y) != framed.pixel(x, y);
    QVERIFY(differing > 0 && differing < 40 * 40); // the frame, within hydrogen's cell

    // A mouse click beside the cells removes the frame, and the picture equals plain again.
    QTest::mouseClick(table, Qt::LeftButton, {}, Scaled(QPoint(130, 50), form.Zoom()));
    QCOMPARE(table->grab().toImage(), plain); // a mouse user sees no frame
}

// Waiting for an active window lets the typed keys at the end reach the table. The table is
// exposed as a List. Its children are the 118 cells as ListItem, numbered from the atomic number
// minus 1, followed by the legend's texts.
void TestMainWindow::screenReaderSeesTheCells() {
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(table);
    QVERIFY(cells);
    QCOMPARE(cells->role(), QAccessible::List);
    int listed = 0; // the cells, then the legend's texts
    for (int child = 0; child < cells->childCount(); ++child)
        listed += cells->child(child)->role() == QAccessible::ListItem;
    QCOMPARE(listed, 118);
    // The symbol is spelled out letter by letter in the name. The description gives the property
    // and the cell's class, so for iron, element 26 at index 25, it reads "Oxideigenschaft
    // basisch/sauer".
    QCOMPARE(cells->child(116)->text(QAccessible::Name), QStringLiteral("117 Tenness, Symbol T s"));
    QAccessibleInterface* iron = cells->child(25);
    QCOMPARE(iron->role(), QAccessible::ListItem);
    QCOMPARE(iron->text(QAccessible::Name), QStringLiteral("26 Eisen, Symbol F e"));
    QCOMPARE(iron->text(QAccessible::Description), QStringLiteral("Oxideigenschaft basisch/sauer"));
    QCOMPARE(cells->indexOfChild(iron), 25);
    // The item's rectangle is in global coordinates and lies inside the table. childAt at its
    // centre must return the same interface, so hit testing and rectangles agree.
    QVERIFY(QRect(table->mapToGlobal(QPoint(0, 0)), table->size()).contains(iron->rect()));
    QCOMPARE(cells->childAt(iron->rect().center().x(), iron->rect().center().y()), iron);

    // The description follows the selected property and the filters. After "Metalle" is turned
    // off, iron's description gains the suffix ", ausgeblendet".
    QTest::mouseClick(PropertyItem(form, P::MeltingPoint), Qt::LeftButton);
    QCOMPARE(iron->text(QAccessible::Description),
             QStringLiteral("Schmelztemperatur 1535 Grad Celsius, 1200 bis 2000 Grad Celsius"));
    auto* filters = Child<CheckListBox>(form, "filterList");
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, CheckBoxOf(filters, 1)); // Metalle
    QCOMPARE(iron->text(QAccessible::Description),
             QStringLiteral("Schmelztemperatur 1535 Grad Celsius, 1200 bis 2000 Grad Celsius, "
                            "ausgeblendet"));

    // Giving the table focus with a tab reason, as a keyboard user would, and typing "Fe" moves
    // the accessible focus to iron and away from hydrogen, at index 0.
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(table, "Fe");
    QVERIFY(iron->state().focused);
    QVERIFY(!cells->child(0)->state().focused);
    QVERIFY2(Child(form, "isotopeChart")->accessibleName().contains("Isotop 56"),
             qPrintable(Child(form, "isotopeChart")->accessibleName()));
}

// Each control's accessible name is read through its interface. The detail list's name changes
// from "no element chosen" to the selected element once iron is clicked.
void TestMainWindow::controlsAreNamedForScreenReaders() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto name = [&](const char* control) {
        return QAccessible::queryAccessibleInterface(Child(form, control))->text(QAccessible::Name);
    };
    QCOMPARE(name("filterList"), QStringLiteral("Darstellungsoptionen"));
    QCOMPARE(name("yearInput"), QStringLiteral("Jahr"));
    QCOMPARE(name("temperatureInput"), QStringLiteral("Temperatur in °C"));
    QCOMPARE(name("detailList"), QStringLiteral("Details, noch kein Element gewählt"));
    QTest::mouseClick(Child<PaintBox>(form, "tableView"), Qt::LeftButton, {},
                      Scaled(QPoint(370, 170), form.Zoom())); // iron
    QCOMPARE(name("detailList"), QStringLiteral("Details zu Eisen"));

    // The year input exposes a value interface with its current value and its range, 1700 within
    // 1500 to 2010.
    QAccessibleInterface* year = QAccessible::queryAccessibleInterface(Child(form, "yearInput"));
    QVERIFY(year->valueInterface());
    QCOMPARE(year->valueInterface()->currentValue().toInt(), 1700);
    QCOMPARE(year->valueInterface()->minimumValue().toInt(), 1500);
    QCOMPARE(year->valueInterface()->maximumValue().toInt(), 2010);

    // The filter list's tenth child, history, is a checkable CheckBox. It is unchecked after show,
    // as stateBeforeAndAfterShow also finds.
    QAccessibleInterface* history =
        QAccessible::queryAccessibleInterface(Child(form, "filterList"))->child(9);
    QCOMPARE(history->text(QAccessible::Name), QStringLiteral("Geschichte"));
    QCOMPARE(history->role(), QAccessible::CheckBox);
    QVERIFY(history->state().checkable && !history->state().checked);
}

// The list shows the values as the table stores them; a screen reader hears the decimal comma.
void TestMainWindow::spokenNumbersUseTheDecimalComma() {
    // The test selects iron by clicking its cell at the current zoom.
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(Child<PaintBox>(form, "tableView"), Qt::LeftButton, {},
                      Scaled(QPoint(370, 170), form.Zoom())); // iron
    auto* list = Child<TabListBox>(form, "detailList");
    // Line shows the stored text with a decimal point, while SpokenLine gives the same value with
    // a comma and spells out the unit. Here "g/cm³" is spoken as "Gramm pro Kubikzentimeter".
    QCOMPARE(list->Line(7), QStringLiteral("Dichte\t7.86 g/cm³"));
    QCOMPARE(list->SpokenLine(7), QStringLiteral("Dichte: 7,86 Gramm pro Kubikzentimeter"));
    QCOMPARE(list->SpokenLine(4), QString::fromUtf8("Elektronegativität (Allred-Rochow): 1,64"));
    QCOMPARE(list->SpokenLine(5), QString::fromUtf8("Elektronegativität (Pauling): 1,83"));
    QVERIFY2(list->SpokenLine(2).contains(QRegularExpression("^relative Atommasse: 55,8")),
             qPrintable(list->SpokenLine(2)));
    QCOMPARE(list->SpokenLine(20), QStringLiteral("Isotop 54 : 5,8 %"));
    QVERIFY2(Child(form, "isotopeChart")->accessibleName().contains("Isotop 56 : 91,"),
             qPrintable(Child(form, "isotopeChart")->accessibleName()));

    // Cell descriptions use the comma as well. With ionisation energy selected, iron reads "7,902
    // Volt" and then its class.
    QTest::mouseClick(PropertyItem(form, P::IonisationEnergy), Qt::LeftButton);
    QAccessibleInterface* iron =
        QAccessible::queryAccessibleInterface(Child(form, "tableView"))->child(25);
    QCOMPARE(iron->text(QAccessible::Description),
             QStringLiteral("Ionisierungsspannung 7,902 Volt, 7 bis 8 Volt"));
}

// Each row lists the stops that focus reaches from the table until it returns to the table. A
// radio button stop is named by its text, so the selected property appears as "Dichte" or
// "Aggregatzustand". The temperature input is a stop only in the rows where the state of matter
// makes it visible.
void TestMainWindow::tabGoesRoundInTheStatedOrder_data() {
    QTest::addColumn<PropertyKind>("property");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("order");

    const QStringList round{"tableView", "Oxideigenschaft", "filterList",
                            "yearInput", "detailList",      "tableView"};
    QTest::newRow("fresh window") << P::OxideCharacter << true << round;
    QTest::newRow("fresh window, backwards")
        << P::OxideCharacter << false << QStringList{"tableView",  "detailList",      "yearInput",
                                                     "filterList", "Oxideigenschaft", "tableView"};
    QTest::newRow("after a property change")
        << P::Density << true
        << QStringList{"tableView", "Dichte", "filterList", "yearInput", "detailList", "tableView"};
    QTest::newRow("temperature shown")
        << P::StateOfMatter << true
        << QStringList{"tableView",        "Aggregatzustand", "filterList", "yearInput",
                       "temperatureInput", "detailList",      "tableView"};
    QTest::newRow("temperature shown, backwards")
        << P::StateOfMatter << false
        << QStringList{"tableView",  "detailList",      "temperatureInput", "yearInput",
                       "filterList", "Aggregatzustand", "tableView"};
}

// Tab and Shift+Tab go round "Tabelle, Eigenschaften, Filter, Jahr, Temperatur, Liste" as F1
// says, whichever property is selected.
void TestMainWindow::tabGoesRoundInTheStatedOrder() {
    QFETCH(PropertyKind, property);
    QFETCH(bool, forward);
    QFETCH(QStringList, order);

    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The click lands at (6, 8) on the button's circle, which selects the property. After it the
    // focus is put back on the table, so every round starts there.
    if (property != P::OxideCharacter) // a click on the item's circle
        QTest::mouseClick(PropertyItem(form, property), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(form.View().propertyKind, property);
    auto* table = Child<PaintBox>(form, "tableView");
    table->setFocus();
    // A radio button reports its text. Any other widget walks up to the first widget that has an
    // object name, so an unnamed inner widget of a named control reports that control's name.
    const auto focused = [] {
        QWidget* widget = QApplication::focusWidget();
        if (auto* item = qobject_cast<QRadioButton*>(widget))
            return item->text();
        for (; widget; widget = widget->parentWidget())
            if (!widget->objectName().isEmpty())
                return widget->objectName();
        return QString();
    };
    QStringList visited{focused()};
    // Each step sends Tab, or Shift+Tab when running backwards, to whatever widget holds the focus
    // now, and records the stop. The number of steps is one less than the number of expected
    // stops, so the last step must land on the table again.
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited << focused();
    }
    QCOMPARE(visited, order);
}

// Tab away from the table and back: the cell the keyboard is on is what has the focus, for a
// screen reader, not only the table.
void TestMainWindow::backToTheTableAnnouncesItsCell() {
    // Waiting for an active window lets the typed and tab keys reach their widgets. After "Fe" and
    // a Tab away, iron no longer has the accessible focus. Shift+Tab back to the table must make
    // iron the focus child again and give it the focused state.
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    QTest::keyClicks(table, "Fe");
    QTest::keyClick(table, Qt::Key_Tab);
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface* iron = surface->child(25);
    QVERIFY(!iron->state().focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(surface->focusChild(), iron);
    QVERIFY(iron->state().focused);
}

// The legend reads as its title and its captions, each with the number of shown cells of its
// class, counted here from the cells' own descriptions.
void TestMainWindow::legendIsReadable() {
    // The melting point property is chosen so that the legend's title reads "Legende:
    // Schmelztemperatur".
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(PropertyItem(form, P::MeltingPoint), Qt::LeftButton);
    QAccessibleInterface* surface =
        QAccessible::queryAccessibleInterface(Child<PaintBox>(form, "tableView"));
    // Each StaticText child is a legend line and must not be focusable. A cell whose description
    // ends in ", ausgeblendet" counts as hidden. Every other cell is counted under the text after
    // its first ", ", so "Schmelztemperatur 1535 Grad Celsius, 1200 bis 2000 Grad Celsius" counts
    // under "1200 bis 2000 Grad Celsius".
    const auto check = [&](int hiddenExpected, QStringList& legend) {
        QMap<QString, int> shown; // caption: cells
        int hidden = 0;
        legend.clear();
        for (int child = 0; child < surface->childCount(); ++child) {
            QAccessibleInterface* item = surface->child(child);
            const QString description = item->text(QAccessible::Description);
            if (item->role() == QAccessible::StaticText) {
                legend << item->text(QAccessible::Name);
                QVERIFY(!item->state().focusable);
            } else if (description.endsWith(QStringLiteral(", ausgeblendet"))) {
                ++hidden;
            } else {
                ++shown[description.section(QStringLiteral(", "), 1)];
            }
        }
        QCOMPARE(hidden, hiddenExpected);
        QCOMPARE(legend.size(), 11);
        QCOMPARE(legend[0], QStringLiteral("Legende: Schmelztemperatur"));
        // Each legend line after the title must read its caption, then ", ", then a count. The
        // count is "kein Element" for 0, "1 Element" for 1 and "N Elemente" for more.
        for (const QString& entry : legend.mid(1)) {
            const QString caption = entry.section(QStringLiteral(", "), 0, 0);
            if (caption == QStringLiteral("unbekannt"))
                continue; // the cells without a value do not repeat their class
            const int cells = shown.value(caption);
            const QString count = cells == 0   ? QStringLiteral("kein Element")
                                  : cells == 1 ? QStringLiteral("1 Element")
                                               : QStringLiteral("%1 Elemente").arg(cells);
            QCOMPARE(entry, caption + QStringLiteral(", ") + count);
        }
    };
    // The first pass runs with all families shown, so no cell is hidden. The texts for the 25
    // cells between 1201 and 2000 °C and for the 19 without a value are checked by their literal
    // wording.
    QStringList all;
    check(0, all);
    // From the table: 25 melting points from 1201 to 2000 °C, none for 100..118.
    QVERIFY2(all.contains(QStringLiteral("1200 bis 2000 Grad Celsius, 25 Elemente")),
             qPrintable(all.join('|')));
    QVERIFY2(all.contains(QStringLiteral("unbekannt, 19 Elemente")), qPrintable(all.join('|')));

    auto* filters = Child<CheckListBox>(form, "filterList");
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {}, CheckBoxOf(filters, 1)); // Metalle
    // The hidden count expected after "Metalle" is off is computed from the data itself. It counts
    // the cells on the table whose substance class is 1 or at least 5. The legend's counts must
    // then change, because hidden cells drop out of them.
    int metals = 0; // on the table: substance classes 1, 5 and 6 (lanthanides, actinides)
    for (int z = 1; z <= 118; ++z)
        metals += pse::table::IsOnTable(z) &&
                  (pse::data::SubstanceClass(z) == 1 || pse::data::SubstanceClass(z) >= 5);
    QStringList withoutMetals;
    check(metals, withoutMetals);
    QVERIFY(withoutMetals != all); // hidden cells are not counted

    // Each text is read where the legend draws it: in the open space above the table's middle.
    QAccessibleInterface* title = surface->child(118);
    // Child 118 is the first child after the 118 cells, the legend's title, and the last child is
    // the legend's last line. Both must start inside the box at (190, 32) of size 230 × 78 in
    // table coordinates, mapped to global.
    const QRect box(Child(form, "tableView")->mapToGlobal(QPoint(190, 32)), QSize(230, 78));
    QVERIFY(box.contains(title->rect().topLeft()));
    QVERIFY(box.contains(surface->child(surface->childCount() - 1)->rect().topLeft()));
}

// A screen reader's questions are answered from the items built once per change of the table.
void TestMainWindow::cellItemsAreBuiltOncePerChange() {
    // Waiting for an active window lets the arrow key reach the table.
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(table);
    // Asks every child for its name, description, rectangle and state, which is the set of
    // questions a screen reader asks.
    const auto readAll = [&] {
        for (int child = 0; child < surface->childCount(); ++child) {
            QAccessibleInterface* item = surface->child(child);
            item->text(QAccessible::Name);
            item->text(QAccessible::Description);
            item->rect();
            item->state();
        }
    };
    readAll();
    // The build count is taken after a first full read. Neither reading again nor a keyboard move
    // may raise it.
    const int builds = table->AccessibleItemBuilds();
    readAll();
    QTest::keyClick(table, Qt::Key_Right); // the keyboard moves; the items stay
    readAll();
    QCOMPARE(table->AccessibleItemBuilds(), builds);

    // A property change must rebuild the items exactly once, however often they are read
    // afterwards. Hydrogen's description then shows its density.
    QTest::mouseClick(PropertyItem(form, P::Density), Qt::LeftButton, {}, QPoint(6, 8));
    readAll();
    readAll();
    QCOMPARE(table->AccessibleItemBuilds(), builds + 1);
    QCOMPARE(surface->child(0)->text(QAccessible::Description),
             QStringLiteral("Dichte 0,089 Gramm pro Liter, Gas")); // built for the new property

    // Ctrl+K changes the palette, and the items are built once more.
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier); // another palette
    readAll();
    QCOMPARE(table->AccessibleItemBuilds(), builds + 2);
}

// Waiting for an active window lets Ctrl+K reach it. The pixel at (72, 50) lies inside hydrogen's
// cell, clear of its texts. In the classic palette it shows pure green for class 0 of the oxide
// character property.
void TestMainWindow::ctrlKSwitchesToTheContrastColours() {
    MainWindow& form = *form_;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* table = Child<PaintBox>(form, "tableView");
    const QImage classic = table->grab().toImage();
    const QPoint hydrogen(72, 50); // clear of its texts; "Oxideigenschaft" class 0
    QCOMPARE(classic.pixel(hydrogen), qRgb(0, 0xFF, 0));

    // In the contrast palette, the same pixel must show class 0's contrast colour, as ClassColour
    // gives it. A second Ctrl+K goes back to classic and restores the very same picture.
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(form.View().palette, pse::table::Palette::Kontrast);
    QCOMPARE(table->grab().toImage().pixel(hydrogen),
             pse::platform::ToQRgb(pse::table::ClassColour(pse::table::Palette::Kontrast, 0)));

    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(form.View().palette, pse::table::Palette::Classic);
    QCOMPARE(table->grab().toImage(), classic);
}

// Creates the application object that the widgets need and runs the slots in their declared order,
// each framed by init and cleanup. The included moc file carries the meta-object code for the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"

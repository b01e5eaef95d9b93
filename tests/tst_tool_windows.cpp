// The tool windows for the keyboard and a screen reader: their own keys, Escape, what they tell
// after typing, and typed text that is never taken for markup. What reaches a screen reader over
// AT-SPI (no word from a hidden window among them) is held by atspi_test.py.
#include "announcer.h"
#include "atom_window.h"
#include "bond_window.h"
#include "find_child.h"
#include "grid_geometry.h"
#include "main_window.h"
#include "molar_mass_window.h"
#include "tool_registry.h"
#include "trend_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

using pse::app::AtomWindow;
using pse::app::BondWindow;
using pse::app::MainWindow;
using pse::app::MolarMassWindow;
using pse::app::TrendWindow;

namespace {

// Waits until `window` is the one the keyboard goes to: activation reaches QApplication later
// than QWidget::isActiveWindow says so.
bool Activated(QWidget* window) {
    // qWaitFor processes events and polls until the condition holds or its default five-second
    // timeout ends; false means the window never became QApplication's active window.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Opens the tool by its menu item and waits until it has the keyboard.
QWidget* OpenTool(MainWindow& form, const char* action, const char* name) {
    // Triggering the menu action takes the path a user's menu choice takes; the window is then
    // found under the form by the object name passed.
    Child<QAction>(form, action)->trigger();
    QWidget* window = Child(form, name);
    // qFatal ends the whole run because a helper that returns a pointer cannot use QVERIFY, which
    // returns from the calling function without a value.
    if (!Activated(window))
        qFatal("%s not active", name);
    return window;
}

// A tool that keeps what the main window tells it.
class RecordingTool final : public pse::app::ToolWindow {
public:
    using ToolWindow::ToolWindow;
    // Each override appends what it receives in call order; tests compare whole vectors, so a
    // missing, repeated or extra call shows as a mismatch.
    std::vector<int> opened, selected, clicked;
    std::vector<pse::table::Palette> palettes;
    std::vector<double> zooms;

    void Opening(int current, const pse::table::ViewState&) override { opened.push_back(current); }
    void ElementSelected(int z) override { selected.push_back(z); }
    void ElementClicked(int z) override { clicked.push_back(z); }
    void SetPalette(pse::table::Palette palette) override { palettes.push_back(palette); }
    void SetZoom(double zoom) override { zooms.push_back(zoom); }
    // Emits ElementChosen as the tool's own choice would, so a test can check that the main window
    // selects that element.
    void Choose(int z) { emit ElementChosen(z); }
    std::unique_ptr<pse::app::Sheet> ShownSheet() const override { return nullptr; }
    QString ShownText() const override { return {}; }
};

} // namespace

// Every slot starts from the main window init makes, shown and active, and cleanup deletes it, so
// nothing from one test reaches the next.
class TestToolWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void escapeClosesAndReturnsToTheTable_data();
    void escapeClosesAndReturnsToTheTable();
    void theMainWindowsKeysStayThere();
    void altLettersTypeNothing();
    void tabLeavesTheValueTable();
    void choicesAreToldWithTheirValue();
    void resultsAreToldAfterTyping();
    void typedTextIsNeverMarkup_data();
    void typedTextIsNeverMarkup();
    void f10OpensTheFirstMenu();
    void aRegisteredToolFollowsTheWindow();

private:
    std::unique_ptr<MainWindow> form_;
};

void TestToolWindows::init() {
    form_ = std::make_unique<MainWindow>();
    form_->show();
    QVERIFY(Activated(form_.get()));
}

void TestToolWindows::cleanup() {
    form_.reset();
}

void TestToolWindows::escapeClosesAndReturnsToTheTable_data() {
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("window");
    QTest::newRow("Molare Masse") << QByteArray("molarMassAction") << QByteArray("molarMassWindow");
    QTest::newRow("Bindungstyp") << QByteArray("bondAction") << QByteArray("bondWindow");
    QTest::newRow("Atombau") << QByteArray("atomAction") << QByteArray("atomWindow");
    QTest::newRow("Trends") << QByteArray("trendAction") << QByteArray("trendWindow");
}

void TestToolWindows::escapeClosesAndReturnsToTheTable() {
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, window);
    QWidget* table = Child(*form_, "tableView");
    // The table must hold the focus first, so the last comparison proves the focus returned rather
    // than stayed.
    QCOMPARE(QApplication::focusWidget(), table);
    QWidget* tool = OpenTool(*form_, action.constData(), window.constData());
    QVERIFY(tool->isAncestorOf(QApplication::focusWidget()));
    // Escape goes to the focused control inside the tool, so the tool must close on Escape from
    // its controls, not only from the window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!tool->isVisible());
    QVERIFY(Activated(form_.get()));
    QCOMPARE(QApplication::focusWidget(), table);
}

// Ctrl+C and Alt+B in a tool window: the window's own, never the main window's copy of the table
// or its "Bearbeiten" menu.
void TestToolWindows::theMainWindowsKeysStayThere() {
    // The spy must stay at zero while keys go to tool windows and count one once the main window
    // has the keyboard again.
    QSignalSpy copied(Child<QAction>(*form_, "copyAction"), &QAction::triggered);
    QWidget* trends = OpenTool(*form_, "trendAction", "trendWindow");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    // The focus must end on the range box and no menu of the main window may open, so neither key
    // reached the main window.
    QCOMPARE(QApplication::focusWidget(), Child(*trends, "rangeBox"));
    QVERIFY(!Child<QMenu>(*form_, "editMenu")->isVisible());
    OpenTool(*form_, "atomAction", "atomWindow");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied.count(), 0);
    // In the main window the same key copies.
    trends->close();
    // Both tools are closed so the main window becomes active again; only then may Ctrl+C reach
    // its copy action.
    Child<QWidget>(*form_, "atomWindow")->close();
    QVERIFY(Activated(form_.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied.count(), 1);
}

void TestToolWindows::altLettersTypeNothing() {
    QWidget* window = OpenTool(*form_, "molarMassAction", "molarMassWindow");
    auto* formula = Child<QLineEdit>(*window, "formulaInput");
    QTest::keyClicks(formula, "NaCl");
    // Alt+W must type no letter; the plain B after it shows the field still takes keys, so the
    // text ends in a single b.
    QTest::keyClick(formula, Qt::Key_W, Qt::AltModifier);
    QTest::keyClick(formula, Qt::Key_B);
    QCOMPARE(formula->text(), QStringLiteral("NaClb"));
}

void TestToolWindows::tabLeavesTheValueTable() {
    QWidget* trends = OpenTool(*form_, "trendAction", "trendWindow");
    auto* values = Child<QTableWidget>(*trends, "valuesTable");
    values->setFocus(Qt::OtherFocusReason);
    // A QTableWidget moves between its cells on Tab by default; here Tab must leave the table for
    // the property box and Shift+Tab for the plot.
    QTest::keyClick(values, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child(*trends, "propertyBox"));
    // The focus goes back to the table because the Tab above moved it away.
    values->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(values, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Child(*trends, "trendPlot"));
}

// A screen reader reads the box's value from its name; a change by the keyboard is told.
void TestToolWindows::choicesAreToldWithTheirValue() {
    QWidget* trends = OpenTool(*form_, "trendAction", "trendWindow");
    auto* property = Child<QComboBox>(*trends, "propertyBox");
    auto* announcer = Child<pse::platform::Announcer>(*trends, "announcer");
    QCOMPARE(property->accessibleName(), property->currentText());
    property->setFocus(Qt::TabFocusReason);
    const QString before = property->currentText();
    // Down on a focused combo box picks the next entry without opening the list: the keyboard
    // change the announcer must tell.
    QTest::keyClick(property, Qt::Key_Down);
    QVERIFY(property->currentText() != before);
    QCOMPARE(property->accessibleName(), property->currentText());
    QCOMPARE(announcer->LastMessage(), property->currentText());
    QVERIFY(announcer->Showing());
    QCOMPARE(QApplication::focusWidget(), property);
    auto* range = Child<QComboBox>(*trends, "rangeBox");
    range->setFocus(Qt::TabFocusReason);
    QTest::keyClick(range, Qt::Key_Down);
    QCOMPARE(announcer->LastMessage(), QStringLiteral("Periode"));
    // A change the table makes is no keyboard choice here and is not told.
    auto* table = Child(*form_, "tableView");
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(announcer->LastMessage(), QStringLiteral("Periode"));
}

void TestToolWindows::resultsAreToldAfterTyping() {
    QWidget* molarMass = OpenTool(*form_, "molarMassAction", "molarMassWindow");
    auto* formula = Child<QLineEdit>(*molarMass, "formulaInput");
    auto* told = Child<pse::platform::Announcer>(*molarMass, "announcer");
    QTest::keyClicks(formula, "NaCl");
    QVERIFY(!told->Showing()); // not while typing
    // QTRY_COMPARE keeps processing events for up to five seconds, giving the delayed message time
    // to arrive.
    QTRY_COMPARE(told->LastMessage(), QStringLiteral("Molare Masse 58,44 Gramm pro Mol"));
    QVERIFY(told->Showing());
    // Replacing the final l by L gives NaCL, which must be answered with a suggestion instead of a
    // result.
    QTest::keyClick(formula, Qt::Key_Backspace);
    QTest::keyClicks(formula, "L");
    QTRY_VERIFY2(told->LastMessage().contains(QStringLiteral("meinten Sie NaCl?")),
                 qPrintable(told->LastMessage()));
    QCOMPARE(QApplication::focusWidget(), formula);

    QWidget* bond = OpenTool(*form_, "bondAction", "bondWindow");
    auto* second = Child<QLineEdit>(*bond, "secondInput");
    // Only the second input is filled; the message must still name hydrogen for the first, which
    // the test leaves as the window opens it.
    second->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(second, "Cl");
    auto* bondTold = Child<pse::platform::Announcer>(*bond, "announcer");
    QTRY_VERIFY(bondTold->Showing());
    QVERIFY2(bondTold->LastMessage().startsWith(
                 QStringLiteral("Wasserstoff und Chlor: polare Elektronenpaarbindung")),
             qPrintable(bondTold->LastMessage()));
}

void TestToolWindows::typedTextIsNeverMarkup_data() {
    QTest::addColumn<QString>("typed");
    // Each row is text a rich-text label would take as markup: formatting, an image from a local
    // file, a huge image, and 66 nested tables.
    QTest::newRow("bold") << QStringLiteral("NaCL<b>x</b>");
    QTest::newRow("a local picture") << QStringLiteral("<img src=\"/etc/hostname\">");
    QTest::newRow("a huge picture")
        << QStringLiteral("<img width=\"20000\" height=\"20000\" src=\"x.png\">");
    QTest::newRow("nested tables") << QStringLiteral("<table><tr><td>").repeated(66);
}

// Pasted into every field of every tool window: shown as typed, as text, at the window's size.
void TestToolWindows::typedTextIsNeverMarkup() {
    QFETCH(QString, typed);
    for (const auto& [action, name] : {std::pair{"molarMassAction", "molarMassWindow"},
                                       {"bondAction", "bondWindow"},
                                       {"atomAction", "atomWindow"},
                                       {"trendAction", "trendWindow"}}) {
        QWidget* window = OpenTool(*form_, action, name);
        // Every editable, enabled line edit gets the text through insert, as a paste would; each
        // tool stays open while the next opens.
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            if (field->isReadOnly() || !field->isEnabled())
                continue;
            field->clear();
            field->insert(typed);
        }
        // A label that shows a '<' must use plain-text format, so typed tags appear as characters
        // and are never rendered.
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->text().contains(u'<'))
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        // Size hints under 4000 pixels show that neither the huge image nor the nested tables made
        // a window grow.
        QVERIFY2(window->sizeHint().width() < 4000 && window->sizeHint().height() < 4000, name);
    }
}

void TestToolWindows::f10OpensTheFirstMenu() {
    QWidget* table = Child(*form_, "tableView");
    // F10 goes to the table, so the main window must turn it into opening the file menu with its
    // save item active.
    QTest::keyClick(table, Qt::Key_F10);
    auto* file = Child<QMenu>(*form_, "fileMenu");
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(file->activeAction(), Child<QAction>(*form_, "saveAction"));
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    QTRY_COMPARE(form_->focusWidget(), table);
    QVERIFY(!Child<QMenuBar>(*form_, "menuBar")->activeAction());
}

// One registration puts a tool into the menu; opened, it hears of the selection, clicks, the
// palette and the zoom, and an element it chooses is selected in the table.
void TestToolWindows::aRegisteredToolFollowsTheWindow() {
    MainWindow& form = *form_;
    RecordingTool* tool = nullptr;
    // One Register call; the test finds the tool's action as probeAction and its window by the
    // object name the factory sets.
    form.Tools().Register({QStringLiteral("&Probe\u2026"),
                           QStringLiteral("probe"),
                           true,
                           {},
                           [&tool](QWidget* mainWindow) {
                               // The factory stores the new tool in the test's pointer, so the
                               // test sees when the main window first makes it.
                               tool = new RecordingTool(mainWindow);
                               tool->setObjectName(QStringLiteral("probeWindow"));
                               return tool;
                           }});
    const QList<QAction*> items = Child<QMenu>(form, "toolMenu")->actions();
    QCOMPARE(items.last()->text(), QStringLiteral("&Probe\u2026"));
    QVERIFY(items.at(items.size() - 2)->isSeparator());
    // Zoom and palette are set before the tool exists, so the tool must receive them when opened.
    form.SetZoom(1.25);
    form.SetPalette(pse::table::Palette::Kontrast);
    QVERIFY(!tool); // made when first opened

    OpenTool(form, "probeAction", "probeWindow");
    QVERIFY(tool);
    QCOMPARE(tool->zooms, std::vector<double>{1.25});
    QCOMPARE(tool->palettes, std::vector{pse::table::Palette::Kontrast});
    QCOMPARE(tool->opened, std::vector<int>{1}); // the keyboard starts on hydrogen

    // DrawnCell gives iron's cell in unscaled coordinates; its centre times the zoom 1.25 hits the
    // same cell on the zoomed table.
    const pse::table::CellBox iron = pse::table::DrawnCell(26, form.View().cellWidth);
    const QPoint centre((iron.left + iron.right) / 2, (iron.top + iron.bottom) / 2);
    QTest::mouseClick(Child(form, "tableView"), Qt::LeftButton, {}, centre * 1.25);
    QCOMPARE(tool->selected, std::vector<int>{26});
    QCOMPARE(tool->clicked, std::vector<int>{26});
    form.SetPalette(pse::table::Palette::Classic);
    form.ZoomReset();
    QCOMPARE(tool->palettes.back(), pse::table::Palette::Classic);
    QCOMPARE(tool->zooms.back(), 1.0);

    // The tool's choice of oxygen must return to it as a selection and change the main window's
    // detail heading.
    tool->Choose(8);
    QCOMPARE(tool->selected.back(), 8);
    QCOMPARE(Child<QLabel>(form, "detailHeading")->text(), QStringLiteral("  8  Sauerstoff : O"));
    tool->close();
    // At zoom 1.0 the unscaled centre hits iron again.
    QTest::mouseClick(Child(form, "tableView"), Qt::LeftButton, {}, centre);
    QCOMPARE(tool->clicked.size(), std::size_t{1}); // a closed tool takes no clicks
    QCOMPARE(tool->selected.back(), 26);            // but follows the selection
}

QTEST_MAIN(TestToolWindows)
#include "tst_tool_windows.moc"

// The window's menu bar and the two tools it opens: the molar mass of a formula and the bond type
// of two elements.
#include "announcer.h"
#include "atom_window.h"
#include "bond_window.h"
#include "find_child.h"
#include "grid_geometry.h"
#include "main_window.h"
#include "molar_mass_window.h"
#include "paint_box.h"
#include "tool_registry.h"
#include "trend_window.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <memory>

using pse::app::AtomWindow;
using pse::app::BondWindow;
using pse::app::MainWindow;
using pse::app::MolarMassWindow;
using pse::app::TrendWindow;

namespace {

// The centre of element z's cell in the table, in tableView's pixels at zoom 1.
QPoint CellCentre(const MainWindow& form, int z) {
    const pse::table::CellBox box = pse::table::DrawnCell(z, form.View().cellWidth);
    return QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

} // namespace

class TestMenusAndCalculators : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menus_data();
    void menus();
    void items_data();
    void items();
    void mnemonicsAreDistinct();
    void contrastActionTogglesPaletteAndCheck();
    void zoomActionsZoom();
    void helpAndQuit();
    void aboutNamesVersionAndSources();
    void clientAreaKeepsItsPicture();
    void toolsAreBuiltWhenFirstOpened();
    void molarMassFollowsTyping_data();
    void molarMassFollowsTyping();
    void molarMassMarksTheError();
    void molarMassTellsWhatMayMisleadIt_data();
    void molarMassTellsWhatMayMisleadIt();
    void tableClickAppendsToTheFormula();
    void atomAndTrendsFollowTheTable();
    void bondStartsFromTheSelectionAndTakesClicks();
    void bondThresholdsChoice();
    void bondRuleChoiceAndMiscasedSymbol();

private:
    std::unique_ptr<MainWindow> form_;
};

void TestMenusAndCalculators::init() {
    form_ = std::make_unique<MainWindow>();
}

void TestMenusAndCalculators::cleanup() {
    form_.reset();
}

void TestMenusAndCalculators::menus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("Datei") << "fileMenu"
                           << "&Datei";
    QTest::newRow("Bearbeiten") << "editMenu"
                                << "&Bearbeiten";
    QTest::newRow("Ansicht") << "viewMenu"
                             << "&Ansicht";
    QTest::newRow("Werkzeuge") << "toolMenu"
                               << "&Werkzeuge";
    QTest::newRow("Hilfe") << "helpMenu"
                           << "&Hilfe";
}

// The menus in this order, each with its mnemonic.
void TestMenusAndCalculators::menus() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    auto* bar = Child<QMenuBar>(*form_, "menuBar");
    auto* menu = Child<QMenu>(*form_, qPrintable(name));
    QCOMPARE(menu->title(), title);
    QCOMPARE(bar->actions().at(QTest::currentDataTag() == QByteArray("Datei")        ? 0
                               : QTest::currentDataTag() == QByteArray("Bearbeiten") ? 1
                               : QTest::currentDataTag() == QByteArray("Ansicht")    ? 2
                               : QTest::currentDataTag() == QByteArray("Werkzeuge")  ? 3
                                                                                     : 4),
             menu->menuAction());
}

void TestMenusAndCalculators::items_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the key shown beside the item, none for ""
    QTest::addColumn<QString>("alsoKey");

    QTest::newRow("Speichern unter") << "fileMenu"
                                     << "Speichern &unter\u2026"
                                     << "Ctrl+S"
                                     << "";
    QTest::newRow("Drucken") << "fileMenu"
                             << "&Drucken\u2026"
                             << "Ctrl+P"
                             << "";
    QTest::newRow("Beenden") << "fileMenu"
                             << "&Beenden"
                             << "Ctrl+Q"
                             << "";
    QTest::newRow("Kopieren") << "editMenu"
                              << "&Kopieren"
                              << "Ctrl+C"
                              << "";
    QTest::newRow("Vergrößern") << "viewMenu"
                                << "&Vergr\u00F6\u00DFern"
                                << "Ctrl++"
                                << "Ctrl+=";
    QTest::newRow("Verkleinern") << "viewMenu"
                                 << "Ver&kleinern"
                                 << "Ctrl+-"
                                 << "";
    QTest::newRow("Originalgröße") << "viewMenu"
                                   << "&Originalgr\u00F6\u00DFe"
                                   << "Ctrl+0"
                                   << "";
    QTest::newRow("Kontrastfarben") << "viewMenu"
                                    << "Kontrast&farben"
                                    << "Ctrl+K"
                                    << "";
    QTest::newRow("Molare Masse") << "toolMenu"
                                  << "&Molare Masse\u2026"
                                  << ""
                                  << "";
    QTest::newRow("Bindungstyp") << "toolMenu"
                                 << "&Bindungstyp\u2026"
                                 << ""
                                 << "";
    QTest::newRow("Atombau") << "toolMenu"
                             << "&Atombau\u2026"
                             << ""
                             << "";
    QTest::newRow("Trends") << "toolMenu"
                            << "&Trends\u2026"
                            << ""
                            << "";
    QTest::newRow("Tastenkürzel") << "helpMenu"
                                  << "&Tastenk\u00FCrzel"
                                  << "F1"
                                  << "";
    QTest::newRow("Über") << "helpMenu"
                          << "\u00DC&ber Periodensystem"
                          << ""
                          << "";
}

// Each command in its menu with its key shown beside it; the window holds the keys, so that they
// work with the menu closed.
void TestMenusAndCalculators::items() {
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, alsoKey);
    QAction* found = nullptr;
    for (QAction* action : Child<QMenu>(*form_, qPrintable(menu))->actions())
        if (action->text() == text)
            found = action;
    QVERIFY2(found, qPrintable(text));
    QCOMPARE(found->shortcut(), QKeySequence(shown, QKeySequence::PortableText));
    if (!alsoKey.isEmpty())
        QVERIFY(found->shortcuts().contains(QKeySequence(alsoKey, QKeySequence::PortableText)));
    if (!shown.isEmpty())
        QVERIFY(form_->actions().contains(found));
}

// Alt and a letter opens one menu, a letter in an open menu one item: never two alike.
void TestMenusAndCalculators::mnemonicsAreDistinct() {
    const auto mnemonic = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    QList<QList<QAction*>> groups{Child<QMenuBar>(*form_, "menuBar")->actions()};
    for (QAction* menu : groups.first())
        groups << menu->menu()->actions();
    for (const QList<QAction*>& group : groups) {
        QSet<QChar> seen;
        for (const QAction* action : group) {
            if (action->isSeparator())
                continue;
            const QChar letter = mnemonic(action->text());
            QVERIFY2(!letter.isNull(), qPrintable(action->text()));
            QVERIFY2(!seen.contains(letter), qPrintable(action->text()));
            seen.insert(letter);
        }
    }
}

void TestMenusAndCalculators::contrastActionTogglesPaletteAndCheck() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* contrast = Child<QAction>(form, "contrastAction");
    QVERIFY(contrast->isCheckable());
    QVERIFY(!contrast->isChecked());
    contrast->trigger();
    QCOMPARE(form.View().palette, pse::table::Palette::Kontrast);
    QVERIFY(contrast->isChecked());
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier); // the key goes through the action
    QCOMPARE(form.View().palette, pse::table::Palette::Classic);
    QVERIFY(!contrast->isChecked());
    form.SetPalette(pse::table::Palette::Kontrast); // as --kontrast sets it
    QVERIFY(contrast->isChecked());
}

void TestMenusAndCalculators::zoomActionsZoom() {
    MainWindow& form = *form_;
    Child<QAction>(form, "zoomInAction")->trigger();
    QCOMPARE(form.Zoom(), 1.1);
    Child<QAction>(form, "zoomOutAction")->trigger();
    Child<QAction>(form, "zoomOutAction")->trigger();
    QCOMPARE(form.Zoom(), 0.9);
    Child<QAction>(form, "zoomResetAction")->trigger();
    QCOMPARE(form.Zoom(), 1.0);
}

void TestMenusAndCalculators::helpAndQuit() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Child<QAction>(form, "helpAction")->trigger();
    QVERIFY(Child<QDialog>(form, "Hilfe")->isVisible());
    Child<QAction>(form, "quitAction")->trigger();
    QVERIFY(!form.isVisible());
}

void TestMenusAndCalculators::aboutNamesVersionAndSources() {
    const QString about = MainWindow::AboutText();
    for (const char* part : {"Periodensystem " PSE_VERSION, "CIAAW 2021", "bodr", "MIT-Lizenz",
                             "Elementnamen nach IUPAC 2016", "GDCh 2017", "CRC Handbook",
                             "nach Allred und Rochow", "nach Pauling"})
        QVERIFY2(about.contains(QLatin1String(part)), part);
}

// Below the menu bar the window is the picture it was before the menu bar came: the bottom
// 1066 x 687 pixels of docs/window.png, taken after a click on iron.
void TestMenusAndCalculators::clientAreaKeepsItsPicture() {
    QImage before(QStringLiteral(PSE_DOCS_DIR "/window.png"));
    QVERIFY(!before.isNull());
    before = before.copy(0, before.height() - 687, 1066, 687).convertToFormat(QImage::Format_RGB32);
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(Child(form, "tableView"), Qt::RightButton, {}, CellCentre(form, 26));
    QTest::qWait(50);
    QWidget* client = Child(form, "clientArea");
    QCOMPARE(client->mapTo(&form, QPoint(0, 0)), QPoint(0, Child(form, "menuBar")->height()));
    QImage now = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    now.setDevicePixelRatio(1);
    QCOMPARE(now.size(), before.size());
    int differing = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            differing += now.pixel(x, y) != before.pixel(x, y);
    QCOMPARE(differing, 0);
}

// Start-up builds neither tool; the menu builds each once and shows it again after closing.
void TestMenusAndCalculators::toolsAreBuiltWhenFirstOpened() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.findChild<MolarMassWindow*>());
    QVERIFY(!form.findChild<BondWindow*>());
    Child<QAction>(form, "molarMassAction")->trigger();
    auto* molarMass = form.findChild<MolarMassWindow*>();
    QVERIFY(molarMass && molarMass->isVisible());
    QCOMPARE(molarMass->windowTitle(), QStringLiteral("Molare Masse \u2013 Periodensystem"));
    QVERIFY(!form.findChild<BondWindow*>());
    Child<QAction>(form, "bondAction")->trigger();
    auto* bond = form.findChild<BondWindow*>();
    QVERIFY(bond && bond->isVisible());
    QCOMPARE(bond->windowTitle(), QStringLiteral("Bindungstyp \u2013 Periodensystem"));
    molarMass->close();
    Child<QAction>(form, "molarMassAction")->trigger();
    QCOMPARE(form.findChildren<MolarMassWindow*>().size(), 1);
    QVERIFY(molarMass->isVisible());
}

void TestMenusAndCalculators::molarMassFollowsTyping_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("contains");
    QTest::newRow("water") << "H2O"
                           << ""
                           << "M(H\u2082O) = 18,02 g/mol"
                           << "Wasserstoff (H)\t2 \u00D7 1,008 g/mol = 2,016 g/mol\t11,19 %";
    QTest::newRow("amount for a mass") << "H2O"
                                       << "10"
                                       << "M(H\u2082O) = 18,02 g/mol"
                                       << "n = m / M = 10 g / 18,02 g/mol = 0,5551 mol";
    QTest::newRow("a mass that is no number") << "H2O"
                                              << "zehn"
                                              << "M(H\u2082O) = 18,02 g/mol"
                                              << "keine Zahl in Gramm";
    QTest::newRow("hydrate") << "CuSO4\u00B75H2O"
                             << ""
                             << "M(CuSO\u2084 \u00B7 5 H\u2082O) = 249,68 g/mol"
                             << "Kupfer (Cu)";
    QTest::newRow("wrong case") << "NaCL"
                                << ""
                                << "NaCL: meinten Sie NaCl? (Zeichen 4)"
                                << "NaCl";
    QTest::newRow("0 for O, a hint under the result")
        << "H20"
        << ""
        << "M(H\u2082\u2080) = 20,16 g/mol"
        << "Hinweis: 0 (Null) statt O? meinten Sie H2O?";
    QTest::newRow("I for l, refused")
        << "HCI"
        << ""
        << "HCI: I (gro\u00DFes i) statt l? meinten Sie HCl? (Zeichen 3)"
        << "HCl";
    QTest::newRow("a coefficient")
        << "2H2O"
        << ""
        << "2H2O: 2 ist ein Koeffizient: M(H2O) = 18,02 g/mol (Zeichen 1)"
        << "Koeffizient";
    QTest::newRow("a state") << "NaCl(aq)"
                             << ""
                             << "M(NaCl) = 58,44 g/mol"
                             << "(aq): gel\u00F6st in Wasser";
    QTest::newRow("a mass number") << "TcO4-"
                                   << "10"
                                   << "M(TcO\u2084\u207B) = 161 g/mol"
                                   << "n = m / M = 10 g / 161 g/mol = 0,0621 mol";
}

// The result follows each keystroke, one character at a time.
void TestMenusAndCalculators::molarMassFollowsTyping() {
    QFETCH(QString, formula);
    QFETCH(QString, grams);
    QFETCH(QString, first);
    QFETCH(QString, contains);
    form_->Tools().Open(QStringLiteral("molarMass"));
    auto* window = form_->findChild<MolarMassWindow*>();
    QTest::keyClicks(Child<QLineEdit>(*window, "formulaInput"), formula);
    QTest::keyClicks(Child<QLineEdit>(*window, "massInput"), grams);
    const QString result = window->ResultText();
    QCOMPARE(result.section(u'\n', 0, 0), first);
    QVERIFY2(result.contains(contains), qPrintable(result));
}

void TestMenusAndCalculators::molarMassMarksTheError() {
    form_->Tools().Open(QStringLiteral("molarMass"));
    auto* window = form_->findChild<MolarMassWindow*>();
    auto* mark = Child<QLabel>(*window, "errorMark");
    QTest::keyClicks(Child<QLineEdit>(*window, "formulaInput"), "Ca(OH2");
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), QStringLiteral("Ca(OH2\n  ^")); // the bracket left open
    QVERIFY(mark->accessibleName().contains(QStringLiteral("Zeichen 3")));
    QTest::keyClick(Child<QLineEdit>(*window, "formulaInput"), Qt::Key_ParenRight);
    QVERIFY(!mark->isVisible());
    QVERIFY(window->ResultText().startsWith(QStringLiteral("M(Ca(OH\u2082)) = ")));
}

void TestMenusAndCalculators::molarMassTellsWhatMayMisleadIt_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("told");
    QTest::newRow("a hint") << "H20"
                            << "Molare Masse 20,16 Gramm pro Mol. Hinweis: 0 (Null) statt O? "
                               "meinten Sie H2O?";
    QTest::newRow("a mass number") << "TcO4-"
                                   << "Molare Masse 161 Gramm pro Mol. enth\u00E4lt Tc: Massenzahl "
                                      "des langlebigsten Isotops statt Atommasse, M daher auf "
                                      "ganze g/mol";
}

// A screen reader hears what the result lines under the value say about it.
void TestMenusAndCalculators::molarMassTellsWhatMayMisleadIt() {
    QFETCH(QString, formula);
    QFETCH(QString, told);
    form_->Tools().Open(QStringLiteral("molarMass"));
    auto* window = form_->findChild<MolarMassWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::keyClicks(Child<QLineEdit>(*window, "formulaInput"), formula);
    QTRY_COMPARE(Child<pse::platform::Announcer>(*window, "announcer")->LastMessage(), told);
}

void TestMenusAndCalculators::tableClickAppendsToTheFormula() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child<pse::platform::PaintBox>(form, "tableView");
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 26)); // closed: nothing kept
    form.Tools().Open(QStringLiteral("molarMass"));
    auto* window = form.findChild<MolarMassWindow*>();
    auto* input = Child<QLineEdit>(*window, "formulaInput");
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 26));
    QTest::keyClicks(input, "2");
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 8));
    QTest::keyClicks(input, "3");
    QCOMPARE(input->text(), QStringLiteral("Fe2O3"));
    QVERIFY(window->ResultText().startsWith(QStringLiteral("M(Fe\u2082O\u2083) = 159,69 g/mol")));
    // A picture of the tool for a person to look at, beside the test binary.
    QTest::keyClicks(Child<QLineEdit>(*window, "massInput"), "10");
    QVERIFY(window->grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("molare-masse.png"))));
    window->close();
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 1));
    QCOMPARE(input->text(), QStringLiteral("Fe2O3"));
}

// The shell model follows the table's selection; a point chosen in the trends selects its
// element in the table, and neither window exists before it is first opened.
void TestMenusAndCalculators::atomAndTrendsFollowTheTable() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.findChild<AtomWindow*>());
    QVERIFY(!form.findChild<TrendWindow*>());
    auto* table = Child<pse::platform::PaintBox>(form, "tableView");
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 11));
    Child<QAction>(form, "atomAction")->trigger();
    auto* atom = form.findChild<AtomWindow*>();
    QVERIFY(atom && atom->isVisible());
    QCOMPARE(atom->windowTitle(), QStringLiteral("Atombau \u2013 Natrium"));
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 26));
    QCOMPARE(atom->windowTitle(), QStringLiteral("Atombau \u2013 Eisen"));

    Child<QAction>(form, "trendAction")->trigger();
    auto* trend = form.findChild<TrendWindow*>();
    QVERIFY(trend && trend->isVisible());
    // The table shows the oxides, no numbers: Trends opens on the scale school books print.
    QCOMPARE(trend->windowTitle(), QString::fromUtf8("Trends – Elektronegativität (Pauling)"));
    QCOMPARE(trend->ChosenElement(), 26);
    emit trend->ElementChosen(17);
    QCOMPARE(Child<QLabel>(form, "detailHeading")->text(), QStringLiteral("  17  Chlor : Cl"));
    QCOMPARE(atom->windowTitle(), QStringLiteral("Atombau \u2013 Chlor"));
}

void TestMenusAndCalculators::bondStartsFromTheSelectionAndTakesClicks() {
    MainWindow& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child<pse::platform::PaintBox>(form, "tableView");
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 11)); // sodium selected
    form.Tools().Open(QStringLiteral("bond"));
    auto* window = form.findChild<BondWindow*>();
    QCOMPARE(Child<QLineEdit>(*window, "firstInput")->text(), QStringLiteral("Na"));
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 17));
    QCOMPARE(Child<QLineEdit>(*window, "secondInput")->text(), QStringLiteral("Cl"));
    QCOMPARE(window->ResultText().section(u'\n', 0, 0),
             QStringLiteral("Na und Cl: Ionenbindung (Metall und Nichtmetall)"));
    QVERIFY(window->grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bindungstyp.png"))));
    QTest::mouseClick(table, Qt::LeftButton, {}, CellCentre(form, 1)); // then the first again
    QCOMPARE(Child<QLineEdit>(*window, "firstInput")->text(), QStringLiteral("H"));
    QCOMPARE(window->ResultText().section(u'\n', 0, 0),
             QStringLiteral("H und Cl: polare Elektronenpaarbindung (zwei Nichtmetalle)"));
    QLineEdit* second = Child<QLineEdit>(*window, "secondInput");
    second->clear();
    QTest::keyClicks(second, "Xy");
    QVERIFY2(window->ResultText().contains(QStringLiteral("\u201EXy\u201C ist kein Elementsymbol")),
             qPrintable(window->ResultText()));
    second->clear();
    QTest::keyClicks(second, "1"); // a number is an element too
    QVERIFY(window->ResultText().startsWith(QStringLiteral("H und H: unpolare")));
    QVERIFY(window->ResultText().contains(QStringLiteral("\u0394EN(H, H) = 0,00 nach Pauling")));
}

// C-Br, ΔEN 0,41: polar by the 0,4 line, non-polar by the 0,5 line, and the result says which.
void TestMenusAndCalculators::bondThresholdsChoice() {
    form_->Tools().Open(QStringLiteral("bond"));
    auto* window = form_->findChild<BondWindow*>();
    auto* first = Child<QLineEdit>(*window, "firstInput");
    first->clear();
    QTest::keyClicks(first, "C");
    QTest::keyClicks(Child<QLineEdit>(*window, "secondInput"), "35");
    QVERIFY(Child<QRadioButton>(*window, "thresholds04")->isChecked());
    QVERIFY(window->ResultText().contains(QStringLiteral(": polare Elektronenpaarbindung")));
    QVERIFY(window->ResultText().contains(QStringLiteral("0,4")));
    Child<QRadioButton>(*window, "thresholds05")->click();
    QVERIFY(window->ResultText().contains(QStringLiteral(": unpolare Elektronenpaarbindung")));
    QVERIFY(window->ResultText().contains(QStringLiteral("0,5")));
}

// Pb-S: ionic by the kind of the elements, non-polar by ΔEN alone; each rule names the other's
// verdict. A symbol in lower case is taken with a hint.
void TestMenusAndCalculators::bondRuleChoiceAndMiscasedSymbol() {
    form_->Tools().Open(QStringLiteral("bond"));
    auto* window = form_->findChild<BondWindow*>();
    auto* first = Child<QLineEdit>(*window, "firstInput");
    auto* second = Child<QLineEdit>(*window, "secondInput");
    first->clear();
    second->clear();
    QTest::keyClicks(first, "Pb");
    QTest::keyClicks(second, "S");
    QVERIFY(Child<QRadioButton>(*window, "schoolbookRule")->isChecked());
    QStringList lines = window->ResultText().split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Pb und S: Ionenbindung (Metall und Nichtmetall)"));
    QVERIFY2(lines.contains(QStringLiteral("Nach \u0394EN allein (Grenzen 0,4/1,7) dagegen: "
                                           "unpolare Elektronenpaarbindung.")),
             qPrintable(window->ResultText()));
    Child<QRadioButton>(*window, "deltaRule")->click();
    lines = window->ResultText().split(u'\n');
    QCOMPARE(lines.value(0),
             QStringLiteral("\u0394EN(Pb, S) = 0,25 nach Pauling: unpolare Elektronenpaarbindung"));
    QVERIFY(lines.contains(
        QStringLiteral("Nach der Schulbuchregel (Art der Elemente) dagegen: Ionenbindung.")));
    Child<QRadioButton>(*window, "schoolbookRule")->click();

    first->clear();
    QTest::keyClicks(first, "fe");
    lines = window->ResultText().split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Fe und S: Ionenbindung (Metall und Nichtmetall)"));
    QCOMPARE(lines.last(),
             QStringLiteral("\u201Efe\u201C: meinten Sie Fe? Gerechnet wird mit Fe "
                            "(Eisen); Symbole beginnen mit einem Gro\u00DFbuchstaben."));
    first->clear();
    QTest::keyClicks(first, "xx");
    QVERIFY2(
        window->ResultText().startsWith(QStringLiteral("\u201Exx\u201C ist kein Elementsymbol")),
        qPrintable(window->ResultText()));
}

QTEST_MAIN(TestMenusAndCalculators)
#include "tst_menus_and_calculators.moc"

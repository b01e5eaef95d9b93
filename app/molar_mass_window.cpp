/*
 * A tool window that computes the molar mass of a typed formula, optionally together with a mass
 * in grams. Each edit of either field reruns Update, which parses the mass, calculates the formula
 * and fills the read-only result text from the calculation's lines. After that, Update either
 * shows a caret under the faulty character or hides the caret. The result line, or the error, is
 * announced after typing. The result text uses tab stops measured in the font's x width;
 * changeEvent sets them again whenever the font changes. Clicks in the table can append element
 * symbols through AppendSymbol. ShownSheet turns the formula and the shown lines into a text
 * sheet.
 */
#include "molar_mass_window.h"

#include "element_tables.h"
#include "formula.h"
#include "german_number.h"
#include "molar_mass.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

namespace pse::app {
namespace {

// The formula as typed with a caret under the faulty character, for a font of equal widths. A
// long formula is cut to the part around the fault, so that the window keeps its width.
QString ErrorMark(const QString& typed, std::size_t charOffset) {
    // A formula of 100 characters with the fault at 50 gives from = 20 and a 61-character excerpt,
    // characters 20 to 80. Then at becomes 30, and 31 after the leading ellipsis. An ellipsis is
    // also appended, since 81 < 100. The caret line is 31 spaces and "^". An offset past the end
    // is clamped, so the caret lands just after the last character.
    constexpr qsizetype kAround = 30; // characters shown on either side of the fault
    qsizetype at = std::min(qsizetype(charOffset), typed.size());
    const qsizetype from = std::max<qsizetype>(0, at - kAround);
    QString shown = typed.mid(from, 2 * kAround + 1);
    at -= from;
    if (from > 0) {
        shown.prepend(u'\u2026');
        ++at;
    }
    if (from + 2 * kAround + 1 < typed.size())
        shown.append(u'\u2026');
    return shown + u'\n' + QString(at, u' ') + u'^';
}

} // namespace

MolarMassWindow::MolarMassWindow(QWidget* mainWindow)
    : ToolWindow(mainWindow) {
    setObjectName(QStringLiteral("molarMassWindow"));
    setWindowTitle(QStringLiteral("Molare Masse \u2013 Periodensystem"));

    formulaInput = new QLineEdit(this);
    formulaInput->setObjectName(QStringLiteral("formulaInput"));
    formulaInput->setAccessibleName(QStringLiteral("Formel"));
    formulaInput->setPlaceholderText(QStringLiteral("etwa H2O, Ca(OH)2, CuSO4\u00B75H2O"));
    // Typing is capped at tools::kMaxFormulaBytes characters.
    formulaInput->setMaxLength(int(tools::kMaxFormulaBytes));
    massInput = new QLineEdit(this);
    massInput->setObjectName(QStringLiteral("massInput"));
    massInput->setAccessibleName(QStringLiteral("Masse in Gramm"));
    massInput->setPlaceholderText(QStringLiteral("etwa 10 oder 2,5"));

    errorMark = new QLabel(this);
    errorMark->setObjectName(QStringLiteral("errorMark"));
    errorMark->setTextFormat(Qt::PlainText); // it shows what was typed, never markup
    errorMark->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    errorMark->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorMark->hide();

    resultText = new QPlainTextEdit(this);
    resultText->setObjectName(QStringLiteral("resultText"));
    resultText->setAccessibleName(QStringLiteral("Ergebnis"));
    resultText->setReadOnly(true);
    resultText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultText->setTabChangesFocus(true);
    // Must run after resultText exists; changeEvent skips font changes that arrive before then.
    SetColumns();

    auto* form = new QFormLayout;
    auto* formulaLabel = new QLabel(QStringLiteral("&Formel:"), this);
    formulaLabel->setBuddy(formulaInput);
    auto* massLabel = new QLabel(QStringLiteral("&Masse in g:"), this);
    massLabel->setBuddy(massInput);
    form->addRow(formulaLabel, formulaInput);
    form->addRow(massLabel, massInput);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(errorMark);
    layout->addWidget(resultText, 1);
    // Wide enough for the longest line, the note on the atomic masses, without wrapping.
    resize(96 * resultText->fontMetrics().horizontalAdvance(u'x'), 320);

    connect(formulaInput, &QLineEdit::textChanged, this, &MolarMassWindow::Update);
    connect(massInput, &QLineEdit::textChanged, this, &MolarMassWindow::Update);
    // Fills the window at once, with the prompt for an empty formula.
    Update();
}

// The element's name, its count times its mass, its share: three columns, in the font's widths
// of "x", so that they follow the zoom.
void MolarMassWindow::SetColumns() {
    const int x = resultText->fontMetrics().horizontalAdvance(u'x');
    QTextOption columns = resultText->document()->defaultTextOption();
    // The name ends at column 0, the count times the mass starts at 24 x widths, and the share
    // starts at 68 x widths.
    columns.setTabs({QTextOption::Tab(24 * x, QTextOption::LeftTab),
                     QTextOption::Tab(68 * x, QTextOption::LeftTab)});
    resultText->document()->setDefaultTextOption(columns);
}

void MolarMassWindow::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange && resultText)
        SetColumns();
}

void MolarMassWindow::AppendSymbol(int z) {
    // setText raises textChanged, so the result is recalculated with the new symbol.
    formulaInput->setText(formulaInput->text() + QString::fromUtf8(data::ElementSymbol(z)));
}

QString MolarMassWindow::ResultText() const {
    return resultText->toPlainText();
}

std::unique_ptr<Sheet> MolarMassWindow::ShownSheet() const {
    const QString formula = formulaInput->text().trimmed();
    // The title names the formula in its written form only when one was typed; each line of the
    // result becomes one line of the sheet.
    return std::make_unique<TextSheet>(
        formula.isEmpty()
            ? QStringLiteral("Molare Masse")
            : QStringLiteral("Molare Masse von ") +
                  QString::fromStdString(tools::WrittenFormula(formula.toStdString())),
        ResultText().split(u'\n'));
}

void MolarMassWindow::Update() {
    const std::string formula = formulaInput->text().toStdString();
    const QString massTyped = massInput->text().trimmed();
    // Whitespace alone counts as empty. The empty announcement replaces any earlier one.
    if (formulaInput->text().trimmed().isEmpty()) {
        errorMark->hide();
        resultText->setPlainText(QStringLiteral("Eine Formel eingeben, etwa H2O, oder auf "
                                                "Elemente in der Tabelle klicken."));
        AnnounceAfterTyping(QString());
        return;
    }
    const std::optional<double> grams = tools::ParseGrams(massTyped.toStdString());
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(formula);
    QStringList lines;
    for (const std::string& line :
         tools::MolarMassLines(formula, result, grams, tools::Notation::Written))
        lines << QString::fromStdString(line);
    // A typed mass that cannot be parsed gets its own line beneath the calculation's lines, while
    // an empty mass field adds none.
    if (!massTyped.isEmpty() && !grams)
        lines << QStringLiteral("Die Masse ist keine Zahl in Gramm gr\u00F6\u00DFer als 0, "
                                "etwa 12,5.");
    resultText->setPlainText(lines.join(u'\n'));
    if (result.error) {
        // The offset is measured in the formula as typed, untrimmed, so the excerpt is taken from
        // that same text.
        errorMark->setText(ErrorMark(formulaInput->text(), result.error->position.charOffset));
        const QString error = QString::fromStdString(tools::ErrorLine(formula, *result.error));
        errorMark->setAccessibleName(error);
        errorMark->show();
        AnnounceAfterTyping(error);
    } else {
        errorMark->hide();
        // "M(H2O) = 18,02 g/mol" read out as words; the pupil knows the formula just typed. What
        // may make the value other than meant is told with it: a mass number and the hints.
        const QString line = lines.value(0);
        // Only the part after " = " is read out; without one, the whole first line is. For
        // example, "M(H2O) = 18,02 g/mol" becomes "Molare Masse 18,02 Gramm pro Mol".
        const qsizetype equals = line.indexOf(QStringLiteral(" = "));
        QString told = QStringLiteral("Molare Masse ") +
                       line.mid(equals < 0 ? 0 : equals + 3)
                           .replace(QStringLiteral("g/mol"), QStringLiteral("Gramm pro Mol"));
        // Each note is appended after ". ". A "* " line loses its marker, while a "Hinweis: " line
        // is read out whole.
        for (const QString& note : std::as_const(lines))
            if (note.startsWith(QStringLiteral("* ")) ||
                note.startsWith(QStringLiteral("Hinweis: ")))
                told += QStringLiteral(". ") + note.mid(note.startsWith(u'*') ? 2 : 0);
        AnnounceAfterTyping(told);
    }
}

} // namespace pse::app

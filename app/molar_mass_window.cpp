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

#include <string>

namespace pse::app {

MolarMassWindow::MolarMassWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("molarMassWindow"));
    setWindowTitle(QStringLiteral("Molare Masse \u2013 Periodensystem"));

    formulaInput = new QLineEdit(this);
    formulaInput->setObjectName(QStringLiteral("formulaInput"));
    formulaInput->setAccessibleName(QStringLiteral("Formel"));
    formulaInput->setPlaceholderText(QStringLiteral("etwa H2O, Ca(OH)2, CuSO4\u00B75H2O"));
    formulaInput->setMaxLength(int(tools::kMaxFormulaBytes));
    massInput = new QLineEdit(this);
    massInput->setObjectName(QStringLiteral("massInput"));
    massInput->setAccessibleName(QStringLiteral("Masse in Gramm"));
    massInput->setPlaceholderText(QStringLiteral("etwa 10 oder 2,5"));

    errorMark = new QLabel(this);
    errorMark->setObjectName(QStringLiteral("errorMark"));
    errorMark->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    errorMark->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorMark->hide();

    resultText = new QPlainTextEdit(this);
    resultText->setObjectName(QStringLiteral("resultText"));
    resultText->setAccessibleName(QStringLiteral("Ergebnis"));
    resultText->setReadOnly(true);
    resultText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultText->setTabChangesFocus(true);
    // The element's name, its count times its mass, its share: three columns, in the font's
    // widths of "x".
    const int x = resultText->fontMetrics().horizontalAdvance(u'x');
    QTextOption columns = resultText->document()->defaultTextOption();
    columns.setTabs({QTextOption::Tab(24 * x, QTextOption::LeftTab),
                     QTextOption::Tab(68 * x, QTextOption::LeftTab)});
    resultText->document()->setDefaultTextOption(columns);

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
    resize(80 * x, 320);

    connect(formulaInput, &QLineEdit::textChanged, this, &MolarMassWindow::Update);
    connect(massInput, &QLineEdit::textChanged, this, &MolarMassWindow::Update);
    Update();
}

void MolarMassWindow::AppendSymbol(int z) {
    formulaInput->setText(formulaInput->text() + QString::fromUtf8(data::ElementSymbol(z)));
}

QString MolarMassWindow::ResultText() const {
    return resultText->toPlainText();
}

void MolarMassWindow::Update() {
    const std::string formula = formulaInput->text().toStdString();
    const QString massTyped = massInput->text().trimmed();
    if (formulaInput->text().trimmed().isEmpty()) {
        errorMark->hide();
        resultText->setPlainText(QStringLiteral("Eine Formel eingeben, etwa H2O, oder auf "
                                                "Elemente in der Tabelle klicken."));
        return;
    }
    const std::optional<double> grams = tools::ParseGrams(massTyped.toStdString());
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(formula);
    QStringList lines;
    for (const std::string& line : tools::MolarMassLines(formula, result, grams))
        lines << QString::fromStdString(line);
    if (!massTyped.isEmpty() && !grams)
        lines << QStringLiteral("Die Masse ist keine Zahl in Gramm gr\u00F6\u00DFer als 0, "
                                "etwa 12,5.");
    resultText->setPlainText(lines.join(u'\n'));
    if (result.error) {
        // The place under the formula as typed, in a font of equal widths.
        const qsizetype at = qsizetype(result.error->position.charOffset);
        errorMark->setText(formulaInput->text() + u'\n' + QString(at, u' ') + u'^');
        errorMark->setAccessibleName(
            QString::fromStdString(tools::ErrorLine(formula, *result.error)));
        errorMark->show();
    } else {
        errorMark->hide();
    }
}

} // namespace pse::app

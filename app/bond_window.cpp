#include "bond_window.h"

#include "bond_type.h"
#include "element_tables.h"
#include "formula.h"
#include "quoted.h"
#include "string_tables.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace pse::app {
namespace {

// An element as typed: its symbol in exact case or its atomic number, blanks around allowed.
std::optional<int> ElementTyped(const QString& typed) {
    const QString text = typed.trimmed();
    bool number = false;
    const int z = text.toInt(&number);
    if (number)
        return z >= 1 && z <= 118 ? std::optional<int>(z) : std::nullopt;
    return tools::ElementBySymbol(text.toStdString());
}

// A symbol typed in the wrong case ("fe"), taken as the element it names, with a hint.
std::optional<int> ElementMiscased(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty() || ElementTyped(text))
        return std::nullopt;
    return tools::ElementIgnoringCase(text.toStdString());
}

} // namespace

BondWindow::BondWindow(QWidget* mainWindow)
    : ToolWindow(mainWindow) {
    setObjectName(QStringLiteral("bondWindow"));
    setWindowTitle(QStringLiteral("Bindungstyp \u2013 Periodensystem"));

    firstInput = new QLineEdit(this);
    firstInput->setObjectName(QStringLiteral("firstInput"));
    firstInput->setAccessibleName(QStringLiteral("Erstes Element, Symbol oder Ordnungszahl"));
    secondInput = new QLineEdit(this);
    secondInput->setObjectName(QStringLiteral("secondInput"));
    secondInput->setAccessibleName(QStringLiteral("Zweites Element, Symbol oder Ordnungszahl"));
    secondInput->setPlaceholderText(QStringLiteral("Symbol, Zahl oder Klick in die Tabelle"));

    auto* ruleGroup = new QGroupBox(QStringLiteral("Regel"), this);
    ruleGroup->setObjectName(QStringLiteral("ruleGroup"));
    schoolbookRule = new QRadioButton(QStringLiteral("&Schulbuch: Art der Elemente"), ruleGroup);
    schoolbookRule->setObjectName(QStringLiteral("schoolbookRule"));
    schoolbookRule->setAccessibleName(QStringLiteral("Schulbuchregel nach der Art der Elemente"));
    deltaRule = new QRadioButton(QStringLiteral("&Nur \u0394EN"), ruleGroup);
    deltaRule->setObjectName(QStringLiteral("deltaRule"));
    deltaRule->setAccessibleName(QStringLiteral("Nur die Elektronegativit\u00E4tsdifferenz"));
    schoolbookRule->setChecked(true);
    auto* rules = new QHBoxLayout(ruleGroup);
    rules->addWidget(schoolbookRule);
    rules->addWidget(deltaRule);
    rules->addStretch();

    auto* group = new QGroupBox(QStringLiteral("Grenzen f\u00FCr \u0394EN"), this);
    group->setObjectName(QStringLiteral("thresholdGroup"));
    thresholds04 = new QRadioButton(QStringLiteral("0,&4 / 1,7"), group);
    thresholds04->setObjectName(QStringLiteral("thresholds04"));
    thresholds04->setAccessibleName(QStringLiteral("Grenzen 0,4 und 1,7"));
    thresholds05 = new QRadioButton(QStringLiteral("0,&5 / 1,8"), group);
    thresholds05->setObjectName(QStringLiteral("thresholds05"));
    thresholds05->setAccessibleName(QStringLiteral("Grenzen 0,5 und 1,8"));
    thresholds04->setChecked(true);
    auto* choice = new QHBoxLayout(group);
    choice->addWidget(thresholds04);
    choice->addWidget(thresholds05);
    choice->addStretch();

    resultText = new QPlainTextEdit(this);
    resultText->setObjectName(QStringLiteral("resultText"));
    resultText->setAccessibleName(QStringLiteral("Ergebnis"));
    resultText->setReadOnly(true);
    resultText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultText->setTabChangesFocus(true);

    auto* form = new QFormLayout;
    auto* firstLabel = new QLabel(QStringLiteral("&Erstes Element:"), this);
    firstLabel->setBuddy(firstInput);
    auto* secondLabel = new QLabel(QStringLiteral("&Zweites Element:"), this);
    secondLabel->setBuddy(secondInput);
    form->addRow(firstLabel, firstInput);
    form->addRow(secondLabel, secondInput);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ruleGroup);
    layout->addWidget(group);
    layout->addWidget(resultText, 1);
    resize(600, 380);

    connect(firstInput, &QLineEdit::textChanged, this, &BondWindow::Update);
    connect(secondInput, &QLineEdit::textChanged, this, &BondWindow::Update);
    connect(thresholds04, &QRadioButton::toggled, this, &BondWindow::Update);
    connect(schoolbookRule, &QRadioButton::toggled, this, &BondWindow::Update);
    Update();
}

void BondWindow::SetFirst(int z) {
    firstInput->setText(QString::fromUtf8(data::ElementSymbol(z)));
    nextIsSecond_ = true;
}

void BondWindow::TakeElement(int z) {
    (nextIsSecond_ ? secondInput : firstInput)->setText(QString::fromUtf8(data::ElementSymbol(z)));
    nextIsSecond_ = !nextIsSecond_;
}

QString BondWindow::ResultText() const {
    return resultText->toPlainText();
}

std::unique_ptr<Sheet> BondWindow::ShownSheet() const {
    return std::make_unique<TextSheet>(QStringLiteral("Bindungstyp: ") +
                                           firstInput->text().trimmed() + QStringLiteral(" und ") +
                                           secondInput->text().trimmed(),
                                       ResultText().split(u'\n'));
}

void BondWindow::Update() {
    QStringList lines;
    QStringList spoken; // the lines as a screen reader says them, where they hold signs
    QStringList hints;  // mis-cased symbols, told after the result
    std::array<std::optional<int>, 2> pair;
    const std::array<const QLineEdit*, 2> inputs{firstInput, secondInput};
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const QString typed = inputs[k]->text().trimmed();
        pair[k] = ElementTyped(typed);
        if (typed.isEmpty() || pair[k])
            continue;
        const QString quoted = QString::fromStdString(tools::Quoted(typed.toStdString()));
        if (const std::optional<int> meant = ElementMiscased(typed)) {
            pair[k] = meant;
            const QString symbol = QString::fromUtf8(data::ElementSymbol(*meant));
            const QString name = QString::fromUtf8(data::GermanName(*meant));
            lines << quoted + QStringLiteral(": meinten Sie ") + symbol +
                         QStringLiteral("? Gerechnet wird mit ") + symbol + " (" + name +
                         QStringLiteral("); Symbole beginnen mit einem Gro\u00DFbuchstaben.");
            hints << quoted + QStringLiteral(": meinten Sie ") + name +
                         QStringLiteral("? Gerechnet wird mit ") + name +
                         QStringLiteral("; Symbole beginnen mit einem Gro\u00DFbuchstaben.");
            spoken << hints.back();
            continue;
        }
        const QString unknown = quoted + QStringLiteral(" ist kein Elementsymbol (Gro\u00DF- und "
                                                        "Kleinschreibung wie im Periodensystem) "
                                                        "und keine Ordnungszahl von 1 bis 118.");
        lines << unknown;
        spoken << unknown;
    }
    if (pair[0] && pair[1]) {
        const tools::Bond bond = tools::ClassifyBond(
            *pair[0], *pair[1],
            deltaRule->isChecked() ? tools::BondRule::DeltaEn : tools::BondRule::Schoolbook,
            thresholds05->isChecked() ? tools::kThresholds05 : tools::kThresholds04);
        // The result first, so that it is told first; a hint on a typed symbol after it.
        QStringList result;
        for (const std::string& line : tools::BondLines(bond))
            result << QString::fromStdString(line);
        lines = result + lines;
        QStringList told;
        for (const std::string& line : tools::SpokenBondLines(bond))
            told << QString::fromStdString(line);
        spoken = told + spoken;
    } else if (lines.isEmpty()) {
        lines << QStringLiteral("Zwei Elemente eingeben oder in der Tabelle anklicken.");
        spoken = lines;
    }
    resultText->setPlainText(lines.join(u'\n'));
    resultText->setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    QString told = spoken.value(0);
    if (pair[0] && pair[1] && !hints.isEmpty())
        told += QStringLiteral("; ") + hints.join(QStringLiteral("; "));
    AnnounceAfterTyping(told);
}

} // namespace pse::app

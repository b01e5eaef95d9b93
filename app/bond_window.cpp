#include "bond_window.h"

#include "bond_type.h"
#include "element_tables.h"
#include "formula.h"
#include "quoted.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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
    layout->addWidget(group);
    layout->addWidget(resultText, 1);
    resize(560, 300);

    connect(firstInput, &QLineEdit::textChanged, this, &BondWindow::Update);
    connect(secondInput, &QLineEdit::textChanged, this, &BondWindow::Update);
    connect(thresholds04, &QRadioButton::toggled, this, &BondWindow::Update);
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

void BondWindow::Update() {
    QStringList lines;
    QStringList spoken; // the lines as a screen reader says them, where they hold signs
    const std::optional<int> first = ElementTyped(firstInput->text());
    const std::optional<int> second = ElementTyped(secondInput->text());
    for (const QLineEdit* input : {firstInput, secondInput}) {
        const QString typed = input->text().trimmed();
        if (!typed.isEmpty() && !ElementTyped(typed))
            lines << QString::fromStdString(tools::Quoted(typed.toStdString())) +
                         QStringLiteral(" ist kein Elementsymbol (Gro\u00DF- und "
                                        "Kleinschreibung wie im Periodensystem) und keine "
                                        "Ordnungszahl von 1 bis 118.");
    }
    if (first && second) {
        const tools::Bond bond = tools::ClassifyBond(
            *first, *second,
            thresholds05->isChecked() ? tools::kThresholds05 : tools::kThresholds04);
        for (const std::string& line : tools::BondLines(bond))
            lines << QString::fromStdString(line);
        for (const std::string& line : tools::SpokenBondLines(bond))
            spoken << QString::fromStdString(line);
    } else if (lines.isEmpty()) {
        lines << QStringLiteral("Zwei Elemente eingeben oder in der Tabelle anklicken.");
    }
    if (spoken.isEmpty())
        spoken = lines;
    resultText->setPlainText(lines.join(u'\n'));
    resultText->setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    AnnounceAfterTyping(spoken.value(0));
}

} // namespace pse::app

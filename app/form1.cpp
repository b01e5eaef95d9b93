#include "form1.h"

#include "check_list_box.h"
#include "hit_test.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "number_format.h"
#include "paint_box.h"
#include "paint_pass.h"
#include "properties.h"
#include "spin_edit.h"
#include "tab_list_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

namespace pse::app {
namespace {

constexpr QRgb kBackground = 0xF0F0F0;
constexpr QRgb kNavy = 0x000080; // 0x800000 as 0x00BBGGRR

// A panel: a plain child area with its own background colour.
// Controls carry their names, so that tests and tools can find them.
QWidget* Panel(QWidget* parent, const char* name, const QRect& geometry, QRgb colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
              QRgb colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    return label;
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Periodensystem der Elemente"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(platform::LayoutFont("Verdana", 9)); // 12 pixels
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(palette);
    setAutoFillBackground(true);

    QWidget* panel5 = Panel(this, "Panel5", QRect(871, 0, 195, kClientHeight), kBackground);
    Panel(panel5, "P9", QRect(0, 0, 8, kClientHeight), kBackground);
    Panel(panel5, "Panel3", QRect(187, 0, 8, kClientHeight), kBackground);
    BuildOptions(Panel(panel5, "P8", QRect(8, 0, 179, kClientHeight), kBackground));
    BuildTableArea(Panel(this, "P6", QRect(0, 0, 871, kClientHeight), 0xFFFFFF));
}

void Form1::BuildOptions(QWidget* p8) {
    auto* p7 =
        Label(p8, "P7", QRect(0, 0, 179, 30), QStringLiteral("Darstellungsoptionen"), 0x000000);
    p7->setAlignment(Qt::AlignCenter);

    CL1 = new platform::CheckListBox(p8, QColor::fromRgb(kBackground), 14);
    CL1->setObjectName(QStringLiteral("CL1"));
    CL1->setGeometry(0, 30, 179, 144);
    for (std::string_view caption : table::kFilterCaptions)
        CL1->AddItem(QString::fromUtf8(caption));
    connect(CL1, &platform::CheckListBox::Click, this, &Form1::CL1C);

    QWidget* panel2 = Panel(p8, "Panel2", QRect(0, 174, 179, 32), kBackground);
    Label(panel2, "Label1", QRect(40, 8, 26, 14), QStringLiteral("Jahr"), kNavy);
    Spin1 = new platform::SpinEdit(panel2);
    Spin1->setObjectName(QStringLiteral("Spin1"));
    Spin1->setGeometry(80, 4, 73, 23);
    Spin1->SetRange(1500, 2008);
    Spin1->SetValue(view_.year);
    connect(Spin1, &platform::SpinEdit::Changed, this, [this] {
        view_.year = Spin1->Value();
        Spin1Change();
    });

    auto* group = new QGroupBox(QStringLiteral("Eigenschaften"), p8);
    group->setObjectName(QStringLiteral("Radiogroup1"));
    group->setGeometry(0, 206, 179, 339);
    Radiogroup1 = new QButtonGroup(this);
    constexpr int kItemTop = 16;
    constexpr int kItemHeight = 16;
    for (const table::Property& property : table::kProperties) {
        const int index = table::Index(property.kind);
        auto* item = new QRadioButton(QString::fromUtf8(property.caption), group);
        item->setGeometry(8, kItemTop + index * kItemHeight, 165, kItemHeight);
        Radiogroup1->addButton(item, index);
    }
    Radiogroup1->button(table::Index(view_.propertyKind))->setChecked(true);
    connect(Radiogroup1, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) // the newly selected item; the one losing the mark reports too
            Radiogroup1Click(*table::PropertyAt(index));
    });

    Label4 = Label(p8, "Label4", QRect(16, 556, 148, 14), QStringLiteral("Aggregatzustand bei ..."),
                   kNavy);
    Spin2 = new platform::SpinEdit(p8);
    Spin2->setObjectName(QStringLiteral("Spin2"));
    Spin2->setGeometry(32, 576, 73, 23);
    Spin2->SetRange(-273, 1000);
    Spin2->SetValue(view_.temperature);
    connect(Spin2, &platform::SpinEdit::Changed, this, [this] {
        view_.temperature = Spin2->Value();
        Spin1Change();
    });
    Label3 = Label(p8, "Label3", QRect(112, 578, 16, 14), QStringLiteral("°C"), 0x000000);
    Label(p8, "Label5", QRect(15, 604, 141, 28),
          QStringLiteral("Für Informationen auf\nElementsymbol klicken"),
          palette().color(QPalette::WindowText).rgb());
}

void Form1::BuildTableArea(QWidget* p6) {
    PB1 = new platform::PaintBox(p6);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->setGeometry(0, 0, data::kTableWidth, data::kTableHeight);
    PB1->onPaint = [this](QPainter& painter) {
        PB1P(painter);
    };
    connect(PB1, &platform::PaintBox::MouseDown, this, &Form1::PB1M);
    connect(PB1, &platform::PaintBox::MouseMove, this, &Form1::PB1MouseMove);

    QWidget* panel1 = Panel(p6, "Panel1", QRect(0, 410, 871, 277), 0xFFFFFF);
    P12 = Label(panel1, "P12", QRect(0, 0, 871, 33), QString(), kNavy);
    QFont caption = platform::LayoutFont("Verdana", 14); // 19 pixels
    caption.setBold(true);
    caption.setItalic(true);
    P12->setFont(caption);
    P12->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QWidget* panel4 = Panel(panel1, "Panel4", QRect(0, 33, 121, 244), 0xFFFFFF);
    PB2 = new platform::PaintBox(panel4);
    PB2->setObjectName(QStringLiteral("PB2"));
    PB2->setGeometry(8, 3, 105, 126);
    PB2->onPaint = [this](QPainter& painter) {
        PB2P(painter);
    };

    LB2 = new platform::TabListBox(panel1);
    LB2->setObjectName(QStringLiteral("LB2"));
    LB2->setGeometry(121, 33, 750, 244);
    LB2->SetTabStopDialogUnits(120);
}

void Form1::S7C() {
    close();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: the window shows again, it is not shown anew
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    FormShow();
}

void Form1::FormShow() {
    view_.cellWidth = data::kShownCellWidth;
    for (int item = 0; item < table::kHistoryItem; ++item)
        CL1->SetChecked(item, true); // the history item keeps its mark, but is off until a click
    view_.filter = table::kAllFamilies;
    Spin1Change();
}

void Form1::Radiogroup1Click(table::PropertyKind kind) {
    view_.propertyKind = kind;
    FormShow();
}

void Form1::Spin1Change() {
    const bool stateOfMatter = view_.propertyKind == table::PropertyKind::StateOfMatter;
    Label3->setVisible(stateOfMatter);
    Label4->setVisible(stateOfMatter);
    Spin2->setVisible(stateOfMatter);
    PaintTable();
}

void Form1::CL1C() {
    for (int item = 0; item < int(view_.filter.size()); ++item)
        view_.filter[std::size_t(item)] = CL1->IsChecked(item);
    PaintTable();
}

// Runs the pass now: repaint() paints synchronously, and every paint of PB1 is a whole pass.
void Form1::PaintTable() {
    PB1->repaint();
}

// Drawn at the surface's device resolution, so that the table is sharp on a scaled screen.
void Form1::PB1P(QPainter& painter) {
    platform::ImageCanvas canvas(data::kTableWidth, data::kTableHeight, &texts_,
                                 PB1->devicePixelRatioF());
    table::PB1P(canvas, view_);
    painter.drawImage(0, 0, canvas.Image());
    emit TablePainted();
}

void Form1::PB2P(QPainter& painter) {
    platform::ImageCanvas canvas(details::kChartWidth, details::kChartHeight, &texts_,
                                 PB2->devicePixelRatioF());
    if (abundances_) // white until the first selection
        details::DrawIsotopeChart(canvas, *abundances_);
    painter.drawImage(0, 0, canvas.Image());
}

// A click on a cell, by any button, shows the element's details; a click beside every cell leaves
// the detail area as it is. Hidden cells are found all the same.
void Form1::PB1M(int x, int y) {
    const int z = details::ElementAt(x, y, view_.cellWidth);
    if (z == 0)
        return;
    const details::ElementDetails shown =
        details::DescribeElement(z, platform::UserDecimalSeparator());
    LB2->Clear();
    P12->setText(QString::fromStdString(shown.heading));
    for (const std::string& line : shown.lines)
        LB2->Append(line);
    ShowIsotopes(shown.abundances);
}

void Form1::PB1MouseMove(int x, int y) {
    if (details::ElementAt(x, y, view_.cellWidth) != 0)
        PB1->setCursor(Qt::PointingHandCursor);
    else
        PB1->unsetCursor();
}

void Form1::ShowIsotopes(const std::vector<double>& abundances) {
    abundances_ = abundances;
    PB2->repaint();
}

} // namespace pse::app

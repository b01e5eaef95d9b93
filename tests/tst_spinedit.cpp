#include "spin_edit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using pse::platform::SpinEdit;

namespace {

QLineEdit* Edit(SpinEdit& box) {
    return box.findChild<QLineEdit*>();
}

// A shown, active window with the spin edit and a second input to take the focus away.
struct Window {
    QWidget top;
    SpinEdit* box = new SpinEdit(&top);
    QLineEdit* other = new QLineEdit(&top);

    Window() {
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(box);
        layout->addWidget(other);
        box->SetRange(1500, 2008);
        box->SetValue(1700);
        top.show();
        top.activateWindow();
    }
};

} // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void valueReadsTheText_data();
    void valueReadsTheText();
    void setValueKeepsTheRange();
    void focusLossBringsTheTextIntoRange_data();
    void focusLossBringsTheTextIntoRange();
    void focusToAPopupOrAnotherWindowKeepsTheText();
    void keysStepWithinTheRange_data();
    void keysStepWithinTheRange();
    void arrowButtonsStep();
    void typingReportsEveryKeystroke();
    void screenReaderFindsValueAndRange();
};

void TestSpinEdit::valueReadsTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    const struct {
        int minimum, maximum;
        const char* name;
    } ranges[] = {{1500, 2008, "year"}, {-273, 1000, "temperature"}};
    for (const auto& r : ranges) {
        const auto row = [&](const char* what, const QString& text, int value) {
            QTest::addRow("%s: %s", r.name, what) << text << r.minimum << r.maximum << value;
        };
        row("empty reads as the minimum", "", r.minimum);
        row("lone minus reads as the minimum", "-", r.minimum);
        row("lone plus reads as the minimum", "+", r.minimum);
        row("one digit below the range, unclamped", "1", 1);
        row("two digits below the range, unclamped", "18", 18);
        row("above the range, unclamped", "5000", 5000);
        row("negative, unclamped", "-300", -300);
        row("leading blank", " 12", 12);
        row("explicit plus", "+7", 7);
        row("exponent is no integer", "1e3", r.minimum);
        row("Arabic-Indic digit is no ASCII digit", QString(QChar(0x0663)), r.minimum);
        row("trailing blank", "12 ", r.minimum);
        row("blank after the sign", "- 1", r.minimum);
        row("leading tab is no blank", "\t12", r.minimum);
        row("beyond 32 bits", "2147483648", r.minimum);
        row("32-bit minimum", "-2147483648", std::numeric_limits<int>::min());
        row("32-bit maximum with zeros", "+0002147483647", std::numeric_limits<int>::max());
    }
}

void TestSpinEdit::valueReadsTheText() {
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);

    SpinEdit box;
    box.SetRange(minimum, maximum);
    Edit(box)->setText(text);
    QCOMPARE(box.Value(), value);
    QCOMPARE(Edit(box)->text(), text); // reading never rewrites the text
}

void TestSpinEdit::setValueKeepsTheRange() {
    SpinEdit box;
    box.SetRange(-273, 1000);
    QSignalSpy changed(&box, &SpinEdit::Changed);

    box.SetValue(20);
    QCOMPARE(Edit(box)->text(), QStringLiteral("20"));
    QCOMPARE(changed.count(), 1);
    box.SetValue(20);
    QCOMPARE(changed.count(), 1); // the same text is no change
    box.SetValue(5000);
    QCOMPARE(Edit(box)->text(), QStringLiteral("1000"));
    box.SetValue(std::numeric_limits<int>::min());
    QCOMPARE(Edit(box)->text(), QStringLiteral("-273"));
    QCOMPARE(changed.count(), 3);
}

void TestSpinEdit::focusLossBringsTheTextIntoRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("corrected");

    QTest::newRow("above the range") << "5000"
                                     << "2008";
    QTest::newRow("below the range") << "-300"
                                     << "1500";
    QTest::newRow("two digits, below") << "18"
                                       << "1500";
    QTest::newRow("empty") << ""
                           << "1500";
    QTest::newRow("lone sign") << "-"
                               << "1500";
    QTest::newRow("in range is kept") << "1800"
                                      << "1800";
    QTest::newRow("minimum is kept") << "1500"
                                     << "1500";
    QTest::newRow("in range with blank and sign is kept") << " +1800"
                                                          << " +1800";
}

void TestSpinEdit::focusLossBringsTheTextIntoRange() {
    QFETCH(QString, typed);
    QFETCH(QString, corrected);

    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.top));
    window.box->setFocus(Qt::MouseFocusReason);
    QVERIFY(window.box->hasFocus());
    Edit(*window.box)->setText(typed);
    QSignalSpy changed(window.box, &SpinEdit::Changed);

    window.other->setFocus(Qt::TabFocusReason);
    QVERIFY(!window.box->hasFocus());
    QCOMPARE(Edit(*window.box)->text(), corrected);
    QCOMPARE(changed.count(), typed == corrected ? 0 : 1);
}

void TestSpinEdit::focusToAPopupOrAnotherWindowKeepsTheText() {
    SpinEdit box;
    box.SetRange(1500, 2008);
    Edit(box)->setText(QStringLiteral("18"));
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(&box, &out);
        QCOMPARE(Edit(box)->text(), QStringLiteral("18"));
    }
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&box, &out);
    QCOMPARE(Edit(box)->text(), QStringLiteral("1500"));
}

void TestSpinEdit::keysStepWithinTheRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stepped");

    QTest::newRow("up inside") << "1700" << int(Qt::Key_Up) << "1701";
    QTest::newRow("down inside") << "1700" << int(Qt::Key_Down) << "1699";
    QTest::newRow("up at the maximum") << "2008" << int(Qt::Key_Up) << "2008";
    QTest::newRow("down at the minimum") << "1500" << int(Qt::Key_Down) << "1500";
    QTest::newRow("up from above the range") << "5000" << int(Qt::Key_Up) << "2008";
    QTest::newRow("down from above the range") << "5000" << int(Qt::Key_Down) << "2008";
    QTest::newRow("up from below the range") << "18" << int(Qt::Key_Up) << "1500";
    QTest::newRow("up from empty, read as the minimum") << "" << int(Qt::Key_Up) << "1501";
    QTest::newRow("down from empty writes the minimum") << "" << int(Qt::Key_Down) << "1500";
}

void TestSpinEdit::keysStepWithinTheRange() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, stepped);

    SpinEdit box;
    box.SetRange(1500, 2008);
    Edit(box)->setText(text);
    QSignalSpy changed(&box, &SpinEdit::Changed);
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(Edit(box)->text(), stepped);
    QCOMPARE(changed.count(), text == stepped ? 0 : 1);
}

void TestSpinEdit::arrowButtonsStep() {
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    SpinEdit& box = *window.box;
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_All;
    const auto centre = [&](QStyle::SubControl button) {
        return box.style()->subControlRect(QStyle::CC_SpinBox, &option, button, &box).center();
    };

    box.SetValue(2007);
    QTest::mouseClick(&box, Qt::LeftButton, {}, centre(QStyle::SC_SpinBoxUp));
    QCOMPARE(box.Value(), 2008);
    QTest::mouseClick(&box, Qt::LeftButton, {}, centre(QStyle::SC_SpinBoxUp));
    QCOMPARE(box.Value(), 2008);
    QTest::mouseClick(&box, Qt::LeftButton, {}, centre(QStyle::SC_SpinBoxDown));
    QCOMPARE(box.Value(), 2007);
}

// Emptying the box and typing 1 and 8 are three changes (read as 1500, 1 and 18); leaving the
// input is a fourth that writes the minimum.
void TestSpinEdit::typingReportsEveryKeystroke() {
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.top));
    SpinEdit& box = *window.box;
    box.setFocus(Qt::MouseFocusReason);
    QList<int> values;
    connect(&box, &SpinEdit::Changed, &box, [&] { values.append(box.Value()); });

    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("18"));
    QCOMPARE(values, (QList<int>{1500, 1, 18}));
    QTest::keyClicks(&box, QStringLiteral("x.")); // refused, no change
    QCOMPARE(Edit(box)->text(), QStringLiteral("18"));

    window.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(values, (QList<int>{1500, 1, 18, 1500}));
    QCOMPARE(Edit(box)->text(), QStringLiteral("1500"));
}

// The value, minimum and maximum as Qt's accessibility reads them; a reader's new value is taken.
void TestSpinEdit::screenReaderFindsValueAndRange() {
    Window window;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.box);
    QVERIFY(box && box->valueInterface());
    QCOMPARE(box->valueInterface()->currentValue(), QVariant(1700));
    QCOMPARE(box->valueInterface()->minimumValue(), QVariant(1500));
    QCOMPARE(box->valueInterface()->maximumValue(), QVariant(2008));
    window.box->stepBy(1);
    QCOMPARE(box->valueInterface()->currentValue(), QVariant(1701));
    QSignalSpy changes(window.box, &SpinEdit::Changed);
    box->valueInterface()->setCurrentValue(1800);
    QCOMPARE(window.box->Value(), 1800);
    QCOMPARE(changes.count(), 1);
}

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"

#include "check_list_box.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

using pse::platform::CheckListBox;

class TestCheckListBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemsAreUncheckedAndSized();
    void clickOnCheckBoxTogglesBeforeClick_data();
    void clickOnCheckBoxTogglesBeforeClick();
    void clickOnTextSelectsWithoutToggling();
    void spaceTogglesAndClicks();
    void screenReaderFindsCheckBoxes();
    void toggleActionClicks();
    void keyboardMoveIsAClick();
    void setCheckedEmitsNothing();

private:
    QRect CheckBoxRect(int row) const;
    QPoint TextPoint(int row) const;

    std::unique_ptr<CheckListBox> list_;
    // The mark of every item that Click() found, in emission order.
    QList<bool> marksAtClick_;
    int clickRow_ = 0;
};

void TestCheckListBox::init() {
    list_ = std::make_unique<CheckListBox>(nullptr, QColor(0xF0, 0xF0, 0xF0), 14);
    for (const char* caption : {"Leichtmetalle", "Metalle", "Nichtmetalle", "Halogene"})
        list_->AddItem(QString::fromUtf8(caption));
    list_->resize(179, 144);
    list_->show();
    QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
    marksAtClick_.clear();
    connect(list_.get(), &CheckListBox::Click, this,
            [this] { marksAtClick_.append(list_->IsChecked(clickRow_)); });
}

void TestCheckListBox::cleanup() {
    list_.reset();
}

// Where the item view's delegate looks for the check box of an item.
QRect TestCheckListBox::CheckBoxRect(int row) const {
    QStyleOptionViewItem option;
    option.initFrom(list_.get());
    option.rect = list_->visualItemRect(list_->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list_->item(row)->text();
    option.widget = list_.get();
    return list_->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option,
                                          list_.get());
}

QPoint TestCheckListBox::TextPoint(int row) const {
    const QRect check = CheckBoxRect(row);
    return {check.right() + 20, check.center().y()};
}

void TestCheckListBox::itemsAreUncheckedAndSized() {
    QCOMPARE(list_->count(), 4);
    for (int row = 0; row < list_->count(); ++row) {
        QVERIFY(!list_->IsChecked(row));
        QCOMPARE(list_->visualItemRect(list_->item(row)).height(), 14);
    }
    QVERIFY(!list_->IsChecked(-1));
    QVERIFY(!list_->IsChecked(4));
    list_->SetChecked(4, true); // no item: ignored
    QCOMPARE(list_->frameShape(), QFrame::NoFrame);
    QCOMPARE(list_->viewport()->grab().toImage().pixelColor(170, 140), QColor(0xF0, 0xF0, 0xF0));
}

void TestCheckListBox::clickOnCheckBoxTogglesBeforeClick_data() {
    QTest::addColumn<bool>("checkedBefore");
    QTest::newRow("check") << false;
    QTest::newRow("uncheck") << true;
}

void TestCheckListBox::clickOnCheckBoxTogglesBeforeClick() {
    QFETCH(bool, checkedBefore);
    clickRow_ = 2;
    list_->SetChecked(clickRow_, checkedBefore);
    const QRect check = CheckBoxRect(clickRow_);
    QVERIFY(list_->viewport()->rect().contains(check));

    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, check.center());
    QCOMPARE(list_->IsChecked(clickRow_), !checkedBefore);
    QCOMPARE(marksAtClick_, QList<bool>{!checkedBefore}); // once, with the new mark
    QCOMPARE(list_->currentRow(), clickRow_);
}

void TestCheckListBox::clickOnTextSelectsWithoutToggling() {
    clickRow_ = 1;
    list_->SetChecked(clickRow_, true);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, TextPoint(clickRow_));
    QCOMPARE(marksAtClick_, QList<bool>{true});
    QCOMPARE(list_->currentRow(), clickRow_);

    // A second click on the item already selected is still a click.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, TextPoint(clickRow_));
    QCOMPARE(marksAtClick_, (QList<bool>{true, true}));
}

// Space toggles as a click does: one Click() per toggle, the new mark already set.
void TestCheckListBox::spaceTogglesAndClicks() {
    clickRow_ = 0;
    list_->setCurrentRow(0);
    QTest::keyClick(list_.get(), Qt::Key_Space);
    QVERIFY(list_->IsChecked(0));
    QTest::keyClick(list_.get(), Qt::Key_Space);
    QVERIFY(!list_->IsChecked(0));
    QCOMPARE(marksAtClick_, (QList<bool>{true, false}));
}

// The items are check boxes with their marks.
void TestCheckListBox::screenReaderFindsCheckBoxes() {
    list_->SetChecked(1, true);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(list_.get());
    QVERIFY(list);
    QCOMPARE(list->childCount(), 4);
    QAccessibleInterface* metals = list->child(1);
    QCOMPARE(metals->role(), QAccessible::CheckBox);
    QCOMPARE(metals->text(QAccessible::Name), QStringLiteral("Metalle"));
    QVERIFY(metals->state().checkable);
    QVERIFY(metals->state().checked);
    QVERIFY(list->child(0)->state().checkable);
    QVERIFY(!list->child(0)->state().checked);
    QCOMPARE(list->indexOfChild(metals), 1);
    QCOMPARE(list->childAt(metals->rect().center().x(), metals->rect().center().y()), metals);
}

// A screen reader's toggle action is a change by the user like any other.
void TestCheckListBox::toggleActionClicks() {
    clickRow_ = 3;
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list_.get())->child(3);
    QVERIFY(item && item->actionInterface());
    QVERIFY(item->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(list_->IsChecked(3));
    QCOMPARE(marksAtClick_, QList<bool>{true});
}

void TestCheckListBox::keyboardMoveIsAClick() {
    list_->setCurrentRow(0);
    list_->SetChecked(1, true);
    clickRow_ = 1;
    QTest::keyClick(list_.get(), Qt::Key_Down);
    QCOMPARE(list_->currentRow(), 1);
    QCOMPARE(marksAtClick_, QList<bool>{true});

    QTest::keyClick(list_.get(), Qt::Key_End);
    QTest::keyClick(list_.get(), Qt::Key_Down); // already at the end: no move, no click
    QCOMPARE(list_->currentRow(), 3);
    QCOMPARE(marksAtClick_.size(), 2);
}

void TestCheckListBox::setCheckedEmitsNothing() {
    QSignalSpy clicks(list_.get(), &CheckListBox::Click);
    list_->SetChecked(0, true);
    list_->SetChecked(3, true);
    list_->SetChecked(0, false);
    QVERIFY(!list_->IsChecked(0));
    QVERIFY(list_->IsChecked(3));
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(TestCheckListBox)
#include "tst_checklistbox.moc"

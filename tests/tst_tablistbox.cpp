#include "tab_list_box.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

using pse::platform::TabListBox;

namespace {

constexpr int kDark = 128; // grey level below which a pixel counts as ink

QFont TestFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// The first column with ink at or right of `from` in rows top..top+height-1, or -1.
int FirstInk(const QImage& image, int from, int top, int height) {
    for (int x = std::max(0, from); x < image.width(); ++x)
        for (int y = top; y < top + height; ++y)
            if (qGray(image.pixel(x, y)) < kDark)
                return x;
    return -1;
}

// The first ink column right of a blank gap of at least `gap` columns that follows ink.
int InkAfterGap(const QImage& image, int top, int height, int gap) {
    int x = FirstInk(image, 0, top, height);
    while (x >= 0) {
        int blank = 0;
        int next = x + 1;
        for (; next < image.width(); ++next) {
            if (FirstInk(image, next, top, height) == next)
                break;
            ++blank;
        }
        if (next == image.width())
            return -1;
        if (blank >= gap)
            return next;
        x = next;
    }
    return -1;
}

// How far right of its pen position `text` puts its first ink, drawn alone in `font`.
int InkOffset(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    constexpr int kPen = 20;
    painter.drawText(QPoint(kPen, 2 + metrics.ascent()), text);
    painter.end();
    return FirstInk(image, 0, 0, image.height()) - kPen;
}

} // namespace

class TestTabListBox : public QObject {
    Q_OBJECT

private slots:
    void tabStopFollowsTheFontsDialogUnits_data();
    void tabStopFollowsTheFontsDialogUnits();
    void linesAreKeptAsAppended();
    void screenReaderReadsTheSpokenText();
    void valuesLineUpAtTheTabStop();
    void longTextMovesToTheNextStop();
};

void TestTabListBox::tabStopFollowsTheFontsDialogUnits_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("units");
    QTest::newRow("12 px, 120 units") << 12 << 120;
    QTest::newRow("12 px, 30 units") << 12 << 30;
    QTest::newRow("19 px, 120 units") << 19 << 120;
    QTest::newRow("19 px, 9 units, truncated") << 19 << 9;
}

void TestTabListBox::tabStopFollowsTheFontsDialogUnits() {
    QFETCH(int, pixelSize);
    QFETCH(int, units);

    QFont font = TestFont();
    font.setPixelSize(pixelSize);
    TabListBox list;
    list.setFont(font);
    list.SetTabStopDialogUnits(units);

    const int letters = QFontMetrics(font).horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    const int average = (letters / 26 + 1) / 2;
    QVERIFY(average > 3);
    QCOMPARE(pse::platform::AverageCharWidth(QFontMetrics(font)), average);
    QCOMPARE(list.TabStopPixels(), units * average / 4);
}

void TestTabListBox::linesAreKeptAsAppended() {
    TabListBox list;
    QCOMPARE(list.Count(), 0);
    list.Append("Dichte\t7.86 g/cm\xC2\xB3");
    list.Append("");
    list.Append("\tFerrum");
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.Line(0), QStringLiteral("Dichte\t7.86 g/cm³"));
    QCOMPARE(list.Line(1), QString());
    QCOMPARE(list.Line(2), QStringLiteral("\tFerrum"));
    QCOMPARE(list.Line(3), QString());
    QCOMPARE(list.Line(-1), QString());
    list.Clear();
    QCOMPARE(list.Count(), 0);
}

// The screen reader reads a line's spoken text where one is given; the list shows the line.
void TestTabListBox::screenReaderReadsTheSpokenText() {
    TabListBox list;
    list.Append("Dichte\t7.86 g/cm\xC2\xB3", QStringLiteral("Dichte: 7,86 g/cm³"));
    list.Append("\tFerrum");
    list.resize(300, 100);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.Line(0), QStringLiteral("Dichte\t7.86 g/cm³"));
    QCOMPARE(list.SpokenLine(0), QStringLiteral("Dichte: 7,86 g/cm³"));
    QCOMPARE(list.SpokenLine(1), QStringLiteral("\tFerrum"));
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(&list);
    QVERIFY(lines && lines->childCount() >= 2);
    QCOMPARE(lines->child(0)->text(QAccessible::Name), QStringLiteral("Dichte: 7,86 g/cm³"));
}

// Labels of different widths put their values at the same stop, and a line that begins with a
// tab starts there too. Pen positions are found from the ink, less each text's own ink offset.
void TestTabListBox::valuesLineUpAtTheTabStop() {
    TabListBox list;
    list.setFont(TestFont());
    list.SetTabStopDialogUnits(120);
    list.resize(750, 244);
    list.Append("Dichte\t7.86");
    list.Append("lateinischer Name\tFerrum");
    list.Append("\tFerrum");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.visualItemRect(list.item(0)).height(), 14);

    const QImage image = list.viewport()->grab().toImage();
    const auto rowTop = [&](int row) {
        return list.visualItemRect(list.item(row)).top();
    };
    const int stop = list.TabStopPixels();
    QVERIFY(stop > QFontMetrics(TestFont()).horizontalAdvance(QStringLiteral("lateinischer Name")));

    const int labelPen =
        FirstInk(image, 0, rowTop(0), 14) - InkOffset(TestFont(), QStringLiteral("Dichte"));
    const int densityPen =
        InkAfterGap(image, rowTop(0), 14, 20) - InkOffset(TestFont(), QStringLiteral("7.86"));
    const int latinPen =
        InkAfterGap(image, rowTop(1), 14, 20) - InkOffset(TestFont(), QStringLiteral("Ferrum"));
    const int leadingTabPen =
        FirstInk(image, 0, rowTop(2), 14) - InkOffset(TestFont(), QStringLiteral("Ferrum"));

    QVERIFY(labelPen >= 0 && labelPen < 4);
    QCOMPARE(densityPen - labelPen, stop);
    QCOMPARE(latinPen, densityPen);
    QCOMPARE(leadingTabPen, densityPen);
}

// A label that runs past a stop sends its value to the next stop right of it.
void TestTabListBox::longTextMovesToTheNextStop() {
    TabListBox list;
    list.setFont(TestFont());
    list.SetTabStopDialogUnits(16);
    list.resize(750, 60);
    const QString label = QStringLiteral("lateinischer Name");
    list.Append("lateinischer Name\tFerrum");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const QImage image = list.viewport()->grab().toImage();
    const int top = list.visualItemRect(list.item(0)).top();
    const int stop = list.TabStopPixels();
    const int labelWidth = QFontMetrics(TestFont()).horizontalAdvance(label);
    QVERIFY(labelWidth > 2 * stop);

    const int labelPen = FirstInk(image, 0, top, 14) - InkOffset(TestFont(), label);
    const int valuePen = FirstInk(image, labelPen + labelWidth, top, 14) -
                         InkOffset(TestFont(), QStringLiteral("Ferrum"));
    const int offset = valuePen - labelPen;
    QCOMPARE(offset % stop, 0);
    QVERIFY(offset > labelWidth);
    QVERIFY(offset <= labelWidth + stop);
}

QTEST_MAIN(TestTabListBox)
#include "tst_tablistbox.moc"

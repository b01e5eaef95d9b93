// What a long session holds: the rendered texts a window keeps are those of its zoom and the one
// before, within a budget whatever the session shows; a pass's texts are not rendered again while
// they fit; and the window's heap stops growing once warm, through zoom steps, properties,
// temperatures, element clicks and tools opened and closed.
#include "atom_window.h"
#include "find_child.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "main_window.h"
#include "paint_pass.h"
#include "properties.h"
#include "shells_picture.h"
#include "spin_edit.h"
#include "trend.h"
#include "trend_plot.h"
#include "trend_window.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PSE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PSE_ASAN 1
#endif
#endif

#if defined(PSE_ASAN)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

using pse::app::AtomWindow;
using pse::app::MainWindow;
using pse::app::TrendWindow;
using pse::platform::Canvas;
using pse::platform::ImageCanvas;
using pse::platform::TextCache;
using P = pse::table::PropertyKind;

namespace {

// The bytes the program holds on the heap. Not the resident memory: glibc keeps freed blocks for
// reuse and AddressSanitizer quarantines them, so that the resident memory swings by tens of
// megabytes (hundreds under AddressSanitizer) with the window's backing stores, which every zoom
// step allocates anew, while what is held stays the same.
std::optional<std::size_t> HeldHeapBytes() {
#if defined(PSE_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return std::nullopt;
#endif
}

// The resident memory in kB, for the failure messages; -1 where unknown.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A picture of a long session: its size in logical pixels, its scale and its drawing pass.
struct Picture {
    int width;
    int height;
    double scale;
    std::function<void(Canvas&)> draw;
};
using Pictures = std::vector<Picture>;

// `picture` drawn through `texts`, or through the canvas's own cache where that is null.
QImage Drawn(const Picture& picture, TextCache* texts) {
    ImageCanvas canvas(picture.width, picture.height, texts, picture.scale);
    picture.draw(canvas);
    return canvas.Image();
}

Picture Table(const pse::table::ViewState& view, double scale) {
    return {pse::table::kTableWidth, pse::table::kTableHeight, scale, [view](Canvas& canvas) {
                pse::table::DrawTable(canvas, view);
            }};
}

// The state of matter at every twentieth degree, zoomed to 200 %: a legend title each.
Pictures Temperatures() {
    Pictures pictures;
    for (int temperature = -273; temperature <= 1000; temperature += 20) {
        pse::table::ViewState view = pse::table::ShownView(P::StateOfMatter);
        view.temperature = temperature;
        pictures.push_back(Table(view, 2.0));
    }
    return pictures;
}

// Every trend property over all elements and each period, zoomed to 150 %.
Pictures Trends() {
    using Selection = pse::tools::TrendSelection;
    std::vector<Selection> selections{Selection{}};
    for (int period = 1; period <= 7; ++period)
        selections.push_back(Selection::Period(period));
    Pictures pictures;
    for (const pse::table::Property* property : pse::tools::TrendProperties())
        for (const Selection& selection : selections) {
            const pse::tools::TrendPlot plot = pse::tools::BuildTrend(*property, selection);
            pictures.push_back({plot.width, plot.height, 1.5, [plot](Canvas& canvas) {
                                    pse::tools::DrawTrend(canvas, plot, {});
                                }});
        }
    return pictures;
}

// The shell model of every third element, zoomed to 300 %.
Pictures ShellModels() {
    Pictures pictures;
    for (int z = 1; z <= 118; z += 3)
        pictures.push_back({pse::tools::ShellPictureWidth(z), pse::tools::kPictureHeight, 3.0,
                            [z](Canvas& canvas) {
                                pse::tools::DrawShellPicture(canvas, z);
                            }});
    return pictures;
}

// Texts not drawn before, at `scale`, until `texts` drops some for its budget.
void Overfill(TextCache& texts, double scale) {
    ImageCanvas canvas(400, 20, &texts, scale);
    canvas.SetFont("Verdana", 10);
    const std::size_t dropped = texts.Renderings() - texts.Count();
    for (int n = 0; texts.Renderings() - texts.Count() == dropped; ++n)
        canvas.TextOut(0, 0, "Füllung " + std::to_string(scale) + " " + std::to_string(n));
}

// A click on element z's cell, at the window's zoom.
void ClickElement(const MainWindow& form, QWidget* table, int z) {
    const pse::table::CellBox cell = pse::table::DrawnCell(z, form.View().cellWidth);
    const QPointF centre((cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0);
    QTest::mouseClick(table, Qt::LeftButton, {}, (centre * form.Zoom()).toPoint());
}

} // namespace

Q_DECLARE_METATYPE(Pictures)

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void textsKeepToTheBudget_data();
    void textsKeepToTheBudget();
    void zoomKeepsTheTextsOfTwoSteps();
    void passTextsAreNotRenderedAgain_data();
    void passTextsAreNotRenderedAgain();
    void windowHeapStopsGrowing();
};

void TestMemory::textsKeepToTheBudget_data() {
    QTest::addColumn<Pictures>("pictures");
    QTest::newRow("the state of matter at many temperatures") << Temperatures();
    QTest::newRow("the trends of every property") << Trends();
    QTest::newRow("the shell models of many elements") << ShellModels();
}

// More texts at one scale than the budget holds: the cache keeps to it, drops some, and draws what
// a fresh cache draws.
void TestMemory::textsKeepToTheBudget() {
    QFETCH(Pictures, pictures);
    constexpr std::size_t kBudget = 256 << 10;
    TextCache texts(kBudget);
    std::size_t most = 0;
    QImage last;
    for (const Picture& picture : pictures) {
        last = Drawn(picture, &texts);
        most = std::max(most, texts.Bytes());
    }
    QVERIFY2(most <= kBudget, qPrintable(QString::number(most)));
    QVERIFY2(texts.Count() < texts.Renderings(), "all texts fitted: the budget was not tested");
    QCOMPARE(last, Drawn(pictures.back(), nullptr));
}

// Up through every zoom step, the cache keeps the texts of the last two steps, and only those:
// going back one step renders nothing, going back two renders the texts again.
void TestMemory::zoomKeepsTheTextsOfTwoSteps() {
    const pse::table::ViewState view = pse::table::ShownView(P::MeltingPoint);
    const auto scale = [](std::size_t step) {
        return MainWindow::kZoomSteps[step] / 100.0;
    };
    const std::size_t last = MainWindow::kZoomSteps.size() - 1;
    TextCache texts;
    for (std::size_t step = 0; step <= last; ++step)
        Drawn(Table(view, scale(step)), &texts);
    TextCache lastTwo;
    Drawn(Table(view, scale(last - 1)), &lastTwo);
    Drawn(Table(view, scale(last)), &lastTwo);
    QCOMPARE(texts.Count(), lastTwo.Count());
    QCOMPARE(texts.Bytes(), lastTwo.Bytes());

    const std::size_t rendered = texts.Renderings();
    Drawn(Table(view, scale(last - 1)), &texts);
    QCOMPARE(texts.Renderings(), rendered);
    Drawn(Table(view, scale(last - 2)), &texts);
    QVERIFY(texts.Renderings() > rendered);
}

void TestMemory::passTextsAreNotRenderedAgain_data() {
    QTest::addColumn<double>("screen"); // the desktop's scale factor
    QTest::addColumn<int>("step");      // an index into MainWindow::kZoomSteps, and the next one up
    QTest::newRow("100 % and 110 %") << 1.0 << 5;
    QTest::newRow("250 % and 300 %") << 1.0 << 11;
    QTest::newRow("a 200 % screen at 250 % and 300 %, the largest") << 2.0 << 11;
}

// With the cache at its budget, zooming back and forth between two steps renders the table's
// texts once at each and then never again, even on the largest screens.
void TestMemory::passTextsAreNotRenderedAgain() {
    QFETCH(double, screen);
    QFETCH(int, step);
    const double lower = screen * MainWindow::kZoomSteps[std::size_t(step)] / 100.0;
    const double upper = screen * MainWindow::kZoomSteps[std::size_t(step) + 1] / 100.0;
    TextCache texts;
    Overfill(texts, lower);
    Overfill(texts, upper);
    const pse::table::ViewState view = pse::table::ShownView(P::MeltingPoint);
    Drawn(Table(view, lower), &texts);
    Drawn(Table(view, upper), &texts);
    const std::size_t rendered = texts.Renderings();
    for (int back = 0; back < 3; ++back) {
        Drawn(Table(view, lower), &texts);
        Drawn(Table(view, upper), &texts);
    }
    QCOMPARE(texts.Renderings(), rendered);
    QVERIFY(texts.Bytes() <= TextCache::kDefaultBudget);
}

// A session as at the projector: up through every zoom step and down again, at each another
// property, another temperature and clicks on other elements, with the shell model and the trends
// open, and both closed at the end of each round. Every round shows texts the rounds before did
// not. Once warm, a round leaves the heap as it found it, but for Qt's glyph caches, which fill
// with the glyphs of every font size until they hold them all.
void TestMemory::windowHeapStopsGrowing() {
    if (!HeldHeapBytes())
        QSKIP("the heap in use is not known on this platform");
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = Child(form, "tableView");
    const QList<QRadioButton*> properties =
        Child<QGroupBox>(form, "propertyGroup")->findChildren<QRadioButton*>();
    auto* temperature = Child<pse::platform::SpinEdit>(form, "temperatureInput");
    while (form.Zoom() > MainWindow::kMinZoom)
        Child<QAction>(form, "zoomOutAction")->trigger();

    int rounds = 0;
    int visits = 0;
    int clicks = 0;
    // Up in one round and down in the next, so that every other round ends at the same zoom.
    const auto round = [&] {
        Child<QAction>(form, "atomAction")->trigger();
        Child<QAction>(form, "trendAction")->trigger();
        auto* trend = form.findChild<TrendWindow*>();
        Child<QComboBox>(*trend, "rangeBox")->setCurrentIndex(rounds % 3);
        const char* zoom = rounds % 2 == 0 ? "zoomInAction" : "zoomOutAction";
        for (std::size_t step = 1; step < MainWindow::kZoomSteps.size(); ++step, ++visits) {
            Child<QAction>(form, zoom)->trigger();
            properties.at(visits % properties.size())->click();
            temperature->SetValue(-273 + 7 * visits % 1274);
            for (int click = 0; click < 4; ++click, ++clicks) {
                ClickElement(form, table, 1 + clicks * 47 % 118); // 47: every element in turn
                QCoreApplication::processEvents();
            }
        }
        form.findChild<AtomWindow*>()->close();
        trend->close();
        QCoreApplication::processEvents();
        ++rounds;
    };

    // Warm: the caches hold what a round brings, Qt has loaded the fonts of every zoom step.
    for (int warming = 0; warming < 4; ++warming)
        round();
    const std::size_t warm = *HeldHeapBytes();
    const long warmResident = ResidentKb();
    round();
    round();
    const std::size_t after = *HeldHeapBytes();
    qInfo("warm %zu after %zu growth %zd kB; resident %ld -> %ld", warm / 1024, after / 1024,
          (std::ptrdiff_t(after) - std::ptrdiff_t(warm)) / 1024, warmResident, ResidentKb());
    // Four times what the glyphs of two rounds add at this point; a quarter of what two rounds'
    // texts take when every text is kept.
    constexpr std::size_t kTwoRounds = 384 << 10;
    QVERIFY2(after <= warm + kTwoRounds,
             qPrintable(QStringLiteral("held %1 kB after warming, %2 kB two rounds later; "
                                       "resident %3 kB, then %4 kB")
                            .arg(warm / 1024)
                            .arg(after / 1024)
                            .arg(warmResident)
                            .arg(ResidentKb())));
}

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"

// What a tool window gives a class: every part at the window's zoom, its picture or result saved,
// printed into a PDF and copied, and a place beside the main window.
#include "find_child.h"
#include "main_window.h"
#include "tool_registry.h"
#include "tool_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using pse::app::MainWindow;
using pse::app::ToolWindow;

class TestToolOutputs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPartFollowsTheZoom_data();
    void everyPartFollowsTheZoom();
    void zoomKeysInAToolZoomTheProgram();
    void savedPrintedAndCopied_data();
    void savedPrintedAndCopied();
    void opensBesideTheMainWindow();

private:
    ToolWindow* Open(const char* name);
    std::unique_ptr<MainWindow> window_;
};

void TestToolOutputs::init() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->SetZoom(1.0); // as large as the screen allows or not: the tools follow it
}

void TestToolOutputs::cleanup() {
    window_.reset();
}

ToolWindow* TestToolOutputs::Open(const char* name) {
    window_->Tools().Open(QLatin1String(name));
    auto* tool = Child<ToolWindow>(*window_, (QByteArray(name) + "Window").constData());
    if (!QTest::qWaitFor([tool] { return QApplication::activeWindow() == tool; }))
        qFatal("%s not active", name);
    return tool;
}

void TestToolOutputs::everyPartFollowsTheZoom_data() {
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QByteArray>("part"); // a text-bearing control of the window
    QTest::newRow("molare-masse") << QByteArray("molarMass") << QByteArray("resultText");
    QTest::newRow("bindungstyp") << QByteArray("bond") << QByteArray("resultText");
    QTest::newRow("atombau") << QByteArray("atom") << QByteArray("blankBox");
    QTest::newRow("trends") << QByteArray("trend") << QByteArray("valuesTable");
}

// At 200 % a tool's texts are twice as high as at 100 %, in every part, and the window grows.
void TestToolOutputs::everyPartFollowsTheZoom() {
    QFETCH(QByteArray, tool);
    QFETCH(QByteArray, part);
    ToolWindow* window = Open(tool.constData());
    QWidget* control = Child(*window, part.constData());
    const int small = control->fontMetrics().height();
    const QSize before = window->size();
    // Pictures of the window at both zooms, beside the test binary, for a person to look at.
    const auto picture = [&](int percent) {
        QTest::qWait(50);
        window->grab().save(QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("werkzeug-%1-%2.png")
                                              .arg(QString::fromLatin1(QTest::currentDataTag()))
                                              .arg(percent)));
    };
    picture(100);
    window_->SetZoom(2.0);
    picture(200);
    QCOMPARE(window->Zoom(), 2.0);
    const int large = control->fontMetrics().height();
    QVERIFY2(std::abs(large - 2 * small) <= 2,
             qPrintable(QStringLiteral("%1 -> %2").arg(small).arg(large)));
    QVERIFY(window->width() >= 2 * before.width() - 4);
    QCOMPARE(Child(*window, "toolMenuBar")->font().pixelSize(), control->font().pixelSize());
}

// Ctrl++ in a tool window zooms the whole program, Ctrl+0 returns it to 100 %.
void TestToolOutputs::zoomKeysInAToolZoomTheProgram() {
    ToolWindow* window = Open("atom");
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->Zoom(), 1.1);
    QCOMPARE(window->Zoom(), 1.1);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window_->Zoom(), 1.0);
    QCOMPARE(window->Zoom(), 1.0);
}

void TestToolOutputs::savedPrintedAndCopied_data() {
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QString>("title"); // of the sheet: the PDF's title
    QTest::addColumn<QString>("text");  // in the copied text
    QTest::newRow("Molare Masse, written with subscripts")
        << QByteArray("molarMass") << QStringLiteral("Molare Masse von H\u2082SO\u2084")
        << QStringLiteral("M(H\u2082SO\u2084) = 98,07 g/mol");
    QTest::newRow("Bindungstyp") << QByteArray("bond") << QStringLiteral("Bindungstyp: H und Cl")
                                 << QStringLiteral("polare Elektronenpaarbindung");
    QTest::newRow("Atombau") << QByteArray("atom") << QStringLiteral("Atombau: Wasserstoff")
                             << QStringLiteral("K 1");
    QTest::newRow("Trends") << QByteArray("trend")
                            << QStringLiteral(
                                   "Elektronegativit\u00E4t (Pauling) \u2013 alle Elemente")
                            << QStringLiteral("1 Wasserstoff: 2,20");
}

// What a tool shows goes to PNG, SVG and PDF, to a PDF printer, and to the clipboard as text and,
// where there is a picture, as one.
void TestToolOutputs::savedPrintedAndCopied() {
    QFETCH(QByteArray, tool);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ToolWindow* window = Open(tool.constData());
    if (tool == "molarMass")
        Child<QLineEdit>(*window, "formulaInput")->setText(QStringLiteral("H2SO4"));
    if (tool == "bond")
        Child<QLineEdit>(*window, "secondInput")->setText(QStringLiteral("Cl"));
    QTemporaryDir dir;
    for (const char* name : {"t.png", "t.svg", "t.pdf"}) {
        QCOMPARE(window->SaveShown(dir.filePath(name)), std::nullopt);
        QVERIFY(QFileInfo(dir.filePath(name)).size() > 0);
    }
    QVERIFY(!QImage(dir.filePath("t.png")).isNull());
    QFile svg(dir.filePath("t.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains(title.toHtmlEscaped().toUtf8()));
    QVERIFY(window->SaveShown(dir.filePath("t.bmp")).has_value());

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    QCOMPARE(window->PrintShown(printer), std::nullopt);
    QVERIFY(printer.docName().startsWith(title));
    QFile pdf(dir.filePath("printed.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    QGuiApplication::clipboard()->clear();
    Child<QAction>(*window, "toolCopyAction")->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->text().contains(text));
    QVERIFY(copied->hasImage());
}

// A tool opens right of the main window where the screen has room, else left of it, within the
// screen's free area.
void TestToolOutputs::opensBesideTheMainWindow() {
    ToolWindow* window = Open("bond");
    const QRect main = window_->frameGeometry();
    const QRect tool = window->frameGeometry();
    QVERIFY2(tool.left() > main.right() - 1 || tool.right() < main.left() + 1 ||
                 !window->screen()->availableGeometry().contains(main.topRight() +
                                                                 QPoint(tool.width(), 0)),
             qPrintable(QStringLiteral("main %1,%2 %3x%4, tool %5,%6")
                            .arg(main.x())
                            .arg(main.y())
                            .arg(main.width())
                            .arg(main.height())
                            .arg(tool.x())
                            .arg(tool.y())));
    QVERIFY(window->screen()->availableGeometry().contains(window->geometry().topLeft()));
}

QTEST_MAIN(TestToolOutputs)
#include "tst_tool_outputs.moc"

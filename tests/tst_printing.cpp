// The window's printing, Qt's own dialogs in German, and its controls at every zoom: the page a
// printer gets (title, place, grey levels), a print into a file that cannot be written, the
// dialogs' buttons, the filter list at each zoom step and the frame of a window opened zoomed.
#include "check_list_box.h"
#include "language.h"
#include "main_window.h"
#include "sheet_writer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using pse::app::MainWindow;
using pse::platform::CheckListBox;
using P = pse::table::PropertyKind;

namespace {

void SelectProperty(MainWindow& form, P kind) {
    form.findChild<QGroupBox*>(QStringLiteral("propertyGroup"))
        ->findChildren<QRadioButton*>()
        .at(pse::table::Index(kind))
        ->click();
}

// A PDF printer writing into `path`: A4 across with 10 mm margins, as Ctrl+P sets it up.
void PrintInto(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

// The first page of `pdf` rendered at `dpi`, or a null image without poppler's pdftoppm.
QImage Rendered(const QString& pdf, int dpi) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        return {};
    QProcess process;
    process.start(pdftoppm, {"-r", QString::number(dpi), "-singlefile", "-png", pdf, pdf});
    process.waitForFinished();
    return QImage(pdf + ".png");
}

QString PdfInfo(const QString& pdf, const QString& field) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    process.waitForFinished();
    return QRegularExpression(QStringLiteral("(?m)^%1:\\s*(.*)$").arg(field))
        .match(QString::fromUtf8(process.readAllStandardOutput()))
        .captured(1);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// While alive, files may grow to `bytes` at most, and a write beyond fails with EFBIG instead
// of ending the process: a disk about to be full, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Runs `act` on each modal dialog that comes up while `run` runs, in the order they come.
void WithDialogs(const std::function<void()>& run,
                 std::vector<std::function<void(QWidget*)>> acts) {
    std::size_t next = 0;
    QWidget* last = nullptr;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last || next == acts.size())
            return;
        last = modal;
        acts[next++](modal);
    });
    timer.start(20);
    run();
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void germanLeavesTheWindowAsItWas();
    void qtDialogsSpeakGerman_data();
    void qtDialogsSpeakGerman();
    void printedPageIsTitledAndCentred();
    void greyscalePrintsTheGreyPalette();
    void printingIntoAFileThatCannotGrow_data();
    void printingIntoAFileThatCannotGrow();
    void ctrlPReportsAFileThatCannotBeWritten();
    void everyFilterShowsAtEveryZoom();
    void zoomedWindowOpensWithItsFrameOnTheScreen();

private:
    QImage englishWindow_; // the window before German was chosen
};

// The window's picture before Qt speaks German and the default locale is German.
void TestPrinting::initTestCase() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    englishWindow_ = form.grab().toImage();
    QVERIFY(pse::platform::UseGerman(*qApp));
}

// German dialogs and formats change nothing the window shows.
void TestPrinting::germanLeavesTheWindowAsItWas() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    QCOMPARE(form.grab().toImage(), englishWindow_);
}

void TestPrinting::qtDialogsSpeakGerman_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button"); // a button's text the dialog must show

    QTest::newRow("message box") << "message"
                                 << "Abbrechen";
    QTest::newRow("file dialog") << "file"
                                 << "Abbrechen";
    QTest::newRow("print dialog") << "print"
                                  << "Abbrechen";
    QTest::newRow("print dialog's print button") << "print"
                                                 << "Drucken";
}

void TestPrinting::qtDialogsSpeakGerman() {
    QFETCH(QString, dialog);
    QFETCH(QString, button);

    MainWindow form;
    QPrinter printer;
    std::unique_ptr<QDialog> shown;
    if (dialog == "message") {
        shown = std::make_unique<QMessageBox>(QMessageBox::Question, "Frage", "Wirklich?",
                                              QMessageBox::Ok | QMessageBox::Cancel, &form);
    } else if (dialog == "file") {
        auto files = std::make_unique<QFileDialog>(&form);
        files->setOption(QFileDialog::DontUseNativeDialog); // Qt's own, as without a desktop
        shown = std::move(files);
    } else {
        shown = std::make_unique<QPrintDialog>(&printer, &form);
    }
    shown->show();
    QStringList texts;
    for (const QAbstractButton* each : shown->findChildren<QAbstractButton*>())
        texts << each->text().remove(u'&');
    QVERIFY2(texts.contains(button), qPrintable(texts.join(", ")));
    QVERIFY(!texts.contains("Cancel"));
}

// The printed page's title is the table's title line, and the page is centred within its margins:
// as much white above the ink as below it, and to the left as to the right.
void TestPrinting::printedPageIsTitledAndCentred() {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() ||
        QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("needs pdfinfo and pdftoppm (poppler-utils)");
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SelectProperty(form, P::MeltingPoint);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    PrintInto(printer, dir.filePath("page.pdf"));
    QCOMPARE(form.PrintView(printer), std::nullopt);
    QCOMPARE(PdfInfo(dir.filePath("page.pdf"), "Title"), QStringLiteral("Schmelztemperatur"));
    QCOMPARE(printer.docName(), QStringLiteral("Schmelztemperatur"));

    constexpr int kDpi = 50; // about 2 pixels a millimetre
    const QImage page = Rendered(dir.filePath("page.pdf"), kDpi);
    QVERIFY(page.width() > 500 && page.width() > page.height()); // A4 across
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 224)
                ink |= QRect(x, y, 1, 1);
    const int above = ink.top();
    const int below = page.height() - 1 - ink.bottom();
    const int left = ink.left();
    const int right = page.width() - 1 - ink.right();
    const auto where = qPrintable(QStringLiteral("above %1, below %2, left %3, right %4 pixels")
                                      .arg(above)
                                      .arg(below)
                                      .arg(left)
                                      .arg(right));
    QVERIFY2(std::abs(above - below) <= 10, where); // within the title's and footer's insets
    QVERIFY2(std::abs(left - right) <= 10, where);
}

// A print in greyscale uses the grey palette: the same page as the grey classes printed in colour,
// not the classic colours turned grey (blue under black text goes near black).
void TestPrinting::greyscalePrintsTheGreyPalette() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("needs pdftoppm (poppler-utils)");
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SelectProperty(form, P::Electronegativity);
    QTemporaryDir dir;
    QPrinter greyscale(QPrinter::HighResolution);
    PrintInto(greyscale, dir.filePath("greyscale.pdf"));
    greyscale.setColorMode(QPrinter::GrayScale);
    QCOMPARE(form.PrintView(greyscale), std::nullopt);
    form.SetPalette(pse::table::Palette::Grey);
    QPrinter colour(QPrinter::HighResolution);
    PrintInto(colour, dir.filePath("grey-classes.pdf"));
    QCOMPARE(form.PrintView(colour), std::nullopt);

    const QImage printed = Rendered(dir.filePath("greyscale.pdf"), 40);
    QVERIFY(!printed.isNull());
    QCOMPARE(
        printed.convertToFormat(QImage::Format_Grayscale8),
        Rendered(dir.filePath("grey-classes.pdf"), 40).convertToFormat(QImage::Format_Grayscale8));
}

void TestPrinting::printingIntoAFileThatCannotGrow_data() {
    QTest::addColumn<QByteArray>("old"); // the file there before, if any

    QTest::newRow("an old PDF is kept") << QByteArray("%PDF-1.4 the old page\n");
    QTest::newRow("no file is left") << QByteArray();
}

// Printing into a file on a disk that fills up: the old file stays as it was, no cut-off file is
// left, and the reason is given.
void TestPrinting::printingIntoAFileThatCannotGrow() {
    QFETCH(QByteArray, old);

    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTemporaryDir dir;
    const QString path = dir.filePath("old.pdf");
    if (!old.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QPrinter printer(QPrinter::HighResolution);
    PrintInto(printer, path);
    std::optional<QString> reason;
    {
        const FileSizeLimit full(4096);
        reason = form.PrintView(printer);
    }
    QVERIFY(reason.has_value());
    QVERIFY2(!reason->isEmpty(), qPrintable(*reason));
    if (old.isEmpty())
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(Contents(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), old.isEmpty() ? 0 : 1);
}

// Ctrl+P into an existing file on a disk that fills up, through Qt's print dialog: a German
// message names the file, which stays as it was.
void TestPrinting::ctrlPReportsAFileThatCannotBeWritten() {
    MainWindow form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTemporaryDir dir;
    const QString path = dir.filePath("alt.pdf");
    const QByteArray old("%PDF-1.4 the old page\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QString warning;
    const FileSizeLimit full(4096);
    WithDialogs([&] { QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier); },
                {[&](QWidget* dialog) {
                     auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                     auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                     QVERIFY(printers && file);
                     printers->setCurrentIndex(printers->count() - 1); // into a PDF file
                     file->setText(path);
                     static_cast<QDialog*>(dialog)->accept();
                 },
                 [&](QWidget* dialog) {
                     auto* box = qobject_cast<QMessageBox*>(dialog);
                     QVERIFY(box);
                     warning = box->text();
                     box->accept();
                 }});
    QVERIFY2(warning.contains(QStringLiteral("\u201E%1\u201C lie\u00DF sich nicht schreiben")
                                  .arg(QDir::toNativeSeparators(path))),
             qPrintable(warning));
    QCOMPARE(Contents(path), old);
}

// At every zoom step the filter list shows all its items whole, without a scroll bar.
void TestPrinting::everyFilterShowsAtEveryZoom() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* filters = form.findChild<CheckListBox*>(QStringLiteral("filterList"));
    for (const int percent : MainWindow::kZoomSteps) {
        form.SetZoom(percent / 100.0);
        QCoreApplication::processEvents();
        const QRect room = filters->viewport()->rect();
        for (int item = 0; item < filters->count(); ++item)
            QVERIFY2(
                room.contains(filters->visualItemRect(filters->item(item))),
                qPrintable(
                    QStringLiteral("%1 at %2 %").arg(filters->item(item)->text()).arg(percent)));
        QVERIFY2(!filters->verticalScrollBar()->isVisible(), qPrintable(QString::number(percent)));
    }
}

// A window asked to open at 300 % on a screen too small for it (this test runs on 1280 x 720)
// opens lowered to fit, its whole frame on the screen.
void TestPrinting::zoomedWindowOpensWithItsFrameOnTheScreen() {
    MainWindow form;
    form.SetZoom(3.0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect free = form.screen()->availableGeometry();
    if (free.height() >= 3 * MainWindow::kClientHeight)
        QSKIP("the screen has room for 300 %");
    QVERIFY(form.Zoom() < 3.0);
    QVERIFY2(free.contains(form.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"

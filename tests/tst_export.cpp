// The export tool as a user runs it: the built executable, started with no display and no
// platform chosen. Its pictures must be the window's passes pixel for pixel, its text the detail
// area line for line, and every bad input one line on stderr with nothing written.
#include "element_tables.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "mixed_blocks.h"
#include "number_format.h"
#include "paint_pass.h"
#include "properties.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace pse;
using P = table::PropertyKind;

namespace {

struct Result {
    std::optional<int> exitCode; // none when the tool did not end normally
    QByteArray out;
    QByteArray err;
};

// Runs the tool in `directory` without QT_QPA_PLATFORM and without a display; its standard output
// goes to `outFile` if one is given. A `fileSizeLimit` makes every write to a regular file fail
// past that many bytes, as a full disk does.
Result Export(const QString& directory, const QStringList& arguments,
              const QString& outFile = QString(), rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    if (!outFile.isEmpty())
        process.setStandardOutputFile(outFile);
    if (fileSizeLimit != RLIM_INFINITY)
        process.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    process.start(QStringLiteral(EXPORT_TOOL), arguments);
    Result result;
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QImage WindowTable(const table::ViewState& view, double scale = 1.0) {
    platform::ImageCanvas canvas(data::kTableWidth, data::kTableHeight, nullptr, scale);
    table::PB1P(canvas, view);
    return canvas.Image();
}

QImage WindowChart(int z, double scale = 1.0) {
    platform::ImageCanvas canvas(details::kChartWidth, details::kChartHeight, nullptr, scale);
    details::DrawIsotopeChart(canvas, details::DescribeElement(z, ".").abundances);
    return canvas.Image();
}

QByteArray WindowListing(int z) {
    const details::ElementDetails shown =
        details::DescribeElement(z, platform::UserDecimalSeparator());
    QByteArray text = QByteArray::fromStdString(shown.heading) + '\n';
    for (const std::string& line : shown.lines)
        text += QByteArray::fromStdString(line) + '\n';
    return text;
}

bool SamePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A point of z's cell that no text box or bevel line covers.
QPoint ClearPoint(int z) {
    return {data::DrawnCell(z, data::kShownCellWidth).left + 2, data::CellCentreY(z)};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr QRgb kWhite = 0xFFFFFFFF;

QRgb Palette(int entry) {
    return platform::ToQRgb(data::ClassPalette[std::size_t(entry)]);
}

} // namespace

Q_DECLARE_METATYPE(pse::table::ViewState)

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void init();

    void tableIsTheWindowsPass_data();
    void tableIsTheWindowsPass();
    void cellProbes_data();
    void cellProbes();
    void scaleRendersAtTheTargetResolution_data();
    void scaleRendersAtTheTargetResolution();
    void svgTable();
    void elementInShapes();
    void pdfPage_data();
    void pdfPage();
    void detailListing_data();
    void detailListing();
    void isotopeChart_data();
    void isotopeChart();
    void listProperties();
    void helpAndVersion();
    void replacesAnExistingFile();
    void writeFailureKeepsTheOldFile_data();
    void writeFailureKeepsTheOldFile();
    void deviceIsWrittenIntoNotReplaced_data();
    void deviceIsWrittenIntoNotReplaced();
    void pipeIsWrittenInto();
    void fullStandardOutputFails_data();
    void fullStandardOutputFails();
    void badInput_data();
    void badInput();
    void badInputLeavesExistingFileAlone_data();
    void badInputLeavesExistingFileAlone();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    QStringList FilesWritten() const {
        return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    std::optional<QTemporaryDir> dir_;
};

void TestExport::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
}

void TestExport::tableIsTheWindowsPass_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<table::ViewState>("view");

    QTest::newRow("defaults") << QStringList{} << table::ShownView(P::OxideCharacter);
    QTest::newRow("property by number")
        << QStringList{"--property", "6"} << table::ShownView(P::MeltingPoint);
    QTest::newRow("property by caption")
        << QStringList{"--property", "Schmelztemperatur"} << table::ShownView(P::MeltingPoint);
    QTest::newRow("caption in other case, non-ASCII")
        << QStringList{"-p", "SPEZIFISCHE WÄRME"} << table::ShownView(P::SpecificHeat);
    QTest::newRow("caption -") << QStringList{"--property", "-"} << table::ShownView(P::None);

    table::ViewState history = table::ShownView(P::Discovery);
    history.filter[table::kHistoryItem] = true;
    history.year = 1800;
    QTest::newRow("year") << QStringList{"-p", "Entdeckungszeit", "--year", "1800"} << history;

    table::ViewState hidden = table::ShownView(P::MetalsAndNonmetals);
    hidden.filter[1] = false; // Metalle
    hidden.filter[3] = false; // Halogene
    hidden.filter[7] = false; // Lanthanide
    QTest::newRow("three families hidden, any case")
        << QStringList{"-p", "2", "--hide", "Metalle", "--hide", "halogene", "--hide", "LANTHANIDE"}
        << hidden;

    table::ViewState kontrast = table::ShownView(P::MeltingPoint);
    kontrast.palette = table::Palette::Kontrast;
    QTest::newRow("kontrast") << QStringList{"-p", "6", "--palette", "kontrast"} << kontrast;

    for (const int temperature : {-273, 1000}) {
        table::ViewState state = table::ShownView(P::StateOfMatter);
        state.temperature = temperature;
        QTest::addRow("state of matter at %d", temperature)
            << QStringList{"-p", "17", "--temperature", QString::number(temperature)} << state;
    }
}

void TestExport::tableIsTheWindowsPass() {
    QFETCH(QStringList, options);
    QFETCH(table::ViewState, view);

    const Result run = Export(dir_->path(), options + QStringList{"--output", "table.png"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    const QImage image(Path("table.png"));
    QCOMPARE(image.size(), QSize(871, 410));
    QVERIFY(SamePixels(image, WindowTable(view)));
}

void TestExport::cellProbes_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QRgb>("colour");

    // Under "Oxideigenschaft" the class is the oxide class: hydrogen 0, sodium 1, iron 4.
    const QRgb green = qRgb(0x00, 0xFF, 0x00);
    QTest::newRow("hydrogen") << QStringList{} << QPoint(71, 50) << green;
    QTest::newRow("hydrogen by 1766") << QStringList{"-y", "1766"} << QPoint(71, 50) << green;
    QTest::newRow("no hydrogen in 1500") << QStringList{"-y", "1500"} << QPoint(71, 50) << kWhite;
    QTest::newRow("iron") << QStringList{} << ClearPoint(26) << Palette(4);
    QTest::newRow("no iron without Metalle")
        << QStringList{"--hide", "Metalle"} << ClearPoint(26) << kWhite;
    QTest::newRow("sodium without Metalle")
        << QStringList{"--hide", "Metalle"} << ClearPoint(11) << Palette(1);
}

void TestExport::cellProbes() {
    QFETCH(QStringList, options);
    QFETCH(QPoint, probe);
    QFETCH(QRgb, colour);

    const Result run = Export(dir_->path(), options + QStringList{"-o", "table.png"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(Path("table.png")).pixel(probe), colour);
}

void TestExport::scaleRendersAtTheTargetResolution_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("size");

    QTest::newRow("2") << "2" << QSize(1742, 820);
    QTest::newRow("2.5") << "2.5" << QSize(2178, 1025);
    QTest::newRow("1.25") << "1.25" << QSize(1089, 513);
    QTest::newRow("0.5") << "0.5" << QSize(436, 205);
    QTest::newRow("8") << "8" << QSize(6968, 3280);
}

// The pass drawn at the target resolution: its texts are sharp, not repeated pixels.
void TestExport::scaleRendersAtTheTargetResolution() {
    QFETCH(QString, scale);
    QFETCH(QSize, size);

    QCOMPARE(Export(dir_->path(), {"-p", "3", "--scale", scale, "-o", "t.png"}).exitCode, 0);
    const QImage picture(Path("t.png"));
    QCOMPARE(picture.size(), size);
    QVERIFY(
        SamePixels(picture, WindowTable(table::ShownView(P::Electronegativity), scale.toDouble())));
    if (scale == "2") {
        QVERIFY(pse::testing::MixedBlocks(picture, 2) > 1000);
        QCOMPARE(pse::testing::MixedBlocks(
                     WindowTable(table::ShownView(P::Electronegativity))
                         .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                     2),
                 0);
    }
}

// Valid XML, a shape for the inside of every cell, and the texts as text.
void TestExport::svgTable() {
    QCOMPARE(Export(dir_->path(), {"-p", "Schmelztemperatur", "-o", "t.svg"}).exitCode, 0);
    QXmlStreamReader svg(Contents(Path("t.svg")));
    int insides = 0;
    QStringList texts;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        if (svg.name() == u"rect" && a.value("width") == u"38" && a.value("height") == u"38")
            ++insides;
        else if (svg.name() == u"text")
            texts << svg.readElementText();
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(insides, data::kElementCount);
    for (const char* text :
         {"Schmelztemperatur", "Fe", "26", "Ts", "Og", "VIIIa", "1200 - 2000 °C"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
}

// An element's chart and details in SVG and PDF: its texts as text, its pie as shapes.
void TestExport::elementInShapes() {
    QCOMPARE(Export(dir_->path(), {"-e", "Fe", "-o", "fe.svg"}).exitCode, 0);
    QXmlStreamReader svg(Contents(Path("fe.svg")));
    QStringList texts;
    int paths = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == u"text")
            texts << svg.readElementText();
        else if (svg.name() == u"path")
            ++paths;
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QVERIFY(texts.contains("26  Eisen : Fe") || texts.contains("  26  Eisen : Fe"));
    for (const char* text : {"Ferrum", "Stabile Isotope", "lateinischer Name"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    QVERIFY(paths >= 4); // the four slices of iron's isotopes

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("needs pdftotext (poppler-utils)");
    QCOMPARE(Export(dir_->path(), {"-e", "Fe", "--portrait", "-o", "fe.pdf"}).exitCode, 0);
    QProcess text;
    text.start(pdftotext, {Path("fe.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Eisen", "Ferrum", "Stabile Isotope", "Periodensystem 0.1.0"})
        QVERIFY2(content.contains(QString::fromUtf8(expected)), expected);
}

void TestExport::pdfPage_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("A4 across") << QStringList{"-p", "6", "--hide", "Metalle"}
                               << "842 x 595 pts (A4)"
                               << QStringList{"Schmelztemperatur \u2013 ohne Metalle", "Na",
                                              "Periodensystem 0.1.0"};
    QTest::newRow("A3 upright, history")
        << QStringList{"-p", "4", "-y", "1766", "--page", "a3", "--portrait"}
        << "842 x 1191 pts (A3)" << QStringList{"Entdeckungszeit \u2013 bekannt 1766", "Altertum"};
    QTest::newRow("letter, temperature")
        << QStringList{"-p", "17", "-t", "1000", "--page", "letter"} << "792 x 612 pts (letter)"
        << QStringList{"Aggregatzustand bei 1000 °C", "gasförmig"};
}

// One page of the size asked for, its texts real text.
void TestExport::pdfPage() {
    QFETCH(QStringList, options);
    QFETCH(QString, size);
    QFETCH(QStringList, texts);
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        QSKIP("needs pdfinfo and pdftotext (poppler-utils)");

    QCOMPARE(Export(dir_->path(), options + QStringList{"-o", "t.pdf"}).exitCode, 0);
    QProcess info;
    info.start(pdfinfo, {Path("t.pdf")});
    QVERIFY(info.waitForFinished());
    const QString fields = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(fields.contains(QRegularExpression("Pages:\\s+1\n")), qPrintable(fields));
    QVERIFY2(
        fields.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(size))),
        qPrintable(fields));
    QProcess text;
    text.start(pdftotext, {Path("t.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& expected : texts)
        QVERIFY2(content.contains(expected), qPrintable(expected));
}

void TestExport::detailListing_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("z");

    QTest::newRow("Fe by symbol") << "Fe"
                                  << "fe.txt" << 26;
    QTest::newRow("Fe by number") << "26"
                                  << "fe.TXT" << 26;
    QTest::newRow("Fe to stdout") << "Fe"
                                  << "-" << 26;
    QTest::newRow("C, a mixture") << "C"
                                  << "c.txt" << 6;
    QTest::newRow("Og, the last") << "118"
                                  << "-" << 118;
    QTest::newRow("Ts by symbol") << "Ts"
                                  << "ts.txt" << 117;
}

void TestExport::detailListing() {
    QFETCH(QString, element);
    QFETCH(QString, output);
    QFETCH(int, z);

    const Result run = Export(dir_->path(), {"--element", element, "--output", output});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QByteArray text = output == "-" ? run.out : Contents(Path(output));
    if (output != "-")
        QCOMPARE(run.out, QByteArray());
    QCOMPARE(text, WindowListing(z));
    QVERIFY(!text.contains('\r'));
    if (z == 26) {
        QVERIFY(text.startsWith("  26  Eisen : Fe\n"));
        QVERIFY(text.contains("\nDichte\t7.86 g/cm\xC2\xB3\n"));
    }
}

void TestExport::isotopeChart_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("z");

    QTest::newRow("Na, one isotope") << "Na" << 1.0 << 11;
    QTest::newRow("Na at scale 2") << "11" << 2.0 << 11;
    QTest::newRow("Sn, ten isotopes") << "Sn" << 1.0 << 50;
    QTest::newRow("Sn at scale 1.5") << "Sn" << 1.5 << 50;
    QTest::newRow("Tc, none") << "Tc" << 3.0 << 43;
}

void TestExport::isotopeChart() {
    QFETCH(QString, element);
    QFETCH(double, scale);
    QFETCH(int, z);

    const Result run =
        Export(dir_->path(), {"-e", element, "-s", QString::number(scale), "-o", "chart.png"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QImage chart(Path("chart.png"));
    QCOMPARE(chart.size(), QSize(qRound(105 * scale), qRound(126 * scale)));
    QVERIFY(SamePixels(chart, WindowChart(z, scale)));
    if (z == 11)
        QCOMPARE(chart.pixel(qRound(43 * scale), qRound(43 * scale)), qRgb(0xFF, 0x00, 0xFF));
}

void TestExport::listProperties() {
    const Result run = Export(dir_->path(), {"--list-properties"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 21); // 20 lines, each ended by "\n"
    QCOMPARE(lines.last(), QByteArray());
    for (const table::Property& property : table::kProperties) {
        const int index = table::Index(property.kind);
        QCOMPARE(lines[index],
                 QByteArray::number(index) + '\t' +
                     QByteArray(property.caption.data(), qsizetype(property.caption.size())));
    }
    QCOMPARE(lines[18], QByteArray("18\tSpezifische W\xC3\xA4rme"));
}

void TestExport::helpAndVersion() {
    const Result help = Export(dir_->path(), {"--help"});
    QCOMPARE(help.exitCode, 0);
    for (const char* option : {"--property", "--year", "--temperature", "--hide", "--element",
                               "--scale", "--output", "--list-properties", "--version"})
        QVERIFY2(help.out.contains(option), option);

    const Result version = Export(dir_->path(), {"--version"});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith("periodensystem-export "));
    QVERIFY(FilesWritten().isEmpty());
}

void TestExport::replacesAnExistingFile() {
    QFile old(Path("fe.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer listing than the new one, which must not keep its tail "
              "once the export has replaced the file with the new listing of the element\n");
    old.close();
    QCOMPARE(Export(dir_->path(), {"-e", "H", "-o", "fe.txt"}).exitCode, 0);
    QCOMPARE(Contents(Path("fe.txt")), WindowListing(1));
    QCOMPARE(FilesWritten(), QStringList{"fe.txt"});
}

void TestExport::writeFailureKeepsTheOldFile_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");

    QTest::newRow("listing") << QStringList{"-e", "Sn"} << "sn.txt" << 100;
    QTest::newRow("nothing fits") << QStringList{"-e", "Sn"} << "sn.txt" << 0;
    QTest::newRow("table") << QStringList{} << "t.png" << 20000;
    QTest::newRow("chart") << QStringList{"-e", "Sn"} << "sn.png" << 1000;
}

// The disk fills up while the tool writes: it fails with the system's reason in one line, and the
// file that was there stays as it was, with no temporary file left beside it.
void TestExport::writeFailureKeepsTheOldFile() {
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    QFETCH(int, limit);

    const QByteArray before("the older file\n");
    QFile old(Path(name));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(before);
    old.close();
    const Result run = Export(dir_->path(), options + QStringList{"-o", name}, QString(), limit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "periodensystem-export: cannot write '" + name.toUtf8() +
                          "': " + std::strerror(EFBIG) + "\n");
    QCOMPARE(Contents(Path(name)), before);
    QCOMPARE(FilesWritten(), QStringList{name});
}

void TestExport::deviceIsWrittenIntoNotReplaced_data() {
    QTest::addColumn<bool>("throughSymlink");
    QTest::newRow("device") << false;
    QTest::newRow("symlink to a device") << true;
}

// A full device fails like a full disk, and stays the device it was.
void TestExport::deviceIsWrittenIntoNotReplaced() {
    QFETCH(bool, throughSymlink);
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("needs /dev/full");
    const QString output = throughSymlink ? Path("full") : QStringLiteral("/dev/full");
    if (throughSymlink)
        QVERIFY(QFile::link("/dev/full", output));

    const Result run = Export(dir_->path(), {"-e", "Fe", "-o", output});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "periodensystem-export: cannot write '" + output.toUtf8() +
                          "': " + std::strerror(ENOSPC) + "\n");
    struct stat device {};
    QCOMPARE(stat("/dev/full", &device), 0);
    QVERIFY(S_ISCHR(device.st_mode));
    if (throughSymlink)
        QCOMPARE(QFileInfo(output).symLinkTarget(), QStringLiteral("/dev/full"));
    QCOMPARE(FilesWritten(), throughSymlink ? QStringList{"full"} : QStringList());
}

// A named pipe without an extension takes the table as PNG, and stays a pipe.
void TestExport::pipeIsWrittenInto() {
    const QByteArray pipe = Path("pipe").toLocal8Bit();
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    QProcess reader;
    reader.start("cat", {QString::fromLocal8Bit(pipe)});
    QVERIFY(reader.waitForStarted());

    const Result run = Export(dir_->path(), {"-p", "5", "-o", "pipe"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(reader.waitForFinished(10000));
    QVERIFY(SamePixels(QImage::fromData(reader.readAllStandardOutput(), "PNG"),
                       WindowTable(table::ShownView(P::Density))));
    struct stat node {};
    QCOMPARE(stat(pipe.constData(), &node), 0);
    QVERIFY(S_ISFIFO(node.st_mode));
}

void TestExport::fullStandardOutputFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("listing") << QStringList{"-e", "Fe", "-o", "-"};
    QTest::newRow("property list") << QStringList{"--list-properties"};
}

void TestExport::fullStandardOutputFails() {
    QFETCH(QStringList, arguments);
    if (!QFile::exists("/dev/full"))
        QSKIP("needs /dev/full");
    const Result run = Export(dir_->path(), arguments, "/dev/full");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("periodensystem-export: cannot write to standard output\n"));
}

void TestExport::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    const int usage = 2;
    const int writeFailed = 1;
    QTest::newRow("unknown property") << QStringList{"-p", "Farbe", "-o", "t.png"} << usage;
    QTest::newRow("property 20") << QStringList{"-p", "20", "-o", "t.png"} << usage;
    QTest::newRow("property -1") << QStringList{"-p", "-1", "-o", "t.png"} << usage;
    QTest::newRow("systematic symbol") << QStringList{"-e", "Uus", "-o", "e.png"} << usage;
    QTest::newRow("element 0") << QStringList{"-e", "0", "-o", "e.txt"} << usage;
    QTest::newRow("element 119") << QStringList{"-e", "119", "-o", "e.txt"} << usage;
    QTest::newRow("element XX") << QStringList{"-e", "XX", "-o", "e.txt"} << usage;
    QTest::newRow("symbol in lower case") << QStringList{"-e", "fe", "-o", "e.txt"} << usage;
    QTest::newRow("year 1499") << QStringList{"-y", "1499", "-o", "t.png"} << usage;
    QTest::newRow("year 2011") << QStringList{"-y", "2011", "-o", "t.png"} << usage;
    QTest::newRow("year abc") << QStringList{"-y", "abc", "-o", "t.png"} << usage;
    QTest::newRow("year 1600.5") << QStringList{"-y", "1600.5", "-o", "t.png"} << usage;
    QTest::newRow("year with a space") << QStringList{"-y", " 1600", "-o", "t.png"} << usage;
    QTest::newRow("year overflowing") << QStringList{"-y", "99999999999", "-o", "t.png"} << usage;
    QTest::newRow("temperature 1001") << QStringList{"-t", "1001", "-o", "t.png"} << usage;
    QTest::newRow("temperature -274") << QStringList{"-t", "-274", "-o", "t.png"} << usage;
    QTest::newRow("unknown family") << QStringList{"--hide", "Geschichte", "-o", "t.png"} << usage;
    QTest::newRow("scale 0") << QStringList{"-s", "0", "-o", "t.png"} << usage;
    QTest::newRow("scale 9") << QStringList{"-s", "9", "-o", "t.png"} << usage;
    QTest::newRow("scale 0.4") << QStringList{"-s", "0.4", "-o", "t.png"} << usage;
    QTest::newRow("scale of an SVG") << QStringList{"-s", "2", "-o", "t.svg"} << usage;
    QTest::newRow("page of a PNG") << QStringList{"--page", "A3", "-o", "t.png"} << usage;
    QTest::newRow("portrait PNG") << QStringList{"--portrait", "-o", "t.png"} << usage;
    QTest::newRow("page A5") << QStringList{"--page", "A5", "-o", "t.pdf"} << usage;
    QTest::newRow("blank names") << QStringList{"--blank", "names", "-o", "t.png"} << usage;
    QTest::newRow("grey details") << QStringList{"-e", "Fe", "--grey", "-o", "fe.txt"} << usage;
    QTest::newRow("unknown palette") << QStringList{"--palette", "bunt", "-o", "t.png"} << usage;
    QTest::newRow("grey and kontrast")
        << QStringList{"--grey", "--palette", "kontrast", "-o", "t.png"} << usage;
    QTest::newRow("scale with a comma") << QStringList{"-s", "1,5", "-o", "t.png"} << usage;
    QTest::newRow("scale with a blank") << QStringList{"-s", " 2", "-o", "t.png"} << usage;
    QTest::newRow("bmp output") << QStringList{"-o", "t.bmp"} << usage;
    QTest::newRow("no extension") << QStringList{"-e", "Fe", "-o", "fe"} << usage;
    QTest::newRow("table as text") << QStringList{"-o", "t.txt"} << usage;
    QTest::newRow("no output") << QStringList{"-p", "3"} << usage;
    QTest::newRow("png to stdout") << QStringList{"-o", "-"} << usage;
    QTest::newRow("table option with element")
        << QStringList{"-e", "Fe", "-p", "3", "-o", "fe.txt"} << usage;
    QTest::newRow("scale with text") << QStringList{"-e", "Fe", "-s", "2", "-o", "fe.txt"} << usage;
    QTest::newRow("unknown option") << QStringList{"--colour", "red", "-o", "t.png"} << usage;
    QTest::newRow("missing value") << QStringList{"-o", "t.png", "--year"} << usage;
    QTest::newRow("stray argument") << QStringList{"-o", "t.png", "Fe"} << usage;
    QTest::newRow("directory that does not exist")
        << QStringList{"-o", "missing/t.png"} << writeFailed;
    QTest::newRow("text into a missing directory")
        << QStringList{"-e", "Fe", "-o", "missing/fe.txt"} << writeFailed;
}

void TestExport::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    const Result run = Export(dir_->path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith("periodensystem-export: "), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(FilesWritten(), QStringList());
}

void TestExport::badInputLeavesExistingFileAlone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("bad property") << "t.png" << false << QStringList{"-p", "20"} << 2;
    QTest::newRow("bad element") << "e.txt" << false << QStringList{"-e", "119"} << 2;
    QTest::newRow("output is a directory") << "d.png" << true << QStringList{} << 1;
}

// A failure before or while writing must neither truncate nor replace what is there.
void TestExport::badInputLeavesExistingFileAlone() {
    QFETCH(QString, name);
    QFETCH(bool, directory);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);

    const QByteArray before("not to be touched\n");
    if (directory) {
        QVERIFY(QDir(dir_->path()).mkdir(name));
    } else {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const Result run = Export(dir_->path(), options + QStringList{"-o", name});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(FilesWritten(), QStringList{name});
    if (directory)
        QVERIFY(QDir(Path(name)).isEmpty());
    else
        QCOMPARE(Contents(Path(name)), before);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"

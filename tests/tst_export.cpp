// The export tool as a user runs it: the built executable, started with no display and no
// platform chosen. Its pictures must be the window's passes pixel for pixel, its text the detail
// area line for line, and every bad input one line on stderr with nothing written.
#include "bond_type.h"
#include "element_tables.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "mixed_blocks.h"
#include "molar_mass.h"
#include "number_format.h"
#include "paint_pass.h"
#include "properties.h"
#include "shells_picture.h"
#include "trend_plot.h"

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
#include <dirent.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pse;
using P = table::PropertyKind;

namespace {

struct Result {
    std::optional<int> exitCode; // none when the tool did not end normally
    QByteArray out;
    QByteArray err;
};

// A user to run the tool as.
struct Account {
    uid_t uid = 0;
    gid_t gid = 0;
};

// An ordinary user: the test's own, or nobody when the test runs as root (as CI does), since
// root's writes pass every permission. No value when root has no one else to be.
std::optional<Account> OrdinaryUser() {
    if (geteuid() != 0)
        return Account{geteuid(), getegid()};
    if (const passwd* nobody = getpwnam("nobody"); nobody && nobody->pw_uid != 0)
        return Account{nobody->pw_uid, nobody->pw_gid};
    return std::nullopt;
}

// Runs the tool in `directory` without QT_QPA_PLATFORM and without a display, with `settings`
// (NAME=VALUE) added to the environment; its standard output is appended to `outFile` if one is
// given. A `fileSizeLimit` makes every write to a regular file fail past that many bytes, as a
// full disk does; SIGXFSZ is left at its default, as a shell leaves it. With `user` (another user
// only for root) the tool runs as that user, with its group alone; it exits with 126 if it cannot.
Result Export(const QString& directory, const QStringList& arguments,
              const QString& outFile = QString(), rlim_t fileSizeLimit = RLIM_INFINITY,
              const QStringList& settings = {}, std::optional<Account> user = std::nullopt) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    if (!outFile.isEmpty())
        process.setStandardOutputFile(outFile, QIODevice::Append);
    if (user && user->uid == geteuid())
        user.reset();
    if (fileSizeLimit != RLIM_INFINITY || user)
        process.setChildProcessModifier([fileSizeLimit, user] {
            if (fileSizeLimit != RLIM_INFINITY) {
                std::signal(SIGXFSZ, SIG_DFL);
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (user &&
                (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0))
                _exit(126);
        });
    process.start(QStringLiteral(EXPORT_TOOL), arguments);
    Result result;
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Runs the tool with `arguments` as these very bytes, which need not be text, through the shell's
// printf: QProcess passes only what a QString holds.
Result ExportBytes(const QString& directory, const QByteArrayList& arguments) {
    QByteArray script = "exec \"$0\"";
    for (const QByteArray& argument : arguments) {
        script += " \"$(printf '";
        for (const char byte : argument)
            script += '\\' + QByteArray::number(static_cast<unsigned char>(byte), 8);
        script += "')\"";
    }
    QProcess process;
    process.setWorkingDirectory(directory);
    process.start("sh", {"-c", QString::fromLatin1(script), QStringLiteral(EXPORT_TOOL)});
    Result result;
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The message line for a file the tool cannot write.
QByteArray CannotWrite(const QByteArray& shownName, int error) {
    return "periodensystem-export: \xE2\x80\x9E" + shownName +
           "\xE2\x80\x9C l\xC3\xA4sst sich nicht schreiben: " + std::strerror(error) + "\n";
}

QImage WindowTable(const table::ViewState& view, double scale = 1.0) {
    platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight, nullptr, scale);
    table::DrawTable(canvas, view);
    return canvas.Image();
}

QImage ShellPicture(int z, const tools::ShellPictureOptions& options, double scale = 1.0) {
    platform::ImageCanvas canvas(tools::ShellPictureWidth(z), tools::kPictureHeight, nullptr,
                                 scale);
    tools::DrawShellPicture(canvas, z, options);
    return canvas.Image();
}

QImage TrendPicture(const tools::TrendPlot& plot, const tools::TrendPlotOptions& options,
                    double scale = 1.0) {
    const tools::PictureSize size = tools::TrendPictureSize(plot, options);
    platform::ImageCanvas canvas(size.width, size.height, nullptr, scale);
    tools::DrawTrend(canvas, plot, options);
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
    return {table::DrawnCell(z, table::kShownCellWidth).left + 2, table::CellCentreY(z)};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr QRgb kWhite = 0xFFFFFFFF;

QRgb Palette(int entry) {
    return platform::ToQRgb(details::kChartPalette[std::size_t(entry)]);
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
    void calculators_data();
    void calculators();
    void molarMassNotes_data();
    void molarMassNotes();
    void listProperties();
    void helpAndVersion();
    void replacesAnExistingFile();
    void writeFailureKeepsTheOldFile_data();
    void writeFailureKeepsTheOldFile();
    void deviceIsWrittenIntoNotReplaced_data();
    void deviceIsWrittenIntoNotReplaced();
    void pipeIsWrittenInto_data();
    void pipeIsWrittenInto();
    void fullStandardOutputFails_data();
    void fullStandardOutputFails();
    void badInput_data();
    void badInput();
    void badInputLeavesExistingFileAlone_data();
    void badInputLeavesExistingFileAlone();
    void messages_data();
    void messages();
    void propertyListToOutput();
    void longName_data();
    void longName();
    void symlinkLoopIsReported_data();
    void symlinkLoopIsReported();
    void symlinkStaysALink();
    void nameBytesAreKept_data();
    void nameBytesAreKept();
    void standardOutputAsAFile_data();
    void standardOutputAsAFile();
    void sessionScalingChangesNoPixel_data();
    void sessionScalingChangesNoPixel();
    void replacingKeepsTheMode_data();
    void replacingKeepsTheMode();
    void readOnlyFileIsRefused_data();
    void readOnlyFileIsRefused();
    void replacingKeepsTheOwner_data();
    void replacingKeepsTheOwner();
    void shellsAndIonsAsText_data();
    void shellsAndIonsAsText();
    void shellPictures_data();
    void shellPictures();
    void trendPictures_data();
    void trendPictures();
    void trendInShapes();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    QStringList FilesWritten() const {
        // Hidden: a temporary file left behind; System: a broken symlink.
        return QDir(dir_->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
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
    QTest::newRow("shell model, A3 upright")
        << QStringList{"--shells", "Na", "--page", "A3", "--portrait"} << "842 x 1191 pts (A3)"
        << QStringList{"Natrium", "Periodensystem 0.1.0"};
    QTest::newRow("trend, letter")
        << QStringList{"--trend", "11", "--page", "letter"} << "792 x 612 pts (letter)"
        << QStringList{"Atomradius", "Periodensystem 0.1.0"};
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

void TestExport::calculators_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("text"); // the calculator's own lines

    const auto joined = [](const std::vector<std::string>& lines) {
        QByteArray text;
        for (const std::string& line : lines)
            text += QByteArray::fromStdString(line) + '\n';
        return text;
    };
    const auto mass = [&](const char* formula, std::optional<double> grams = std::nullopt) {
        return joined(tools::MolarMassLines(formula, tools::CalculateMolarMass(formula), grams));
    };
    const auto bond = [&](int a, int b, tools::BondRule rule = tools::BondRule::Schoolbook,
                          tools::BondThresholds thresholds = tools::kThresholds04) {
        return joined(tools::BondLines(tools::ClassifyBond(a, b, rule, thresholds)));
    };
    QTest::newRow("hydrate") << QStringList{"--molar-mass", "CuSO4\u00B75H2O"}
                             << QByteArray("M(CuSO4\xC2\xB7"
                                           "5H2O) = 249,68 g/mol")
                             << mass("CuSO4\xC2\xB7"
                                     "5H2O");
    QTest::newRow("charge and amount")
        << QStringList{"--molar-mass", "[Fe(CN)6]4-", "--mass", "10,5"}
        << QByteArray("M([Fe(CN)6]4-) = 211,95 g/mol") << mass("[Fe(CN)6]4-", 10.5);
    QTest::newRow("subscripts") << QStringList{"--molar-mass=H\u2082O"}
                                << QByteArray("M(H\xE2\x82\x82O) = 18,02 g/mol")
                                << mass("H\xE2\x82\x82O");
    QTest::newRow("tabs around a joint")
        << QStringList{"--molar-mass", "CuSO4\t\u00B7\t5H2O"}
        << QByteArray("M(CuSO4 \xC2\xB7 5H2O) = 249,68 g/mol") << mass("CuSO4\t\xC2\xB7\t5H2O");
    QTest::newRow("bond by symbols") << QStringList{"--bond", "Na", "Cl"}
                                     << QByteArray("Na und Cl: Ionenbindung (Metall und "
                                                   "Nichtmetall)")
                                     << bond(11, 17);
    QTest::newRow("bond by numbers") << QStringList{"--bond", "11", "17"}
                                     << QByteArray("Na und Cl: Ionenbindung (Metall und "
                                                   "Nichtmetall)")
                                     << bond(11, 17);
    QTest::newRow("bond at 0,5/1,8")
        << QStringList{"--bond", "As", "F", "--bond-thresholds", "0,5/1,8"}
        << QByteArray("As und F: polare Elektronenpaarbindung (Halbmetall und Nichtmetall)")
        << bond(33, 9, tools::BondRule::Schoolbook, tools::kThresholds05);
    QTest::newRow("bond by the schoolbook rule named")
        << QStringList{"--bond", "H", "F", "--bond-rule", "schulbuch"}
        << QByteArray("H und F: stark polare Elektronenpaarbindung (zwei Nichtmetalle)")
        << bond(1, 9);
    QTest::newRow("bond by ΔEN alone")
        << QStringList{"--bond", "Pb", "S", "--bond-rule", "en"}
        << QByteArray("\xCE\x94"
                      "EN(Pb, S) = 0,25 nach Pauling: unpolare Elektronenpaarbindung")
        << bond(82, 16, tools::BondRule::DeltaEn);
    QTest::newRow("bond by ΔEN alone at 0,5/1,8")
        << QStringList{"--bond-rule=EN", "--bond", "H", "F", "--bond-thresholds", "0.5/1.8"}
        << QByteArray("\xCE\x94"
                      "EN(H, F) = 1,78 nach Pauling: polare Elektronenpaarbindung")
        << bond(1, 9, tools::BondRule::DeltaEn, tools::kThresholds05);
}

// The calculators' text on standard output, as the tools library builds it for the window.
void TestExport::calculators() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, text);

    const Result run = Export(dir_->path(), arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, text);
    QCOMPARE(run.out.left(run.out.indexOf('\n')), firstLine);
    QCOMPARE(FilesWritten(), QStringList());
}

void TestExport::molarMassNotes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("text");

    const QByteArray source =
        "Atommassen: Standardatomgewichte der IUPAC (CIAAW 2021), gek\xC3\xBCrzt "
        "wie in Schultabellen\n";
    QTest::newRow("0 for O: the mass with a hint")
        << QStringList{"--molar-mass", "H20"}
        << "M(H20) = 20,16 g/mol\n"
           "Wasserstoff (H)\t20 \xC3\x97 1,008 g/mol = 20,160 g/mol\t100,00 %\n"
           "Hinweis: 0 (Null) statt O? meinten Sie H2O?\n" +
               source;
    QTest::newRow("pertechnetate in whole g/mol, with an en dash")
        << QStringList{"--molar-mass", "TcO4\u2013", "--mass", "10"}
        << "M(TcO4\xE2\x80\x93) = 161 g/mol\n"
           "Technetium (Tc)\t1 \xC3\x97 97* g/mol = 97* g/mol\t60,25 %\n"
           "Sauerstoff (O)\t4 \xC3\x97 15,999 g/mol = 63,996 g/mol\t39,75 %\n"
           "* enth\xC3\xA4lt Tc: Massenzahl des langlebigsten Isotops statt Atommasse, M daher "
           "auf ganze g/mol\n"
           "Ladung 1-: die Masse der Elektronen (0,00055 g/mol je Ladung) ist nicht "
           "ber\xC3\xBC"
           "cksichtigt\n"
           "n = m / M = 10 g / 161 g/mol = 0,0621 mol\n" +
               source;
    QTest::newRow("a state symbol")
        << QStringList{"--molar-mass", "NaCl (aq)"}
        << "M(NaCl) = 58,44 g/mol\n"
           "Natrium (Na)\t1 \xC3\x97 22,990 g/mol = 22,990 g/mol\t39,34 %\n"
           "Chlor (Cl)\t1 \xC3\x97 35,45 g/mol = 35,45 g/mol\t60,66 %\n"
           "(aq): gel\xC3\xB6st in Wasser\n" +
               source;
}

// The lines under the value that say what it rests on, as the tool writes them.
void TestExport::molarMassNotes() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, text);

    const Result run = Export(dir_->path(), arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, text);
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
    QVERIFY2(help.out.startsWith("Aufruf: periodensystem-export [Optionen] --output DATEI\n"),
             help.out.constData());
    for (const char* german : {"\nOptionen:\n", "Zeigt diese Hilfe.", "Vorgabe klassisch."})
        QVERIFY2(help.out.contains(german), german);
    for (const char* option : {"--property",
                               "--year",
                               "--temperature",
                               "--hide",
                               "--element",
                               "--scale",
                               "--output",
                               "--list-properties",
                               "--version",
                               "--molar-mass",
                               "--mass",
                               "--bond",
                               "--bond-thresholds",
                               "--bond-rule",
                               "--shells",
                               "--ion",
                               "--trend",
                               "--period",
                               "--group",
                               "\n       periodensystem-export --bond A B\n"})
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

// The disk fills up, or a file size limit is reached, while the tool writes: it fails with the
// system's reason in one line instead of being ended by SIGXFSZ, and the file that was there stays
// as it was, with no temporary file left beside it.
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
    QCOMPARE(run.err, CannotWrite(name.toUtf8(), EFBIG));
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
    QCOMPARE(run.err, CannotWrite(output.toUtf8(), ENOSPC));
    struct stat device {};
    QCOMPARE(stat("/dev/full", &device), 0);
    QVERIFY(S_ISCHR(device.st_mode));
    if (throughSymlink)
        QCOMPARE(QFileInfo(output).symLinkTarget(), QStringLiteral("/dev/full"));
    QCOMPARE(FilesWritten(), throughSymlink ? QStringList{"full"} : QStringList());
}

void TestExport::pipeIsWrittenInto_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("table") << QStringList{"-p", "5"};
    QTest::newRow("details") << QStringList{"-e", "Fe"};
    QTest::newRow("shells") << QStringList{"--shells", "Cl"};
    QTest::newRow("ion") << QStringList{"--ion", "Mg"};
    QTest::newRow("trend") << QStringList{"--trend", "11", "--group", "2"};
    QTest::newRow("property list") << QStringList{"--list-properties"};
}

// A named pipe without an extension takes the table as PNG and every other command's text, as
// /dev/stdout does, and stays a pipe.
void TestExport::pipeIsWrittenInto() {
    QFETCH(QStringList, arguments);
    const QByteArray pipe = Path("pipe").toLocal8Bit();
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    QProcess reader;
    reader.start("cat", {QString::fromLocal8Bit(pipe)});
    QVERIFY(reader.waitForStarted());

    const Result run = Export(dir_->path(), arguments + QStringList{"-o", "pipe"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(reader.waitForFinished(10000));
    const QByteArray read = reader.readAllStandardOutput();
    if (arguments.first() == "-p") {
        QVERIFY(
            SamePixels(QImage::fromData(read, "PNG"), WindowTable(table::ShownView(P::Density))));
    } else {
        const Result text = Export(dir_->path(), arguments + QStringList{"-o", "-"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY(!text.out.isEmpty());
        QCOMPARE(read, text.out);
    }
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
    QCOMPARE(run.err, QByteArray("periodensystem-export: die Standardausgabe l\xC3\xA4sst sich "
                                 "nicht schreiben: ") +
                          std::strerror(ENOSPC) + '\n');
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
    QTest::newRow("palette with element")
        << QStringList{"-e", "Fe", "--palette", "bogus", "-o", "fe.txt"} << usage;
    QTest::newRow("property twice") << QStringList{"-p", "1", "-p", "2", "-o", "t.png"} << usage;
    QTest::newRow("property by both names")
        << QStringList{"-p", "1", "--property", "1", "-o", "t.png"} << usage;
    QTest::newRow("two outputs") << QStringList{"-o", "a.png", "-o", "b.png"} << usage;
    QTest::newRow("element twice") << QStringList{"-e", "Fe", "-e", "Cu", "-o", "e.txt"} << usage;
    QTest::newRow("year with a trailing blank")
        << QStringList{"-y", "1600 ", "-o", "t.png"} << usage;
    QTest::newRow("temperature with a leading blank")
        << QStringList{"-t", " 20", "-o", "t.png"} << usage;
    QTest::newRow("temperature with a trailing blank")
        << QStringList{"-t", "20 ", "-o", "t.png"} << usage;
    QTest::newRow("scale with a trailing blank") << QStringList{"-s", "2 ", "-o", "t.png"} << usage;
    QTest::newRow("property number with a trailing blank")
        << QStringList{"-p", "3 ", "-o", "t.png"} << usage;
    QTest::newRow("element number with a leading blank")
        << QStringList{"-e", " 26", "-o", "e.txt"} << usage;
    QTest::newRow("flag with a value") << QStringList{"--grey=ja", "-o", "t.png"} << usage;
    QTest::newRow("property list as a picture")
        << QStringList{"--list-properties", "-o", "l.png"} << usage;
    QTest::newRow("shells of element 119") << QStringList{"--shells", "119"} << usage;
    QTest::newRow("ion as a picture") << QStringList{"--ion", "Na", "-o", "na.png"} << usage;
    QTest::newRow("shells and trend")
        << QStringList{"--shells", "Fe", "--trend", "Atomradius"} << usage;
    QTest::newRow("trend of a word property")
        << QStringList{"--trend", "Kristallstruktur", "-o", "t.png"} << usage;
    QTest::newRow("period 8") << QStringList{"--trend", "11", "--period", "8", "-o", "t.png"}
                              << usage;
    QTest::newRow("group 19") << QStringList{"--trend", "11", "--group", "19", "-o", "t.png"}
                              << usage;
    QTest::newRow("period and group")
        << QStringList{"--trend", "11", "--period", "2", "--group", "1", "-o", "t.png"} << usage;
    QTest::newRow("period with shells")
        << QStringList{"--shells", "Fe", "--period", "2", "-o", "t.png"} << usage;
    QTest::newRow("worksheet as text") << QStringList{"--shells", "Fe", "--blank"} << usage;
    QTest::newRow("trend as bmp") << QStringList{"--trend", "11", "-o", "t.bmp"} << usage;
    QTest::newRow("trend twice") << QStringList{"--trend", "11", "--trend", "12", "-o", "t.png"}
                                 << usage;
    QTest::newRow("unknown option with shells")
        << QStringList{"--shells", "Fe", "-p", "3"} << usage;
    QTest::newRow("shells to an empty name") << QStringList{"--shells", "26", "-o", ""} << usage;
    QTest::newRow("ion to an empty name") << QStringList{"--ion", "26", "-o", ""} << usage;
    QTest::newRow("trend to an empty name") << QStringList{"--trend", "11", "-o", ""} << usage;
    QTest::newRow("table to an empty name") << QStringList{"-p", "3", "-o", ""} << usage;
    QTest::newRow("details to an empty name") << QStringList{"-e", "Fe", "-o", ""} << usage;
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

void TestExport::messages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("line"); // after "periodensystem-export: "

    QTest::newRow("%1 as a property")
        << QStringList{"-p", "%1", "-o", "t.png"} << 2
        << QByteArray("unbekannte Eigenschaft \xE2\x80\x9E%1\xE2\x80\x9C, erwartet wird 0 bis 19 "
                      "oder eine Bezeichnung aus --list-properties");
    QTest::newRow("%1%2 as a scale")
        << QStringList{"-s", "%1%2", "-o", "t.png"} << 2
        << QByteArray("ung\xC3\xBCltiger Ma\xC3\x9F"
                      "stab \xE2\x80\x9E%1%2\xE2\x80\x9C, erwartet wird eine Zahl von 0.5 bis 8");
    QTest::newRow("%2 in a family")
        << QStringList{"--hide", "%2", "-o", "t.png"} << 2
        << QByteArray("unbekannte Familie \xE2\x80\x9E%2\xE2\x80\x9C, erwartet wird eine von: "
                      "Leichtmetalle, Metalle, Nichtmetalle, Halogene, Edelgase, Hauptgruppen, "
                      "Nebengruppen, Lanthanide, Aktinide");
    QTest::newRow("line end in a file name")
        << QStringList{"-o", "a\nb/t.png"} << 1
        << "\xE2\x80\x9E"
           "a\\nb/t.png\xE2\x80\x9C l\xC3\xA4sst sich nicht schreiben: " +
               QByteArray(std::strerror(ENOENT));
    QTest::newRow("tab and escape in an element")
        << QStringList{"-e", "F\te\x1B", "-o", "e.txt"} << 2
        << QByteArray("unbekanntes Element \xE2\x80\x9E"
                      "F\\te\\x1b\xE2\x80\x9C, erwartet wird 1 bis 118 oder ein Symbol wie Fe");
    QTest::newRow("misspelt formula")
        << QStringList{"--molar-mass", "NaCL"} << 1
        << QByteArray("\xE2\x80\x9ENaCL\xE2\x80\x9C: meinten Sie NaCl? (Zeichen 4)");
    QTest::newRow("I for l in a formula")
        << QStringList{"--molar-mass", "HCI"} << 1
        << QByteArray("\xE2\x80\x9EHCI\xE2\x80\x9C: I (gro\xC3\x9F"
                      "es i) statt l? meinten Sie HCl? (Zeichen 3)");
    QTest::newRow("a coefficient before a formula")
        << QStringList{"--molar-mass", "2H2O"} << 1
        << QByteArray("\xE2\x80\x9E"
                      "2H2O\xE2\x80\x9C: 2 ist ein Koeffizient: M(H2O) = 18,02 g/mol (Zeichen 1)");
    QTest::newRow("an equation")
        << QStringList{"--molar-mass", "NaCl + H2O"} << 1
        << QByteArray("\xE2\x80\x9ENaCl + H2O\xE2\x80\x9C: eine Formel, keine "
                      "Reaktionsgleichung: jeden Stoff f\xC3\xBCr sich eingeben (Zeichen 6)");
    QTest::newRow("Fe3+ offered as the ion")
        << QStringList{"--molar-mass", "Fe3+"} << 1
        << QByteArray("\xE2\x80\x9E"
                      "Fe3+\xE2\x80\x9C: mehrdeutig: meinten Sie Fe\xC2\xB3\xE2\x81\xBA, das "
                      "Eisen(III)-Ion? Eine Ladung steht nach \xE2\x80\x9E^\xE2\x80\x9C, einem "
                      "Leerzeichen oder hochgestellt: Fe^3+ (Zeichen 3)");
    QTest::newRow("%1 in a formula")
        << QStringList{"--molar-mass", "Ca(%1"} << 1
        << QByteArray("\xE2\x80\x9E"
                      "Ca(%1\xE2\x80\x9C: unerwartetes Zeichen \xE2\x80\x9E%\xE2\x80\x9C "
                      "(Zeichen 4)");
    QTest::newRow("empty formula") << QStringList{"--molar-mass", ""} << 1
                                   << QByteArray("\xE2\x80\x9E\xE2\x80\x9C: die Formel ist "
                                                 "leer (Zeichen 1)");
    QTest::newRow("mass without a number")
        << QStringList{"--molar-mass", "H2O", "--mass", "10g"} << 2
        << QByteArray("ung\xC3\xBCltige Masse \xE2\x80\x9E"
                      "10g\xE2\x80\x9C, erwartet wird eine Zahl \xC3\xBC"
                      "ber 0 in Gramm wie 12,5");
    QTest::newRow("mass alone") << QStringList{"--mass", "5", "-o", "t.png"} << 2
                                << QByteArray("--mass gilt nur f\xC3\xBCr --molar-mass");
    QTest::newRow("molar mass into a file")
        << QStringList{"--molar-mass", "H2O", "-o", "m.txt"} << 2
        << QByteArray("--output gilt nicht f\xC3\xBCr --molar-mass");
    QTest::newRow("one element for a bond") << QStringList{"--bond", "Na"} << 2
                                            << QByteArray("--bond braucht zwei Elemente, etwa "
                                                          "--bond Na Cl");
    QTest::newRow("three elements for a bond")
        << QStringList{"--bond", "Na", "Cl", "K"} << 2
        << QByteArray("unerwartetes Argument \xE2\x80\x9EK\xE2\x80\x9C");
    QTest::newRow("unknown element in a bond")
        << QStringList{"--bond", "Na", "cl"} << 2
        << QByteArray("unbekanntes Element \xE2\x80\x9E"
                      "cl\xE2\x80\x9C, erwartet wird 1 bis 118 oder ein Symbol wie Fe; meinten "
                      "Sie Cl?");
    QTest::newRow("unknown rule")
        << QStringList{"--bond", "Na", "Cl", "--bond-rule", "pauling"} << 2
        << QByteArray("unbekannte Regel \xE2\x80\x9Epauling\xE2\x80\x9C, erwartet wird "
                      "schulbuch oder en");
    QTest::newRow("rule without a bond") << QStringList{"--bond-rule", "en", "-o", "t.png"} << 2
                                         << QByteArray("--bond-rule gilt nur f\xC3\xBCr --bond");
    QTest::newRow("rule with a molar mass")
        << QStringList{"--molar-mass", "H2O", "--bond-rule", "en"} << 2
        << QByteArray("--bond-rule gilt nur f\xC3\xBCr --bond");
    QTest::newRow("ion of a symbol in lower case")
        << QStringList{"--ion", "fe"} << 2
        << QByteArray("unbekanntes Element \xE2\x80\x9E"
                      "fe\xE2\x80\x9C, erwartet wird 1 bis 118 oder ein Symbol wie Fe; meinten "
                      "Sie Fe?");
    QTest::newRow("other thresholds")
        << QStringList{"--bond", "Na", "Cl", "--bond-thresholds", "0,3/1,6"} << 2
        << QByteArray("unbekannte Grenzen \xE2\x80\x9E"
                      "0,3/1,6\xE2\x80\x9C, erwartet wird 0,4/1,7 oder 0,5/1,8");
    QTest::newRow("missing value")
        << QStringList{"-o", "t.png", "--year"} << 2
        << QByteArray("\xE2\x80\x9E--year\xE2\x80\x9C braucht einen Wert");
    QTest::newRow("unknown option")
        << QStringList{"--colour", "red"} << 2
        << QByteArray("unbekannte Option \xE2\x80\x9E--colour\xE2\x80\x9C, --help nennt alle "
                      "Optionen");
    QTest::newRow("repeated option") << QStringList{"-o", "a.png", "--output", "b.png"} << 2
                                     << QByteArray("--output steht mehrmals, jede Option au\xC3\x9F"
                                                   "er --hide gilt nur einmal");
    QTest::newRow("palette with element")
        << QStringList{"-e", "Fe", "--palette", "bogus", "-o", "fe.txt"} << 2
        << QByteArray("--palette gilt f\xC3\xBCr die Tabelle, nicht f\xC3\xBCr --element");
    QTest::newRow("%1 as the shells' element")
        << QStringList{"--shells", "%1"} << 2
        << QByteArray("unbekanntes Element \xE2\x80\x9E%1\xE2\x80\x9C, erwartet wird 1 bis 118 "
                      "oder ein Symbol wie Fe");
    QTest::newRow("%1%2 as a trend")
        << QStringList{"--trend", "%1%2", "-o", "t.png"} << 2
        << QByteArray("keine Eigenschaft mit Zahlenwerten: \xE2\x80\x9E%1%2\xE2\x80\x9C, "
                      "erwartet wird eine von: Elektronegativit\xC3\xA4t (Pauling), "
                      "Elektronegativit\xC3\xA4t (Allred-Rochow), Dichte, "
                      "Schmelztemperatur, Siedetemperatur, Ionenradius, Ionisierungsspannung, "
                      "Vorkommen Erdrinde, Atomradius, Bildungsenthalpie, "
                      "2.Ionisierungspotential, 3.Ionisierungspotential, Spezifische W\xC3\xA4rme");
    QTest::newRow("worksheet flag with a value")
        << QStringList{"--shells", "Fe", "--blank=%1", "-o", "fe.png"} << 2
        << QByteArray("\xE2\x80\x9E--blank\xE2\x80\x9C nimmt keinen Wert");
    QTest::newRow("trend without its property")
        << QStringList{"-o", "t.png", "--trend"} << 2
        << QByteArray("\xE2\x80\x9E--trend\xE2\x80\x9C braucht einen Wert");
    QTest::newRow("period without a trend") << QStringList{"--period", "3", "-o", "t.png"} << 2
                                            << QByteArray("--period gilt nur f\xC3\xBCr --trend");
    QTest::newRow("group without a trend")
        << QStringList{"-p", "3", "--group=1", "-o", "t.png"} << 2
        << QByteArray("--group gilt nur f\xC3\xBCr --trend");
    QTest::newRow("ion to an empty name")
        << QStringList{"--ion", "26", "-o", ""} << 2
        << QByteArray(
               "unbekannter Ausgabetyp \xE2\x80\x9E\xE2\x80\x9C, --ion schreibt Text: in die "
               "Standardausgabe oder eine .txt-Datei; das Bild zeichnet --shells");
    QTest::newRow("escape sequence and line end after a misspelling")
        << QStringList{"--molar-mass=NaCL\x1B[31mROT\x1B[0m\nfake: ok"} << 1
        << QByteArray("\xE2\x80\x9ENaCL\\x1b[31mROT\\x1b[0m\\nfake: ok\xE2\x80\x9C: meinten Sie "
                      "NaCl\\x1b[31mROT\\x1b[0m\\nfake: OK? (Zeichen 4)");
    QTest::newRow("carriage return in a formula")
        << QStringList{"--molar-mass", "H2O\r"} << 1
        << QByteArray(
               "\xE2\x80\x9EH2O\\r\xE2\x80\x9C: unerwartetes Zeichen \xE2\x80\x9E\\r\xE2\x80\x9C "
               "(Zeichen 4)");
    QTest::newRow("next line in a formula")
        << QStringList{"--molar-mass", "H2O\u0085"} << 1
        << QByteArray("\xE2\x80\x9EH2O\\u0085\xE2\x80\x9C: unerwartetes Zeichen "
                      "\xE2\x80\x9E\\u0085\xE2\x80\x9C (Zeichen 4)");
    QTest::newRow("right-to-left override in a formula")
        << QStringList{"--molar-mass", "H2O\u202E"} << 1
        << QByteArray("\xE2\x80\x9EH2O\\u202e\xE2\x80\x9C: unerwartetes Zeichen "
                      "\xE2\x80\x9E\\u202e\xE2\x80\x9C (Zeichen 4)");
    QTest::newRow("right-to-left override in a file name")
        << QStringList{"-o", "fehlt/a\u202Egnp.png"} << 1
        << "\xE2\x80\x9E"
           "fehlt/a\\u202egnp.png\xE2\x80\x9C l\xC3\xA4sst sich nicht schreiben: " +
               QByteArray(std::strerror(ENOENT));
    QTest::newRow("two commands") << QStringList{"--shells", "26", "--trend", "11"} << 2
                                  << QByteArray("--shells und --trend schlie\xC3\x9F"
                                                "en einander aus");
    QTest::newRow("table option for the atom")
        << QStringList{"--shells", "26", "-p", "3", "-o", "t.png"} << 2
        << QByteArray("--property gilt f\xC3\xBCr die Tabelle, nicht f\xC3\xBCr --shells");
    QTest::newRow("unknown option beside the trend")
        << QStringList{"--trend", "11", "--nope"} << 2
        << QByteArray("unbekannte Option \xE2\x80\x9E--nope\xE2\x80\x9C, --help nennt alle "
                      "Optionen");
    QTest::newRow("page for a trend picture")
        << QStringList{"--trend", "11", "--page", "A3", "-o", "t.svg"} << 2
        << QByteArray("--page und --portrait gelten f\xC3\xBCr .pdf-Seiten");
    QTest::newRow("%1 as a period")
        << QStringList{"--trend", "11", "--period", "%1", "-o", "t.png"} << 2
        << QByteArray("ung\xC3\xBCltige Periode \xE2\x80\x9E%1\xE2\x80\x9C, erwartet wird 1 "
                      "bis 7");
}

// The lines are German, the user's text in them exactly as given and on that one line.
void TestExport::messages() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, line);

    const Result run = Export(dir_->path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, "periodensystem-export: " + line + '\n');
    QCOMPARE(FilesWritten(), QStringList());
}

// With an output the property list goes there, not to standard output.
void TestExport::propertyListToOutput() {
    const Result toStdout = Export(dir_->path(), {"--list-properties"});
    const Result run = Export(dir_->path(), {"--list-properties", "-o", "liste.txt"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(Contents(Path("liste.txt")), toStdout.out);
}

void TestExport::longName_data() {
    QTest::addColumn<int>("length"); // in bytes, ".txt" included
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("error"); // 0 for success

    QTest::newRow("249 replaced") << 249 << true << 0;
    QTest::newRow("250 replaced") << 250 << true << 0;
    QTest::newRow("255 replaced") << 255 << true << 0;
    QTest::newRow("255 new") << 255 << false << 0;
    QTest::newRow("256, too long") << 256 << false << ENAMETOOLONG;
}

// A name up to the longest the file system holds is replaced like any other; a longer one fails
// with the system's reason.
void TestExport::longName() {
    QFETCH(int, length);
    QFETCH(bool, existing);
    QFETCH(int, error);

    const QString name = QString(length - 4, u'n') + ".txt";
    if (existing) {
        QFile old(Path(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the older file\n");
    }
    const Result run = Export(dir_->path(), {"-e", "Fe", "-o", name});
    if (error == 0) {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(Contents(Path(name)), WindowListing(26));
        QCOMPARE(FilesWritten(), QStringList{name});
    } else {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, CannotWrite(name.toUtf8(), error));
        QCOMPARE(FilesWritten(), QStringList());
    }
}

void TestExport::symlinkLoopIsReported_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");

    QTest::newRow("table, a link to itself") << QStringList{} << "loop.png"
                                             << "loop.png";
    QTest::newRow("details, two links in a ring") << QStringList{"-e", "Fe"} << "a.txt"
                                                  << "b.txt";
}

// As cp reports it, and no link is replaced by a file.
void TestExport::symlinkLoopIsReported() {
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    QFETCH(QString, target);

    QVERIFY(QFile::link(target, Path(name)));
    if (target != name)
        QVERIFY(QFile::link(name, Path(target)));
    const Result run = Export(dir_->path(), options + QStringList{"-o", name});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, CannotWrite(name.toUtf8(), ELOOP));
    QVERIFY(QFileInfo(Path(name)).isSymLink());
    QCOMPARE(QFileInfo(Path(name)).symLinkTarget(), Path(target));
    QCOMPARE(FilesWritten().size(), target == name ? 1 : 2);
}

// A symlink to a file stays: the file it names is replaced, beside that file.
void TestExport::symlinkStaysALink() {
    QVERIFY(QDir(dir_->path()).mkdir("real"));
    QFile old(Path("real/fe.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the older file\n");
    old.close();
    QVERIFY(QFile::link("real/fe.txt", Path("fe.txt")));

    const Result run = Export(dir_->path(), {"-e", "Fe", "-o", "fe.txt"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QFileInfo(Path("fe.txt")).symLinkTarget(), Path("real/fe.txt"));
    QCOMPARE(Contents(Path("real/fe.txt")), WindowListing(26));
    QCOMPARE(FilesWritten(), (QStringList{"fe.txt", "real"}));
    QCOMPARE(QDir(Path("real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"fe.txt"});
}

void TestExport::nameBytesAreKept_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("written"); // the file's name as bytes, if the run writes
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("table, a Latin-1 byte")
        << QByteArrayList{"-o", "\xFF.png"} << QByteArray("\xFF.png") << QByteArray();
    QTest::newRow("details, a cut UTF-8 character")
        << QByteArrayList{"-e", "Fe", "-o", "\xC3.txt"} << QByteArray("\xC3.txt") << QByteArray();
    QTest::newRow("umlaut in UTF-8")
        << QByteArrayList{"-o", "\xC3\xA4.png"} << QByteArray("\xC3\xA4.png") << QByteArray();
    QTest::newRow("shown in the message")
        << QByteArrayList{"-o", "fehlt/\xFF\xC3\xA4.png"} << QByteArray()
        << CannotWrite("fehlt/\\xff\xC3\xA4.png", ENOENT);
}

// A file name that is not UTF-8 is written as the bytes the user gave, and shown escaped.
void TestExport::nameBytesAreKept() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, err);

    const Result run = ExportBytes(dir_->path(), arguments);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, err.isEmpty() ? 0 : 1);
    // Qt cannot list or remove a name that is not UTF-8: the directory is read, and the file
    // removed, by its bytes.
    const QByteArray directory = QFile::encodeName(dir_->path());
    QByteArrayList names;
    if (DIR* entries = opendir(directory.constData())) {
        while (const dirent* entry = readdir(entries))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << entry->d_name;
        closedir(entries);
    }
    QCOMPARE(names, written.isEmpty() ? QByteArrayList() : QByteArrayList{written});
    if (!written.isEmpty()) {
        struct stat file {};
        QCOMPARE(stat(directory + '/' + written, &file), 0);
        QVERIFY(S_ISREG(file.st_mode) && file.st_size > 0);
        QCOMPARE(unlink(directory + '/' + written), 0);
    }
}

void TestExport::standardOutputAsAFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("link");      // a symlink to /dev/stdout made first, if named
    QTest::addColumn<QByteArray>("before"); // in the file already, appended to
    QTest::addColumn<bool>("picture");

    QTest::newRow("table to /dev/stdout")
        << QStringList{"-p", "5", "-o", "/dev/stdout"} << QString() << QByteArray() << true;
    QTest::newRow("table to /proc/self/fd/1")
        << QStringList{"-p", "5", "-o", "/proc/self/fd/1"} << QString() << QByteArray() << true;
    QTest::newRow("details appended") << QStringList{"-e", "Fe", "-o", "/dev/stdout"} << QString()
                                      << QByteArray("before\n") << false;
    QTest::newRow("ion through a link, appended") << QStringList{"--ion", "26", "-o", "out.txt"}
                                                  << "out.txt" << QByteArray("before\n") << false;
    QTest::newRow("shells to /dev/stdout, appended")
        << QStringList{"--shells", "26", "-o", "/dev/stdout"} << QString() << QByteArray("before\n")
        << false;
    QTest::newRow("trend values to /proc/self/fd/1, appended")
        << QStringList{"--trend", "11", "--period", "3", "-o", "/proc/self/fd/1"} << QString()
        << QByteArray("before\n") << false;
}

// Standard output redirected to a file takes what a pipe takes, written through the open
// descriptor, so that ">>" still appends: text as with "-o -", the table as PNG.
void TestExport::standardOutputAsAFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, link);
    QFETCH(QByteArray, before);
    QFETCH(bool, picture);
    if (!QFileInfo::exists(link.isEmpty() ? arguments.last() : QStringLiteral("/dev/stdout")))
        QSKIP("needs /dev/stdout and /proc");
    if (!link.isEmpty())
        QVERIFY(QFile::link("/dev/stdout", Path(link)));

    QFile file(Path("out"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    const Result run = Export(dir_->path(), arguments, Path("out"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QByteArray written = Contents(Path("out"));
    QVERIFY(written.startsWith(before));
    if (picture) {
        QVERIFY(SamePixels(QImage::fromData(written.mid(before.size()), "PNG"),
                           WindowTable(table::ShownView(P::Density))));
    } else {
        QStringList toDash = arguments;
        toDash.last() = "-";
        const Result plain = Export(dir_->path(), toDash);
        QCOMPARE(plain.exitCode, 0);
        QVERIFY(!plain.out.isEmpty());
        QCOMPARE(written.mid(before.size()), plain.out);
    }
    QCOMPARE(FilesWritten(), (link.isEmpty() ? QStringList{"out"} : QStringList{"out", link}));
}

void TestExport::sessionScalingChangesNoPixel_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("setting");

    QTest::newRow("table, QT_SCALE_FACTOR") << QStringList{"-p", "6"} << "QT_SCALE_FACTOR=3";
    QTest::newRow("table, QT_FONT_DPI") << QStringList{"-p", "6"} << "QT_FONT_DPI=300";
    QTest::newRow("table, QT_SCREEN_SCALE_FACTORS")
        << QStringList{"-p", "6"} << "QT_SCREEN_SCALE_FACTORS=2";
    QTest::newRow("chart, QT_SCALE_FACTOR") << QStringList{"-e", "Sn"} << "QT_SCALE_FACTOR=3";
}

// The pictures do not depend on the session's scaling: byte for byte those of a plain run.
void TestExport::sessionScalingChangesNoPixel() {
    QFETCH(QStringList, options);
    QFETCH(QString, setting);

    QCOMPARE(Export(dir_->path(), options + QStringList{"-o", "plain.png"}).exitCode, 0);
    QCOMPARE(Export(dir_->path(), options + QStringList{"-o", "scaled.png"}, QString(),
                    RLIM_INFINITY, {setting})
                 .exitCode,
             0);
    const QByteArray plain = Contents(Path("plain.png"));
    QVERIFY(!plain.isEmpty());
    QVERIFY(Contents(Path("scaled.png")) == plain);
}

void TestExport::replacingKeepsTheMode_data() {
    QTest::addColumn<int>("mode");     // of the file replaced; -1 for a new file
    QTest::addColumn<int>("expected"); // -1: what the umask leaves of 0666

    QTest::newRow("read-only 0444") << 0444 << 0444;
    QTest::newRow("owner may only read 0400") << 0400 << 0400;
    QTest::newRow("private 0600") << 0600 << 0600;
    QTest::newRow("group-writable 0664") << 0664 << 0664;
    QTest::newRow("executable 0755") << 0755 << 0755;
    QTest::newRow("set-user-ID dropped") << 04755 << 0755;
    QTest::newRow("new file") << -1 << -1;
}

// A replaced file keeps its permissions; a new one gets those the umask leaves.
void TestExport::replacingKeepsTheMode() {
    QFETCH(int, mode);
    QFETCH(int, expected);
    if (mode >= 0 && !(mode & 0200) && geteuid() != 0)
        QSKIP("only root replaces a file its owner may not write (readOnlyFileIsRefused)");

    const QByteArray path = QFile::encodeName(Path("fe.txt"));
    if (mode >= 0) {
        QFile old(Path("fe.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the older file\n");
        old.close();
        QCOMPARE(chmod(path.constData(), mode_t(mode)), 0);
    }
    const mode_t umaskNow = umask(0);
    umask(umaskNow);

    QCOMPARE(Export(dir_->path(), {"-e", "Fe", "-o", "fe.txt"}).exitCode, 0);
    QCOMPARE(Contents(Path("fe.txt")), WindowListing(26));
    struct stat file {};
    QCOMPARE(stat(path.constData(), &file), 0);
    QCOMPARE(file.st_mode & 07777, expected >= 0 ? mode_t(expected) : 0666 & ~umaskNow);
    QCOMPARE(FilesWritten(), QStringList{"fe.txt"});
}

void TestExport::readOnlyFileIsRefused_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");

    QTest::newRow("trend values") << QStringList{"--trend", "3"} << "ro.txt";
    QTest::newRow("shell picture") << QStringList{"--shells", "26"} << "ro.png";
    QTest::newRow("ion") << QStringList{"--ion", "26"} << "ro.txt";
    QTest::newRow("table as PNG") << QStringList{"-p", "3"} << "ro.png";
    QTest::newRow("table as PDF") << QStringList{"-p", "3"} << "ro.pdf";
    // The window's Ctrl+S writes through the same function.
    QTest::newRow("details") << QStringList{"-e", "Fe"} << "ro.txt";
}

// A file its user may not write is refused as cp and the shell's ">" refuse it, and stays as it
// was, although the user may replace it in the directory. Made writable, it is replaced: the
// refusal is the file's own.
void TestExport::readOnlyFileIsRefused() {
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    const std::optional<Account> user = OrdinaryUser();
    if (!user)
        QSKIP("needs a user other than root (nobody) to run the tool as");

    const QByteArray directory = QFile::encodeName(dir_->path());
    const QByteArray path = QFile::encodeName(Path(name));
    QCOMPARE(chown(directory.constData(), user->uid, user->gid), 0);
    QFile old(Path(name));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    old.close();
    QCOMPARE(chown(path.constData(), user->uid, user->gid), 0);
    QCOMPARE(chmod(path.constData(), 0444), 0);

    const QStringList arguments = options + QStringList{"-o", name};
    const Result refused = Export(dir_->path(), arguments, QString(), RLIM_INFINITY, {}, user);
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err, CannotWrite(name.toUtf8(), EACCES));
    QCOMPARE(Contents(Path(name)), QByteArray("OLD"));
    struct stat file {};
    QCOMPARE(stat(path.constData(), &file), 0);
    QCOMPARE(file.st_mode & 07777, mode_t(0444));
    QCOMPARE(FilesWritten(), QStringList{name});

    QCOMPARE(chmod(path.constData(), 0644), 0);
    const Result replaced = Export(dir_->path(), arguments, QString(), RLIM_INFINITY, {}, user);
    QCOMPARE(replaced.exitCode, 0);
    QCOMPARE(replaced.err, QByteArray());
    QVERIFY(Contents(Path(name)) != "OLD");
}

void TestExport::replacingKeepsTheOwner_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownedByUser"); // the old file is the user's, else root's
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rootWrites"); // else the user

    QTest::newRow("root rewrites a user's picture")
        << QStringList{"--shells", "26"} << "o.png" << true << 0600 << true;
    QTest::newRow("root rewrites a user's details")
        << QStringList{"-e", "Fe"} << "o.txt" << true << 0640 << true;
    // The user may not give the file to root: it becomes the user's.
    QTest::newRow("a user rewrites root's shared file")
        << QStringList{"--shells", "26"} << "o.png" << false << 0666 << false;
}

// Root replacing a user's file leaves it the user's, as cp leaves the file it writes into; anyone
// else keeps what they may, and the file is still written.
void TestExport::replacingKeepsTheOwner() {
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    QFETCH(bool, ownedByUser);
    QFETCH(int, mode);
    QFETCH(bool, rootWrites);
    if (geteuid() != 0)
        QSKIP("needs root to own a file to another user");
    const std::optional<Account> user = OrdinaryUser();
    if (!user)
        QSKIP("needs a user other than root (nobody)");

    const QByteArray directory = QFile::encodeName(dir_->path());
    const QByteArray path = QFile::encodeName(Path(name));
    QCOMPARE(chown(directory.constData(), user->uid, user->gid), 0);
    QFile old(Path(name));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    old.close();
    const Account owner = ownedByUser ? *user : Account{0, 0};
    QCOMPARE(chown(path.constData(), owner.uid, owner.gid), 0);
    QCOMPARE(chmod(path.constData(), mode_t(mode)), 0);

    const Result run = Export(dir_->path(), options + QStringList{"-o", name}, QString(),
                              RLIM_INFINITY, {}, rootWrites ? std::nullopt : user);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(Contents(Path(name)) != "OLD");
    struct stat file {};
    QCOMPARE(stat(path.constData(), &file), 0);
    const Account expected = rootWrites ? owner : *user;
    QCOMPARE(file.st_uid, expected.uid);
    QCOMPARE(file.st_gid, expected.gid);
    QCOMPARE(file.st_mode & 07777, mode_t(mode));
    QCOMPARE(FilesWritten(), QStringList{name});
}

void TestExport::shellsAndIonsAsText_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::newRow("shells of iron")
        << QStringList{"--shells", "26"} << QByteArray("Fe: K 2, L 8, M 14, N 2");
    QTest::newRow("shells by symbol to -")
        << QStringList{"--shells", "Og", "-o", "-"}
        << QByteArray("Og: K 2, L 8, M 18, N 32, O 32, P 18, Q 8");
    QTest::newRow("ion of sodium")
        << QStringList{"--ion", "Na"} << QByteArray("Na\xE2\x81\xBA: K 2, L 8 (wie Neon)");
    QTest::newRow("ion of chlorine")
        << QStringList{"--ion", "17"} << QByteArray("Cl\xE2\x81\xBB: K 2, L 8, M 8 (wie Argon)");
    QTest::newRow("no ion of carbon")
        << QStringList{"--ion", "C"}
        << QByteArray("C: Kohlenstoff hat vier Au\xC3\x9F"
                      "enelektronen: er bildet nach der Edelgasregel keine Ionen, sondern "
                      "Elektronenpaarbindungen.");
    QTest::newRow("ions of iron") << QStringList{"--ion", "Fe"}
                                  << QByteArray(
                                         "Fe\xC2\xB2\xE2\x81\xBA (Eisen(II)-Ion): K 2, L 8, M 14");
    QTest::newRow("ion of lead") << QStringList{"--ion", "82"}
                                 << QByteArray(
                                        "Pb\xC2\xB2\xE2\x81\xBA: K 2, L 8, M 18, N 32, O 18, P 2");
    QTest::newRow("trend values") << QStringList{"--trend", "Atomradius", "--period", "4"}
                                  << QByteArray("Atomradius \xE2\x80\x93 4. Periode");
}

void TestExport::shellsAndIonsAsText() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, firstLine);
    const Result run = Export(dir_->path(), arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out.split('\n').first(), firstLine);
    QVERIFY(run.out.endsWith('\n'));
    QCOMPARE(FilesWritten(), QStringList());
}

void TestExport::shellPictures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("z");
    QTest::addColumn<tools::ShellPictureOptions>("options");
    QTest::addColumn<double>("scale");
    QTest::newRow("iron") << QStringList{"--shells", "Fe"} << 26 << tools::ShellPictureOptions{}
                          << 1.0;
    QTest::newRow("chlorine, kontrast, scale 2")
        << QStringList{"--shells", "Cl", "--palette", "kontrast", "-s", "2"} << 17
        << tools::ShellPictureOptions{table::Palette::Kontrast, false} << 2.0;
    QTest::newRow("oxygen worksheet in grey")
        << QStringList{"--shells", "8", "--blank", "--grey"} << 8
        << tools::ShellPictureOptions{table::Palette::Grey, true} << 1.0;
}

// The PNG is the shell picture's pass pixel for pixel, at the scale asked for.
void TestExport::shellPictures() {
    QFETCH(QStringList, arguments);
    QFETCH(int, z);
    QFETCH(tools::ShellPictureOptions, options);
    QFETCH(double, scale);
    QCOMPARE(Export(dir_->path(), arguments << "-o"
                                            << "s.png")
                 .exitCode,
             0);
    const QImage picture(Path("s.png"));
    QCOMPARE(picture.width(), qRound(tools::ShellPictureWidth(z) * scale));
    QVERIFY(SamePixels(picture, ShellPicture(z, options, scale)));
}

void TestExport::trendPictures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<P>("kind");
    QTest::addColumn<tools::TrendSelection>("selection");
    QTest::addColumn<tools::TrendPlotOptions>("options");
    QTest::newRow("abundance") << QStringList{"--trend", "Vorkommen Erdrinde"}
                               << P::CrustalAbundance << tools::TrendSelection{}
                               << tools::TrendPlotOptions{};
    QTest::newRow("radius, period 3")
        << QStringList{"--trend", "11", "--period", "3"} << P::AtomicRadius
        << tools::TrendSelection::Period(3) << tools::TrendPlotOptions{};
    QTest::newRow("ionisation, group 1, worksheet")
        << QStringList{"--trend", "9", "--group", "1", "--blank"} << P::IonisationEnergy
        << tools::TrendSelection::Group(1)
        << tools::TrendPlotOptions{table::Palette::Classic, true};
}

void TestExport::trendPictures() {
    QFETCH(QStringList, arguments);
    QFETCH(P, kind);
    QFETCH(tools::TrendSelection, selection);
    QFETCH(tools::TrendPlotOptions, options);
    QCOMPARE(Export(dir_->path(), arguments << "-o"
                                            << "t.png")
                 .exitCode,
             0);
    QVERIFY(SamePixels(QImage(Path("t.png")),
                       TrendPicture(tools::BuildTrend(kind, selection), options)));
}

// SVG with real text; a PDF page with the plot's texts.
void TestExport::trendInShapes() {
    QCOMPARE(
        Export(dir_->path(), {"--trend", "Atomradius", "--period", "2", "-o", "t.svg"}).exitCode,
        0);
    QXmlStreamReader svg(Contents(Path("t.svg")));
    QStringList texts;
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text")
            texts << svg.readElementText();
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    for (const char* text : {"Ordnungszahl", "Atomradius in pm", "Li", "Ne", "40", "Edelgase"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("needs pdftotext (poppler-utils)");
    QCOMPARE(Export(dir_->path(), {"--shells", "Na", "-o", "na.pdf"}).exitCode, 0);
    QProcess text;
    text.start(pdftotext, {Path("na.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Natrium (Na)", "+11", "wie Neon", "Periodensystem 0.1.0"})
        QVERIFY2(content.contains(QString::fromUtf8(expected)), expected);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"

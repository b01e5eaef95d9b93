// Starting the programs where no display can be used: the window says so in one German line and
// exits with 1 instead of aborting; the export tool needs no display at all.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1; // -1 when the program did not end normally within the time
    QByteArray out;
    QByteArray err;
};

// `settings` are NAME=VALUE pairs; a bare NAME removes the variable.
Run Start(const QString& program, const QStringList& arguments, const QStringList& settings,
          const QString& directory = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            environment.remove(setting);
        else
            environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const QStringList kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void windowWithoutDisplay_data();
    void windowWithoutDisplay();
    void windowOptions_data();
    void windowOptions();
    void windowAnswers_data();
    void windowAnswers();
    void windowLeavesQtOptionsToQt_data();
    void windowLeavesQtOptionsToQt();
    void exportToolNeedsNoDisplay_data();
    void exportToolNeedsNoDisplay();
};

void TestStartup::windowWithoutDisplay_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QByteArray>("named"); // what the line must name

    QTest::newRow("no display set") << kNoDisplay << QByteArray("DISPLAY");
    QTest::newRow("display not reachable")
        << kNoDisplay + QStringList{"DISPLAY=:987"} << QByteArray("\xE2\x80\x9E:987\xE2\x80\x9C");
    QTest::newRow("unknown platform")
        << kNoDisplay + QStringList{"QT_QPA_PLATFORM=nirgendwo"} << QByteArray("nirgendwo");
}

void TestStartup::windowWithoutDisplay() {
    QFETCH(QStringList, settings);
    QFETCH(QByteArray, named);

    const Run run = Start(QStringLiteral(WINDOW_PROGRAM), {}, settings);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("periodensystem: "), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith(".\n"));
    QVERIFY2(run.err.contains(named), run.err.constData());
    QVERIFY(!run.err.contains("Reinstalling")); // nothing of Qt's own message
}

void TestStartup::windowOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("named");

    QTest::newRow("zoom below 50") << QStringList{"--zoom", "20"}
                                   << QByteArray("\xE2\x80\x9E"
                                                 "20");
    QTest::newRow("zoom above 300") << QStringList{"--zoom", "301"} << QByteArray("301");
    QTest::newRow("zoom not a whole number") << QStringList{"--zoom", "1.5"} << QByteArray("1.5");
    QTest::newRow("zoom without a value") << QStringList{"--zoom"} << QByteArray("Prozent");
    QTest::newRow("unknown option") << QStringList{"--farbe", "rot"} << QByteArray("--farbe");
    QTest::newRow("stray argument") << QStringList{"Fe"} << QByteArray("Fe");
    QTest::newRow("unknown colours") << QStringList{"--palette", "bunt"} << QByteArray("bunt");
    QTest::newRow("colours without a value")
        << QStringList{"--palette"} << QByteArray("--palette braucht die Farben");
    QTest::newRow("zoom after a Qt option, without a value")
        << QStringList{"-platform", "offscreen", "-zoom"} << QByteArray("-zoom braucht");
    QTest::newRow("unknown option with one dash")
        << QStringList{"-farbe"} << QByteArray("\xE2\x80\x9E-farbe\xE2\x80\x9C");
}

// A wrong option is one German line and exit code 2, found before any display is needed.
void TestStartup::windowOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, named);

    const Run run = Start(QStringLiteral(WINDOW_PROGRAM), arguments, kNoDisplay);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("periodensystem: "), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(named), run.err.constData());
}

void TestStartup::windowAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("said"); // what standard output must hold

    QTest::newRow("help") << QStringList{"--help"} << QByteArray("Aufruf: periodensystem");
    QTest::newRow("short help") << QStringList{"-h"} << QByteArray("--zoom PROZENT");
    QTest::newRow("version") << QStringList{"--version"} << QByteArray("Periodensystem 0.");
    QTest::newRow("help after Qt's options")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "--help"}
        << QByteArray("--palette FARBEN");
}

// --help and --version answer in German on standard output and exit 0, with no display needed.
void TestStartup::windowAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, said);

    const Run run = Start(QStringLiteral(WINDOW_PROGRAM), arguments, kNoDisplay);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.contains(said), run.out.constData());
}

void TestStartup::windowLeavesQtOptionsToQt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("named");

    QTest::newRow("-platform") << QStringList{"-platform", "nirgendwo"}
                               << QByteArray("\xE2\x80\x9Enirgendwo\xE2\x80\x9C");
    QTest::newRow("--platform with a zoom")
        << QStringList{"--zoom", "150", "--platform", "nirgendwo"} << QByteArray("nirgendwo");
    QTest::newRow("-display") << QStringList{"-display", ":987"}
                              << QByteArray("\xE2\x80\x9E:987\xE2\x80\x9C");
}

// Qt's own options reach QApplication: the window then fails on the platform or display they
// name, exit 1, not on an option it would not know.
void TestStartup::windowLeavesQtOptionsToQt() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, named);

    const Run run = Start(QStringLiteral(WINDOW_PROGRAM), arguments, kNoDisplay);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(named), run.err.constData());
    QVERIFY2(!run.err.contains("Option"), run.err.constData());
}

void TestStartup::exportToolNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written"); // the file the run writes, if any

    QTest::newRow("help") << QStringList{"--help"} << QString();
    QTest::newRow("version") << QStringList{"--version"} << QString();
    QTest::newRow("property list") << QStringList{"--list-properties"} << QString();
    QTest::newRow("details") << QStringList{"-e", "Fe", "-o", "fe.txt"} << "fe.txt";
    QTest::newRow("table") << QStringList{"-o", "t.png"} << "t.png";
    QTest::newRow("chart") << QStringList{"-e", "Fe", "-o", "fe.png"} << "fe.png";
}

// An X11 platform named where there is no X display: the tool renders offscreen all the same.
void TestStartup::exportToolNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const Run run = Start(QStringLiteral(EXPORT_TOOL), arguments,
                          kNoDisplay + QStringList{"QT_QPA_PLATFORM=xcb"}, directory.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    if (written.isEmpty())
        QVERIFY(!run.out.isEmpty());
    else
        QVERIFY(QFileInfo(directory.filePath(written)).size() > 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

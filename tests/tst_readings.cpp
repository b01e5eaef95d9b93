// The readings of density, discovery, temperature, crystal structure and the orbital occupation
// that the cells, the detail listing, the tools and speech share.
#include "orbitals.h"
#include "readings.h"

#include <QTest>

using namespace pse;

// Each reading takes a raw table line and gives either a value or nothing, and the rows pin which
// lines count as missing.
class TestReadings : public QObject {
    Q_OBJECT

private slots:
    void density_data();
    void density();
    void discoveryYear_data();
    void discoveryYear();
    void temperature_data();
    void temperature();
    void structureNames();
    void electronegativity_data();
    void electronegativity();
    void occupation_data();
    void occupation();
};

void TestReadings::density_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text"); // empty: no density

    // A positive density is a solid or liquid and is written in g/cm³.
    QTest::newRow("solid in g/cm³") << "7.86"
                                    << "7.86 g/cm³";
    // A gas is stored negative and is written without its sign, in g/l.
    QTest::newRow("gas stored negative, in g/l") << "-0.089"
                                                 << "0.089 g/l";
    QTest::newRow("blanks before a gas") << "  -1.251"
                                         << "1.251 g/l";
    QTest::newRow("missing") << "-"
                             << "";
    // "0" counts as missing, just like "-".
    QTest::newRow("zero is missing") << "0"
                                     << "";
    // Text after the number makes the whole line unreadable.
    QTest::newRow("not wholly a number") << "7.86 g"
                                         << "";
}

void TestReadings::density() {
    QFETCH(QString, line);
    QFETCH(QString, text);
    const std::string bytes = line.toStdString();
    const std::optional<data::Density> density = data::ReadDensity(bytes);
    // QString() compares equal to an empty text, so a missing density matches an empty column.
    QCOMPARE(density ? QString::fromStdString(data::DensityText(*density)) : QString(), text);
}

void TestReadings::discoveryYear_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("year"); // -1: none

    QTest::newRow("year and discoverer") << "1766, Cavendish" << 1766;
    // "0000" is year 0, a value, which is kept apart from the -1 that marks no year.
    QTest::newRow("antiquity") << "0000, Altertum" << 0;
    QTest::newRow("no year") << "-" << -1;
    // A letter among the four digits leaves no year.
    QTest::newRow("digits cut by a letter") << "17a6, X" << -1;
}

void TestReadings::discoveryYear() {
    QFETCH(QString, line);
    QFETCH(int, year);
    // value_or(-1) lets rows with no year compare against -1.
    QCOMPARE(data::ReadDiscoveryYear(line.toStdString()).value_or(-1), year);
}

void TestReadings::temperature_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("degrees"); // empty: none

    QTest::newRow("melting point") << "1535"
                                   << "1535";
    // The sign and the fraction are kept exactly as stored.
    QTest::newRow("below zero with a fraction") << "-38.83"
                                                << "-38.83";
    // Leading blanks are dropped.
    QTest::newRow("blanks before") << " 98"
                                   << "98";
    QTest::newRow("missing") << "-"
                             << "";
    // "0" counts as missing, as it does for density.
    QTest::newRow("zero is missing") << "0"
                                     << "";
}

void TestReadings::temperature() {
    QFETCH(QString, line);
    QFETCH(QString, degrees);
    // Kept in a named string while the returned string_view is compared; the view owns no
    // characters of its own.
    const std::string bytes = line.toStdString();
    const std::optional<std::string_view> read = data::ReadTemperature(bytes);
    QCOMPARE(read ? QString::fromUtf8(read->data(), qsizetype(read->size())) : QString(), degrees);
}

void TestReadings::structureNames() {
    // The codes run from 1 to 8; 0, 9 and -1 fall outside that range and give an empty name.
    QCOMPARE(QString::fromUtf8(data::StructureName(2)), QStringLiteral("kubisch flächenzentriert"));
    QCOMPARE(QString::fromUtf8(data::StructureName(8)), QStringLiteral("monoklin"));
    QVERIFY(data::StructureName(0).empty());
    QVERIFY(data::StructureName(9).empty());
    QVERIFY(data::StructureName(-1).empty());
}

void TestReadings::electronegativity_data() {
    QTest::addColumn<bool>("pauling"); // else Allred and Rochow's scale
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("written"); // empty: none

    QTest::newRow("Allred-Rochow as stored") << false << "2.83"
                                             << "2.83";
    QTest::newRow("Allred-Rochow to one decimal") << false << "1.2"
                                                  << "1.2";
    // 0 on this scale counts as no value.
    QTest::newRow("Allred-Rochow 0 is none") << false << "0"
                                             << "";
    // Pauling values are stored as three digits in hundredths: "316" becomes 3.16 and "093"
    // becomes 0.93.
    QTest::newRow("Pauling in hundredths") << true << "316"
                                           << "3.16";
    QTest::newRow("Pauling below 1") << true << "093"
                                     << "0.93";
    QTest::newRow("Pauling missing") << true << "-"
                                     << "";
    // An empty line gives no value, as a line read past the end of a section can be.
    QTest::newRow("Pauling past the section") << true << ""
                                              << "";
}

void TestReadings::electronegativity() {
    QFETCH(bool, pauling);
    QFETCH(QString, line);
    QFETCH(QString, written);
    const std::optional<std::string> read = data::ReadElectronegativity(
        pauling ? data::kPauling : data::kAllredRochow, line.toStdString());
    QCOMPARE(read ? QString::fromStdString(*read) : QString(), written);
}

void TestReadings::occupation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("orbitals"); // from 1s on; the orbitals after them empty
    QTest::addColumn<QList<int>>("shells");   // K..Q

    // Read one orbital per character in the order 1s, 2s, 2p, 3s, 3p, 3d, 4s. The shells add up by
    // principal number: L is 2 + 6 = 8, M is 2 + 6 + 6 = 14.
    QTest::newRow("iron") << "2262662" << QList<int>{2, 2, 6, 2, 6, 6, 2}
                          << QList<int>{2, 8, 14, 2, 0, 0, 0};
    // ':' and '>' give 10 and 14.
    QTest::newRow("10 and 14 after the 9")
        << "22626:26:>26102" << QList<int>{2, 2, 6, 2, 6, 10, 2, 6, 10, 14, 2, 6, 1, 0, 2}
        << QList<int>{2, 8, 18, 32, 9, 2, 0};
    QTest::newRow("every orbital full")
        << "22626:26:>26:>26:26"
        << QList<int>{2, 2, 6, 2, 6, 10, 2, 6, 10, 14, 2, 6, 10, 14, 2, 6, 10, 2, 6}
        << QList<int>{2, 8, 18, 32, 32, 18, 8};
    QTest::newRow("empty") << "" << QList<int>{} << QList<int>{0, 0, 0, 0, 0, 0, 0};
    // The detail list once wrote such characters as they stood, an f orbital's blank as -16.
    QTest::newRow("a blank is no electron")
        << "2 6" << QList<int>{2, 0, 6} << QList<int>{2, 6, 0, 0, 0, 0, 0};
    // '/' lies one below '0' but gives 0, not -1.
    QTest::newRow("below 0 is none") << "2/" << QList<int>{2, 0} << QList<int>{2, 0, 0, 0, 0, 0, 0};
    QTest::newRow("@ is 16, A past it none")
        << "@A" << QList<int>{16, 0} << QList<int>{16, 0, 0, 0, 0, 0, 0};
    // The 20th character is ignored. Nineteen ones sum to how many orbitals each shell has: K 1, L
    // 2, M 3, N 4, O 4, P 3, Q 2.
    QTest::newRow("past the 19th orbital ignored")
        << "11111111111111111119" << QList<int>(19, 1) << QList<int>{1, 2, 3, 4, 4, 3, 2};
}

void TestReadings::occupation() {
    QFETCH(QString, text);
    QFETCH(QList<int>, orbitals);
    QFETCH(QList<int>, shells);
    const data::Occupation read = data::ReadOccupation(text.toStdString());
    // Pads the expected list with zeros, so a row lists orbitals only up to its last one.
    orbitals.resize(data::kOrbitalCount, 0);
    QCOMPARE(QList<int>(read.begin(), read.end()), orbitals);
    const data::ShellCounts counted = data::ShellsOfOccupation(read);
    QCOMPARE(QList<int>(counted.begin(), counted.end()), shells);
}

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"

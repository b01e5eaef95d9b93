// The readings of density, discovery, temperature and crystal structure that the cells, the
// detail listing and speech share.
#include "readings.h"

#include <QTest>

using namespace pse;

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
};

void TestReadings::density_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text"); // empty: no density

    QTest::newRow("solid in g/cm³") << "7.86"
                                    << "7.86 g/cm³";
    QTest::newRow("gas stored negative, in g/l") << "-0.089"
                                                 << "0.089 g/l";
    QTest::newRow("blanks before a gas") << "  -1.251"
                                         << "1.251 g/l";
    QTest::newRow("missing") << "-"
                             << "";
    QTest::newRow("zero is missing") << "0"
                                     << "";
    QTest::newRow("not wholly a number") << "7.86 g"
                                         << "";
}

void TestReadings::density() {
    QFETCH(QString, line);
    QFETCH(QString, text);
    const std::string bytes = line.toStdString();
    const std::optional<data::Density> density = data::ReadDensity(bytes);
    QCOMPARE(density ? QString::fromStdString(data::DensityText(*density)) : QString(), text);
}

void TestReadings::discoveryYear_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("year"); // -1: none

    QTest::newRow("year and discoverer") << "1766, Cavendish" << 1766;
    QTest::newRow("antiquity") << "0000, Altertum" << 0;
    QTest::newRow("no year") << "-" << -1;
    QTest::newRow("digits cut by a letter") << "17a6, X" << -1;
}

void TestReadings::discoveryYear() {
    QFETCH(QString, line);
    QFETCH(int, year);
    QCOMPARE(data::ReadDiscoveryYear(line.toStdString()).value_or(-1), year);
}

void TestReadings::temperature_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("degrees"); // empty: none

    QTest::newRow("melting point") << "1535"
                                   << "1535";
    QTest::newRow("below zero with a fraction") << "-38.83"
                                                << "-38.83";
    QTest::newRow("blanks before") << " 98"
                                   << "98";
    QTest::newRow("missing") << "-"
                             << "";
    QTest::newRow("zero is missing") << "0"
                                     << "";
}

void TestReadings::temperature() {
    QFETCH(QString, line);
    QFETCH(QString, degrees);
    const std::string bytes = line.toStdString();
    const std::optional<std::string_view> read = data::ReadTemperature(bytes);
    QCOMPARE(read ? QString::fromUtf8(read->data(), qsizetype(read->size())) : QString(), degrees);
}

void TestReadings::structureNames() {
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
    QTest::newRow("Allred-Rochow 0 is none") << false << "0"
                                             << "";
    QTest::newRow("Pauling in hundredths") << true << "316"
                                           << "3.16";
    QTest::newRow("Pauling below 1") << true << "093"
                                     << "0.93";
    QTest::newRow("Pauling missing") << true << "-"
                                     << "";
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

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"

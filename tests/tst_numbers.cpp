#include "numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace pse::data;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void parseNumber_data();
    void parseNumber();
    void truncateProduct_data();
    void truncateProduct();
    void leadingInteger_data();
    void leadingInteger();
    void parseInteger_data();
    void parseInteger();
    void decimalSeparator_data();
    void decimalSeparator();
};

void TestNumbers::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "1083" << true << 1083.0;
    QTest::newRow("zero, a value and no placeholder") << "0" << true << 0.0;
    QTest::newRow("negative gas density") << "-0.089" << true << -0.089;
    QTest::newRow("plus sign") << "+4" << true << 4.0;
    QTest::newRow("leading blanks") << "  12.5" << true << 12.5;
    QTest::newRow("exponent") << "2e-10" << true << 2e-10;
    QTest::newRow("upper-case exponent with sign") << "1E+3" << true << 1000.0;
    QTest::newRow("leading zeros") << "098" << true << 98.0;
    QTest::newRow("beyond the double range")
        << "1e400" << true << std::numeric_limits<double>::infinity();
    QTest::newRow("negative beyond the range")
        << "-1e400" << true << -std::numeric_limits<double>::infinity();
    QTest::newRow("below the double range") << "1e-400" << true << 0.0;
    QTest::newRow("long fraction below the range") << "0.000001e-330" << true << 0.0;
    QTest::newRow("subnormal") << "5e-324" << true << 5e-324;

    QTest::newRow("dash placeholder") << "-" << false << 0.0;
    QTest::newRow("plus placeholder") << "+" << false << 0.0;
    QTest::newRow("empty line") << "" << false << 0.0;
    QTest::newRow("single blank") << " " << false << 0.0;
    QTest::newRow("trailing blank") << "12 " << false << 0.0;
    QTest::newRow("point without fraction") << "1." << false << 0.0;
    QTest::newRow("point without whole part") << ".5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("exponent sign without digits") << "1e-" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("blank after sign") << "- 1" << false << 0.0;
    QTest::newRow("leading tab") << "\t1" << false << 0.0;
    QTest::newRow("header") << "[WLeit]" << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("melting/boiling pair") << "-259/-253" << false << 0.0;
    QTest::newRow("comma decimal") << "1,5" << false << 0.0;
}

void TestNumbers::parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    const QByteArray bytes = text.toUtf8();
    const std::optional<double> parsed =
        ParseNumber({bytes.constData(), std::size_t(bytes.size())});
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber) {
        QCOMPARE(*parsed, value); // the nearest double, bit for bit
        QCOMPARE(std::signbit(*parsed), std::signbit(value));
    }
}

void TestNumbers::truncateProduct_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("expected");

    // The nearest doubles of these lie just below the decimal, so the exact product truncates
    // one lower than the decimal suggests; a product rounded to double first would not.
    QTest::newRow("1.20 x 10") << "1.20" << 10 << 11;
    QTest::newRow("1.40 x 10") << "1.40" << 10 << 13;
    QTest::newRow("4.10 x 10") << "4.10" << 10 << 40;
    QTest::newRow("5.390 x 100") << "5.390" << 100 << 538;
    QTest::newRow("13.598 x 100") << "13.598" << 100 << 1359;
    QTest::newRow("0.3 x 10") << "0.3" << 10 << 2;
    QTest::newRow("122.451 x 100") << "122.451" << 100 << 12245;
    QTest::newRow("153.896 x 100") << "153.896" << 100 << 15389;
    // These lie on or above the decimal.
    QTest::newRow("2.50 x 10") << "2.50" << 10 << 25;
    QTest::newRow("3.50 x 10") << "3.50" << 10 << 35;
    QTest::newRow("466000 x 10") << "466000" << 10 << 4660000;
    QTest::newRow("2e-10 x 10") << "2e-10" << 10 << 0;
    QTest::newRow("0 x 10") << "0" << 10 << 0;
    QTest::newRow("0.97 x 10") << "0.97" << 10 << 9;
    QTest::newRow("849.4 x 1") << "849.4" << 1 << 849;
    QTest::newRow("22.5 x 1") << "22.5" << 1 << 22;
    QTest::newRow("0.53 x 1") << "0.53" << 1 << 0;
    // Toward zero for negatives, and the same exactness.
    QTest::newRow("-0.089 x 1") << "-0.089" << 1 << 0;
    QTest::newRow("-259 x 1") << "-259" << 1 << -259;
    QTest::newRow("-1.20 x 10") << "-1.20" << 10 << -11;
    QTest::newRow("-38.83 x 1") << "-38.83" << 1 << -38;
    // Saturation at the ends of the 32-bit range.
    QTest::newRow("largest int32") << "2147483647" << 1 << 2147483647;
    QTest::newRow("just past int32") << "2147483648" << 1 << 2147483647;
    QTest::newRow("smallest int32") << "-2147483648" << 1 << -2147483647 - 1;
    QTest::newRow("far below int32") << "-1e300" << 100 << -2147483647 - 1;
    QTest::newRow("infinity") << "1e400" << 10 << 2147483647;
}

void TestNumbers::truncateProduct() {
    QFETCH(QString, text);
    QFETCH(int, factor);
    QFETCH(int, expected);

    const QByteArray bytes = text.toUtf8();
    const std::optional<double> v = ParseNumber({bytes.constData(), std::size_t(bytes.size())});
    QVERIFY(v.has_value());
    QCOMPARE(TruncateProduct(*v, factor), expected);
}

void TestNumbers::leadingInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("digits to the end") << "1766" << 1766;
    QTest::newRow("antiquity year") << "0000" << 0;
    QTest::newRow("signed, digits to the end") << "-1" << -1;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("leading blanks") << "  42" << 42;
    QTest::newRow("sign dropped before other text") << "-1,+1" << 1;
    QTest::newRow("valence prefix") << "+2" << 2;
    QTest::newRow("year and discoverers") << "1766, Cavendish" << 1766;
    QTest::newRow("placeholder dash") << "-" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "Altertum" << 0;
    QTest::newRow("bracket first") << "[+4]" << 0;
    QTest::newRow("decimal stops at the point") << "-259.5" << 259;
    QTest::newRow("overflow saturates") << "99999999999" << 2147483647;
    QTest::newRow("negative overflow saturates") << "-99999999999" << -2147483647 - 1;
}

void TestNumbers::leadingInteger() {
    QFETCH(QString, text);
    QFETCH(int, expected);

    const QByteArray bytes = text.toUtf8();
    QCOMPARE(LeadingInteger({bytes.constData(), std::size_t(bytes.size())}), expected);
}

void TestNumbers::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isInteger");
    QTest::addColumn<int>("value");

    QTest::newRow("year") << "1766" << true << 1766;
    QTest::newRow("antiquity") << "0000" << true << 0;
    QTest::newRow("leading blanks") << " 12" << true << 12;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus") << "-273" << true << -273;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << -2147483647 - 1;
    QTest::newRow("past the range") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("lone minus") << "-" << false << 0;
    QTest::newRow("lone plus") << "+" << false << 0;
    QTest::newRow("two signs") << "+-5" << false << 0;
    QTest::newRow("trailing text") << "1766," << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
    QTest::newRow("decimal") << "1.5" << false << 0;
    QTest::newRow("non-ASCII digit") << "\u0663" << false << 0;
}

void TestNumbers::parseInteger() {
    QFETCH(QString, text);
    QFETCH(bool, isInteger);
    QFETCH(int, value);

    const QByteArray bytes = text.toUtf8();
    const auto parsed = ParseInteger({bytes.constData(), std::size_t(bytes.size())});
    QCOMPARE(parsed.has_value(), isInteger);
    if (isInteger)
        QCOMPARE(*parsed, value);
}

void TestNumbers::decimalSeparator_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("written");

    QTest::newRow("a separator of two bytes")
        << "1.5E20 und -0.000123" << QString(QChar(0x066B)) << "1\u066B5E20 und -0\u066B000123";
    QTest::newRow("each point between digits") << "1.2.3"
                                               << ","
                                               << "1,2,3";
    QTest::newRow("a point at an end or before a letter") << ".5, 5. und 2.Ionisierungspotential"
                                                          << ","
                                                          << ".5, 5. und 2.Ionisierungspotential";
    QTest::newRow("the point itself") << "0.089 g/l"
                                      << "."
                                      << "0.089 g/l";
}

void TestNumbers::decimalSeparator() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, written);
    QCOMPARE(
        QString::fromStdString(WithDecimalSeparator(text.toStdString(), separator.toStdString())),
        written);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"

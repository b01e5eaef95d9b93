#include "element_tables.h"
#include "numbers.h"
#include "string_tables.h"

#include <QTest>

#include <array>
#include <map>
#include <set>

using namespace pse::data;

namespace {

// Three sections in the table's own layout; "[Short]" has one line fewer than "[A]" and "[B]".
constexpr std::array<std::string_view, 12> kFixture{
    "[A]", "a1", "a2", "a3", "[Short]", "s1", "s2", "[B]", "b1", "b2", "b3", "[#]",
};

} // namespace

class TestStringTables : public QObject {
    Q_OBJECT

private slots:
    void listsHaveTheirLengths();
    void linesAreLatin1Texts();
    void names_data();
    void names();
    void everyElementHasItsName();
    void sectionLookupOnFixture_data();
    void sectionLookupOnFixture();
    void sectionLookupMissingHeader();
    void propertyTableHeadersInOrder();
    void isotopes_data();
    void isotopes();
    void isotopeListStructure();
    void isotopeLabelOnLastLine();
};

void TestStringTables::listsHaveTheirLengths() {
    QCOMPARE(ElementNames().size(), std::size_t(236));
    QCOMPARE(IsotopeLines().size(), std::size_t(604));
}

void TestStringTables::linesAreLatin1Texts() {
    for (Lines list : {ElementNames(), PropertyTable(), IsotopeLines()}) {
        for (std::string_view line : list) {
            const QString text = QString::fromUtf8(line);
            QCOMPARE(text.toUtf8(), QByteArray(line.data(), qsizetype(line.size()))); // valid UTF-8
            for (QChar c : text)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0xFF && c.unicode() != 0x7F,
                         qPrintable(text));
        }
    }
}

void TestStringTables::names_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("latin");

    QTest::newRow("H") << 1 << "Wasserstoff"
                       << "Hydrogenium";
    QTest::newRow("Cr") << 24 << "Chrom"
                        << "Chromos";
    QTest::newRow("Mo, an umlaut") << 42 << "Molybdän"
                                   << "Molybdos";
    QTest::newRow("Ce") << 58 << "Zer"
                        << "Cer";
    QTest::newRow("Bi") << 83 << "Bismut"
                        << "Bismutum";
    QTest::newRow("Nh") << 113 << "Nihonium"
                        << "Nihonium";
    QTest::newRow("Mc") << 115 << "Moscovium"
                        << "Moscovium";
    QTest::newRow("Ts, German as the GDCh names it") << 117 << "Tenness"
                                                     << "Tennessine";
    QTest::newRow("Og") << 118 << "Oganesson"
                        << "Oganesson";
}

void TestStringTables::names() {
    QFETCH(int, z);
    QFETCH(QString, german);
    QFETCH(QString, latin);
    QCOMPARE(QString::fromUtf8(GermanName(z)), german);
    QCOMPARE(QString::fromUtf8(LatinName(z)), latin);
}

// No element is left without a name or with a systematic one ("Ununtrium", "Un-Unseptium").
void TestStringTables::everyElementHasItsName() {
    for (int z = 1; z <= kElementCount; ++z) {
        for (const QString& name :
             {QString::fromUtf8(GermanName(z)), QString::fromUtf8(LatinName(z))}) {
            QVERIFY2(name.size() > 1, qPrintable(QString::number(z)));
            QVERIFY2(!name.startsWith("Unun") && !name.startsWith("Un-Un"), qPrintable(name));
        }
    }
}

void TestStringTables::sectionLookupOnFixture_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("line");

    QTest::newRow("first section") << "[A]" << 1 << 1 << "a1";
    QTest::newRow("last line of a section") << "[A]" << 1 << 3 << "a3";
    QTest::newRow("short section") << "[Short]" << 5 << 2 << "s2";
    QTest::newRow("short section runs into the next header") << "[Short]" << 5 << 3 << "[B]";
    QTest::newRow("and on into its lines") << "[Short]" << 5 << 4 << "b1";
    QTest::newRow("last section") << "[B]" << 8 << 3 << "b3";
    QTest::newRow("past the end of the list") << "[B]" << 8 << 5 << "";
    QTest::newRow("end header") << "[#]" << 12 << 1 << "";
}

void TestStringTables::sectionLookupOnFixture() {
    QFETCH(QString, header);
    QFETCH(int, start);
    QFETCH(int, z);
    QFETCH(QString, line);

    const QByteArray h = header.toUtf8();
    const auto section = SectionLookup({h.constData(), std::size_t(h.size())}, kFixture);
    QVERIFY(section.has_value());
    QCOMPARE(section->Start(), std::size_t(start));
    QCOMPARE(QString::fromUtf8(section->Line(z)), line);
}

void TestStringTables::sectionLookupMissingHeader() {
    QVERIFY(!SectionLookup("[C]", kFixture).has_value());
    QVERIFY(!SectionLookup("[a]", kFixture).has_value()); // headers match exactly
    QVERIFY(!SectionLookup("a1", Lines{}).has_value());
    QVERIFY(!SectionLookup("[Neg]", kFixture).has_value());
}

void TestStringTables::propertyTableHeadersInOrder() {
    constexpr std::array<std::string_view, 34> kHeaders{
        "[EKonfig]", "[Enegativ]", "[Schalen]", "[Zeit]",     "[Dichte]",    "[STEmp]", "[SiTemp]",
        "[IRadius]", "[IVolt]",    "[Erde]",    "[ARadius]",  "[Enthalpie]", "[Wert]",  "[IVolt2]",
        "[IVolt3]",  "[ES]",       "[Flamme]",  "[KoRadius]", "[EAffin]",    "[Farbe]", "[EN2]",
        "[franz]",   "[span]",     "[engl]",    "[Agg]",      "[SHeat]",     "[WLeit]", "[Bener]",
        "[Vener]",   "[Neg]",      "[Agg2]",    "[]",         "[OZ]",        "[#]",
    };
    std::size_t previous = 0;
    for (std::string_view header : kHeaders) {
        const auto section = SectionLookup(header);
        QVERIFY2(section.has_value(), header.data());
        QVERIFY2(section->Start() > previous, header.data());
        previous = section->Start();
    }
    QCOMPARE(PropertyTable().back(), std::string_view("[#]"));
}

void TestStringTables::isotopes_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QList<int>>("masses");
    QTest::addColumn<QList<double>>("abundances");
    QTest::addColumn<int>("radioactive");

    QTest::newRow("S, not Sb Sc Se Si Sm Sn Sr")
        << "S" << QList<int>{32, 33, 34, 36} << QList<double>{95.02, 0.75, 4.21, 0.02} << 0;
    QTest::newRow("H, the last in exponent notation")
        << "H" << QList<int>{1, 2, 3} << QList<double>{99.985, 0.015, 1e-10} << 0;
    QTest::newRow("Pa, all radioactive")
        << "Pa" << QList<int>{230, 231, 232, 233, 234} << QList<double>{0, 100, 0, 0, 0} << 5;
    QTest::newRow("Sn, the most entries")
        << "Sn" << QList<int>{112, 114, 115, 116, 117, 118, 119, 120, 122, 124}
        << QList<double>{1.0, 0.7, 0.4, 14.7, 7.7, 24.3, 8.6, 32.4, 4.6, 5.6} << 0;
    QTest::newRow("C with carbon-14")
        << "C" << QList<int>{12, 13, 14} << QList<double>{98.90, 1.10, 0} << 1;
    QTest::newRow("U") << "U" << QList<int>{234, 235, 238} << QList<double>{0.005, 0.720, 99.275}
                       << 3;
    QTest::newRow("Na, one isotope") << "Na" << QList<int>{23} << QList<double>{100} << 0;
    QTest::newRow("Tc, none") << "Tc" << QList<int>{} << QList<double>{} << 0;
    QTest::newRow("lower case finds nothing") << "s" << QList<int>{} << QList<double>{} << 0;
}

void TestStringTables::isotopes() {
    QFETCH(QString, symbol);
    QFETCH(QList<int>, masses);
    QFETCH(QList<double>, abundances);
    QFETCH(int, radioactive);

    const QByteArray s = symbol.toUtf8();
    const std::vector<IsotopeEntry> entries = IsotopesOf({s.constData(), std::size_t(s.size())});
    QCOMPARE(qsizetype(entries.size()), masses.size());
    int active = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].massNumber, masses[qsizetype(i)]);
        QVERIFY(entries[i].abundance.has_value());
        QCOMPARE(*entries[i].abundance, abundances[qsizetype(i)]);
        active += entries[i].radioactive;
    }
    QCOMPARE(active, radioactive);
}

// Pairs of a label of a known symbol and a number; each element's entries stand together in
// ascending mass number; 84 elements have entries, the 34 others none.
void TestStringTables::isotopeListStructure() {
    const Lines list = IsotopeLines();
    std::map<std::string_view, int> symbols;
    for (int z = 1; z <= kElementCount; ++z)
        symbols.emplace(ElementSymbol(z), z);

    std::set<int> withEntries;
    int current = 0;
    int lastMass = 0;
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const std::string_view label = list[i];
        const std::size_t dash = label.find('-');
        QVERIFY2(dash != std::string_view::npos, label.data());
        const auto symbol = symbols.find(label.substr(0, dash));
        QVERIFY2(symbol != symbols.end(), label.data());
        std::string_view mass = label.substr(dash + 1);
        if (mass.starts_with('*'))
            mass.remove_prefix(1);
        QVERIFY2(!mass.empty() && mass.find_first_not_of("0123456789") == std::string_view::npos,
                 label.data());
        QVERIFY2(ParseNumber(list[i + 1]).has_value(), list[i + 1].data());

        if (symbol->second != current) {
            QVERIFY2(withEntries.insert(symbol->second).second, label.data()); // one group each
            current = symbol->second;
            lastMass = 0;
        }
        QVERIFY2(LeadingInteger(mass) > lastMass, label.data());
        lastMass = LeadingInteger(mass);
        QVERIFY(IsotopesOf(symbol->first).size() <= 10);
    }
    QCOMPARE(withEntries.size(), std::size_t(84));
    for (int z = 1; z <= kElementCount; ++z) {
        const bool none = z == 43 || z == 61 || (z >= 84 && z <= 89) || z >= 93;
        QVERIFY2(withEntries.count(z) == !none, qPrintable(QString::number(z)));
    }
}

void TestStringTables::isotopeLabelOnLastLine() {
    constexpr std::array<std::string_view, 3> kList{"X-1", "50", "Y-*2"};
    const std::vector<IsotopeEntry> entries = IsotopesOf("Y", kList);
    QCOMPARE(entries.size(), std::size_t(1));
    QCOMPARE(entries[0].massNumber, 2);
    QVERIFY(entries[0].radioactive);
    QVERIFY(!entries[0].abundance.has_value());
}

QTEST_GUILESS_MAIN(TestStringTables)
#include "tst_stringtables.moc"

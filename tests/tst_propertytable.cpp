// Holds the built-in property table to its layout and contents: section order and lengths, the
// placeholder of every section at exactly its elements, the value format of every line, the
// values that the views are known to show, and the agreement between sections.
#include "element_tables.h"
#include "numbers.h"
#include "string_tables.h"

#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

using namespace pse::data;

namespace {

// Converts to UTF-8 bytes in a std::string, the form that SectionLookup and ParseNumber take.
std::string S(const QString& text) {
    return text.toStdString();
}

// Looks a section up by its header. An unknown header ends the whole run through qFatal rather
// than failing one test, so every caller can use the returned section without checking it.
PropertySection Section(const QString& header) {
    const auto section = SectionLookup(S(header));
    if (!section)
        qFatal("no section %s", qPrintable(header));
    return *section;
}

// "87 99..116 118" -> {87, 99, ..., 116, 118}
std::set<int> Elements(const QString& list) {
    // Expands a list of element numbers. Blanks separate the parts, and a part is either one
    // number or an inclusive range "a..b". An empty list gives an empty set.
    std::set<int> set;
    // Splitting a single number on ".." leaves one piece, so first() and last() agree and the
    // number is inserted alone. "99..116" yields 99 through 116.
    for (const QString& part : list.split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split("..");
        for (int z = ends.first().toInt(); z <= ends.last().toInt(); ++z)
            set.insert(z);
    }
    return set;
}

// Orbitals in the order of the occupation code.
const QStringList kOrbitals{"1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "4f",
                            "5s", "5p", "5d", "5f", "6s", "6p", "6d", "7s", "7p"};

// Occupation of the 19 orbitals from an electron configuration such as "*Kr 4d5 5s2", the
// noble-gas core expanded from the core element's own line.
QList<int> Occupation(const QString& configuration) {
    // The atomic numbers of the noble-gas cores. A core's occupation is read from that element's
    // own [EKonfig] line, which may itself start with a lighter core, so the recursion ends only
    // at a line without one.
    static const QMap<QString, int> kCores{{"He", 2},  {"Ne", 10}, {"Ar", 18},
                                           {"Kr", 36}, {"Xe", 54}, {"Rn", 86}};
    // One term is an orbital and a count, as in "4d5". The orbital part must also be one of
    // kOrbitals, because the pattern alone admits names such as "1p".
    static const QRegularExpression kTerm("^([1-7][spdf])([0-9]+)$");
    QList<int> counts(kOrbitals.size(), 0);
    // The split keeps empty parts. A doubled blank therefore leaves an empty term, which fails
    // kTerm and makes the whole result empty.
    QStringList terms = QString(configuration).remove('*').split(' ');
    if (kCores.contains(terms.first())) {
        counts =
            Occupation(QString::fromUtf8(Section("[EKonfig]").Line(kCores[terms.takeFirst()])));
    }
    for (const QString& term : terms) {
        const QRegularExpressionMatch m = kTerm.match(term);
        // An empty list never equals a 19-entry list, so an unreadable configuration fails the
        // comparison in orbitalCodeAgreesWithConfiguration instead of aborting.
        if (!m.hasMatch() || !kOrbitals.contains(m.captured(1)))
            return {};
        // A term whose orbital appears twice adds to the earlier count instead of replacing it.
        counts[kOrbitals.indexOf(m.captured(1))] += m.captured(2).toInt();
    }
    return counts;
}

} // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data fills the rows for the
// slot of the same name, which then runs once per row and reads the row's values with QFETCH.
class TestPropertyTable : public QObject {
    Q_OBJECT

private slots:
    void headersStandWhereTheLengthsPutThem();
    void noValueLineEqualsAHeader();
    void sections_data();
    void sections();
    void fixedLines_data();
    void fixedLines();
    void viewValues_data();
    void viewValues();
    void historySets_data();
    void historySets();
    void meltBoilPairRepeatsTheTemperatures();
    void stateAgreesWithTemperaturesAndDensity();
    void orbitalCodeAgreesWithConfiguration();
    void numberingLinesHoldTheirElement();
};

namespace {

// The length of one section: its header line and the number of value lines directly after it.
struct SectionShape {
    const char* header;
    int lines;
};

// The sections in the order they stand in the table, which headersStandWhereTheLengthsPutThem
// walks. "[#]" has no value lines and closes the table. sections() also reads these lengths to
// know how far to check each section.
constexpr SectionShape kSections[] = {
    {"[EKonfig]", 118}, {"[Enegativ]", 118}, {"[Schalen]", 118}, {"[Zeit]", 118},
    {"[Dichte]", 118},  {"[STEmp]", 118},    {"[SiTemp]", 118},  {"[IRadius]", 118},
    {"[IVolt]", 118},   {"[Erde]", 118},     {"[ARadius]", 118}, {"[Enthalpie]", 118},
    {"[Wert]", 122},    {"[IVolt2]", 118},   {"[IVolt3]", 118},  {"[ES]", 121},
    {"[Flamme]", 111},  {"[KoRadius]", 118}, {"[EAffin]", 109},  {"[Farbe]", 118},
    {"[EN2]", 116},     {"[franz]", 118},    {"[span]", 118},    {"[engl]", 118},
    {"[Agg]", 118},     {"[SHeat]", 117},    {"[WLeit]", 118},   {"[Bener]", 118},
    {"[Vener]", 118},   {"[Neg]", 119},      {"[Agg2]", 118},    {"[]", 109},
    {"[OZ]", 109},      {"[#]", 0},
};

} // namespace

// A header must stand exactly where the lengths of the sections before it put it. [EKonfig] is at
// index 0, and [Enegativ] is at 0 + 118 + 1 = 119.
void TestPropertyTable::headersStandWhereTheLengthsPutThem() {
    const Lines table = PropertyTable();
    std::size_t index = 0;
    for (const SectionShape& section : kSections) {
        QVERIFY2(index < table.size(), section.header);
        QCOMPARE(QString::fromUtf8(table[index]), QString::fromUtf8(section.header));
        // The extra 1 steps over the header line itself.
        index += std::size_t(section.lines) + 1;
    }
    // Once "[#]" is passed with its 0 lines, the index must equal the table's size, so nothing may
    // follow the closing header.
    QCOMPARE(index, table.size());
    // 34 header lines plus 3865 value lines: 24 sections of 118 lines and 1033 in the ten others.
    QCOMPARE(table.size(), std::size_t(3899));
}

// The headers are compared without regard to case.
void TestPropertyTable::noValueLineEqualsAHeader() {
    std::set<QString> headers;
    // insert() reports false for a duplicate, so this also requires no two headers to differ only
    // in case.
    for (const SectionShape& section : kSections)
        QVERIFY(headers.insert(QString::fromUtf8(section.header).toLower()).second);
    // Every header is itself one line of the table, so exactly one match per header is expected.
    // Any value line that reads like a header, such as "[wleit]", raises the count and fails the
    // test.
    int matches = 0;
    for (std::string_view line : PropertyTable())
        matches += headers.count(QString::fromUtf8(line).toLower()) > 0;
    QCOMPARE(matches, int(std::size(kSections)));
}

// Each row: the value format of the section and its placeholders. A placeholder followed by
// element numbers stands at exactly those lines; one followed by "*" may stand at any line.
// Every other line must match the format.
void TestPropertyTable::sections_data() {
    // The sections "[]", "[OZ]" and "[#]" get no row here. The first two are held to their element
    // numbers by numberingLinesHoldTheirElement.
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("placeholders");

    // "number" is a marker, not a pattern: sections() checks such lines with ParseNumber instead
    // of a regular expression.
    const QString number = "number";
    // An optional minus sign followed by digits; no fraction is allowed.
    const QString whole = "-?[0-9]+";
    // Has no sign, so a negative value in a section using this format fails.
    const QString decimal = "[0-9]+(\\.[0-9]+)?";
    // Has no leading or trailing blank. The second alternative admits a name of a single non-blank
    // character.
    const QString name = "[^ ].*[^ ]|[^ ]";
    // The atomic numbers of the noble gases, placed wherever a section has no value for them.
    const QString nobles = "2 10 18 36 54 86";

    // Element 117 (Ts) has the data of its superheavy neighbours, placeholders included.
    QTest::newRow("EKonfig") << "[EKonfig]"
                             << "\\*?((He|Ne|Ar|Kr|Xe|Rn) )?[1-7][spdf][0-9]+( [1-7][spdf][0-9]+)*"
                             << "";
    // The placeholder "0" must stand at exactly these elements. The format already excludes "0",
    // so no other line can hold it either.
    QTest::newRow("Enegativ") << "[Enegativ]"
                              << "[1-9][0-9]?"
                              << "'0' " + nobles + " 104..118";
    // The characters ':' to '>' follow '9' in ASCII and stand for counts 10 to 14. The pattern
    // allows at most 19 characters, one per entry of kOrbitals, with a non-zero count last.
    QTest::newRow("Schalen") << "[Schalen]"
                             << "[0-9:;<=>]{0,18}[1-9:;<=>]"
                             << "";
    // historySets reads the first four characters of this line as the discovery year.
    QTest::newRow("Zeit") << "[Zeit]"
                          << "[0-9]{4}, [^ ].*"
                          << "";
    // Uses the "number" marker, so any form that ParseNumber accepts passes, including the
    // negative gas densities such as "-0.089".
    QTest::newRow("Dichte") << "[Dichte]" << number << "'-' 87 99..118";
    QTest::newRow("STEmp") << "[STEmp]" << whole << "'-' 100..118";
    QTest::newRow("SiTemp") << "[SiTemp]" << whole << "'-' 91 97..118";
    QTest::newRow("IRadius") << "[IRadius]"
                             << "[1-9][0-9]*"
                             << "'-' 2 10 18 86 104..118";
    QTest::newRow("IVolt") << "[IVolt]" << decimal << "'-' 104..118";
    QTest::newRow("Erde") << "[Erde]" << number << "'-' 43 61 85 95..118";
    QTest::newRow("ARadius") << "[ARadius]" << decimal << "'-' 96..118";
    // No published table gives Fr's (87) enthalpy of formation as a gas, so it carries the
    // section's placeholder like At.
    QTest::newRow("Enthalpie") << "[Enthalpie]" << decimal << "'0' " + nobles + " 61 85 87 93..118";
    // The first oxidation state comes first; each further state follows a comma and may be
    // bracketed on its own. "-3,+4,[+3,+5]" matches, because the brackets in ",[+3" and ",+5]" are
    // each optional.
    QTest::newRow("Wert") << "[Wert]"
                          << "[+-][0-7](,\\[?[+-][0-9]\\]?)*"
                          << "'-' " + nobles + " 100 105..122";
    QTest::newRow("IVolt2") << "[IVolt2]" << decimal << "'-' 1 73..77 84..87 91..118";
    QTest::newRow("IVolt3") << "[IVolt3]" << decimal << "'-' 1 2 55 56 73..79 84..89 91..118";
    // Has no placeholder, so every one of the 121 lines must be a digit pair such as "1,3".
    QTest::newRow("ES") << "[ES]"
                        << "[1-7],[0-8]"
                        << "";
    // The placeholders "2", "9" and "10" may stand only at their own element. "-" and the empty
    // line may stand anywhere.
    QTest::newRow("Flamme") << "[Flamme]"
                            << "[a-zäöü]+"
                            << "'2' 2 | '9' 9 | '10' 10 | '-' * | '' *";
    QTest::newRow("KoRadius") << "[KoRadius]" << decimal << "'-' *";
    // Has no placeholder. The lines from element 7 on that hold their own number, as
    // numberingLinesHoldTheirElement checks, also match this format.
    QTest::newRow("EAffin") << "[EAffin]"
                            << "-?[0-9]+(\\.[0-9]+)?"
                            << "";
    QTest::newRow("Farbe") << "[Farbe]" << name << "'-' *";
    // Exactly three digits, with leading zeros kept, as in "098".
    QTest::newRow("EN2") << "[EN2]"
                         << "[0-9]{3}"
                         << "'-' *";
    QTest::newRow("franz") << "[franz]" << name << "'+' * | '-' *";
    QTest::newRow("span") << "[span]" << name << "'-' *";
    QTest::newRow("engl") << "[engl]" << name << "'-' *";
    // stateAgreesWithTemperaturesAndDensity reads g as gas, l as liquid and f as solid, and
    // exempts k from the temperature check.
    QTest::newRow("Agg") << "[Agg]"
                         << "[flgk]"
                         << "";
    // The section is 117 lines long, so this loop stops before element 118. The empty line is
    // allowed at 116 and nowhere else.
    QTest::newRow("SHeat") << "[SHeat]"
                           << "[1-9][0-9]*"
                           << "'-' 85 87 96..115 117 | '' 116";
    QTest::newRow("WLeit") << "[WLeit]" << decimal << "'-' *";
    QTest::newRow("Bener") << "[Bener]" << decimal << "'-' *";
    QTest::newRow("Vener") << "[Vener]" << decimal << "'-' *";
    // Exactly two decimals. With 119 lines, the placeholder range runs one past the last element.
    QTest::newRow("Neg") << "[Neg]"
                         << "[0-9]\\.[0-9]{2}"
                         << "'0' " + nobles + " 103..119";
    // The melting and boiling point, each an integer or "-". meltBoilPairRepeatsTheTemperatures
    // ties both halves to [STEmp] and [SiTemp].
    QTest::newRow("Agg2") << "[Agg2]"
                          << "(-?[0-9]+|-)/(-?[0-9]+|-)"
                          << "";
}

void TestPropertyTable::sections() {
    QFETCH(QString, header);
    QFETCH(QString, format);
    QFETCH(QString, placeholders);

    // The length comes from kSections. A header missing there leaves lines at 0 and fails the next
    // check.
    int lines = 0;
    for (const SectionShape& shape : kSections)
        if (header == QString::fromUtf8(shape.header))
            lines = shape.lines;
    QVERIFY(lines > 0);

    std::map<QString, std::set<int>> pinned; // placeholder -> its lines
    std::set<QString> free;                  // placeholders allowed at any line
    // Each part is a quoted placeholder followed by element numbers or "*". "'-' 87 99..118" pins
    // "-" to {87, 99..118}, while "'-' * | '' *" allows "-" and the empty line anywhere.
    static const QRegularExpression kPart("^\\s*'([^']*)'\\s*(.*?)\\s*$");
    for (const QString& part : placeholders.split('|', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = kPart.match(part);
        QVERIFY2(m.hasMatch(), qPrintable(part));
        if (m.captured(2) == "*")
            free.insert(m.captured(1));
        else
            pinned[m.captured(1)] = Elements(m.captured(2));
    }

    // Anchored so that the format has to match the whole line, not just part of it.
    const QRegularExpression value(QRegularExpression::anchoredPattern(format));
    const PropertySection section = Section(header);
    for (int z = 1; z <= lines; ++z) {
        const QString line = QString::fromUtf8(section.Line(z));
        const QString where = QString("%1 line %2: '%3'").arg(header).arg(z).arg(line);
        bool placeholder = false;
        // The check works both ways. A pinned placeholder at an element outside its list fails,
        // and so does any other text at an element inside the list.
        for (const auto& [text, elements] : pinned) {
            QVERIFY2((line == text) == (elements.count(z) > 0), qPrintable(where));
            placeholder = placeholder || line == text;
        }
        // Placeholder lines are exempt from the value format.
        if (placeholder || free.count(line))
            continue;
        if (format == "number")
            QVERIFY2(ParseNumber(S(line)).has_value(), qPrintable(where));
        else
            QVERIFY2(value.match(line).hasMatch(), qPrintable(where));
    }
}

void TestPropertyTable::fixedLines_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("line");

    // Names a row after its header and element list, as in "[ES] 96..121". Each element in the
    // list must hold the same line.
    auto row = [](const char* header, const char* elements, const QString& line) {
        QTest::addRow("%s %s", header, elements) << header << elements << line;
    };
    row("[EKonfig]", "1", "1s1");
    row("[EKonfig]", "5", "He 2s2 2p1");
    row("[EKonfig]", "46", "Kr 4d10");
    row("[EKonfig]", "43", "*Kr 4d5 5s2");
    row("[EKonfig]", "117", "*Rn 5f14 6d10 7s2 7p5");
    row("[Enegativ]", "1", "21");
    row("[Enegativ]", "3", "10");
    row("[Schalen]", "1", "1");
    row("[Schalen]", "11", "2261");
    row("[Schalen]", "26", "2262662");
    row("[Schalen]", "30", "22626:2");
    row("[Schalen]", "57", "22626:26:026102");
    row("[Schalen]", "71", "22626:26:>26102");
    row("[Schalen]", "80", "22626:26:>26:02");
    row("[Schalen]", "117", "22626:26:>26:>26:25");
    row("[Schalen]", "118", "22626:26:>26:>26:26");
    row("[Zeit]", "6", "0000, Altertum");
    row("[Zeit]", "104", "1964, UdSSR-Gruppe");
    row("[Zeit]", "110 111", "1994, GSI Darmstadt");
    row("[Zeit]", "112", "1996, GSI Darmstadt");
    row("[Zeit]", "113", "2004, RIKEN");
    row("[Zeit]", "117", "2010, Dubna-Gruppe, Oak Ridge, Livermore-Gruppe, Vanderbilt");
    row("[Dichte]", "1", "-0.089");
    row("[Dichte]", "3", "0.53");
    row("[Dichte]", "26", "7.86");
    row("[STEmp]", "1", "-259");
    row("[STEmp]", "29", "1083");
    row("[STEmp]", "80", "-39");
    row("[STEmp]", "97", "986");
    row("[SiTemp]", "1", "-253");
    row("[SiTemp]", "29", "2595");
    row("[IRadius]", "3", "68");
    row("[IVolt]", "1", "13.598");
    row("[IVolt]", "3", "5.390");
    row("[Erde]", "2", "0.004");
    row("[Erde]", "8", "466000");
    row("[Erde]", "84", "2e-10");
    row("[ARadius]", "1", "37.3");
    row("[Enthalpie]", "1", "218");
    row("[Enthalpie]", "6", "716.7");
    row("[Wert]", "1", "-1,+1");
    row("[Wert]", "6", "+2,+3,[+4]");
    row("[Wert]", "7", "-3,+4,[+3,+5]");
    row("[Wert]", "11", "+1");
    row("[Wert]", "17", "+1,[-1],+3,+6");
    row("[Wert]", "43", "+7");
    row("[Wert]", "73", "+5,+6");
    row("[IVolt3]", "3", "122.451");
    row("[IVolt3]", "4", "153.896");
    row("[ES]", "1", "6,6");
    row("[ES]", "3", "1,3");
    // All six noble gases share this one value.
    row("[ES]", "2 10 18 36 54 86", "7,2");
    row("[ES]", "85", "3,0");
    row("[ES]", "96..121", "1,6");
    row("[KoRadius]", "1", "0.32");
    row("[EAffin]", "1", "-0.79");
    row("[EN2]", "1", "220");
    row("[EN2]", "3", "098");
    row("[franz]", "1", "Hydrogène");
    row("[franz]", "26", "Fer");
    row("[franz]", "90", "Thorium");
    row("[franz]", "104", "Rutherfordium");
    row("[span]", "3", "Litio");
    row("[engl]", "1", "Hydrogen");
    row("[engl]", "50", "Tin");
    row("[engl]", "2", "Helium");
    row("[engl]", "90", "Thorium");
    row("[engl]", "104", "Rutherfordium");
    row("[engl]", "113", "Nihonium");
    row("[engl]", "115", "Moscovium");
    row("[engl]", "117", "Tennessine");
    row("[engl]", "118", "Oganesson");
    row("[franz]", "117", "Tennesse");
    row("[SHeat]", "1", "14304");
    row("[SHeat]", "118", "[WLeit]"); // the short section runs into the next header
    row("[WLeit]", "47", "4.29");
    row("[Bener]", "1", "0.05868");
    row("[Vener]", "1", "0.44936");
    row("[Neg]", "1", "2.10");
    row("[Neg]", "3", "0.97");
    row("[Neg]", "8", "3.50");
    row("[Neg]", "9", "4.10");
    row("[Agg2]", "1", "-259/-253");
    row("[Agg2]", "31", "30/2205");
    row("[Agg2]", "33", "817/613");
    row("[Agg2]", "35", "-7/58");
    row("[Agg2]", "80", "-39/357");
    row("[Agg2]", "91", "1568/4000");
    row("[Agg2]", "97", "986/-");
    row("[Agg2]", "100..118", "-/-");
    row("[]", "1", "1");
    row("[OZ]", "109", "109");
}

void TestPropertyTable::fixedLines() {
    QFETCH(QString, header);
    QFETCH(QString, elements);
    QFETCH(QString, line);

    const PropertySection section = Section(header);
    // Elements expands the list, so a single row can check a whole range.
    for (int z : Elements(elements))
        QCOMPARE(QString::fromUtf8(section.Line(z)), line);
}

// The values the table view derives, where they decide a class.
void TestPropertyTable::viewValues_data() {
    // TruncateProduct(value, factor) must equal expected. The rows show that the product is
    // truncated, not rounded: 122.451 × 100 gives 12245 and 153.896 × 100 gives 15389.
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("expected");

    QTest::newRow("tungsten enthalpy") << "[Enthalpie]" << 74 << 1 << 849;
    QTest::newRow("lithium third ionisation") << "[IVolt3]" << 3 << 100 << 12245;
    QTest::newRow("beryllium third ionisation") << "[IVolt3]" << 4 << 100 << 15389;
    QTest::newRow("oxygen electronegativity") << "[Neg]" << 8 << 10 << 35;
    // In binary, 4.10 × 10 comes out just below 41, so it truncates to 40. The row pins that
    // result.
    QTest::newRow("fluorine electronegativity") << "[Neg]" << 9 << 10 << 40;
    QTest::newRow("osmium density") << "[Dichte]" << 76 << 1 << 22;
    QTest::newRow("hydrogen ionisation") << "[IVolt]" << 1 << 100 << 1359;
    // 5.390 × 100 likewise falls just below 539 in binary and truncates to 538.
    QTest::newRow("lithium ionisation") << "[IVolt]" << 3 << 100 << 538;
    QTest::newRow("oxygen abundance") << "[Erde]" << 8 << 10 << 4660000;
    // 2e-10 × 10 truncates to 0.
    QTest::newRow("polonium abundance") << "[Erde]" << 84 << 10 << 0;
}

void TestPropertyTable::viewValues() {
    QFETCH(QString, header);
    QFETCH(int, z);
    QFETCH(int, factor);
    QFETCH(int, expected);

    // A line that is not a number fails here before any product is taken.
    const std::optional<double> v = ParseNumber(Section(header).Line(z));
    QVERIFY(v.has_value());
    QCOMPARE(TruncateProduct(*v, factor), expected);
}

void TestPropertyTable::historySets_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("shown");

    // The elements that count as known by 1500, either through the year "0000" or through a year
    // that cannot be read.
    const QString antiquity = "C S Fe Cu Zn As Ag Sn Sb Au Hg Pb";
    QTest::newRow("1500") << 1500 << antiquity;
    QTest::newRow("1700, phosphorus joins") << 1700 << antiquity + " P";
    // The filter compares with >=, so an element discovered in 1766 is already shown for 1766.
    QTest::newRow("1766, the year itself counts") << 1766 << antiquity + " P H Co Ni Pt";
    // "all but" followed by symbols names the elements that are not shown; "all but" with nothing
    // after it shows all 118.
    QTest::newRow("1995: Ds and Rg, not yet Cn") << 1995 << "all but Cn Nh Fl Mc Lv Ts Og";
    QTest::newRow("2009, all but Ts") << 2009 << "all but Ts";
    QTest::newRow("2010, all 118") << 2010 << "all but";
}

// The years the history filter reads: the first four characters, 1500 when they are no integer.
void TestPropertyTable::historySets() {
    QFETCH(int, year);
    QFETCH(QString, shown);

    std::set<QString> expected;
    for (int z = 1; z <= kElementCount; ++z)
        if (shown.startsWith("all but")
                ? !shown.split(' ').mid(2).contains(QString::fromUtf8(ElementSymbol(z)))
                : shown.split(' ').contains(QString::fromUtf8(ElementSymbol(z))))
            expected.insert(QString::fromUtf8(ElementSymbol(z)));

    const PropertySection zeit = Section("[Zeit]");
    std::set<QString> actual;
    for (int z = 1; z <= kElementCount; ++z) {
        // "1766, Cavendish" gives 1766 and is shown from 1766 on. "-" gives no integer and falls
        // back to 1500.
        const QString first4 = QString::fromUtf8(zeit.Line(z)).left(4);
        bool ok = false;
        const int discovered = first4.toInt(&ok);
        if (year >= (ok ? discovered : 1500))
            actual.insert(QString::fromUtf8(ElementSymbol(z)));
    }
    QCOMPARE(actual, expected);
}

void TestPropertyTable::meltBoilPairRepeatsTheTemperatures() {
    const PropertySection melt = Section("[STEmp]");
    const PropertySection boil = Section("[SiTemp]");
    const PropertySection pair = Section("[Agg2]");
    // The pair has to be exactly the two temperature lines joined by "/", placeholders included. 1
    // gives "-259/-253", and 97 gives "986/-" because its [SiTemp] is "-".
    for (int z = 1; z <= kElementCount; ++z) {
        const QString line = QString::fromUtf8(pair.Line(z));
        if (z == 91) { // the boiling point that "[SiTemp]" lacks
            // section('/', 0, 0) is the text before the first slash, so only the melting half is
            // compared.
            QCOMPARE(line.section('/', 0, 0), QString::fromUtf8(melt.Line(z)));
            continue;
        }
        QCOMPARE(line, QString::fromUtf8(melt.Line(z)) + "/" + QString::fromUtf8(boil.Line(z)));
    }
}

// At 20 °C: solid below the melting point, gaseous from the boiling point on, liquid between;
// gases and only gases have their density stored negative (in g/l).
void TestPropertyTable::stateAgreesWithTemperaturesAndDensity() {
    const PropertySection state = Section("[Agg]");
    const PropertySection melt = Section("[STEmp]");
    const PropertySection boil = Section("[SiTemp]");
    const PropertySection density = Section("[Dichte]");
    for (int z = 1; z <= kElementCount; ++z) {
        const QString letter = QString::fromUtf8(state.Line(z));
        // A density that is not a number, such as "-", leaves d empty and skips the sign check.
        const auto d = ParseNumber(density.Line(z));
        if (d)
            QVERIFY2((*d < 0) == (letter == "g"), qPrintable(QString::number(z)));
        // k and the empty line are exempt from the temperature rule.
        if (letter == "k" || letter.isEmpty())
            continue;
        const auto m = ParseNumber(melt.Line(z));
        const auto b = ParseNumber(boil.Line(z)); // protactinium has none
        QVERIFY2(m, qPrintable(QString::number(z)));
        // Gas if the boiling point is at most 20, otherwise liquid if the melting point is at most
        // 20, otherwise solid. 80 has -39 and 357 and so must be "l"; 1 boils at -253 and must be
        // "g".
        const QString expected = b && 20 >= *b ? "g" : 20 >= *m ? "l" : "f";
        QVERIFY2(letter == expected, qPrintable(QString::number(z)));
    }
}

void TestPropertyTable::orbitalCodeAgreesWithConfiguration() {
    // The elements whose configuration must start with '*'; every other one must not.
    const std::set<int> starred = Elements("43 58 61 78 86..118");
    const PropertySection configuration = Section("[EKonfig]");
    const PropertySection code = Section("[Schalen]");
    for (int z = 1; z <= kElementCount; ++z) {
        const QString where = QString::number(z);
        const QString config = QString::fromUtf8(configuration.Line(z));
        QVERIFY2(config.startsWith('*') == (starred.count(z) > 0), qPrintable(where));

        const QString orbitals = QString::fromUtf8(code.Line(z));
        QList<int> fromCode(kOrbitals.size(), 0);
        int sum = 0;
        // Each character minus '0' is the count of the orbital at the same index, so ':' is 10 and
        // '>' is 14. A code shorter than 19 characters leaves the later orbitals at 0. The
        // [Schalen] format keeps the code at most 19 characters long, the size of fromCode.
        for (qsizetype k = 0; k < orbitals.size(); ++k) {
            fromCode[k] = orbitals[k].unicode() - '0';
            sum += fromCode[k];
        }
        // The counts must add up to the atomic number: "2261" for 11 gives 2 + 2 + 6 + 1.
        QVERIFY2(sum == z, qPrintable(where));
        // Compares the occupation taken from the code with the one expanded from the written
        // configuration, core included.
        QVERIFY2(Occupation(config) == fromCode, qPrintable(where + " " + config));
    }
}

// Lines that hold their own element number in place of a value, and the two numbering sections.
void TestPropertyTable::numberingLinesHoldTheirElement() {
    const PropertySection affinity = Section("[EAffin]");
    const PropertySection plain = Section("[]");
    const PropertySection numbers = Section("[OZ]");
    // 109 is the length of "[]", "[OZ]" and "[EAffin]".
    for (int z = 1; z <= 109; ++z) {
        // Below 7, [EAffin] holds real affinities, such as "-0.79" for 1.
        if (z >= 7)
            QCOMPARE(QString::fromUtf8(affinity.Line(z)), QString::number(z));
        QCOMPARE(QString::fromUtf8(plain.Line(z)), QString::number(z));
        QCOMPARE(QString::fromUtf8(numbers.Line(z)), QString::number(z));
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication; nothing here draws.
QTEST_GUILESS_MAIN(TestPropertyTable)
#include "tst_propertytable.moc"

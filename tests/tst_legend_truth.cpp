// Every legend caption tells the truth about the cells of its class: for each property classed by
// a number and each element on the table, the value written for people lies in what the caption
// of the element's class names, and an element without a value ("keine Angabe") sits under a
// caption that says so ("-", "unbekannt", alone or as one of its parts, "bis 100, -"). A class
// without a caption has no legend entry and claims nothing.
//
// The value compared is the one a reader compares with the legend: the written value
// (WrittenValue: "1342 °C", "2.10", "0.449 J/(gK)", "+5", "1766") in the caption's unit, not the
// integer the class is decided on.
//
// That integer is mostly truncated: 100.5 °C counts as 100 and sits in the class "1 - 100 °C". A
// bound that a caption includes ("1 - 100 °C", "bis 1699") is read at that integer's precision, as
// naming the whole step from 100.0 up to 101: a value may pass an included bound by less than one
// step, away from zero, where truncation moves it. A bound that a word excludes ("unter 0.2",
// "über 800", "> 2.5 Å") is read literally, so 0.15 is not "unter 0.1".
#include "cells.h"
#include "element_tables.h"
#include "properties.h"
#include "value_text.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace pse;
using table::Property;
using table::PropertyKind;
using P = table::PropertyKind;

Q_DECLARE_METATYPE(pse::table::PropertyKind)

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What one caption, or one part of a caption listing several ("+6, +7"), admits.
struct Part {
    bool noValue = false;   // "-", "unbekannt": an element without a value
    QString word;           // "Altertum": exactly this written value; "Gas": a value in g/l
    double low = kInfinity; // a number from low to high, each end included or not
    double high = -kInfinity;
    bool lowIncluded = true, highIncluded = true;
    QString unit; // of the numbers, when the caption names one
};

// "1342", "-100", "+5", "0.2", "2,10": a number as a caption or a written value gives it.
std::optional<double> Number(QString text) {
    text.replace(QChar(','), QChar('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The number and unit of a text such as "0.449 J/(gK)": the unit is what follows the first blank.
std::optional<std::pair<double, QString>> NumberAndUnit(const QString& text) {
    const qsizetype blank = text.indexOf(QChar(' '));
    const auto value = Number(blank < 0 ? text : text.left(blank));
    if (!value)
        return std::nullopt;
    return std::pair{*value, blank < 0 ? QString() : text.mid(blank + 1)};
}

// One part of a caption; no value where its form is not known.
std::optional<Part> ReadPart(const QString& part) {
    Part admits;
    if (part == "-" || part == "unbekannt") {
        admits.noValue = true;
        return admits;
    }
    if (part == "Altertum" || part == "Gas") {
        admits.word = part;
        return admits;
    }
    for (const char* between : {" - ", " ... "}) { // "a - b unit", "a ... b"
        const qsizetype at = part.indexOf(QLatin1String(between));
        if (at <= 0)
            continue;
        const auto low = Number(part.left(at));
        const auto high = NumberAndUnit(part.mid(at + qsizetype(qstrlen(between))));
        if (!low || !high)
            return std::nullopt;
        admits.low = *low;
        std::tie(admits.high, admits.unit) = *high;
        return admits;
    }
    struct Word {
        const char* prefix;
        bool lower; // the number is the lower bound
        bool included;
    };
    for (const Word& word :
         {Word{"bis ", false, true}, Word{"unter ", false, false}, Word{"über ", true, false},
          Word{"> ", true, false}, Word{"nach ", true, false}, Word{"ab ", true, true}}) {
        const QString prefix = QString::fromUtf8(word.prefix);
        if (!part.startsWith(prefix))
            continue;
        const auto bound = NumberAndUnit(part.mid(prefix.size()));
        if (!bound)
            return std::nullopt;
        admits.unit = bound->second;
        if (word.lower) {
            admits.low = bound->first;
            admits.lowIncluded = word.included;
            admits.high = kInfinity;
        } else {
            admits.low = -kInfinity;
            admits.high = bound->first;
            admits.highIncluded = word.included;
        }
        return admits;
    }
    const auto single = NumberAndUnit(part); // "0", "+5", "-3"
    if (!single)
        return std::nullopt;
    admits.low = admits.high = single->first;
    admits.unit = single->second;
    return admits;
}

// The step of the integer the classes of `property` are decided on, in the written value's unit:
// a truncated reading counts whole stored units, the point then moved `shift` places; a scaled
// one counts 1/factor of them. Zero where the written value is that integer itself.
double Step(const Property& property) {
    const double moved = std::pow(10.0, -property.shift);
    switch (property.reading) {
    case table::Reading::Truncated:
    case table::Reading::Density:
        return moved;
    case table::Reading::Scaled:
        return moved / property.factor;
    default:
        return 0.0;
    }
}

bool Holds(const Part& admits, double value, const QString& unit, double step) {
    if (!admits.unit.isEmpty() && admits.unit != unit)
        return false;
    // An included bound covers its whole step away from zero (see the top of the file).
    const bool aboveLow =
        admits.lowIncluded ? value >= admits.low || (admits.low <= 0 && value > admits.low - step)
                           : value > admits.low;
    const bool belowHigh =
        admits.highIncluded
            ? value <= admits.high || (admits.high >= 0 && value < admits.high + step)
            : value < admits.high;
    return aboveLow && belowHigh;
}

// Whether `caption` admits the written value `written`; no value where a part of the caption is of
// a form not known here, so that a caption in a new form fails rather than passes unread.
std::optional<bool> CaptionAdmits(const QString& caption, const QString& written, double step) {
    const bool hasValue = written != QString::fromUtf8(table::kNoValueText);
    const auto number = NumberAndUnit(written);
    bool admitted = false;
    for (const QString& text : caption.split(QLatin1String(", "))) {
        const auto part = ReadPart(text);
        if (!part)
            return std::nullopt;
        admitted |= !hasValue
                        ? part->noValue
                        : part->word == written ||
                              (part->word == "Gas" && written.endsWith(QLatin1String(" g/l"))) ||
                              (number && Holds(*part, number->first, number->second, step));
    }
    return admitted;
}

// Why the cell's written value contradicts the caption of its class; empty where it does not.
QString Contradiction(const Property& property, const table::Cell& cell) {
    const int z = cell.z;
    const QString written = QString::fromStdString(cell.written);
    const std::optional<int> klass = cell.klass;
    const QString caption = QString::fromUtf8(property.legend[std::size_t(*klass)]);
    const QString where = QString("%1 (%2) in class %3 \"%4\"")
                              .arg(QString::fromLatin1(data::ElementSymbol(z).data(),
                                                       qsizetype(data::ElementSymbol(z).size())))
                              .arg(written)
                              .arg(*klass)
                              .arg(caption);
    if (caption.isEmpty()) // no legend entry, so nothing it says (3.Ionisierungspotential, Li)
        return {};

    const auto admitted = CaptionAdmits(caption, written, Step(property));
    if (!admitted)
        return where + ": a caption of unknown form";
    if (*admitted)
        return {};
    return where;
}

} // namespace

class TestLegendTruth : public QObject {
    Q_OBJECT

private slots:
    void captionsNameTheirCells_data();
    void captionsNameTheirCells();
    void captionsAreRead_data();
    void captionsAreRead();
};

void TestLegendTruth::captionsNameTheirCells_data() {
    QTest::addColumn<PropertyKind>("kind");
    for (const Property& property : table::kProperties)
        if (property.classesBy == table::ClassesBy::Value &&
            property.writing != table::Writing::Structure) // whose captions are names
            QTest::addRow("%s", property.caption.data()) << property.kind;
}

void TestLegendTruth::captionsNameTheirCells() {
    QFETCH(PropertyKind, kind);
    const Property& property = table::PropertyOf(kind);
    QStringList contradictions;
    for (const table::Cell& cell : table::ShownCells(table::ShownView(kind)))
        if (const QString contradiction = Contradiction(property, cell); !contradiction.isEmpty())
            contradictions << contradiction;
    for (const QString& contradiction : contradictions) // the message below is cut short
        qWarning("%s", qPrintable(contradiction));
    QVERIFY2(
        contradictions.isEmpty(),
        qPrintable(QString("cells contradicting their captions: %1").arg(contradictions.size())));
}

// The reading of the captions itself, so that the test above cannot pass by misreading them.
void TestLegendTruth::captionsAreRead_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("holds");

    const auto row = [](const char* name, const char* caption, const char* written, double step,
                        bool holds) {
        QTest::newRow(name) << QString::fromUtf8(caption) << QString::fromUtf8(written) << step
                            << holds;
    };
    row("inside", "1200 - 2000 °C", "1535 °C", 1, true);
    row("below", "1200 - 2000 °C", "1107 °C", 1, false);
    row("other unit", "1200 - 2000 °C", "1535 K", 1, false);
    row("within the last step", "1 - 100 °C", "100.5 °C", 1, true);
    row("past the last step", "1 - 100 °C", "101 °C", 1, false);
    row("no step for whole numbers", "1700 - 1749", "1750", 0, false);
    row("negative lower bound, within its step", "-100 - 0 °C", "-100.5 °C", 1, true);
    row("negative lower bound, past it", "-100 - 0 °C", "-101 °C", 1, false);
    row("dots", "1.0 ... 1.4", "1.47", 0.1, true);
    row("decimal comma", "1.0 ... 1.4", "1,47", 0.1, true);
    row("bis", "bis 1699", "1669", 0, true);
    row("bis, past it", "bis 8 V", "8.5 V", 0.01, false);
    row("unter, literally", "unter 0.1", "0.15", 0.1, false);
    row("unter", "unter -100 °C", "-253 °C", 1, true);
    row("über, literally", "über 40 V", "35.117 V", 0.01, false);
    row("über", "über 40 V", "47.286 V", 0.01, true);
    row("greater", "> 2.5 Å", "2.537 Å", 0.01, true);
    row("nach, literally", "nach 1950", "1950", 0, false);
    row("single value", "-3", "-3", 0, true);
    row("single value, another", "0", "+1", 0, false);
    row("one of a list", "+6, +7", "+7", 0, true);
    row("none of a list", "+6, +7", "+5", 0, false);
    row("no value under its word", "unbekannt", "keine Angabe", 1, true);
    row("a value under no value", "-", "79.4 kJ/mol", 1, false);
    row("no value under a number", "0 - 100", "keine Angabe", 1, false);
    row("gas", "Gas", "0.089 g/l", 1, true);
    row("a solid as gas", "Gas", "0.53 g/cm³", 1, false);
    row("antiquity", "Altertum", "Altertum", 0, true);
    row("a year as antiquity", "Altertum", "2100", 0, false);
}

void TestLegendTruth::captionsAreRead() {
    QFETCH(QString, caption);
    QFETCH(QString, written);
    QFETCH(double, step);
    QFETCH(bool, holds);
    const auto admitted = CaptionAdmits(caption, written, step);
    QVERIFY(admitted);
    QCOMPARE(*admitted, holds);
}

QTEST_GUILESS_MAIN(TestLegendTruth)
#include "tst_legend_truth.moc"

// The colour classes of the table: the class limits of every property, the classes of real
// elements read from the built-in property table, the state of matter by temperature, and the
// brush that the classifier leaves for the cell.
#include "canvas.h"
#include "classify.h"
#include "element_tables.h"
#include "properties.h"
#include "string_tables.h"
#include "value_extraction.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <set>

using namespace pse;
using table::ClassIndex;
using table::ElementValue;
using table::PropertyKind;
using table::PropertyOf;
using P = table::PropertyKind;

Q_DECLARE_METATYPE(pse::table::PropertyKind)

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
QString Caption(PropertyKind kind) {
    return QString::fromUtf8(PropertyOf(kind).caption);
}

ElementValue ValueOf(std::int32_t propertyValue) {
    ElementValue value;
    value.propertyValue = propertyValue;
    return value;
}

// The class limits of each kind, written down apart from the classifier's own tables:
// "low..high=class" or "value=class", and the class of every other value.
struct ClassTable {
    PropertyKind kind;
    const char* ranges;
    int otherwise;
};

const ClassTable kTables[] = {
    {P::Electronegativity, "0=0 7..9=1 10..14=2 15..19=3 20..24=4 25..32=5", 6},
    {P::Discovery,
     "1..1699=1 1700..1749=2 1750..1799=3 1800..1849=4 1850..1899=5 1900..1949=6 1950..2019=7", 0},
    {P::Density, "-1=0 0=2 1..2=3 3..4=4 5..7=5 8..9=6 10..14=7 15..30=8", 1},
    {P::MeltingPoint,
     "-300..-100=0 -99..0=1 1..100=2 101..400=3 401..800=4 801..1200=5 1201..2000=6 "
     "2001..3000=7 3001..6000=8",
     9},
    {P::BoilingPoint,
     "-300..-100=0 -99..200=1 201..1000=2 1001..1800=3 1801..2400=4 2401..3000=5 3001..4000=6 "
     "4001..5000=7 5001..6000=8",
     9},
    {P::IonicRadius,
     "-10000..0=0 1..20=1 21..40=2 41..60=3 61..80=4 81..100=5 101..150=6 151..200=7 201..250=8",
     9},
    {P::IonisationEnergy,
     "-10000..0=0 1..500=1 501..600=2 601..700=3 701..800=4 801..1000=5 1001..1200=6 "
     "1201..1500=7 1501..2000=8",
     9},
    {P::CrustalAbundance,
     "0..1=0 2..10=1 11..50=2 51..100=3 101..500=4 501..1000=5 1001..2000=6 2001..25000=7", 9},
    {P::AtomicRadius,
     "-10000..0=0 1..20=1 21..40=2 41..60=3 61..80=4 81..100=5 101..150=6 151..200=7 201..250=8",
     9},
    {P::FormationEnthalpy,
     "0..100=0 101..200=1 201..300=2 301..400=3 401..500=4 501..600=5 601..700=6 701..800=7 "
     "801..25000=8",
     9},
    // Below -3 the valence has no class of its own; it takes the first class, as -3 does.
    {P::PrincipalValence, "-3=0 -2=1 -1=2 0=3 1=4 2=5 3=6 4=7 5=8 6..2147483647=9", 0},
    {P::SecondIonisation,
     "0=0 1..800=1 801..1000=2 1001..1200=3 1201..1500=4 1501..2000=5 2001..2500=6 2501..3000=7 "
     "3001..3500=8",
     9},
    {P::ThirdIonisation,
     "0=0 1..800=1 801..1200=2 1201..1600=3 1601..2000=4 2001..2500=5 2501..3000=6 3001..4000=7 "
     "4001..10000=8",
     9},
    // Codes outside 0..9 count as unknown, class 0.
    {P::CrystalStructure, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9", 0},
    {P::SpecificHeat,
     "1..200=1 201..400=2 401..600=3 601..800=4 801..1000=5 1001..2000=6 2001..30000=7", 0},
};

struct Limit {
    qint64 low, high;
    int klass;
};

QList<Limit> Limits(const ClassTable& table) {
    QList<Limit> limits;
    for (const QString& part : QString(table.ranges).split(' ')) {
        const QStringList valueAndClass = part.split('=');
        const QStringList ends = valueAndClass.first().split("..");
        limits.append(
            {ends.first().toLongLong(), ends.last().toLongLong(), valueAndClass.last().toInt()});
    }
    return limits;
}

int Expected(const ClassTable& table, const QList<Limit>& limits, qint64 value) {
    for (const Limit& limit : limits)
        if (value >= limit.low && value <= limit.high)
            return limit.klass;
    return table.otherwise;
}

class RecordingCanvas : public platform::Canvas {
public:
    int Width() const override { return 871; }
    int Height() const override { return 410; }
    int drawn = 0; // pixels, fills, texts and shapes put down

protected:
    void Fill(const Rect&, platform::Colour) override { ++drawn; }
    void Plot(platform::Point, platform::Colour) override { ++drawn; }
    void DrawText(platform::Point, std::string_view, const platform::DrawState&) override {
        ++drawn;
    }
    void DrawShape(const Shape&, const platform::ShapePaint&) override { ++drawn; }
};

} // namespace

class TestClassify : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void propertyValueClasses_data();
    void propertyValueClasses();
    void realElements_data();
    void realElements();
    void stateOfMatter_data();
    void stateOfMatter();
    void staticCodes_data();
    void staticCodes();
    void everyElementHasAClass();
    void brushTakesClassColour_data();
    void brushTakesClassColour();
    void noClassesLeaveBrush_data();
    void noClassesLeaveBrush();

private:
    // Line and value of every element under every property, read as the paint pass reads them.
    std::string_view lines_[table::kPropertyCount][data::kElementCount];
    ElementValue values_[table::kPropertyCount][data::kElementCount];

    std::string_view Line(PropertyKind kind, int z) const {
        return lines_[table::Index(kind)][z - 1];
    }
    const ElementValue& Value(PropertyKind kind, int z) const {
        return values_[table::Index(kind)][z - 1];
    }
};

void TestClassify::initTestCase() {
    for (const table::Property& property : table::kProperties) {
        const auto section =
            property.section.empty() ? std::nullopt : data::SectionLookup(property.section);
        QCOMPARE(section.has_value(), !property.section.empty());
        const int index = table::Index(property.kind);
        for (int z = 1; z <= data::kElementCount; ++z) {
            if (table::ReadsLine(property, z))
                lines_[index][z - 1] = section->Line(z);
            values_[index][z - 1] = table::ExtractValue(property, z, Line(property.kind, z));
        }
    }
}

void TestClassify::propertyValueClasses_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("klass");

    QTest::newRow("Elektronegativität 6 is über 3.2, not 0.7") << P::Electronegativity << 6 << 6;
    QTest::newRow("Elektronegativität oxygen 35") << P::Electronegativity << 35 << 6;
    QTest::newRow("Elektronegativität fluorine 40") << P::Electronegativity << 40 << 6;
    QTest::newRow("Elektronegativität none (helium)") << P::Electronegativity << 0 << 0;
    QTest::newRow("Entdeckungszeit 1699") << P::Discovery << 1699 << 1;
    QTest::newRow("Entdeckungszeit 1700") << P::Discovery << 1700 << 2;
    QTest::newRow("Entdeckungszeit 1949") << P::Discovery << 1949 << 6;
    QTest::newRow("Entdeckungszeit 1950") << P::Discovery << 1950 << 7;
    QTest::newRow("Entdeckungszeit 2019") << P::Discovery << 2019 << 7;
    QTest::newRow("Entdeckungszeit 2020 is Altertum") << P::Discovery << 2020 << 0;
    QTest::newRow("Dichte gas") << P::Density << -1 << 0;
    QTest::newRow("Dichte lithium 0") << P::Density << 0 << 2;
    QTest::newRow("Dichte osmium 22") << P::Density << 22 << 8;
    QTest::newRow("Dichte no number") << P::Density << -1000 << 1;
    QTest::newRow("Dichte 31") << P::Density << 31 << 1;
    QTest::newRow("Schmelztemperatur -100") << P::MeltingPoint << -100 << 0;
    QTest::newRow("Schmelztemperatur -99") << P::MeltingPoint << -99 << 1;
    QTest::newRow("Schmelztemperatur 0") << P::MeltingPoint << 0 << 1;
    QTest::newRow("Schmelztemperatur 1") << P::MeltingPoint << 1 << 2;
    QTest::newRow("Schmelztemperatur 6000") << P::MeltingPoint << 6000 << 8;
    QTest::newRow("Schmelztemperatur 6001") << P::MeltingPoint << 6001 << 9;
    QTest::newRow("Schmelztemperatur -301") << P::MeltingPoint << -301 << 9;
    QTest::newRow("Schmelztemperatur no number") << P::MeltingPoint << -10000 << 9;
    QTest::newRow("Siedetemperatur 1000") << P::BoilingPoint << 1000 << 2;
    QTest::newRow("Siedetemperatur 1001") << P::BoilingPoint << 1001 << 3;
    QTest::newRow("Siedetemperatur no number") << P::BoilingPoint << -10000 << 9;
    for (const PropertyKind kind : {P::IonicRadius, P::AtomicRadius}) {
        const QByteArray name = Caption(kind).toUtf8();
        QTest::addRow("%s no number", name.data()) << kind << -10000 << 0;
        QTest::addRow("%s 0", name.data()) << kind << 0 << 0;
        QTest::addRow("%s 250", name.data()) << kind << 250 << 8;
        QTest::addRow("%s 251", name.data()) << kind << 251 << 9;
        QTest::addRow("%s -10001", name.data()) << kind << -10001 << 9;
    }
    QTest::newRow("Ionisierungsspannung none") << P::IonisationEnergy << 0 << 0;
    QTest::newRow("Vorkommen Erdrinde 1") << P::CrustalAbundance << 1 << 0;
    QTest::newRow("Vorkommen Erdrinde 2") << P::CrustalAbundance << 2 << 1;
    QTest::newRow("Vorkommen Erdrinde 25000") << P::CrustalAbundance << 25000 << 7;
    QTest::newRow("Vorkommen Erdrinde 25001") << P::CrustalAbundance << 25001 << 9;
    QTest::newRow("Vorkommen Erdrinde -1") << P::CrustalAbundance << -1 << 9;
    QTest::newRow("Bildungsenthalpie 100") << P::FormationEnthalpy << 100 << 0;
    QTest::newRow("Bildungsenthalpie 101") << P::FormationEnthalpy << 101 << 1;
    QTest::newRow("Bildungsenthalpie tungsten 849") << P::FormationEnthalpy << 849 << 8;
    QTest::newRow("Bildungsenthalpie no number") << P::FormationEnthalpy << -10000 << 9;
    QTest::newRow("Hauptwertigkeit +7 (technetium)") << P::PrincipalValence << 7 << 9;
    QTest::newRow("Hauptwertigkeit +5 (tantalum)") << P::PrincipalValence << 5 << 8;
    QTest::newRow("Hauptwertigkeit -3 (nitrogen)") << P::PrincipalValence << -3 << 0;
    QTest::newRow("Hauptwertigkeit none (noble gas)") << P::PrincipalValence << 0 << 3;
    QTest::newRow("Hauptwertigkeit -4, below the table") << P::PrincipalValence << -4 << 0;
    QTest::newRow("2.Ionisierungspotential 3500") << P::SecondIonisation << 3500 << 8;
    QTest::newRow("2.Ionisierungspotential 3501") << P::SecondIonisation << 3501 << 9;
    QTest::newRow("2.Ionisierungspotential none") << P::SecondIonisation << 0 << 0;
    QTest::newRow("3.Ionisierungspotential lithium 12245") << P::ThirdIonisation << 12245 << 9;
    QTest::newRow("3.Ionisierungspotential beryllium 15389") << P::ThirdIonisation << 15389 << 9;
    QTest::newRow("3.Ionisierungspotential none") << P::ThirdIonisation << 0 << 0;
    QTest::newRow("Kristallstruktur unknown") << P::CrystalStructure << 0 << 0;
    QTest::newRow("Kristallstruktur code 9") << P::CrystalStructure << 9 << 9;
    QTest::newRow("Kristallstruktur code 10") << P::CrystalStructure << 10 << 0;
    QTest::newRow("Kristallstruktur code -1") << P::CrystalStructure << -1 << 0;
    QTest::newRow("Spezifische Wärme 200") << P::SpecificHeat << 200 << 1;
    QTest::newRow("Spezifische Wärme 201") << P::SpecificHeat << 201 << 2;
    QTest::newRow("Spezifische Wärme 30000") << P::SpecificHeat << 30000 << 7;
    QTest::newRow("Spezifische Wärme 30001") << P::SpecificHeat << 30001 << 0;
    QTest::newRow("Spezifische Wärme no number") << P::SpecificHeat << -10000 << 0;

    // Both ends of every range and the values just outside them, and the ends of the 32-bit range.
    for (const ClassTable& table : kTables) {
        const QList<Limit> limits = Limits(table);
        std::set<qint64> values{kMin, kMax};
        for (const Limit& limit : limits)
            for (const qint64 v : {limit.low - 1, limit.low, limit.high, limit.high + 1})
                if (v >= kMin && v <= kMax)
                    values.insert(v);
        const QByteArray name = Caption(table.kind).toUtf8();
        for (const qint64 v : values)
            QTest::addRow("%s limit %lld", name.data(), v)
                << table.kind << int(v) << Expected(table, limits, v);
    }
}

void TestClassify::propertyValueClasses() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, value);
    QFETCH(int, klass);
    QCOMPARE(ClassIndex(PropertyOf(kind), 1, ValueOf(value), 20.0).value_or(-1), klass);
}

void TestClassify::realElements_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("klass");

    QTest::newRow("Elektronegativität helium") << P::Electronegativity << 2 << 0;
    QTest::newRow("Elektronegativität oxygen") << P::Electronegativity << 8 << 6;
    QTest::newRow("Elektronegativität fluorine") << P::Electronegativity << 9 << 6;
    QTest::newRow("Dichte hydrogen is a gas") << P::Density << 1 << 0;
    QTest::newRow("Dichte lithium") << P::Density << 3 << 2;
    QTest::newRow("Dichte osmium") << P::Density << 76 << 8;
    QTest::newRow("Bildungsenthalpie tungsten") << P::FormationEnthalpy << 74 << 8;
    QTest::newRow("Hauptwertigkeit nitrogen") << P::PrincipalValence << 7 << 0;
    QTest::newRow("Hauptwertigkeit technetium") << P::PrincipalValence << 43 << 9;
    QTest::newRow("Hauptwertigkeit tantalum") << P::PrincipalValence << 73 << 8;
    for (const int z : {2, 10, 18, 36, 54, 86})
        QTest::addRow("Hauptwertigkeit noble gas %d", z) << P::PrincipalValence << z << 3;
    QTest::newRow("3.Ionisierungspotential lithium") << P::ThirdIonisation << 3 << 9;
    QTest::newRow("3.Ionisierungspotential beryllium") << P::ThirdIonisation << 4 << 9;
    QTest::newRow("Kristallstruktur curium, unread") << P::CrystalStructure << 96 << 0;
    QTest::newRow("Kristallstruktur element 118, unread") << P::CrystalStructure << 118 << 0;
    QTest::newRow("Spezifische Wärme element 118, next header") << P::SpecificHeat << 118 << 0;
}

void TestClassify::realElements() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, z);
    QFETCH(int, klass);
    QCOMPARE(ClassIndex(PropertyOf(kind), z, Value(kind, z), 20.0).value_or(-1), klass);
}

void TestClassify::stateOfMatter_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<int>("klass");

    QTest::newRow("hydrogen at 20 gaseous") << 1 << "-259/-253" << 20.0 << 3;
    QTest::newRow("gallium at 20 solid") << 31 << "30/2205" << 20.0 << 1;
    QTest::newRow("gallium at 2204 liquid") << 31 << "30/2205" << 2204.0 << 2;
    QTest::newRow("gallium at its boiling point gaseous") << 31 << "30/2205" << 2205.0 << 3;
    QTest::newRow("protactinium at 1400 solid") << 91 << "1568/4000" << 1400.0 << 1;
    QTest::newRow("protactinium at its melting point liquid") << 91 << "1568/4000" << 1568.0 << 2;
    QTest::newRow("bromine at 20 liquid") << 35 << "-7/58" << 20.0 << 2;
    QTest::newRow("mercury at 20 liquid") << 80 << "-39/357" << 20.0 << 2;
    QTest::newRow("mercury at -40 solid") << 80 << "-39/357" << -40.0 << 1;
    QTest::newRow("mercury at its melting point liquid") << 80 << "-39/357" << -39.0 << 2;
    QTest::newRow("mercury at its boiling point gaseous") << 80 << "-39/357" << 357.0 << 3;
    QTest::newRow("arsenic at 612 solid") << 33 << "817/613" << 612.0 << 1;
    QTest::newRow("arsenic at 613 gaseous, never liquid") << 33 << "817/613" << 613.0 << 3;
    QTest::newRow("arsenic at 817 gaseous") << 33 << "817/613" << 817.0 << 3;
    for (const double t : {-273.0, 0.0, 20.0, 986.0, 5000.0}) {
        QTest::addRow("berkelium at %g unknown", t) << 97 << "986/-" << t << 0;
        QTest::addRow("fermium at %g unknown", t) << 100 << "-/-" << t << 0;
    }
}

void TestClassify::stateOfMatter() {
    QFETCH(int, z);
    QFETCH(QString, line);
    QFETCH(double, temperature);
    QFETCH(int, klass);
    QCOMPARE(QString::fromUtf8(Line(P::StateOfMatter, z)), line);
    QCOMPARE(ClassIndex(PropertyOf(P::StateOfMatter), z, Value(P::StateOfMatter, z), temperature)
                 .value_or(-1),
             klass);
}

void TestClassify::staticCodes_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("klass");

    QTest::newRow("Oxideigenschaft hydrogen") << P::OxideCharacter << 1 << 0;
    QTest::newRow("Oxideigenschaft sodium basisch") << P::OxideCharacter << 11 << 1;
    QTest::newRow("Oxideigenschaft chlorine sauer") << P::OxideCharacter << 17 << 5;
    QTest::newRow("Oxideigenschaft neon Edelgas") << P::OxideCharacter << 10 << 6;
    QTest::newRow("Gruppen hydrogen, main group 1") << P::Groups << 1 << 0;
    QTest::newRow("Gruppen copper, subgroup 1") << P::Groups << 29 << 0;
    QTest::newRow("Gruppen zinc, subgroup 2") << P::Groups << 30 << 1;
    QTest::newRow("Gruppen lanthanum, subgroup 3") << P::Groups << 57 << 2;
    QTest::newRow("Gruppen chlorine, main group 7") << P::Groups << 17 << 6;
    QTest::newRow("Gruppen iron, subgroup 8") << P::Groups << 26 << 7;
    QTest::newRow("Gruppen argon, main group 8") << P::Groups << 18 << 7;
    for (const int z : {58, 64, 71})
        QTest::addRow("Gruppen lanthanide %d", z) << P::Groups << z << 0;
    for (const int z : {90, 97, 103})
        QTest::addRow("Gruppen actinide %d", z) << P::Groups << z << 0;
    QTest::newRow("Metalle lithium Leichtmetall") << P::MetalsAndNonmetals << 3 << 0;
    QTest::newRow("Metalle iron Metall") << P::MetalsAndNonmetals << 26 << 1;
    QTest::newRow("Metalle fluorine Halogen") << P::MetalsAndNonmetals << 9 << 2;
    QTest::newRow("Metalle helium Edelgas") << P::MetalsAndNonmetals << 2 << 3;
    QTest::newRow("Metalle carbon Nichtmetall") << P::MetalsAndNonmetals << 6 << 4;
    QTest::newRow("Metalle cerium Lanthanid") << P::MetalsAndNonmetals << 58 << 5;
    QTest::newRow("Metalle uranium Aktinid") << P::MetalsAndNonmetals << 92 << 6;
}

void TestClassify::staticCodes() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, z);
    QFETCH(int, klass);
    // The value is ignored: give one that would classify differently under a threshold kind.
    QCOMPARE(ClassIndex(PropertyOf(kind), z, ValueOf(kMin), 20.0).value_or(-1), klass);
}

void TestClassify::everyElementHasAClass() {
    for (const double t : {-273.0, 20.0, 5000.0}) {
        for (int z = 1; z <= data::kElementCount; ++z) {
            for (const table::Property& property : table::kProperties) {
                const auto klass = ClassIndex(property, z, Value(property.kind, z), t);
                if (property.classesBy == table::ClassesBy::None) {
                    QVERIFY(!klass.has_value());
                    continue;
                }
                QVERIFY2(klass && *klass >= 0 && *klass < table::kClassCount,
                         qPrintable(QString("%1, element %2").arg(Caption(property.kind)).arg(z)));
            }
        }
    }
}

void TestClassify::brushTakesClassColour_data() {
    QTest::addColumn<PropertyKind>("kind");
    QTest::addColumn<int>("z");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<bool>("clearBefore");
    QTest::addColumn<platform::Colour>("colour");

    QTest::newRow("class 0 green: helium without electronegativity, after a hidden cell")
        << P::Electronegativity << 2 << 20.0 << true << platform::Colour(0x0000FF00);
    QTest::newRow("class 1 blue: iron, a metal")
        << P::MetalsAndNonmetals << 26 << 20.0 << false << platform::Colour(0x00FF0000);
    QTest::newRow("class 2 red: mercury liquid at 20, after a hidden cell")
        << P::StateOfMatter << 80 << 20.0 << true << platform::Colour(0x000000FF);
    QTest::newRow("class 3 magenta: hydrogen gaseous at 20")
        << P::StateOfMatter << 1 << 20.0 << false << platform::Colour(0x00FF00FF);
    QTest::newRow("class 4 yellow: sodium valence +1")
        << P::PrincipalValence << 11 << 20.0 << true << platform::Colour(0x0000FFFF);
    QTest::newRow("class 5 cyan: cerium, a lanthanide")
        << P::MetalsAndNonmetals << 58 << 20.0 << false << platform::Colour(0x00FFFF00);
    QTest::newRow("class 6 yellow-green: oxygen electronegativity")
        << P::Electronegativity << 8 << 20.0 << true << platform::Colour(0x0000FF80);
    QTest::newRow("class 7 light grey: helium, main group 8")
        << P::Groups << 2 << 20.0 << false << platform::Colour(0x00CCCCCC);
    QTest::newRow("class 8 grey: osmium density")
        << P::Density << 76 << 20.0 << true << platform::Colour(0x00808080);
    QTest::newRow("class 9 blue like class 1: lithium third ionisation")
        << P::ThirdIonisation << 3 << 20.0 << true << platform::Colour(0x00FF0000);
}

void TestClassify::brushTakesClassColour() {
    QFETCH(PropertyKind, kind);
    QFETCH(int, z);
    QFETCH(double, temperature);
    QFETCH(bool, clearBefore);
    QFETCH(platform::Colour, colour);

    RecordingCanvas canvas;
    canvas.SetFont("Verdana", 8);
    canvas.SetBrushColour(0x123456);
    canvas.SetBrushStyle(clearBefore ? platform::Style::Clear : platform::Style::Solid);
    canvas.SetPenColour(0x808080);
    canvas.MoveTo(7, 9);
    const platform::DrawState before = canvas.State();

    table::SetClassBrush(canvas,
                         table::ClassIndex(PropertyOf(kind), z, Value(kind, z), temperature));

    const platform::DrawState& after = canvas.State();
    QCOMPARE(after.brushColour, colour);
    QCOMPARE(after.brushStyle, platform::Style::Solid);
    QCOMPARE(after.penColour, before.penColour);
    QCOMPARE(after.penStyle, before.penStyle);
    QCOMPARE(after.fontName, before.fontName);
    QCOMPARE(after.fontPoints, before.fontPoints);
    QCOMPARE(after.current, before.current);
    QCOMPARE(canvas.drawn, 0);
}

void TestClassify::noClassesLeaveBrush_data() {
    QTest::addColumn<platform::Style>("style");
    QTest::addColumn<int>("z");

    QTest::newRow("clear brush at the start of a pass stays clear") << platform::Style::Clear << 1;
    QTest::newRow("clear brush after a hidden cell stays clear") << platform::Style::Clear << 80;
    QTest::newRow("solid brush stays solid in its colour") << platform::Style::Solid << 58;
}

void TestClassify::noClassesLeaveBrush() {
    QFETCH(platform::Style, style);
    QFETCH(int, z);

    RecordingCanvas canvas;
    canvas.SetBrushColour(0x123456);
    canvas.SetBrushStyle(style);

    table::SetClassBrush(canvas, table::ClassIndex(PropertyOf(P::None), z, ElementValue{}, 20.0));

    QCOMPARE(canvas.State().brushStyle, style);
    QCOMPARE(canvas.State().brushColour, platform::Colour(0x123456));
    QCOMPARE(canvas.drawn, 0);
}

QTEST_GUILESS_MAIN(TestClassify)
#include "tst_classify.moc"

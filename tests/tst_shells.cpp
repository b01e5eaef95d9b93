/*
 * Tests the shell model of every element against a fixed reference and against the [EKonfig]
 * configurations, along with its valence counts, texts and common ions. The picture tests draw
 * DrawShellPicture three ways: onto an ImageCanvas to read pixels, onto a RecordingCanvas to
 * inspect each shape and text, and into SVG to count elements. The picture is an atom panel
 * kPanelWidth wide, then an electron-dot strip kLewisWidth wide, then one kPanelWidth panel per
 * ion, with the legend from kLegendY down. The helpers compute shells independently from
 * configuration text and measure recorded shapes, half the stroke included.
 */
#include "bond_type.h"
#include "element_tables.h"
#include "image_canvas.h"
#include "ions.h"
#include "mixed_blocks.h"
#include "recording_canvas.h"
#include "shells.h"
#include "shells_picture.h"
#include "string_tables.h"
#include "svg_picture.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace pse;
using namespace pse::tools;
using pse::platform::ImageCanvas;
using pse::platform::Point;
using pse::platform::ToQRgb;
using Palette = pse::table::Palette;

namespace {

using Counts = QList<int>;

// Copies the fixed-size ShellCounts into a Counts list so it compares with the rows.
Counts ToList(const ShellCounts& shells) {
    return Counts(shells.begin(), shells.end());
}

// The shells of a configuration as the property table writes it ("*Ar 3d6 4s2"): an optional
// mark, an optional noble-gas core, then orbitals such as "3d6". Independent of the occupation
// the program counts from.
Counts ShellsOfConfiguration(const QString& text) {
    // Each core is written in terms of the one before it, so the recursion ends at "1s2". "*Ar 3d6
    // 4s2" expands Ar to {2, 8, 8}, then 3d6 raises M to 14 and 4s2 sets N to 2, giving {2, 8, 14,
    // 2}.
    static const QMap<QString, QString> cores{
        {"He", "1s2"},
        {"Ne", "He 2s2 2p6"},
        {"Ar", "Ne 3s2 3p6"},
        {"Kr", "Ar 3d10 4s2 4p6"},
        {"Xe", "Kr 4d10 5s2 5p6"},
        {"Rn", "Xe 4f14 5d10 6s2 6p6"},
    };
    // Indexed by principal number minus one. The orbital's letter plays no part in choosing the
    // shell.
    Counts shells(kShellCount, 0);
    static const QRegularExpression orbital("^([1-7])[spdf]([0-9]+)$");
    // SkipEmptyParts lets doubled blanks through; the '*' mark is dropped before the split.
    for (const QString& token : QString(text).remove('*').split(' ', Qt::SkipEmptyParts)) {
        if (cores.contains(token)) {
            const Counts core = ShellsOfConfiguration(cores[token]);
            for (int n = 0; n < kShellCount; ++n)
                shells[n] += core[n];
            continue;
        }
        const QRegularExpressionMatch match = orbital.match(token);
        if (!match.hasMatch())
            return {}; // unreadable: fails the comparison
        shells[match.captured(1).toInt() - 1] += match.captured(2).toInt();
    }
    return shells;
}

// Totals the electrons over all shells; an ion's total is compared with z minus its charge.
int Electrons(const ShellCounts& shells) {
    int sum = 0;
    for (const int count : shells)
        sum += count;
    return sum;
}

// The image is ShellPictureWidth(z) by kPictureHeight. At scale 2, pictureIsSharpAtScaleOneAndTwo
// expects twice that size in pixels.
QImage Picture(int z, const ShellPictureOptions& options, double scale = 1.0) {
    ImageCanvas canvas(ShellPictureWidth(z), kPictureHeight, nullptr, scale);
    DrawShellPicture(canvas, z, options);
    return canvas.Image();
}

// The centre of the atom in the first panel, the point that ElectronDots and the pixel probes use.
constexpr Point kAtomCentre{kPanelWidth / 2, kModelCentreY};

using Recording = testing::RecordingCanvas;

// Records every shape and text of the picture instead of rasterising it; the options default to
// those of Picture(z, {}).
Recording Recorded(int z, const ShellPictureOptions& options = {}) {
    Recording canvas(ShellPictureWidth(z), kPictureHeight);
    DrawShellPicture(canvas, z, options);
    return canvas;
}

// Only an ellipse with equal radii counts, which is how the picture's shells, electrons, nucleus
// and swatches are drawn.
bool IsCircle(const Recording::Drawn& shape) {
    return shape.kind == platform::Canvas::Shape::Kind::Ellipse && shape.radiusX == shape.radiusY;
}

// The left and right edge of a recorded shape, its stroke included.
std::pair<double, double> HorizontalReach(const Recording::Drawn& shape) {
    // Half the stroke lies outside the geometry. A circle centred at x 100 with radius 20 and a
    // 2-pixel stroke reaches from 79 to 121.
    const double stroke = shape.paint.stroke ? shape.paint.stroke->width / 2 : 0;
    // A shape without points is an ellipse given by its centre and radii; otherwise the extreme
    // points bound it.
    if (shape.points.empty())
        return {shape.centre.x - shape.radiusX - stroke, shape.centre.x + shape.radiusX + stroke};
    double left = shape.points.front().x, right = left;
    for (const platform::PointF& p : shape.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    return {left - stroke, right + stroke};
}

std::pair<double, double> VerticalReach(const Recording::Drawn& shape) {
    // The same measure along y, used for the top and bottom edges.
    const double stroke = shape.paint.stroke ? shape.paint.stroke->width / 2 : 0;
    if (shape.points.empty())
        return {shape.centre.y - shape.radiusY - stroke, shape.centre.y + shape.radiusY + stroke};
    double top = shape.points.front().y, bottom = top;
    for (const platform::PointF& p : shape.points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {top - stroke, bottom + stroke};
}

// An ion's bracket: an open line of three strokes.
bool IsBracket(const Recording::Drawn& shape) {
    // A pair's bar has two points, so it is never taken for a bracket.
    return shape.kind == platform::Canvas::Shape::Kind::Polyline && shape.points.size() == 4;
}

int TextHeight(const Recording::Text& text) {
    // Points times 4/3 is the pixel height at 96 dots per inch, plus one pixel. A 12-point text is
    // 17 pixels high.
    return text.state.fontPoints * 4 / 3 + 1;
}

} // namespace

// The data rows name elements by atomic number, and the picture tests draw each element afresh.
class TestShells : public QObject {
    Q_OBJECT

private slots:
    void shellsOfAllElements_data();
    void shellsOfAllElements();
    void configurationAgreesWithOccupation_data();
    void configurationAgreesWithOccupation();
    void valenceElectrons_data();
    void valenceElectrons();
    void mainGroupValenceIsTheGroup();
    void shellLine_data();
    void shellLine();
    void description();
    void commonIons_data();
    void commonIons();
    void ionsFollowTheKindOfElement();
    void hydrogenHasBothIons();
    void dotsLieOnTheirShells();
    void pictureColoursTheElectrons_data();
    void pictureColoursTheElectrons();
    void worksheetLeavesTheShellsEmpty();
    void pictureLabelsShellsAndNucleus();
    void electronDotSymbol_data();
    void electronDotSymbol();
    void pictureIsSharpAtScaleOneAndTwo();
    void svgDrawsCirclesNotPixels_data();
    void svgDrawsCirclesNotPixels();
    void legendShowsEachColour_data();
    void legendShowsEachColour();
    void ionInBracketsWithCharge_data();
    void ionInBracketsWithCharge();
    void everyElementFitsThePicture();
    void outermostShellFitsItsPanel_data();
    void outermostShellFitsItsPanel();
    void electronDotBarsSurroundTheSymbol_data();
    void electronDotBarsSurroundTheSymbol();
    void worksheetGivesNoAnswerAway_data();
    void worksheetGivesNoAnswerAway();
};

// Generated by scripts/shells/reference_shells.py from Debian's bodr (elements.xml), with the
// Aufbau order where bodr has no configuration (Sg..Og).
void TestShells::shellsOfAllElements_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<Counts>("expected");
    // Counts run from K to Q, and each row sums to its atomic number.
    QTest::newRow("1") << 1 << Counts{1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("2") << 2 << Counts{2, 0, 0, 0, 0, 0, 0};
    QTest::newRow("3") << 3 << Counts{2, 1, 0, 0, 0, 0, 0};
    QTest::newRow("4") << 4 << Counts{2, 2, 0, 0, 0, 0, 0};
    QTest::newRow("5") << 5 << Counts{2, 3, 0, 0, 0, 0, 0};
    QTest::newRow("6") << 6 << Counts{2, 4, 0, 0, 0, 0, 0};
    QTest::newRow("7") << 7 << Counts{2, 5, 0, 0, 0, 0, 0};
    QTest::newRow("8") << 8 << Counts{2, 6, 0, 0, 0, 0, 0};
    QTest::newRow("9") << 9 << Counts{2, 7, 0, 0, 0, 0, 0};
    QTest::newRow("10") << 10 << Counts{2, 8, 0, 0, 0, 0, 0};
    QTest::newRow("11") << 11 << Counts{2, 8, 1, 0, 0, 0, 0};
    QTest::newRow("12") << 12 << Counts{2, 8, 2, 0, 0, 0, 0};
    QTest::newRow("13") << 13 << Counts{2, 8, 3, 0, 0, 0, 0};
    QTest::newRow("14") << 14 << Counts{2, 8, 4, 0, 0, 0, 0};
    QTest::newRow("15") << 15 << Counts{2, 8, 5, 0, 0, 0, 0};
    QTest::newRow("16") << 16 << Counts{2, 8, 6, 0, 0, 0, 0};
    QTest::newRow("17") << 17 << Counts{2, 8, 7, 0, 0, 0, 0};
    QTest::newRow("18") << 18 << Counts{2, 8, 8, 0, 0, 0, 0};
    QTest::newRow("19") << 19 << Counts{2, 8, 8, 1, 0, 0, 0};
    QTest::newRow("20") << 20 << Counts{2, 8, 8, 2, 0, 0, 0};
    QTest::newRow("21") << 21 << Counts{2, 8, 9, 2, 0, 0, 0};
    QTest::newRow("22") << 22 << Counts{2, 8, 10, 2, 0, 0, 0};
    QTest::newRow("23") << 23 << Counts{2, 8, 11, 2, 0, 0, 0};
    QTest::newRow("24") << 24 << Counts{2, 8, 13, 1, 0, 0, 0};
    QTest::newRow("25") << 25 << Counts{2, 8, 13, 2, 0, 0, 0};
    QTest::newRow("26") << 26 << Counts{2, 8, 14, 2, 0, 0, 0};
    QTest::newRow("27") << 27 << Counts{2, 8, 15, 2, 0, 0, 0};
    QTest::newRow("28") << 28 << Counts{2, 8, 16, 2, 0, 0, 0};
    QTest::newRow("29") << 29 << Counts{2, 8, 18, 1, 0, 0, 0};
    QTest::newRow("30") << 30 << Counts{2, 8, 18, 2, 0, 0, 0};
    QTest::newRow("31") << 31 << Counts{2, 8, 18, 3, 0, 0, 0};
    QTest::newRow("32") << 32 << Counts{2, 8, 18, 4, 0, 0, 0};
    QTest::newRow("33") << 33 << Counts{2, 8, 18, 5, 0, 0, 0};
    QTest::newRow("34") << 34 << Counts{2, 8, 18, 6, 0, 0, 0};
    QTest::newRow("35") << 35 << Counts{2, 8, 18, 7, 0, 0, 0};
    QTest::newRow("36") << 36 << Counts{2, 8, 18, 8, 0, 0, 0};
    QTest::newRow("37") << 37 << Counts{2, 8, 18, 8, 1, 0, 0};
    QTest::newRow("38") << 38 << Counts{2, 8, 18, 8, 2, 0, 0};
    QTest::newRow("39") << 39 << Counts{2, 8, 18, 9, 2, 0, 0};
    QTest::newRow("40") << 40 << Counts{2, 8, 18, 10, 2, 0, 0};
    QTest::newRow("41") << 41 << Counts{2, 8, 18, 12, 1, 0, 0};
    QTest::newRow("42") << 42 << Counts{2, 8, 18, 13, 1, 0, 0};
    QTest::newRow("43") << 43 << Counts{2, 8, 18, 13, 2, 0, 0};
    QTest::newRow("44") << 44 << Counts{2, 8, 18, 15, 1, 0, 0};
    QTest::newRow("45") << 45 << Counts{2, 8, 18, 16, 1, 0, 0};
    QTest::newRow("46") << 46 << Counts{2, 8, 18, 18, 0, 0, 0};
    QTest::newRow("47") << 47 << Counts{2, 8, 18, 18, 1, 0, 0};
    QTest::newRow("48") << 48 << Counts{2, 8, 18, 18, 2, 0, 0};
    QTest::newRow("49") << 49 << Counts{2, 8, 18, 18, 3, 0, 0};
    QTest::newRow("50") << 50 << Counts{2, 8, 18, 18, 4, 0, 0};
    QTest::newRow("51") << 51 << Counts{2, 8, 18, 18, 5, 0, 0};
    QTest::newRow("52") << 52 << Counts{2, 8, 18, 18, 6, 0, 0};
    QTest::newRow("53") << 53 << Counts{2, 8, 18, 18, 7, 0, 0};
    QTest::newRow("54") << 54 << Counts{2, 8, 18, 18, 8, 0, 0};
    QTest::newRow("55") << 55 << Counts{2, 8, 18, 18, 8, 1, 0};
    QTest::newRow("56") << 56 << Counts{2, 8, 18, 18, 8, 2, 0};
    QTest::newRow("57") << 57 << Counts{2, 8, 18, 18, 9, 2, 0};
    QTest::newRow("58") << 58 << Counts{2, 8, 18, 19, 9, 2, 0};
    QTest::newRow("59") << 59 << Counts{2, 8, 18, 21, 8, 2, 0};
    QTest::newRow("60") << 60 << Counts{2, 8, 18, 22, 8, 2, 0};
    QTest::newRow("61") << 61 << Counts{2, 8, 18, 23, 8, 2, 0};
    QTest::newRow("62") << 62 << Counts{2, 8, 18, 24, 8, 2, 0};
    QTest::newRow("63") << 63 << Counts{2, 8, 18, 25, 8, 2, 0};
    QTest::newRow("64") << 64 << Counts{2, 8, 18, 25, 9, 2, 0};
    QTest::newRow("65") << 65 << Counts{2, 8, 18, 27, 8, 2, 0};
    QTest::newRow("66") << 66 << Counts{2, 8, 18, 28, 8, 2, 0};
    QTest::newRow("67") << 67 << Counts{2, 8, 18, 29, 8, 2, 0};
    QTest::newRow("68") << 68 << Counts{2, 8, 18, 30, 8, 2, 0};
    QTest::newRow("69") << 69 << Counts{2, 8, 18, 31, 8, 2, 0};
    QTest::newRow("70") << 70 << Counts{2, 8, 18, 32, 8, 2, 0};
    QTest::newRow("71") << 71 << Counts{2, 8, 18, 32, 9, 2, 0};
    QTest::newRow("72") << 72 << Counts{2, 8, 18, 32, 10, 2, 0};
    QTest::newRow("73") << 73 << Counts{2, 8, 18, 32, 11, 2, 0};
    QTest::newRow("74") << 74 << Counts{2, 8, 18, 32, 12, 2, 0};
    QTest::newRow("75") << 75 << Counts{2, 8, 18, 32, 13, 2, 0};
    QTest::newRow("76") << 76 << Counts{2, 8, 18, 32, 14, 2, 0};
    QTest::newRow("77") << 77 << Counts{2, 8, 18, 32, 15, 2, 0};
    QTest::newRow("78") << 78 << Counts{2, 8, 18, 32, 17, 1, 0};
    QTest::newRow("79") << 79 << Counts{2, 8, 18, 32, 18, 1, 0};
    QTest::newRow("80") << 80 << Counts{2, 8, 18, 32, 18, 2, 0};
    QTest::newRow("81") << 81 << Counts{2, 8, 18, 32, 18, 3, 0};
    QTest::newRow("82") << 82 << Counts{2, 8, 18, 32, 18, 4, 0};
    QTest::newRow("83") << 83 << Counts{2, 8, 18, 32, 18, 5, 0};
    QTest::newRow("84") << 84 << Counts{2, 8, 18, 32, 18, 6, 0};
    QTest::newRow("85") << 85 << Counts{2, 8, 18, 32, 18, 7, 0};
    QTest::newRow("86") << 86 << Counts{2, 8, 18, 32, 18, 8, 0};
    QTest::newRow("87") << 87 << Counts{2, 8, 18, 32, 18, 8, 1};
    QTest::newRow("88") << 88 << Counts{2, 8, 18, 32, 18, 8, 2};
    QTest::newRow("89") << 89 << Counts{2, 8, 18, 32, 18, 9, 2};
    QTest::newRow("90") << 90 << Counts{2, 8, 18, 32, 18, 10, 2};
    QTest::newRow("91") << 91 << Counts{2, 8, 18, 32, 20, 9, 2};
    QTest::newRow("92") << 92 << Counts{2, 8, 18, 32, 21, 9, 2};
    QTest::newRow("93") << 93 << Counts{2, 8, 18, 32, 22, 9, 2};
    QTest::newRow("94") << 94 << Counts{2, 8, 18, 32, 24, 8, 2};
    QTest::newRow("95") << 95 << Counts{2, 8, 18, 32, 25, 8, 2};
    QTest::newRow("96") << 96 << Counts{2, 8, 18, 32, 25, 9, 2};
    QTest::newRow("97") << 97 << Counts{2, 8, 18, 32, 27, 8, 2};
    QTest::newRow("98") << 98 << Counts{2, 8, 18, 32, 28, 8, 2};
    QTest::newRow("99") << 99 << Counts{2, 8, 18, 32, 29, 8, 2};
    QTest::newRow("100") << 100 << Counts{2, 8, 18, 32, 30, 8, 2};
    QTest::newRow("101") << 101 << Counts{2, 8, 18, 32, 31, 8, 2};
    QTest::newRow("102") << 102 << Counts{2, 8, 18, 32, 32, 8, 2};
    QTest::newRow("103") << 103 << Counts{2, 8, 18, 32, 32, 8, 3};
    QTest::newRow("104") << 104 << Counts{2, 8, 18, 32, 32, 10, 2};
    QTest::newRow("105") << 105 << Counts{2, 8, 18, 32, 32, 11, 2};
    QTest::newRow("106") << 106 << Counts{2, 8, 18, 32, 32, 12, 2}; // Aufbau order
    QTest::newRow("107") << 107 << Counts{2, 8, 18, 32, 32, 13, 2}; // Aufbau order
    QTest::newRow("108") << 108 << Counts{2, 8, 18, 32, 32, 14, 2}; // Aufbau order
    QTest::newRow("109") << 109 << Counts{2, 8, 18, 32, 32, 15, 2}; // Aufbau order
    QTest::newRow("110") << 110 << Counts{2, 8, 18, 32, 32, 16, 2}; // Aufbau order
    QTest::newRow("111") << 111 << Counts{2, 8, 18, 32, 32, 17, 2}; // Aufbau order
    QTest::newRow("112") << 112 << Counts{2, 8, 18, 32, 32, 18, 2}; // Aufbau order
    QTest::newRow("113") << 113 << Counts{2, 8, 18, 32, 32, 18, 3}; // Aufbau order
    QTest::newRow("114") << 114 << Counts{2, 8, 18, 32, 32, 18, 4}; // Aufbau order
    QTest::newRow("115") << 115 << Counts{2, 8, 18, 32, 32, 18, 5}; // Aufbau order
    QTest::newRow("116") << 116 << Counts{2, 8, 18, 32, 32, 18, 6}; // Aufbau order
    QTest::newRow("117") << 117 << Counts{2, 8, 18, 32, 32, 18, 7}; // Aufbau order
    QTest::newRow("118") << 118 << Counts{2, 8, 18, 32, 32, 18, 8}; // Aufbau order
}

void TestShells::shellsOfAllElements() {
    QFETCH(int, z);
    QFETCH(Counts, expected);
    // Only the shells are compared here; the valence has its own rows.
    QCOMPARE(ToList(ShellsOf(z).shells), expected);
}

void TestShells::configurationAgreesWithOccupation_data() {
    QTest::addColumn<int>("z");
    // One row per element, named by its symbol.
    for (int z = 1; z <= data::kElementCount; ++z)
        QTest::newRow(data::ElementSymbol(z).data()) << z;
}

// The two sections of the table that hold the ground state say the same.
void TestShells::configurationAgreesWithOccupation() {
    QFETCH(int, z);
    // Reads the configuration straight from the table, so the shells are derived here without the
    // occupation that ShellsOf uses.
    const auto section = data::SectionLookup("[EKonfig]");
    QVERIFY(section);
    const std::string_view line = section->Line(z);
    QCOMPARE(ShellsOfConfiguration(QString::fromUtf8(line.data(), qsizetype(line.size()))),
             ToList(ShellsOf(z).shells));
}

void TestShells::valenceElectrons_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("valence");
    // The rows pin the valence count itself. Pd, whose outer N shell is closed at 18 with nothing
    // in O, has 0.
    QTest::newRow("H") << 1 << 1;
    QTest::newRow("He, a pair") << 2 << 2;
    QTest::newRow("Ne") << 10 << 8;
    QTest::newRow("Fe 4s2") << 26 << 2;
    QTest::newRow("Cr 4s1") << 24 << 1;
    QTest::newRow("Cu 4s1") << 29 << 1;
    QTest::newRow("Pd without 5s") << 46 << 0;
    QTest::newRow("Gd 6s2") << 64 << 2;
    QTest::newRow("Lr 7s2 7p1") << 103 << 3;
}

void TestShells::valenceElectrons() {
    QFETCH(int, z);
    QFETCH(int, valence);
    QCOMPARE(ShellsOf(z).valence, valence);
}

// Every main-group element's outer shell holds its group number of electrons, helium two.
void TestShells::mainGroupValenceIsTheGroup() {
    for (int z = 1; z <= data::kElementCount; ++z) {
        // Group codes 1 to 8 are the main groups, and every other code is skipped.
        const int group = data::GroupCode(z);
        if (group < 1 || group > 8)
            continue;
        // Helium's outer shell is checked against 2, whatever its group code.
        QCOMPARE(ShellsOf(z).valence, z == 2 ? 2 : group);
    }
}

void TestShells::shellLine_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("line");
    QTest::newRow("H") << 1 << "H: K 1";
    QTest::newRow("Fe") << 26 << "Fe: K 2, L 8, M 14, N 2";
    // Shells from the last occupied one outward are left off, so Pd's empty O shell is not
    // written.
    QTest::newRow("Pd, its O shell empty") << 46 << "Pd: K 2, L 8, M 18, N 18";
    QTest::newRow("Og") << 118 << "Og: K 2, L 8, M 18, N 32, O 32, P 18, Q 8";
}

void TestShells::shellLine() {
    QFETCH(int, z);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(ShellLine(z)), line);
}

void TestShells::description() {
    // The text uses the singular "Proton" and "Valenzelektron" for a count of 1, and for Pd
    // explains its 0 instead of giving a count.
    QCOMPARE(QString::fromStdString(ShellDescription(26)),
             QString::fromUtf8("Eisen: 26 Protonen; Schalen K 2, L 8, M 14, N 2; 2 "
                               "Valenzelektronen"));
    QCOMPARE(QString::fromStdString(ShellDescription(11)),
             QString::fromUtf8("Natrium: 11 Protonen; Schalen K 2, L 8, M 1; 1 Valenzelektron"));
    QCOMPARE(QString::fromStdString(ShellDescription(1)),
             QString::fromUtf8("Wasserstoff: 1 Proton; Schalen K 1; 1 Valenzelektron"));
    QCOMPARE(QString::fromStdString(ShellDescription(46)),
             QString::fromUtf8("Palladium: 46 Protonen; Schalen K 2, L 8, M 18, N 18; keine "
                               "Valenzelektronen in einer neu begonnenen Schale: die äußere "
                               "Schale N ist mit 18 Elektronen abgeschlossen; in Verbindungen "
                               "gibt Palladium Elektronen aus ihr ab"));
}

void TestShells::commonIons_data() {
    QTest::addColumn<int>("z");
    // Each ion as "formula configuration gas": the configuration as the tables write it, the noble
    // gas whose shells it has or "-". No ion: the reason names `why`.
    QTest::addColumn<QStringList>("ions");
    QTest::addColumn<QString>("why"); // a part of the reason or the note; "" for no note

    // Each ion is written as three words separated by blanks, so blanks inside a configuration are
    // written as '_' and commonIons turns them back.
    const auto Row = [](const char* name, int z, QStringList ions, const char* why) {
        QTest::newRow(name) << z << ions << QString::fromUtf8(why);
    };
    // Group 1 and 2: the outer s electrons given up, the shells of the noble gas before.
    Row("Li", 3, {"Li⁺ He He"}, "");
    Row("Na", 11, {"Na⁺ Ne Ne"}, "");
    Row("K", 19, {"K⁺ Ar Ar"}, "");
    Row("Rb", 37, {"Rb⁺ Kr Kr"}, "");
    Row("Cs", 55, {"Cs⁺ Xe Xe"}, "");
    Row("Be", 4, {"Be²⁺ He He"}, "");
    Row("Mg", 12, {"Mg²⁺ Ne Ne"}, "");
    Row("Ca", 20, {"Ca²⁺ Ar Ar"}, "");
    Row("Sr", 38, {"Sr²⁺ Kr Kr"}, "");
    Row("Ba", 56, {"Ba²⁺ Xe Xe"}, "");
    // Group 13: boron forms no ion, the heavier ones keep 18 outer electrons or the s pair.
    Row("B", 5, {}, "Bor ist ein Halbmetall");
    Row("Al", 13, {"Al³⁺ Ne Ne"}, "");
    Row("Ga", 31, {"Ga³⁺ Ar_3d10 -"}, "Pseudoedelgaskonfiguration");
    Row("In", 49, {"In³⁺ Kr_4d10 -"}, "Pseudoedelgaskonfiguration");
    Row("Tl", 81, {"Tl⁺ Xe_4f14_5d10_6s2 -", "Tl³⁺ Xe_4f14_5d10 -"}, "inertes Elektronenpaar");
    // Group 14: carbon and the semimetals covalent, tin and lead cations.
    Row("C", 6, {}, "vier Außenelektronen");
    Row("Si", 14, {}, "Halbmetall");
    Row("Ge", 32, {}, "Halbmetall");
    Row("Sn", 50, {"Sn²⁺ Kr_4d10_5s2 -", "Sn⁴⁺ Kr_4d10 -"}, "inertes Elektronenpaar");
    Row("Pb", 82, {"Pb²⁺ Xe_4f14_5d10_6s2 -"}, "inertes Elektronenpaar");
    // Group 15: anions of the non-metals, cations of the metals, none of arsenic.
    Row("N", 7, {"N³⁻ Ne Ne"}, "");
    Row("P", 15, {"P³⁻ Ar Ar"}, "");
    Row("As", 33, {}, "Halbmetall");
    Row("Sb", 51, {"Sb³⁺ Kr_4d10_5s2 -"}, "inertes Elektronenpaar");
    Row("Bi", 83, {"Bi³⁺ Xe_4f14_5d10_6s2 -"}, "inertes Elektronenpaar");
    // Groups 16 and 17.
    Row("O", 8, {"O²⁻ Ne Ne"}, "");
    Row("S", 16, {"S²⁻ Ar Ar"}, "");
    Row("Se", 34, {"Se²⁻ Kr Kr"}, "");
    Row("Te", 52, {}, "Halbmetall");
    Row("F", 9, {"F⁻ Ne Ne"}, "");
    Row("Cl", 17, {"Cl⁻ Ar Ar"}, "");
    Row("Br", 35, {"Br⁻ Kr Kr"}, "");
    Row("I", 53, {"I⁻ Xe Xe"}, "");
    Row("At", 85, {"At⁻ Rn Rn"}, "");
    Row("Ne", 10, {}, "Edelgase");
    // Transition metals: the s electrons first, then d electrons.
    Row("Sc", 21, {"Sc³⁺ Ar Ar"}, "Schalen eines Edelgases");
    Row("Ti", 22, {"Ti³⁺ Ar_3d1 -", "Ti⁴⁺ Ar Ar"}, "Edelgasregel gilt nur");
    Row("Fe", 26, {"Fe²⁺ Ar_3d6 -", "Fe³⁺ Ar_3d5 -"}, "Edelgasregel gilt nur");
    Row("Cu", 29, {"Cu⁺ Ar_3d10 -", "Cu²⁺ Ar_3d9 -"}, "Pseudoedelgaskonfiguration");
    Row("Zn", 30, {"Zn²⁺ Ar_3d10 -"}, "Pseudoedelgaskonfiguration");
    Row("Pd, without an s electron", 46, {"Pd²⁺ Kr_4d8 -"}, "Edelgasregel gilt nur");
    Row("Ag", 47, {"Ag⁺ Kr_4d10 -"}, "Pseudoedelgaskonfiguration");
    Row("Au", 79, {"Au⁺ Xe_4f14_5d10 -", "Au³⁺ Xe_4f14_5d8 -"}, "Edelgasregel gilt nur");
    Row("Mo", 42, {}, "keine einfachen Ionen");
    // f-elements: the f electrons go after the outer s and d ones.
    Row("Ce", 58, {"Ce³⁺ Xe_4f1 -", "Ce⁴⁺ Xe Xe"}, "Lanthanoide");
    Row("Eu", 63, {"Eu²⁺ Xe_4f7 -", "Eu³⁺ Xe_4f6 -"}, "Lanthanoide");
    Row("Gd", 64, {"Gd³⁺ Xe_4f7 -"}, "Lanthanoide");
    Row("U", 92, {"U³⁺ Rn_5f3 -", "U⁴⁺ Rn_5f2 -"}, "Actinoide");
    Row("Lv", 116, {}, "superschwere");
    Row("Og", 118, {}, "superschwere");
}

void TestShells::commonIons() {
    QFETCH(int, z);
    QFETCH(QStringList, ions);
    QFETCH(QString, why);
    const IonResult result = IonOf(z);
    // An empty why is contained in every reason, so this check alone cannot require the reason to
    // be empty.
    QVERIFY2(QString::fromStdString(result.reason).contains(why), result.reason.c_str());
    // The reason has to be empty exactly when the row gives no text.
    QCOMPARE(result.reason.empty(), why.isEmpty());
    QCOMPARE(qsizetype(result.ions.size()), ions.size());
    for (qsizetype i = 0; i < ions.size(); ++i) {
        const QStringList parts = ions[i].split(' ');
        const Ion& ion = result.ions[std::size_t(i)];
        QCOMPARE(QString::fromStdString(ion.formula), parts[0]);
        // "Ga³⁺ Ar_3d10 -" expands to "Ar 3d10", which is {2, 8, 18}, and the ion names no noble
        // gas.
        QCOMPARE(ToList(ion.shells), ShellsOfConfiguration(QString(parts[1]).replace('_', ' ')));
        // Electrons must equal z minus the charge, so Cl⁻ has 17 − (−1) = 18.
        QCOMPARE(Electrons(ion.shells), z - ion.charge);
        // nobleGas holds an atomic number and is compared by its symbol, "-" when there is none.
        const QString gas = ion.nobleGas ? QString::fromUtf8(data::ElementSymbol(*ion.nobleGas))
                                         : QStringLiteral("-");
        QCOMPARE(gas, parts[2]);
    }
    // For an element without ions, IonText is exactly its symbol, ": ", the reason and a newline.
    if (ions.isEmpty())
        QCOMPARE(QString::fromStdString(IonText(z)),
                 QString::fromUtf8(data::ElementSymbol(z).data()) + ": " +
                     QString::fromStdString(result.reason) + "\n");
}

// Metals and semimetals give electrons up, non-metals but hydrogen take them up; no ion of an
// element but a metal's has a Stock name, and only where it has two charges.
void TestShells::ionsFollowTheKindOfElement() {
    // Starts at 2, as hydrogen takes up and gives up an electron; hydrogenHasBothIons covers it.
    for (int z = 2; z <= data::kElementCount; ++z) {
        const IonResult result = IonOf(z);
        const ElementKind kind = KindOf(z);
        for (const Ion& ion : result.ions) {
            const QByteArray where = QByteArray(data::ElementSymbol(z).data()) + " " +
                                     QByteArray::fromStdString(ion.formula);
            QVERIFY2(ion.charge != 0, where);
            // A charge is positive for every kind except a non-metal.
            QVERIFY2((ion.charge > 0) == (kind != ElementKind::NonMetal), where);
            QVERIFY2(kind != ElementKind::NobleGas, where);
            // A Stock name appears on every ion of an element with two or more ions and on none
            // otherwise.
            QCOMPARE(ion.stockName.empty(), result.ions.size() < 2);
        }
    }
    const IonResult iron = IonOf(26);
    // ions[1] is iron's second ion, Fe³⁺.
    QCOMPARE(QString::fromStdString(iron.ions[1].stockName), QString::fromUtf8("Eisen(III)-Ion"));
    // The first two lines of IonText: each ion with its Stock name and its shells.
    QCOMPARE(QString::fromStdString(IonText(26)).section('\n', 0, 1),
             QString::fromUtf8("Fe²⁺ (Eisen(II)-Ion): K 2, L 8, M 14\n"
                               "Fe³⁺ (Eisen(III)-Ion): K 2, L 8, M 13"));
}

void TestShells::hydrogenHasBothIons() {
    const IonResult result = IonOf(1);
    QCOMPARE(int(result.ions.size()), 2);
    QCOMPARE(QString::fromStdString(result.ions[0].formula), QString::fromUtf8("H⁺"));
    // H⁺ keeps no electrons and so has no noble gas.
    QCOMPARE(Electrons(result.ions[0].shells), 0);
    QVERIFY(!result.ions[0].nobleGas);
    QCOMPARE(QString::fromStdString(result.ions[1].formula), QString::fromUtf8("H⁻"));
    // H⁻ has helium's shells; value_or(0) turns an empty nobleGas into a failure.
    QCOMPARE(result.ions[1].nobleGas.value_or(0), 2);
    QCOMPARE(QString::fromStdString(IonText(1)).section('\n', 0, 1),
             QString::fromUtf8("H⁺: keine Elektronen\nH⁻: K 2 (wie Helium)"));
}

void TestShells::dotsLieOnTheirShells() {
    const ShellModel iron = ShellsOf(26);
    // The third argument lets the outer electrons carry the valence mark.
    const std::vector<ElectronDot> dots = ElectronDots(iron.shells, kAtomCentre, true);
    // One dot per electron, 26 for iron.
    QCOMPARE(int(dots.size()), 26);
    int valence = 0;
    for (const ElectronDot& dot : dots) {
        const double distance =
            std::hypot(dot.centre.x - kAtomCentre.x, dot.centre.y - kAtomCentre.y);
        // Each dot lies within a pixel of its shell's radius.
        QVERIFY2(std::abs(distance - ShellRadius(dot.shell)) < 1.0,
                 qPrintable(QString("shell %1 at %2").arg(dot.shell).arg(distance)));
        // The top of each circle stays free for its letter, a few pixels either side of it.
        QVERIFY(dot.centre.y > kAtomCentre.y || std::abs(dot.centre.x - kAtomCentre.x) >= 10);
        valence += dot.valence;
        // Only iron's N electrons, shell 4, are marked as valence.
        QCOMPARE(dot.valence, dot.shell == 4);
    }
    QCOMPARE(valence, 2);
    // With false, the last dot carries no valence mark.
    QVERIFY(ElectronDots(iron.shells, kAtomCentre, false).back().valence == false);
}

void TestShells::pictureColoursTheElectrons_data() {
    QTest::addColumn<Palette>("palette");
    QTest::addColumn<int>("z");
    QTest::newRow("klassisch") << Palette::Classic << 17;
    QTest::newRow("kontrast") << Palette::Kontrast << 17;
    QTest::newRow("grau") << Palette::Grey << 17;
    // Pd has valence 0, so every dot is drawn in the core colour.
    QTest::newRow("palladium, no valence electron") << Palette::Classic << 46;
}

// Each electron's centre in its colour, the valence electrons apart from the others, and the
// nucleus below its charge in the nucleus colour.
void TestShells::pictureColoursTheElectrons() {
    QFETCH(Palette, palette);
    QFETCH(int, z);
    const ShellColours colours = ShellColoursOf(palette);
    // Distinct colours are needed for the pixel checks to tell valence electrons from core
    // electrons.
    QVERIFY(colours.core != colours.valence);
    // The second option is the worksheet flag: false draws a filled picture.
    const QImage image = Picture(z, {palette, false});
    const ShellModel atom = ShellsOf(z);
    // The pixel at each dot's centre must hold the colour exactly, not a blend.
    for (const ElectronDot& dot : ElectronDots(atom.shells, kAtomCentre, atom.valence > 0))
        QCOMPARE(image.pixel(dot.centre.x, dot.centre.y),
                 ToQRgb(dot.valence ? colours.valence : colours.core));
    // 4 pixels inside the nucleus's lower edge, below the "+26" charge text at its centre.
    QCOMPARE(image.pixel(kAtomCentre.x, kAtomCentre.y + kNucleusRadius - 4),
             ToQRgb(colours.nucleus));
}

void TestShells::worksheetLeavesTheShellsEmpty() {
    const ShellColours colours = ShellColoursOf(Palette::Classic);
    const QImage image = Picture(17, {Palette::Classic, true});
    // Where the electrons would be, only the circle's black rim, smoothed into grey.
    for (const ElectronDot& dot : ElectronDots(ShellsOf(17).shells, kAtomCentre, true))
        for (const Point at : {dot.centre, Point{dot.centre.x + 2, dot.centre.y + 2}}) {
            const QRgb pixel = image.pixel(at.x, at.y);
            QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
        }
    int valencePixels = 0; // above the legend, whose swatch keeps its colour
    for (int y = 0; y < kLegendY; ++y)
        for (int x = 0; x < image.width(); ++x)
            valencePixels += image.pixel(x, y) == ToQRgb(colours.valence);
    QCOMPARE(valencePixels, 0);
    // The shells are still there: the K circle's rim left of the nucleus.
    QVERIFY(qGray(image.pixel(kAtomCentre.x - ShellRadius(1), kAtomCentre.y)) < 128);
}

void TestShells::pictureLabelsShellsAndNucleus() {
    testing::RecordingCanvas canvas(ShellPictureWidth(26), kPictureHeight);
    DrawShellPicture(canvas, 26);
    // The nucleus is labelled with its charge, the panel with its name and symbol, and the shells
    // are listed.
    QVERIFY(canvas.FindText("+26"));
    QVERIFY(canvas.FindText("Eisen (Fe)"));
    QVERIFY(canvas.FindText("K 2, L 8, M 14, N 2"));
    for (const char* letter : {"K", "L", "M", "N"}) {
        const testing::RecordingCanvas::Text* text = canvas.FindText(letter);
        QVERIFY2(text, letter);
        QVERIFY(text->at.x > 0 && text->at.x < kPanelWidth);
    }
    // Iron has no O shell, so no "O" is written.
    QVERIFY(!canvas.FindText("O"));
    QVERIFY(canvas.FindText("Ion Fe²⁺"));
    QVERIFY(canvas.FindText("Ion Fe³⁺"));
    QVERIFY(canvas.FindText("K 2, L 8, M 13"));

    testing::RecordingCanvas carbon(ShellPictureWidth(6), kPictureHeight);
    DrawShellPicture(carbon, 6);
    QVERIFY(carbon.FindText("Kein einfaches Ion"));
}

void TestShells::electronDotSymbol_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("singles");
    // The marks split the valence electrons into pairs and singles: N's 5 is 1 pair and 3 singles,
    // Cl's 7 is 3 pairs and 1 single.
    QTest::newRow("H") << 1 << 0 << 1;
    QTest::newRow("He") << 2 << 1 << 0;
    QTest::newRow("C") << 6 << 0 << 4;
    QTest::newRow("N") << 7 << 1 << 3;
    QTest::newRow("O") << 8 << 2 << 2;
    QTest::newRow("Cl") << 17 << 3 << 1;
    QTest::newRow("Ar") << 18 << 4 << 0;
    QTest::newRow("Fe, no symbol") << 26 << 0 << 0;
}

// The marks' count, and each drawn where it stands: a pair's line in black, a single electron
// in the valence colour.
void TestShells::electronDotSymbol() {
    QFETCH(int, z);
    QFETCH(int, pairs);
    QFETCH(int, singles);
    const std::vector<LewisMark> marks = LewisMarks(z, kPanelWidth);
    int foundPairs = 0;
    for (const LewisMark& mark : marks)
        foundPairs += mark.pair;
    QCOMPARE(foundPairs, pairs);
    QCOMPARE(int(marks.size()) - foundPairs, singles);
    // The default options use the classic palette, whose valence colour the singles are compared
    // with.
    const QImage image = Picture(z, {});
    for (const LewisMark& mark : marks)
        QCOMPARE(image.pixel(mark.at.x, mark.at.y),
                 mark.pair ? qRgb(0, 0, 0) : ToQRgb(ShellColoursOf(Palette::Classic).valence));
    // On a worksheet each mark's spot stays white.
    const QImage blank = Picture(z, {Palette::Classic, true});
    for (const LewisMark& mark : marks)
        QCOMPARE(blank.pixel(mark.at.x, mark.at.y), qRgb(255, 255, 255));
}

// At scale 1 a circle's rim at its leftmost point lies in one pixel column, smoothed but no
// wider; at scale 2 the picture is drawn at its size, not enlarged: many 2 x 2 blocks hold two
// colours, none in the scale-1 picture blown up, and the rim covers two device columns.
void TestShells::pictureIsSharpAtScaleOneAndTwo() {
    const QImage one = Picture(26, {});
    QCOMPARE(one.size(), QSize(ShellPictureWidth(26), kPictureHeight));
    // The left edge of the L ring on the centre row.
    const int rim = kAtomCentre.x - ShellRadius(2);
    QVERIFY(qGray(one.pixel(rim, kAtomCentre.y)) < 128);
    // The columns on either side are pure white, so the rim is one pixel wide.
    QCOMPARE(one.pixel(rim - 1, kAtomCentre.y), qRgb(255, 255, 255));
    QCOMPARE(one.pixel(rim + 1, kAtomCentre.y), qRgb(255, 255, 255));

    const QImage two = Picture(26, {}, 2.0);
    QCOMPARE(two.size(), one.size() * 2);
    // The scale-2 picture must hold many blocks of two colours; the enlarged scale-1 picture,
    // checked next, holds none.
    QVERIFY(testing::MixedBlocks(two, 2) > 500);
    QCOMPARE(testing::MixedBlocks(
                 one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), 2),
             0);
    // At scale 2, the rim's pixel covers device columns 2·rim and 2·rim + 1, both nearly black,
    // while the columns beside them are white or nearly so.
    QVERIFY(qGray(two.pixel(2 * rim, 2 * kAtomCentre.y)) < 16);
    QVERIFY(qGray(two.pixel(2 * rim + 1, 2 * kAtomCentre.y)) < 16);
    QCOMPARE(two.pixel(2 * rim - 1, 2 * kAtomCentre.y), qRgb(255, 255, 255));
    QVERIFY(qGray(two.pixel(2 * rim + 2, 2 * kAtomCentre.y)) > 240);
}

void TestShells::svgDrawsCirclesNotPixels_data() {
    QTest::addColumn<int>("z");
    QTest::newRow("iron, two ions") << 26;
    QTest::newRow("oganesson, seven shells") << 118;
    QTest::newRow("oxygen, electron-dot symbol") << 8;
}

// As SVG the picture is well-formed and small: every shell, electron, nucleus and legend swatch
// one circle, a pair's bar and an ion's bracket one line, and no rectangle but the ground and the
// shells' letters' boxes.
void TestShells::svgDrawsCirclesNotPixels() {
    QFETCH(int, z);
    const QByteArray svg = testing::SvgPicture(
        ShellPictureWidth(z), kPictureHeight, [z](platform::Canvas& c) { DrawShellPicture(c, z); });
    // Shapes drawn as pixels would far exceed 30000 bytes.
    QVERIFY2(svg.size() < 30'000, qPrintable(QString::number(svg.size())));
    const QMap<QString, int> elements = testing::SvgElements(svg);
    QVERIFY(!elements.isEmpty());

    // The number of the highest occupied shell: 4 for iron, 7 for oganesson.
    const auto outermost = [](const ShellCounts& shells) {
        int rings = 0;
        for (int n = 1; n <= kShellCount; ++n)
            if (shells[std::size_t(n - 1)] > 0)
                rings = n;
        return rings;
    };
    const ShellModel atom = ShellsOf(z);
    // One nucleus, one ring per shell up to the outermost and one dot per electron. For iron that
    // is 1 + 4 + 26 = 31.
    int circles = 1 + outermost(atom.shells) + Electrons(atom.shells);
    int letters = outermost(atom.shells);
    int lines = 0;
    bool gained = false, removed = false;
    for (const Ion& ion : IonOf(z).ions) {
        // An ion panel draws as many rings as the larger of the atom and the ion, so a shell
        // emptied by giving electrons up is still counted.
        const int rings = std::max(outermost(atom.shells), outermost(ion.shells));
        const std::vector<ElectronDot> dots = IonDots(atom.shells, ion, {}, true);
        circles += 1 + rings + int(dots.size());
        letters += rings;
        // Each ion has two brackets, each of them one polyline.
        lines += 2;
        for (const ElectronDot& dot : dots) {
            gained = gained || dot.transfer == Transfer::Gained;
            removed = removed || dot.transfer == Transfer::Removed;
        }
    }
    // Two legend swatches, valence and core, plus one for each kind of transfer that any ion
    // shows.
    circles += 2 + gained + removed;
    for (const LewisMark& mark : LewisMarks(z, kPanelWidth)) {
        // A single electron is a circle and a pair is a bar.
        circles += !mark.pair;
        lines += mark.pair;
    }
    QCOMPARE(elements.value("circle"), circles);
    QCOMPARE(elements.value("polyline"), lines);
    // One rectangle is the ground; each shell letter adds a box.
    QCOMPARE(elements.value("rect"), 1 + letters);
}

void TestShells::legendShowsEachColour_data() {
    QTest::addColumn<Palette>("palette");
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QStringList>("entries");
    const QString valence = "Valenzelektronen", core = QString::fromUtf8("übrige Elektronen");
    const QString gained = "aufgenommene Elektronen", removed = "abgegebene Elektronen";
    // Cl⁻ takes up an electron and Na⁺ gives one up; argon has no ion, so there is no third entry.
    QTest::newRow("klassisch, Chlorid")
        << Palette::Classic << 17 << false << QStringList{valence, core, gained};
    QTest::newRow("grau, Natrium-Ion")
        << Palette::Grey << 11 << false << QStringList{valence, core, removed};
    QTest::newRow("kontrast, Eisen-Ionen")
        << Palette::Kontrast << 26 << false << QStringList{valence, core, removed};
    QTest::newRow("kontrast, Argon without ion")
        << Palette::Kontrast << 18 << false << QStringList{valence, core};
    // The worksheet hides whether the ion took electrons up or gave them away, so the legend has
    // no third entry either.
    QTest::newRow("worksheet keeps the ion's kind to itself")
        << Palette::Classic << 17 << true << QStringList{valence, core};
}

// Each entry once, and beside it the swatch as the model draws that electron in the palette:
// filled in its colour, a taken up one hollow with a rim in the valence colour, a given away
// one dashed.
void TestShells::legendShowsEachColour() {
    QFETCH(Palette, palette);
    QFETCH(int, z);
    QFETCH(bool, blank);
    QFETCH(QStringList, entries);
    const ShellColours colours = ShellColoursOf(palette);
    const Recording canvas = Recorded(z, {palette, blank});
    QStringList found;
    for (const Recording::Text& text : canvas.texts) {
        // Only texts at or below kLegendY belong to the legend.
        if (text.at.y < kLegendY)
            continue;
        const QString name = QString::fromStdString(text.text);
        found << name;
        const Recording::Drawn* swatch = nullptr;
        // The swatch is a circle whose centre lies within 16 pixels left of the text and within
        // its height. The last match found is kept.
        for (const Recording::Drawn& shape : canvas.shapes)
            if (IsCircle(shape) && shape.centre.x < text.at.x && shape.centre.x > text.at.x - 16 &&
                shape.centre.y > text.at.y && shape.centre.y < text.at.y + TextHeight(text))
                swatch = &shape;
        QVERIFY2(swatch, qPrintable(name));
        const platform::ShapePaint& paint = swatch->paint;
        if (name == "Valenzelektronen")
            QCOMPARE(paint.fill, std::optional<platform::Colour>(colours.valence));
        else if (name.startsWith(QString::fromUtf8("übrige")))
            QCOMPARE(paint.fill, std::optional<platform::Colour>(colours.core));
        else if (name.startsWith("aufgenommene")) {
            // Taken-up electrons are filled white with a rim in the valence colour.
            QCOMPARE(paint.fill, std::optional<platform::Colour>(0xFFFFFF));
            QCOMPARE(paint.stroke->colour, colours.valence);
        } else
            QVERIFY(!paint.fill && !paint.stroke->dashes.empty());
    }
    // The entries are compared in order, so both the order and the count count.
    QCOMPARE(found, entries);
}

void TestShells::ionInBracketsWithCharge_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("charge"); // "" for no ion
    QTest::addColumn<int>("gained");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("emptiedShells"); // drawn dashed
    // Na⁺ loses its only M electron, so the whole M ring is drawn dashed.
    QTest::newRow("Na+") << 11 << "+" << 0 << 1 << 1;
    QTest::newRow("Mg2+") << 12 << "2+" << 0 << 2 << 1;
    QTest::newRow("Cl-") << 17 << QString::fromUtf8("−") << 1 << 0 << 0;
    QTest::newRow("O2-") << 8 << QString::fromUtf8("2−") << 2 << 0 << 0;
    QTest::newRow("Ar, a noble gas") << 18 << "" << 0 << 0 << 0;
    QTest::newRow("C, no simple ion") << 6 << "" << 0 << 0 << 0;
}

// The ion's shells between two square brackets, its charge at their top right, and as many
// electrons marked as taken up or given away as the charge says, on the place the atom had them.
void TestShells::ionInBracketsWithCharge() {
    QFETCH(int, z);
    QFETCH(QString, charge);
    QFETCH(int, gained);
    QFETCH(int, removed);
    QFETCH(int, emptiedShells);
    const Recording canvas = Recorded(z);
    std::vector<const Recording::Drawn*> brackets;
    int dashedRings = 0, hollow = 0, dashedDots = 0;
    // The left edge of the first ion panel, past the atom panel and the electron-dot strip.
    const int ionLeft = kPanelWidth + kLewisWidth;
    for (const Recording::Drawn& shape : canvas.shapes) {
        if (IsBracket(shape))
            brackets.push_back(&shape);
        // Only stroked circles in the ion panels are counted.
        if (!IsCircle(shape) || shape.centre.x < ionLeft || !shape.paint.stroke)
            continue;
        const bool dashed = !shape.paint.stroke->dashes.empty();
        // A circle wider than a valence dot is a shell ring. Among dots, a dashed one was given
        // away, and a white one with a valence-coloured rim was taken up.
        if (shape.radiusX > kValenceDotRadius)
            dashedRings += dashed;
        else if (dashed)
            ++dashedDots;
        else
            hollow += shape.paint.fill == std::optional<platform::Colour>(0xFFFFFF) &&
                      shape.paint.stroke->colour == ShellColoursOf(Palette::Classic).valence;
    }
    QCOMPARE(hollow, gained);
    QCOMPARE(dashedDots, removed);
    QCOMPARE(dashedRings, emptiedShells);
    // The minus sign is U+2212, not a hyphen.
    const QStringList charges{"+",
                              "2+",
                              "3+",
                              "4+",
                              QString::fromUtf8("−"),
                              QString::fromUtf8("2−"),
                              QString::fromUtf8("3−")};
    const Recording::Text* chargeText = nullptr;
    // The last text that reads as a charge is kept.
    for (const Recording::Text& text : canvas.texts)
        if (charges.contains(QString::fromStdString(text.text)))
            chargeText = &text;
    if (charge.isEmpty()) {
        QVERIFY(brackets.empty());
        QVERIFY(!chargeText);
        return;
    }
    QCOMPARE(int(brackets.size()), 2);
    QVERIFY(chargeText);
    QCOMPARE(QString::fromStdString(chargeText->text), charge);
    // The brackets face each other around the ion's panel centre; the charge right of the right
    // one, its text reaching above the bracket's top.
    const double centre = ionLeft + kPanelWidth / 2.0;
    // brackets[0] is taken as the left bracket and brackets[1] as the right one, in the order they
    // were recorded.
    const auto [leftOuter, leftInner] = HorizontalReach(*brackets[0]);
    const auto [rightInner, rightOuter] = HorizontalReach(*brackets[1]);
    // The two brackets stand outside the K ring.
    QVERIFY(leftOuter < centre - ShellRadius(1) && rightOuter > centre + ShellRadius(1));
    // points[1] and points[2] are the vertical middle stroke; the arms at points[0] show which way
    // the bracket opens.
    QVERIFY(brackets[0]->points[1].x == brackets[0]->points[2].x);
    QVERIFY(brackets[0]->points[0].x > brackets[0]->points[1].x); // opens to the right
    QVERIFY(brackets[1]->points[0].x < brackets[1]->points[1].x); // opens to the left
    // The charge begins right of the right bracket, starts above its top, and reaches down past
    // that top.
    QVERIFY(chargeText->at.x >= rightOuter);
    QVERIFY(chargeText->at.y < VerticalReach(*brackets[1]).first);
    QVERIFY(chargeText->at.y + TextHeight(*chargeText) > VerticalReach(*brackets[1]).first);
}

// No shape and no text of any element's picture reaches beyond its edges: Q's electrons, an
// ion's brackets and charge and the legend included.
void TestShells::everyElementFitsThePicture() {
    for (int z = 1; z <= data::kElementCount; ++z) {
        const Recording canvas = Recorded(z);
        const QByteArray where(data::ElementSymbol(z).data());
        for (const Recording::Drawn& shape : canvas.shapes) {
            // Every shape, its half stroke included, lies inside the canvas.
            const auto [left, right] = HorizontalReach(shape);
            const auto [top, bottom] = VerticalReach(shape);
            QVERIFY2(left >= 0 && right <= canvas.Width(), where);
            QVERIFY2(top >= 0 && bottom <= kPictureHeight, where);
        }
        for (const Recording::Text& text : canvas.texts) {
            // The text's width is estimated with ApproxTextWidth.
            const int width = ApproxTextWidth(text.text, text.state.fontPoints);
            QVERIFY2(text.at.x >= 0 && text.at.x + width <= canvas.Width(),
                     where + " " + text.text.c_str());
            QVERIFY2(text.at.y >= 0 && text.at.y + TextHeight(text) <= kPictureHeight,
                     where + " " + text.text.c_str());
        }
    }
}

void TestShells::outermostShellFitsItsPanel_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<double>("scale");
    QTest::newRow("Og, seven shells") << 118 << 1.0;
    QTest::newRow("Og at scale 2") << 118 << 2.0;
    // Fr⁺ gives up its only Q electron, so its ion panel draws the dashed Q ring at the largest
    // radius.
    QTest::newRow("Fr+ in brackets, its Q shell dashed") << 87 << 1.0;
    QTest::newRow("Fr+ at scale 2") << 87 << 2.0;
}

// The outermost shell is drawn whole inside its panel: its rim left of the nucleus dark, and
// every panel's first and last column white down to the legend, so that neither Q's electrons
// nor an ion's brackets and charge are cut off.
void TestShells::outermostShellFitsItsPanel() {
    QFETCH(int, z);
    QFETCH(double, scale);
    const QImage image = Picture(z, {}, scale);
    // The left edge of the Q ring, converted to device pixels and truncated.
    const int rim = int((kAtomCentre.x - ShellRadius(7)) * scale);
    QVERIFY(qGray(image.pixel(rim, int(kAtomCentre.y * scale))) < 128);
    // Lists the first and last column of the atom panel, then those of each ion panel. The
    // electron-dot strip between them is left out.
    std::vector<int> edges{0, kPanelWidth - 1};
    for (int left = kPanelWidth + kLewisWidth; left < ShellPictureWidth(z); left += kPanelWidth)
        edges.insert(edges.end(), {left, left + kPanelWidth - 1});
    // Every row above the legend, in device pixels.
    for (const int edge : edges)
        for (int y = 0; y < int(kLegendY * scale); ++y)
            QVERIFY2(image.pixel(int(edge * scale), y) == qRgb(255, 255, 255),
                     qPrintable(QString("column %1, row %2").arg(edge).arg(y)));
}

void TestShells::electronDotBarsSurroundTheSymbol_data() {
    QTest::addColumn<int>("z");
    QTest::newRow("O, two pairs and two singles") << 8;
    QTest::newRow("Cl, three pairs and one single") << 17;
}

// Bars and dots stand on the four sides of the symbol, each clear of its box; a bar lies along
// its side, with round ends, at least half as long as the symbol is high.
void TestShells::electronDotBarsSurroundTheSymbol() {
    QFETCH(int, z);
    const Recording canvas = Recorded(z);
    const Recording::Text* symbol = canvas.FindText(std::string(data::ElementSymbol(z)));
    QVERIFY(symbol);
    // The symbol's box is bounded by its text position, its estimated width and TextHeight.
    const double left = symbol->at.x;
    const double right = left + ApproxTextWidth(symbol->text, symbol->state.fontPoints);
    const double top = symbol->at.y, bottom = top + TextHeight(*symbol);
    QSet<QString> sides;
    int bars = 0;
    for (const Recording::Drawn& shape : canvas.shapes) {
        const auto [x1, x2] = HorizontalReach(shape);
        // Only shapes wholly within the electron-dot strip are looked at.
        if (x1 < kPanelWidth || x2 > kPanelWidth + kLewisWidth)
            continue;
        const auto [y1, y2] = VerticalReach(shape);
        QString side;
        // A mark is on one side only if it clears the box on that side. A shape overlapping the
        // box gets no side and fails.
        if (y2 < top)
            side = "top";
        else if (y1 > bottom)
            side = "bottom";
        else if (x2 < left)
            side = "left";
        else if (x1 > right)
            side = "right";
        QVERIFY2(!side.isEmpty(), "a mark on the symbol");
        sides << side;
        if (shape.kind != platform::Canvas::Shape::Kind::Polyline)
            continue;
        ++bars;
        QCOMPARE(int(shape.points.size()), 2);
        const double dx = shape.points[1].x - shape.points[0].x;
        const double dy = shape.points[1].y - shape.points[0].y;
        // Bars on the left and right are vertical (dx 0); bars on the top and bottom are
        // horizontal (dy 0).
        QCOMPARE(side == "left" || side == "right" ? dx : dy, 0.0);
        QVERIFY(std::hypot(dx, dy) >= TextHeight(*symbol) / 2.0);
        QVERIFY(shape.paint.stroke->roundEnds);
    }
    // For these rows the bars are the pairs: O has 6 − 4 = 2 and Cl has 7 − 4 = 3.
    QCOMPARE(bars, ShellsOf(z).valence - 4);
    QCOMPARE(sides, (QSet<QString>{"top", "right", "bottom", "left"}));
}

void TestShells::worksheetGivesNoAnswerAway_data() {
    QTest::addColumn<int>("z");
    QTest::newRow("Chlor") << 17;
    QTest::newRow("Natrium") << 11;
    QTest::newRow("Magnesium") << 12;
    QTest::newRow("Sauerstoff") << 8;
    QTest::newRow("Eisen, two ions") << 26;
    QTest::newRow("Wasserstoff, H+ and H-") << 1;
}

// A worksheet names each ion by its element only; no text gives its formula, charge, noble gas
// or shells away, no shell is dashed, and the ion's panel holds the atom's shells, empty.
void TestShells::worksheetGivesNoAnswerAway() {
    QFETCH(int, z);
    const Recording canvas = Recorded(z, {Palette::Classic, true});
    const IonResult ions = IonOf(z);
    // The only title an ion may carry; one is expected per ion.
    const std::string title = "Ion von " + std::string(data::GermanName(z));
    int titles = 0;
    for (const Recording::Text& text : canvas.texts) {
        const QString shown = QString::fromStdString(text.text);
        titles += text.text == title;
        // "wie" would introduce the noble gas, as in "(wie Helium)".
        QVERIFY2(!shown.contains("wie"), qPrintable(shown));
        // A text that is nothing but a charge, such as "2+" or "−", is ruled out.
        QVERIFY2(!shown.contains(QRegularExpression(QString::fromUtf8("^[0-9]?[+−]$"))),
                 qPrintable(shown));
        for (const Ion& ion : ions.ions) {
            QVERIFY2(!shown.contains(QString::fromStdString(ChargeSuperscript(ion.charge))),
                     qPrintable(shown));
            // Only the ion's shell list is ruled out as a whole text; the atom's own list stays
            // allowed.
            QVERIFY2(text.text != ShellList(ion.shells), qPrintable(shown));
            if (ion.nobleGas)
                QVERIFY2(!shown.contains(QString::fromStdString(std::string(data::GermanName(*ion.nobleGas)))),
                         qPrintable(shown));
        }
    }
    QCOMPARE(titles, int(ions.ions.size()));
    const int rings = ShellsOf(z).occupied;
    int ionRings = 0;
    for (const Recording::Drawn& shape : canvas.shapes) {
        // Counts the circles in the ion panels, above the legend, that are larger than the
        // nucleus, so only rings are counted.
        if (!IsCircle(shape) || shape.centre.x < kPanelWidth + kLewisWidth ||
            shape.radiusX <= kNucleusRadius || shape.centre.y > kLegendY)
            continue;
        QVERIFY(shape.paint.stroke->dashes.empty());
        ++ionRings;
    }
    // Each ion panel holds the atom's rings and nothing more; none is dashed, and no ring is added
    // or left off.
    QCOMPARE(ionRings, rings * int(ions.ions.size()));
}

// QTEST_MAIN starts a GUI application, which the text drawn onto images needs.
QTEST_MAIN(TestShells)
#include "tst_shells.moc"

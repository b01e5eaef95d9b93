// Pixel rules of the drawing layer on a small image.
#include "image_canvas.h"
#include "paint_box.h"
#include "painter_canvas.h"
#include "recording_canvas.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace pse::platform;

namespace {

// Both constants are opaque ARGB values, as QImage::pixel returns them, so every comparison
// against them also checks the alpha byte 0xFF.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Reads the canvas's backing image at a device pixel; at a scale other than 1, callers first map
// logical coordinates with DeviceEdge.
QRgb At(ImageCanvas& canvas, int x, int y) {
    return canvas.Image().pixel(x, y);
}

// Smooth shapes of the tests, each on an 80 x 80 canvas.
enum class Smooth { Line, Polyline, Polygon, Circle, LargeCircle, Ellipse, Arc, Dashed };

// Colour is laid out as 0x00BBGGRR (see colourByteOrder), so this value is blue; pixels are
// checked against ToQRgb of it, never against the raw value.
constexpr Colour kShapeColour = 0xFF0000; // blue
// A one-wide solid stroke: empty dash list and the last flag false. It serves as the outline of
// the polygon, of the dots in smallEllipsesMatchQtsOwn and of the recorded shapes.
const Stroke kThin{kShapeColour, 1.0, {}, false};

// Draws each Smooth shape with fixed geometry. The same drawing goes onto an ImageCanvas and,
// through SvgOf, into SVG, so the extents in smoothShapesOnAnImage_data and the attribute prefixes
// in smoothShapesAreVectorsInSvg_data depend on these numbers. For example, the line from (5, 5)
// to (35, 25) of width 2 has the extent (4, 4, 32, 22): its bounding box grown by half the width
// on every side.
void DrawSmooth(Canvas& canvas, Smooth shape) {
    switch (shape) {
    case Smooth::Line:
        canvas.Line({5, 5}, {35, 25}, {kShapeColour, 2.0, {}, false});
        break;
    case Smooth::Polyline: {
        const PointF vee[] = {{5, 30}, {20, 8}, {35, 30}};
        // The only case with the stroke's last flag true; its data row names this shape for its
        // round ends, and its extent starts half the width of 3 outside the points, at (3.5, 6.5).
        canvas.Polyline(vee, {kShapeColour, 3.0, {}, true});
        break;
    }
    case Smooth::Polygon: {
        const PointF triangle[] = {{5, 35}, {20, 5}, {35, 35}};
        canvas.Polygon(triangle, {kThin, kShapeColour});
        break;
    }
    case Smooth::Circle:
        // A stroke with no fill (nullopt), so the centre (20, 20) stays white and serves as the
        // ring's "off" point.
        canvas.Circle({20, 20}, 12, {Stroke{kShapeColour, 2.0, {}, false}, std::nullopt});
        break;
    case Smooth::LargeCircle:
        canvas.Circle({40, 40}, 35, {Stroke{kShapeColour, 2.0, {}, false}, std::nullopt});
        break;
    case Smooth::Ellipse:
        // Fill only, no stroke; the extent (5, 12, 30, 16) is the centre plus or minus the radii
        // 15 and 8, with nothing added for a stroke.
        canvas.EllipseAt({20, 20}, 15, 8, {std::nullopt, kShapeColour});
        break;
    case Smooth::Arc: // the quarter from the right upwards
        // Radius 12 plus half the width of 2 gives the extent (20, 7, 13, 13). The SVG path starts
        // at angle 0, at (20 + 12, 20) = "M32,20".
        canvas.Arc({20, 20}, 12, 12, 0, 90, {kShapeColour, 2.0, {}, false});
        break;
    case Smooth::Dashed:
        // At y = 20.5 the one-wide line lies exactly on a pixel row, so every pixel it touches is
        // fully covered and the row is expected unsmoothed. With dashes {4, 4} the first dash
        // spans x 2 to 6 and the first gap spans 6 to 10, which is where the on (3) and off (7)
        // points fall.
        canvas.Line({2, 20.5}, {38, 20.5}, {kShapeColour, 1.0, {4, 4}, false});
        break;
    }
}

// Whether a pixel is the shape's colour, give or take the rounding of full coverage.
bool IsShapeColour(QRgb pixel) {
    // A tolerance of 4 per channel accepts pixels that antialiasing reports as fully covered but
    // rounds off slightly from the exact colour.
    const QRgb colour = ToQRgb(kShapeColour);
    return std::abs(qRed(pixel) - qRed(colour)) <= 4 &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= 4 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 4;
}

// The device pixel that holds logical point `p`.
QRgb PixelAt(const QImage& image, QPointF p, double scale) {
    // Truncates the scaled point; for example (20.5, 15.5) at scale 2 reads device pixel (41, 31).
    return image.pixel(int(p.x() * scale), int(p.y() * scale));
}

// Renders a drawing through a PainterCanvas into SVG held in memory. Size and view box are both 80
// x 80, so SVG coordinates equal logical ones, which the expected "5,5 35,25 " relies on.
// painter.end() runs before the bytes are returned so that the generator has finished writing
// them.
QByteArray SvgOf(const std::function<void(Canvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(80, 80));
    svg.setViewBox(QRect(0, 0, 80, 80));
    QPainter painter(&svg);
    PainterCanvas canvas(painter, 80, 80);
    draw(canvas);
    painter.end();
    return bytes;
}

} // namespace

// Lets a Smooth value be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Smooth)

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void startsWhiteWithDefaultState();
    void rectangle_data();
    void rectangle();
    void lineExcludesItsEndPoint_data();
    void lineExcludesItsEndPoint();
    void colourByteOrder();
    void brushColourMakesAClearBrushSolid();
    void textBoxFilledOnlyWithSolidBrush();
    void fontPointsAtNinetySixDpi_data();
    void fontPointsAtNinetySixDpi();
    void scaledFillsMeetWithoutSeams_data();
    void scaledFillsMeetWithoutSeams();
    void scaledOutlinesCoverTheirLogicalPixel_data();
    void scaledOutlinesCoverTheirLogicalPixel();
    void scaledRimIsRoundedScaleThick_data();
    void scaledRimIsRoundedScaleThick();
    void scaledTextIsRenderedLarger();
    void drawsIntoATargetsPixels_data();
    void drawsIntoATargetsPixels();
    void devicePixels_data();
    void devicePixels();
    void surfacePaintsInPlaceWherePossible_data();
    void surfacePaintsInPlaceWherePossible();
    void smoothShapesOnAnImage_data();
    void smoothShapesOnAnImage();
    void smallEllipsesMatchQtsOwn_data();
    void smallEllipsesMatchQtsOwn();
    void shapesAndFillsKeepTheirOrder();
    void smoothShapesAreVectorsInSvg_data();
    void smoothShapesAreVectorsInSvg();
    void shapesThatCannotShowAreLeftOut_data();
    void shapesThatCannotShowAreLeftOut();
};

// A new canvas is all white, with a black solid pen and a solid brush.
void TestCanvas::startsWhiteWithDefaultState() {
    ImageCanvas canvas(7, 5);
    QCOMPARE(canvas.Width(), 7);
    QCOMPARE(canvas.Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            QCOMPARE(At(canvas, x, y), kWhite);
    QCOMPARE(canvas.State().penColour, Colour(0x000000));
    QVERIFY(canvas.State().penStyle == Style::Solid);
    QVERIFY(canvas.State().brushStyle == Style::Solid);
}

// A rectangle from (2, 1) to (7, 5) on a 10 x 8 image: which pixels are outline, fill or untouched.
void TestCanvas::rectangle_data() {
    QTest::addColumn<bool>("clearBrush");
    QTest::addColumn<bool>("clearPen");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("expected");

    // Brush 0x0000FF is red in 0x00BBGGRR order, so its QRgb is 0xFFFF0000.
    const uint red = 0xFFFF0000; // brush 0x0000FF
    const uint black = kBlack;
    const uint white = kWhite;
    QTest::newRow("top-left corner is outline") << false << false << 2 << 1 << black;
    QTest::newRow("last column x2-1 is outline") << false << false << 6 << 3 << black;
    QTest::newRow("last row y2-1 is outline") << false << false << 4 << 4 << black;
    QTest::newRow("x2 not covered") << false << false << 7 << 3 << white;
    QTest::newRow("y2 not covered") << false << false << 4 << 5 << white;
    QTest::newRow("left of x1 not covered") << false << false << 1 << 3 << white;
    QTest::newRow("inside is filled") << false << false << 3 << 2 << red;
    QTest::newRow("inside far corner filled") << false << false << 5 << 3 << red;
    QTest::newRow("clear brush leaves inside") << true << false << 4 << 3 << white;
    QTest::newRow("clear brush keeps outline") << true << false << 6 << 4 << black;
    QTest::newRow("clear pen fills to the edge") << false << true << 2 << 1 << red;
    QTest::newRow("clear pen fills last column") << false << true << 6 << 4 << red;
    QTest::newRow("clear pen, x2 still outside") << false << true << 7 << 4 << white;
}

// Rectangle(2, 1, 7, 5) covers columns 2 to 6 and rows 1 to 4. The outline sits on the first and
// last of these, and x2 = 7 and y2 = 5 are never touched, with or without a pen.
void TestCanvas::rectangle() {
    QFETCH(bool, clearBrush);
    QFETCH(bool, clearPen);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, expected);

    ImageCanvas canvas(10, 8);
    canvas.SetBrushColour(0x0000FF);
    if (clearBrush)
        canvas.SetBrushStyle(Style::Clear);
    if (clearPen)
        canvas.SetPenStyle(Style::Clear);
    canvas.Rectangle(2, 1, 7, 5);
    QCOMPARE(At(canvas, x, y), QRgb(expected));
}

// The number of pixels drawn is expected to be the larger of |dx| and |dy|. For "steep", (7, 0) to
// (5, 6) has dy = 6, so 6 pixels.
void TestCanvas::lineExcludesItsEndPoint_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("rightwards") << QPoint(1, 2) << QPoint(6, 2);
    QTest::newRow("leftwards") << QPoint(6, 2) << QPoint(1, 2);
    QTest::newRow("downwards") << QPoint(3, 0) << QPoint(3, 6);
    QTest::newRow("upwards") << QPoint(3, 6) << QPoint(3, 0);
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(5, 5);
    QTest::newRow("steep") << QPoint(7, 0) << QPoint(5, 6);
}

// The start point and the pixels up to the end are drawn, the end point is not, and the end
// becomes the current point.
void TestCanvas::lineExcludesItsEndPoint() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    ImageCanvas canvas(8, 8);
    canvas.SetPenColour(0x00FF00);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    QCOMPARE(canvas.State().current, (Point{to.x(), to.y()}));
    const QRgb green = 0xFF00FF00;
    QCOMPARE(At(canvas, from.x(), from.y()), green);
    QCOMPARE(At(canvas, to.x(), to.y()), kWhite);
    int drawn = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            drawn += At(canvas, x, y) == green;
    // Because the end point is excluded, a line of n steps along its major axis leaves exactly n
    // pixels; for example the diagonal (0, 0) to (5, 5) leaves 5.
    QCOMPARE(drawn, std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
}

void TestCanvas::colourByteOrder() {
    ImageCanvas canvas(3, 1);
    // A clear pen lets each one-pixel rectangle be filled without an outline over it.
    canvas.SetPenStyle(Style::Clear);
    const Colour colours[3] = {0x0000FF, 0x00FF00, 0xFF0000}; // red, green, blue as 0x00BBGGRR
    for (int i = 0; i < 3; ++i) {
        canvas.SetBrushColour(colours[i]);
        canvas.Rectangle(i, 0, i + 1, 1);
    }
    QCOMPARE(At(canvas, 0, 0), QRgb(0xFFFF0000));
    QCOMPARE(At(canvas, 1, 0), QRgb(0xFF00FF00));
    QCOMPARE(At(canvas, 2, 0), QRgb(0xFF0000FF));
    // ToQRgb swaps the red and blue bytes: 0x00CCCC99 has red 0x99 in its low byte.
    QCOMPARE(ToQRgb(0x00CCCC99), qRgb(0x99, 0xCC, 0xCC));
}

// Setting a brush colour also switches a clear brush back to solid, so the fill appears even
// though the style was cleared just before.
void TestCanvas::brushColourMakesAClearBrushSolid() {
    ImageCanvas canvas(6, 6);
    canvas.SetBrushStyle(Style::Clear);
    canvas.SetBrushColour(0x00FFFF);
    QVERIFY(canvas.State().brushStyle == Style::Solid);
    canvas.Rectangle(0, 0, 6, 6);
    QCOMPARE(At(canvas, 3, 3), QRgb(0xFFFFFF00));
}

void TestCanvas::textBoxFilledOnlyWithSolidBrush() {
    ImageCanvas solid(60, 30);
    // The box's top-left corner at (2, 2) turns green with a solid brush, and the pixels left of
    // it and above it stay white.
    solid.SetFont("Verdana", 10);
    solid.SetBrushColour(0x00FF00);
    solid.TextOut(2, 2, "Fe");
    QCOMPARE(At(solid, 2, 2), QRgb(0xFF00FF00)); // the box's top-left corner
    QCOMPARE(At(solid, 1, 2), kWhite);
    QCOMPARE(At(solid, 2, 1), kWhite);

    ImageCanvas clear(60, 30);
    clear.SetFont("Verdana", 10);
    clear.SetBrushStyle(Style::Clear);
    // With a clear brush the corner stays white; only the glyphs, counted as pixels darker than
    // mid grey, reach the image.
    clear.TextOut(2, 2, "Fe");
    QCOMPARE(At(clear, 2, 2), kWhite);
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            dark += qGray(At(clear, x, y)) < 128;
    QVERIFY(dark > 10); // the glyphs themselves
}

// The pixel sizes are the point sizes times 96/72, rounded to the nearest whole pixel: 10 pt is
// 13.33, so 13; 8 pt is 10.67, so 11; 9 pt is exactly 12.
void TestCanvas::fontPointsAtNinetySixDpi_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("9 pt") << 9 << 12;
}

void TestCanvas::fontPointsAtNinetySixDpi() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(LayoutFont("Verdana", points).pixelSize(), pixels);
}

void TestCanvas::scaledFillsMeetWithoutSeams_data() {
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::addRow("%g", scale) << scale;
}

// A row of cells 40 logical pixels wide from x = 69, as the table lays them, in alternating
// colours without an outline: every device column belongs to exactly one cell, the one whose
// mapped edges enclose it, and no column stays white.
void TestCanvas::scaledFillsMeetWithoutSeams() {
    QFETCH(double, scale);
    // The image size is the logical size times the scale, rounded to the nearest pixel; for
    // example 300 x 20 at 1.25 gives 375 x 25.
    ImageCanvas canvas(300, 20, nullptr, scale);
    QCOMPARE(canvas.Image().size(), QSize(qFloor(300 * scale + 0.5), qFloor(20 * scale + 0.5)));
    canvas.SetPenStyle(Style::Clear);
    const Colour colours[] = {0x0000FF, 0x00FF00};
    for (int cell = 0; cell < 5; ++cell) {
        canvas.SetBrushColour(colours[cell % 2]);
        // Neighbouring cells share an edge: cell 0 ends at 109, where cell 1 starts. Seams would
        // show only if the two mapped that edge differently.
        canvas.Rectangle(69 + 40 * cell, 3, 69 + 40 * (cell + 1), 17);
    }
    // Logical row 10 lies inside every cell's band from 3 to 17, at any scale.
    const int row = canvas.DeviceEdge(10);
    for (int x = 0; x < canvas.Image().width(); ++x) {
        QRgb expected = kWhite;
        // A device column belongs to the cell whose mapped left edge is at or before it and whose
        // mapped right edge is after it. Columns before DeviceEdge(69) or from DeviceEdge(269) on
        // stay white.
        for (int cell = 0; cell < 5; ++cell)
            if (x >= canvas.DeviceEdge(69 + 40 * cell) &&
                x < canvas.DeviceEdge(69 + 40 * (cell + 1)))
                expected = ToQRgb(colours[cell % 2]) | 0xFF000000;
        QCOMPARE(At(canvas, x, row), expected);
    }
}

void TestCanvas::scaledOutlinesCoverTheirLogicalPixel_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("left");  // the outline's device columns from the left edge
    QTest::addColumn<int>("right"); // and at the right edge
    QTest::newRow("1") << 1.0 << 1 << 1;
    QTest::newRow("1.25") << 1.25 << 1 << 1;
    QTest::newRow("1.5") << 1.5 << 2 << 2;
    QTest::newRow("1.75: one or two pixels, as the edges fall") << 1.75 << 1 << 2;
    QTest::newRow("2") << 2.0 << 2 << 2;
}

// The outline of the rectangle (2, 2)-(9, 8) in black around a red inside.
void TestCanvas::scaledOutlinesCoverTheirLogicalPixel() {
    QFETCH(double, scale);
    QFETCH(int, left);
    QFETCH(int, right);
    // At 1.75 the left outline spans one device column and the right spans two, because the mapped
    // edges of logical columns 2 and 8 fall at different fractions of a device pixel.
    ImageCanvas canvas(12, 10, nullptr, scale);
    canvas.SetBrushColour(0x0000FF);
    canvas.Rectangle(2, 2, 9, 8);
    const int y = canvas.DeviceEdge(5);
    int x = canvas.DeviceEdge(2);
    // The column just before the rectangle's mapped left edge must be white, so the outline
    // neither starts early nor is blurred outward.
    QCOMPARE(At(canvas, x - 1, y), kWhite);
    for (int i = 0; i < left; ++i)
        QCOMPARE(At(canvas, x++, y), kBlack);
    QCOMPARE(At(canvas, x, y), QRgb(0xFFFF0000));
    // DeviceEdge(9) - 1 is the last device column inside the rectangle, since x2 = 9 itself is
    // excluded; the walk goes leftward from there.
    x = canvas.DeviceEdge(9) - 1;
    QCOMPARE(At(canvas, x + 1, y), kWhite);
    for (int i = 0; i < right; ++i)
        QCOMPARE(At(canvas, x--, y), kBlack);
    QCOMPARE(At(canvas, x, y), QRgb(0xFFFF0000));
}

void TestCanvas::scaledRimIsRoundedScaleThick_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("rim");
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25") << 1.25 << 1;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 3;
}

// A circle with a black rim around red, read along its middle row from the left.
void TestCanvas::scaledRimIsRoundedScaleThick() {
    QFETCH(double, scale);
    QFETCH(int, rim);
    ImageCanvas canvas(40, 40, nullptr, scale);
    canvas.SetBrushColour(0x0000FF);
    // The bounding box (4, 4)-(36, 36) gives a circle of diameter 32 about (20, 20), so row 20
    // crosses its widest point, and DeviceEdge(4) is the first device column its rim can reach.
    canvas.Ellipse(4, 4, 36, 36);
    const int y = canvas.DeviceEdge(20);
    int x = canvas.DeviceEdge(4);
    QCOMPARE(At(canvas, x - 1, y), kWhite);
    for (int i = 0; i < rim; ++i)
        QCOMPARE(At(canvas, x++, y), kBlack);
    QCOMPARE(At(canvas, x, y), QRgb(0xFFFF0000));
}

// At twice the scale a text's box is twice as large, give or take a pixel of rounding, and its
// glyphs cover about four times the pixels.
void TestCanvas::scaledTextIsRenderedLarger() {
    // Renders "Fe" at the given scale and returns the bounding box of the green box fill together
    // with the dark glyph pixels, plus the count of dark pixels alone.
    const auto measure = [](double scale) {
        ImageCanvas canvas(60, 30, nullptr, scale);
        canvas.SetFont("Verdana", 10);
        canvas.SetBrushColour(0x00FF00);
        canvas.TextOut(2, 2, "Fe");
        QRect box;
        int ink = 0;
        const QImage& image = canvas.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == 0xFF00FF00 || qGray(p) < 128)
                    box |= QRect(x, y, 1, 1);
                ink += qGray(p) < 128;
            }
        return std::pair{box, ink};
    };
    const auto [one, inkOne] = measure(1.0);
    const auto [two, inkTwo] = measure(2.0);
    // The box starts at logical (2, 2), so at scale 2 it must start at device (4, 4).
    QCOMPARE(two.topLeft(), one.topLeft() * 2);
    QVERIFY(qAbs(two.height() - 2 * one.height()) <= 1);
    QVERIFY(qAbs(two.width() - 2 * one.width()) <= 2);
    // Ink grows with area, about four times at double scale; the bounds 3 and 5 leave room for
    // hinting and antialiasing.
    QVERIFY(inkTwo > 3 * inkOne && inkTwo < 5 * inkOne);
}

// A 20 x 10 target 5 pixels in and 3 down in a red 40 x 30 image: drawn into in place when it is
// 32-bit and of the canvas's size, else left alone for an image of the canvas's own.
void TestCanvas::drawsIntoATargetsPixels_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("targetWidth");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("RGB32") << QImage::Format_RGB32 << 20 << true;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32 << 20 << true;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied << 20 << true;
    QTest::newRow("16 bits") << QImage::Format_RGB16 << 20 << false;
    QTest::newRow("24 bits") << QImage::Format_RGB888 << 20 << false;
    QTest::newRow("narrower") << QImage::Format_RGB32 << 19 << false;
}

void TestCanvas::drawsIntoATargetsPixels() {
    QFETCH(QImage::Format, format);
    QFETCH(int, targetWidth);
    QFETCH(bool, inPlace);
    QImage device(40, 30, format);
    device.fill(Qt::red);
    const QImage before = device;
    // The byte offset of pixel (5, 3): three device lines plus five pixels of depth/8 bytes each,
    // e.g. 20 bytes into the line for a 32-bit format, 10 for RGB16 and 15 for RGB888.
    const qsizetype corner = 3 * device.bytesPerLine() + 5 * device.depth() / 8;
    uchar* first = device.bits() + corner;
    // The target wraps the device's memory from that corner with the device's stride, so its rows
    // are a whole device line apart. When the format is not 32-bit or the width differs from the
    // canvas's 20, the canvas draws into an image of its own instead.
    ImageCanvas canvas(20, 10, nullptr, 1.0,
                       QImage(first, targetWidth, 10, device.bytesPerLine(), format));
    canvas.SetBrushColour(0xFF0000); // blue
    canvas.Rectangle(0, 0, 20, 10);
    canvas.SetPenColour(0x00FF00);
    canvas.MoveTo(19, 0);
    // The line covers rows 0 to 9 of column 19, over the outline's right column; its end point
    // (19, 10) is excluded and lies outside the canvas anyway.
    canvas.LineTo(19, 10);

    // Drawing in place is detected by the canvas's image starting at the very byte the target was
    // given.
    QCOMPARE(canvas.Image().constBits() == first, inPlace);
    QCOMPARE(canvas.Image().size(), QSize(20, 10));
    QCOMPARE(At(canvas, 0, 0), kBlack);
    QCOMPARE(At(canvas, 1, 1), QRgb(0xFF0000FF));
    QCOMPARE(At(canvas, 19, 9), QRgb(0xFF00FF00));
    if (!inPlace) {
        QCOMPARE(device, before);
        return;
    }
    // The canvas's pixels are the device's, rows a device line apart; nothing beside them changed.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 5 && x < 25 && y >= 3 && y < 13;
            QCOMPARE(device.pixel(x, y), inside ? At(canvas, x - 5, y - 3) : before.pixel(x, y));
        }
}

// DevicePixels returns an image over the device's own memory only when the painter maps the 20 x
// 10 area onto whole device pixels lying fully inside the device and fully inside the clip, in a
// format it accepts; otherwise it returns a null image. "reaching out" fails because 25 + 20
// exceeds the width 40, and "partly clipped" fails because of a 4 x 4 hole inside the area.
void TestCanvas::devicePixels_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<QRegion>("systemClip");
    QTest::addColumn<QPoint>("corner"); // where the 20 x 10 pixels start; (-1, -1) for none

    const auto rgb32 = QImage::Format_RGB32;
    const QPoint none(-1, -1);
    QTest::newRow("at the origin") << rgb32 << QTransform() << QRegion() << QPoint(0, 0);
    QTest::newRow("moved") << rgb32 << QTransform::fromTranslate(5, 3) << QRegion() << QPoint(5, 3);
    // The corner is the transform's translation (4, 6), and the returned image is still 20 x 10
    // pixels at that scale.
    QTest::newRow("scaled, then moved")
        << QImage::Format_ARGB32_Premultiplied << QTransform(2, 0, 0, 2, 4, 6) << QRegion()
        << QPoint(4, 6);
    QTest::newRow("the clip covers them")
        << rgb32 << QTransform::fromTranslate(5, 3) << QRegion(0, 0, 30, 20) << QPoint(5, 3);
    QTest::newRow("between pixels")
        << rgb32 << QTransform::fromTranslate(5.5, 3) << QRegion() << none;
    QTest::newRow("rotated") << rgb32 << QTransform().translate(25, 3).rotate(90) << QRegion()
                             << none;
    QTest::newRow("reaching out") << rgb32 << QTransform::fromTranslate(25, 3) << QRegion() << none;
    QTest::newRow("partly clipped, a widget above")
        << rgb32 << QTransform::fromTranslate(5, 3)
        << QRegion(0, 0, 30, 20).subtracted({10, 5, 4, 4}) << none;
    QTest::newRow("16 bits") << QImage::Format_RGB16 << QTransform() << QRegion() << none;
}

void TestCanvas::devicePixels() {
    QFETCH(QImage::Format, format);
    QFETCH(QTransform, transform);
    QFETCH(QRegion, systemClip);
    QFETCH(QPoint, corner);
    QImage device(40, 30, format);
    device.fill(Qt::white);
    // The system clip is set before the QPainter begins on the device; the empty QRegion rows set
    // none.
    device.paintEngine()->setSystemClip(systemClip);
    QPainter painter(&device);
    painter.setTransform(transform);
    const QImage pixels = DevicePixels(painter, QSize(20, 10));
    if (corner == QPoint(-1, -1)) {
        QVERIFY(pixels.isNull());
        return;
    }
    QCOMPARE(pixels.size(), QSize(20, 10));
    QCOMPARE(pixels.format(), format);
    QCOMPARE(pixels.bytesPerLine(), device.bytesPerLine());
    // The returned image must share the device's memory, starting at the corner's byte with the
    // device's stride.
    QCOMPARE(pixels.constBits(), device.constBits() + corner.y() * device.bytesPerLine() +
                                     corner.x() * device.depth() / 8);
}

// A surface paints the same picture into an image in place as through a pixmap, which takes a
// picture of its own and a copy.
void TestCanvas::surfacePaintsInPlaceWherePossible_data() {
    QTest::addColumn<bool>("intoImage");
    QTest::newRow("image") << true;
    QTest::newRow("pixmap") << false;
}

void TestCanvas::surfacePaintsInPlaceWherePossible() {
    QFETCH(bool, intoImage);
    PaintBox surface;
    surface.resize(20, 10);
    // Paints through the PaintBox with the painter moved by (5, 3) and returns the address of the
    // image the ImageCanvas drew into. The static_cast relies on Paint handing the callback an
    // ImageCanvas.
    const auto paint = [&surface](QPaintDevice& device) {
        QPainter painter(&device);
        painter.translate(5, 3);
        const uchar* drawnInto = nullptr;
        surface.Paint(painter, 20, 10, nullptr, [&drawnInto](Canvas& canvas) {
            canvas.SetBrushColour(0xFF0000);
            canvas.Rectangle(0, 0, 20, 10);
            drawnInto = static_cast<ImageCanvas&>(canvas).Image().constBits();
        });
        return drawnInto;
    };
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::red);
    const uchar* drawnInto = intoImage ? paint(image) : paint(pixmap);
    // The pixmap is read back as RGB32 so that its pixels compare with the same values as the
    // image's.
    const QImage picture = intoImage ? image : pixmap.toImage().convertToFormat(image.format());
    // Into an image the canvas uses the image's own bytes at (5, 3), 3 lines and 5 four-byte
    // pixels in. For a pixmap the address is that of a separate image, so the comparison is false.
    QCOMPARE(drawnInto == image.constBits() + 3 * image.bytesPerLine() + 5 * 4, intoImage);
    // (4, 3) lies just left of the area, (5, 3) and (24, 12) are its outline corners, (6, 4) lies
    // inside the blue fill and (25, 12) lies just past the right edge.
    QCOMPARE(picture.pixel(4, 3), qRgb(255, 0, 0));
    QCOMPARE(picture.pixel(5, 3), kBlack);
    QCOMPARE(picture.pixel(6, 4), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(24, 12), kBlack);
    QCOMPARE(picture.pixel(25, 12), qRgb(255, 0, 0));
}

// Each shape at scale 1 and 2: covered where it runs, white where it leaves a gap, smoothed at its
// slanted or curved edges (or crisp where it has none), and nothing beyond its extent.
void TestCanvas::smoothShapesOnAnImage_data() {
    QTest::addColumn<Smooth>("shape");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("on");    // a logical point it covers
    QTest::addColumn<QPointF>("off");   // one within its extent it leaves white
    QTest::addColumn<QRectF>("extent"); // logical, by its geometry and stroke width
    QTest::addColumn<bool>("smoothed"); // partly covered pixels at its edges
    struct Row {
        const char* name;
        Smooth shape;
        QPointF on, off;
        QRectF extent;
        bool smoothed;
    };
    // Each extent is the geometry grown by half its stroke width; for example the ring of radius
    // 12 with width 2 about (20, 20) gives 20 - 13 = 7 and a size of 26.
    const Row rows[] = {
        {"slanted line", Smooth::Line, {20.5, 15.5}, {30, 10}, {4, 4, 32, 22}, true},
        {"polyline, round ends",
         Smooth::Polyline,
         {12.5, 19.5},
         {20, 25},
         {3.5, 6.5, 33, 25},
         true},
        {"filled polygon", Smooth::Polygon, {20, 25}, {8, 8}, {3, 3, 34, 33}, true},
        {"ring", Smooth::Circle, {8, 20}, {20, 20}, {7, 7, 26, 26}, true},
        {"large ring", Smooth::LargeCircle, {5, 40}, {40, 40}, {4, 4, 72, 72}, true},
        {"filled ellipse", Smooth::Ellipse, {20, 20}, {20, 10}, {5, 12, 30, 16}, true},
        {"arc", Smooth::Arc, {28.2, 11.8}, {8, 20}, {20, 7, 13, 13}, true},
        {"dashed line", Smooth::Dashed, {3, 20.5}, {7, 20.5}, {2, 20, 36, 1}, false},
    };
    for (const Row& row : rows)
        for (const double scale : {1.0, 2.0})
            QTest::addRow("%s, scale %g", row.name, scale)
                << row.shape << scale << row.on << row.off << row.extent << row.smoothed;
}

void TestCanvas::smoothShapesOnAnImage() {
    QFETCH(Smooth, shape);
    QFETCH(double, scale);
    QFETCH(QPointF, on);
    QFETCH(QPointF, off);
    QFETCH(QRectF, extent);
    QFETCH(bool, smoothed);
    ImageCanvas canvas(80, 80, nullptr, scale);
    DrawSmooth(canvas, shape);
    const QImage& image = canvas.Image();
    QVERIFY(IsShapeColour(PixelAt(image, on, scale)));
    QCOMPARE(PixelAt(image, off, scale), kWhite);

    // The device pixels wholly beyond the extent stay white.
    const QRectF device(extent.topLeft() * scale, extent.size() * scale);
    // toAlignedRect grows the scaled extent to whole device pixels, so a pixel that is even partly
    // inside counts as inside and may be coloured.
    const QRect inside = device.toAlignedRect();
    int partial = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!inside.contains(x, y))
                QVERIFY2(pixel == kWhite, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            // Counts pixels that are neither white nor the full shape colour, i.e. the partly
            // covered ones that antialiasing leaves at edges.
            partial += pixel != kWhite && pixel != (ToQRgb(kShapeColour) | 0xFF000000);
        }
    QCOMPARE(partial > 0, smoothed);
}

// Dots and markers drawn from a kept rendering land where Qt draws them itself, at any scale
// and wherever the centre falls within a pixel; a second dot of the same kind, from the same
// rendering, as well.
void TestCanvas::smallEllipsesMatchQtsOwn_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("pixel centre") << 1.0 << QPointF(10.5, 12.5);
    QTest::newRow("pixel corner") << 1.0 << QPointF(10, 12);
    QTest::newRow("scale 1.25") << 1.25 << QPointF(10.5, 12.5);
    QTest::newRow("scale 2, between") << 2.0 << QPointF(10.3, 12.7);
    QTest::newRow("scale 3") << 3.0 << QPointF(10.5, 12.5);
}

void TestCanvas::smallEllipsesMatchQtsOwn() {
    QFETCH(double, scale);
    QFETCH(QPointF, centre);
    // The outline and fill match the reference painter below: a one-wide pen of the shape colour
    // and a red brush (0x0000FF).
    const ShapePaint dot{kThin, 0x0000FF};
    // A second dot offset by (13, 5) lands at another position within its pixels, so its rendering
    // must be placed correctly rather than merely repeated.
    const QPointF next = centre + QPointF(13, 5);
    ImageCanvas canvas(40, 30, nullptr, scale);
    for (const QPointF at : {centre, next})
        canvas.EllipseAt({at.x(), at.y()}, 4, 3, dot);

    QImage expected(canvas.Image().size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // With this device pixel ratio the painter works in logical coordinates as the canvas does, so
    // drawEllipse(at, 4, 3) lands on the same device pixels.
    expected.setDevicePixelRatio(scale);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgb(ToQRgb(kShapeColour)), 1.0));
        painter.setBrush(QColor(Qt::red));
        for (const QPointF at : {centre, next})
            painter.drawEllipse(at, 4, 3);
    }
    const QImage& image = canvas.Image();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = expected.pixel(x, y);
            // A tolerance of 2 per channel absorbs rounding differences between the two
            // renderings.
            QVERIFY2(std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                         std::abs(qBlue(a) - qBlue(b)) <= 2,
                     qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            drawn += a != kWhite;
        }
    // Each 8 x 6 dot covers about 37 logical pixels, so requiring more than 20 per dot, times
    // scale squared in device pixels, keeps the comparison from passing on nearly empty images.
    QVERIFY(drawn > 2 * 20 * scale * scale);
}

// Pixel fills and texts written straight into the image and smooth shapes drawn through a
// painter cover one another in the order they are drawn.
void TestCanvas::shapesAndFillsKeepTheirOrder() {
    ImageCanvas canvas(40, 20);
    canvas.SetPenStyle(Style::Clear);
    canvas.Circle({10, 10}, 8, {std::nullopt, 0x0000FF}); // red
    canvas.SetBrushColour(0x00FF00);                      // green, over the circle's right half
    canvas.Rectangle(10, 0, 40, 20);
    canvas.Circle({30, 10}, 8, {std::nullopt, 0x0000FF}); // red over green
    // (6, 10) lies in the left circle but left of the green rectangle, which starts at x = 10;
    // (14, 10) lies in the circle's right half, which the rectangle covered.
    QCOMPARE(At(canvas, 6, 10), QRgb(0xFFFF0000));
    QCOMPARE(At(canvas, 14, 10), QRgb(0xFF00FF00));
    QCOMPARE(At(canvas, 30, 10), QRgb(0xFFFF0000));
    // (28, 8)-(32, 12) covers columns 28 to 31, so (30, 10) turns green while (34, 10), still
    // inside the second circle (30 ± 8), stays red.
    canvas.Rectangle(28, 8, 32, 12); // and green again over that
    QCOMPARE(At(canvas, 30, 10), QRgb(0xFF00FF00));
    QCOMPARE(At(canvas, 34, 10), QRgb(0xFFFF0000));
}

// On a vector canvas each shape is one element of its kind, not a flood of pixel rectangles.
void TestCanvas::smoothShapesAreVectorsInSvg_data() {
    QTest::addColumn<Smooth>("shape");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value"); // how it starts
    QTest::newRow("line") << Smooth::Line << "polyline"
                          << "points"
                          << "5,5 35,25 ";
    QTest::newRow("polyline") << Smooth::Polyline << "polyline"
                              << "points"
                              << "5,30 20,8 35,30 ";
    // The polygon is written as a path, checked through its fill-rule attribute rather than
    // through its points.
    QTest::newRow("polygon") << Smooth::Polygon << "path"
                             << "fill-rule"
                             << "nonzero";
    QTest::newRow("circle") << Smooth::Circle << "circle"
                            << "r"
                            << "12";
    QTest::newRow("ellipse") << Smooth::Ellipse << "ellipse"
                             << "rx"
                             << "15";
    QTest::newRow("arc") << Smooth::Arc << "path"
                         << "d"
                         << "M32,20 C";
    QTest::newRow("dashed") << Smooth::Dashed << "polyline"
                            << "points"
                            << "2,20.5 38,20.5 ";
}

void TestCanvas::smoothShapesAreVectorsInSvg() {
    QFETCH(Smooth, shape);
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    QXmlStreamReader svg(SvgOf([shape](Canvas& canvas) { DrawSmooth(canvas, shape); }));
    int found = 0, others = 0;
    QStringList dashes;
    // Counts start elements named as expected and every other element except the document, group,
    // title, description and definitions ones, and collects every stroke-dasharray value met along
    // the way.
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = svg.attributes();
        if (attributes.hasAttribute("stroke-dasharray"))
            dashes << attributes.value("stroke-dasharray").toString();
        if (svg.name() == element) {
            ++found;
            QVERIFY2(attributes.value(attribute).startsWith(value),
                     qPrintable(attributes.value(attribute).toString()));
        } else if (svg.name() != u"svg" && svg.name() != u"g" && svg.name() != u"title" &&
                   svg.name() != u"desc" && svg.name() != u"defs") {
            ++others;
        }
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(found, 1);
    QCOMPARE(others, 0);
    // Only the dashed line carries the dash list "4,4"; every other shape must have no such
    // attribute with that value.
    QCOMPARE(dashes.contains("4,4"), shape == Smooth::Dashed);
}

// What could not show reaches no canvas; an odd dash list reaches it repeated, as SVG reads one.
void TestCanvas::shapesThatCannotShowAreLeftOut_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QList<double>>("dashes");
    // Rows refer to the switch cases in shapesThatCannotShowAreLeftOut by number; dashes is the
    // list the recorded stroke must carry, empty for a solid one.
    const auto row = [](const char* name, int shape, int drawn, QList<double> dashes = {}) {
        QTest::newRow(name) << shape << drawn << dashes;
    };
    row("one point", 0, 0);
    row("stroke of no width", 1, 0);
    row("ellipse of no height", 2, 0);
    row("arc of no span", 3, 0);
    row("neither stroke nor fill", 4, 0);
    row("no width but a fill", 5, 1);
    // {1, 2, 3} reaches the canvas as the list repeated once, six entries long.
    row("odd dashes", 6, 1, {1, 2, 3, 1, 2, 3});
    row("negative dash: solid", 7, 1);
    row("no length drawn: solid", 8, 1);
}

void TestCanvas::shapesThatCannotShowAreLeftOut() {
    QFETCH(int, shape);
    QFETCH(int, drawn);
    QFETCH(QList<double>, dashes);
    // The recording canvas keeps each shape that reaches it in `shapes`, together with its paint,
    // so the count shows what was left out.
    pse::testing::RecordingCanvas canvas(80, 80);
    const PointF one[] = {{1, 1}};
    const PointF two[] = {{1, 1}, {5, 5}};
    const auto line = [&](std::vector<double> pattern) {
        canvas.Line({1, 1}, {5, 5}, {kShapeColour, 1.0, std::move(pattern), false});
    };
    switch (shape) {
    case 0:
        canvas.Polyline(one, kThin);
        break;
    case 1:
        canvas.Polyline(two, {kShapeColour, 0.0, {}, false});
        break;
    case 2:
        canvas.EllipseAt({5, 5}, 3, 0, {kThin, std::nullopt});
        break;
    case 3:
        // A span of 0 degrees from 45 draws nothing, while the radii are valid.
        canvas.Arc({5, 5}, 3, 3, 45, 0, kThin);
        break;
    case 4:
        canvas.Polygon(two, {});
        break;
    case 5:
        canvas.Circle({5, 5}, 3, {Stroke{kShapeColour, 0.0, {}, false}, kShapeColour});
        break;
    case 6:
        line({1, 2, 3});
        break;
    case 7:
        // A negative entry turns the pattern solid, so the recorded stroke has an empty dash list.
        line({2, -1});
        break;
    case 8:
        // A pattern whose entries sum to zero draws no length and is likewise recorded as solid.
        line({0, 0});
        break;
    }
    QCOMPARE(int(canvas.shapes.size()), drawn);
    if (drawn == 0)
        return;
    const ShapePaint& paint = canvas.shapes.front().paint;
    // Only case 5 loses its stroke; every other drawn case keeps it.
    QCOMPARE(paint.stroke.has_value(), shape != 5);
    if (paint.stroke)
        QCOMPARE(QList<double>(paint.stroke->dashes.begin(), paint.stroke->dashes.end()), dashes);
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"

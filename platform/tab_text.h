#pragma once
// Text with tab stops as the platform's list boxes place them, for the window's detail list and
// the pages printed from it alike.

class QFontMetrics;
class QPainter;
class QPoint;
class QString;

namespace pse::platform {

// The average character width by which the platform converts dialog units of a font: the
// advance of the 52 letters a..z and A..Z, halved per letter and rounded, (width / 26 + 1) / 2.
// A dialog unit across is a quarter of it.
int AverageCharWidth(const QFontMetrics& metrics);
// The distance of tab stops `dialogUnits` apart in the font of `metrics`, at least one pixel.
int TabStopPixels(const QFontMetrics& metrics, int dialogUnits);

// Draws `text` with the baseline's left end at `origin`, each tab advancing to the next multiple
// of `stop` pixels from there, in the painter's font (which `metrics` measure) and pen.
void DrawTabbedText(QPainter& painter, QPoint origin, const QString& text,
                    const QFontMetrics& metrics, int stop);

} // namespace pse::platform

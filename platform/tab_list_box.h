#pragma once

#include <QListWidget>

#include <string_view>

class QFontMetrics;
class QPainter;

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

// A frameless, read-only list of text lines whose tab characters advance to tab stops placed
// every SetTabStopDialogUnits() dialog units of the list's font, counted from the start of the
// line's text. A tab moves to the first stop right of the text before it, so a line that begins
// with a tab starts at the first stop.
class TabListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TabListBox(QWidget* parent = nullptr);

    void SetTabStopDialogUnits(int units);
    int TabStopDialogUnits() const { return tabStopUnits_; }
    // units x AverageCharWidth / 4 in the current font, at least one pixel.
    int TabStopPixels() const;
    void SetItemHeight(int pixels);
    int ItemHeight() const { return itemHeight_; }

    // Empties the list; the next lines start at the top again, not at the old scroll position.
    void Clear();
    // `utf8` is one line; it is shown as it is, tabs expanded. A screen reader reads `spoken`
    // instead where it is given, else the line.
    void Append(std::string_view utf8, const QString& spoken = {});
    // What a screen reader reads of the line at `index`.
    QString SpokenLine(int index) const;
    int Count() const { return count(); }
    // The line at `index`, or an empty text for an index that names no line.
    QString Line(int index) const;

private:
    int tabStopUnits_ = 32;
    int itemHeight_ = 14;
};

} // namespace pse::platform

#pragma once

#include "tab_text.h"

#include <QListWidget>

#include <string_view>

namespace pse::platform {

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

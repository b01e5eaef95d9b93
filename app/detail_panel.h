#pragma once

// The detail area below the table: the selected element's heading, its stable isotopes as a pie
// chart and its details as a list, each named for a screen reader.

#include "image_canvas.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QPainter;
class QWidget;

namespace pse::platform {
class PaintBox;
class TabListBox;
class ZoomLayout;
} // namespace pse::platform

namespace pse::app {

class DetailPanel : public QObject {
    Q_OBJECT

public:
    // The area goes into `parent` below the table; the chart's texts come from `texts`.
    DetailPanel(QWidget* parent, platform::ZoomLayout& layout, platform::TextCache& texts);

    // Element z's heading, chart and lines, as a click on its cell shows them.
    void ShowElement(int z);
    // The heading and the lines as text, tabs kept, each line ended by a line break.
    QString Text() const;
    // The list, for the focus chain and Ctrl+C.
    platform::TabListBox* List() const { return list_; }

private:
    void OnChartPaint(QPainter& painter);

    platform::TextCache& texts_;
    std::optional<std::vector<double>> abundances_; // the chart of the last selection, if any
    QLabel* heading_ = nullptr;
    platform::PaintBox* chart_ = nullptr;
    platform::TabListBox* list_ = nullptr;
};

} // namespace pse::app

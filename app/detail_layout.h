#pragma once

// Where the detail area puts its parts, in pixels of the area (871 pixels wide, below the table):
// the window places its controls by it, and the element's printed page draws by it.

#include <QPoint>
#include <QRect>

namespace pse::app {

inline constexpr QRect kHeadingBox{0, 0, 871, 33};      // detailHeading, the heading
inline constexpr QRect kChartPanelBox{0, 33, 121, 244}; // chartPanel, around the chart
inline constexpr QPoint kChartInPanel{8, 3};            // isotopeChart within chartPanel
inline constexpr QRect kListBox{121, 33, 750, 244};     // detailList, the details
inline constexpr int kListLineHeight = 14;
inline constexpr int kListTabUnits = 120; // tab stops, in dialog units of the list's font

} // namespace pse::app

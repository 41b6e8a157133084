#pragma once
// The 3-D columns of a chart: each bar of the chart's bar series drawn as a box, its front in its
// set's colour, its top lighter and its right side darker, reaching back up and to the right. The
// series itself is drawn invisible and keeps its legend entries; the boxes follow the plot area.

class QChart;
class QAbstractBarSeries;

namespace diagram {

// Adds the boxes to the chart, which owns them.
void DrawColumnsIn3D(QChart& chart, QAbstractBarSeries& bars);

}  // namespace diagram

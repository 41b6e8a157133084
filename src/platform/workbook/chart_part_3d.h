#pragma once
// 3-D column charts, which libxlsxwriter does not write: the chart is written as a flat column
// chart and its part in the saved package is then made a 3-D one.

#include <string>
#include <vector>

namespace workbook {

// The chart part's flat column chart (a <c:barChart>) as a 3-D column chart of the same grouping:
// a <c:bar3DChart> with its gap depth and box shape, without the flat chart's overlap, and the
// chart's view3D ahead of its plot area. A part without a column chart comes back as it was.
std::string ChartPartIn3D(const std::string& part);

// Rewrites the parts xl/charts/chart<n>.xml of the package for each n given, in place. Raises
// Error naming the package when it cannot be rewritten.
void RewriteChartPartsIn3D(const std::string& package, const std::vector<int>& charts);

}  // namespace workbook

#pragma once
// What the chart options dialog offers: the six chart styles with their chart-type codes, and the
// last four sub-titles the user chose, kept in the settings section "SubTitles" under keys "1"
// (the latest) to "4".

#include <array>
#include <string>
#include <vector>

namespace diagram {

struct ChartStyle {
  const char* name;
  int code;  // an Excel chart-type code
};

inline constexpr std::array<ChartStyle, 6> kChartStyles = {{{"3D Column Chart", -4100},
                                                             {"Cumulative Column Chart", 53},
                                                             {"3D Cumulative Column Chart", 55},
                                                             {"2D Column Chart", 3},
                                                             {"Line Chart", 4},
                                                             {"Scatter Plot", -4169}}};

// The remembered sub-titles in key order, empty ones left out.
std::vector<std::string> RememberedSubTitles();

// Remembers `subTitle` as typed in front of `shown` (the list as the dialog showed it): nothing
// happens when it is empty or equals a shown entry, both trimmed (letter case counts); otherwise it
// goes to key "1" and the first three shown entries move to keys "2" to "4".
void RememberSubTitle(const std::string& subTitle, const std::vector<std::string>& shown);

}  // namespace diagram

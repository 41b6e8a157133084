#pragma once
// The chart window's chart file (*.cht): this program's own JSON document, {"format":
// "ZorvelChart", "version": 1, the five chart properties, "table": rows of cells}, each cell null
// (empty), a number or a text. A file is written whole under its name.
//
// Its file steps (open, read or write, close) report the old runtime's file error numbers, which
// FileErrors tells the modeller about: a name the file system refuses 52, no permission 54, the
// disk full 57, a missing folder 76; any other failure kOtherFileError. A file that ends early
// holds no chart, as does one of another format.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "selector/grid_charts.h"

namespace ui {
class Prompt;
}

namespace diagram {

struct ChartDocument {
  selector::ChartSettings settings;
  selector::ChartData table;
  bool operator==(const ChartDocument&) const = default;
};

std::string ChartFileText(const ChartDocument& chart);
// The chart of a file's bytes; nothing when they are not a chart file of this version.
std::optional<ChartDocument> ReadChartFileText(std::string_view bytes);

// "Path/File access error": no entry of FileErrors' table.
inline constexpr int kOtherFileError = 75;

// The file error number of a failed system call's errno.
int FileErrorNumber(int systemError);

// Tells the modeller what the file error means (title "File Error") and what the answer asks:
// 0 run the failed step again, 1 go on with the next, 2 give up; 3 for a number it does not know,
// which shows nothing.
int FileErrors(ui::Prompt& prompt, int number);

// Asked when a file step fails: 0 runs the step again; anything else ends the steps.
using FileErrorHandler = std::function<int(int number)>;

// Writes the chart file; false when a step failed and the handler gave up.
bool SaveChartFile(const std::string& path, const ChartDocument& chart, const FileErrorHandler& errors);
// Reads a chart file; nothing when a step failed and the handler gave up, or the file holds no
// chart of this version.
std::optional<ChartDocument> OpenChartFile(const std::string& path, const FileErrorHandler& errors);

}  // namespace diagram

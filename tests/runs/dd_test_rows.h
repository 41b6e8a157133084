#pragma once
// Rows and contexts for the data-dictionary layout tests: a context with item-name width 8, data
// years 2005 and 2010 and the TIMES texts of empty values, and short builders of rows.

#include <string>
#include <vector>

#include "runs/dd_context.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace ddtest {

inline runs::DdContext SmallContext(bool ieColumn = false) {
  runs::DdContext context;
  context.itemNameWidth = 8;
  context.dataYears = {2005, 2010};
  context.nullTexts = {" ", " ", " ", " "};
  context.ieColumn = ieColumn;
  return context;
}

// A data row of the region and items (the others "-"); a time-independent value, or the values of
// the years.
inline runs::ParamDataRow DataRow(const std::string& parameter, const std::string& region,
                                  std::vector<std::string> items, dao::Value value,
                                  std::vector<dao::Value> yearValues = {}) {
  runs::ParamDataRow row;
  row.parameter = parameter;
  row.gamsArgs = parameter;
  row.regionInDD = true;
  row.cluster5 = 0;
  row.cluster6 = 0;
  row.components.fill("X");
  row.region = region;
  row.region2 = "-";
  row.items.fill("-");
  for (size_t i = 0; i < items.size(); ++i) row.items[i] = items[i];
  row.value = std::move(value);
  row.timeSeries = !yearValues.empty();
  row.yearValues = std::move(yearValues);
  return row;
}

// The bytes a layout writes into a run file.
class Output {
 public:
  runs::RunFileWriter& File() { return file_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  runs::RunFileWriter file_{"REG1.DD", [this](std::string_view bytes) { bytes_ += bytes; }};
};

}  // namespace ddtest

/*
 * Builds small data-dictionary sections through the sets, time-independent and time-series layouts
 * and compares their bytes with golden files. Each section function makes its own context and
 * output, adds rows, calls Finish and only then reads the bytes, so nothing carries over from one
 * section to the next. The same comparisons run in a plain test and again under the GermanLocale
 * fixture, where a value such as 13.5 must still be written with a period.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dd_test_rows.h"
#include "runs/dd_sets_layout.h"
#include "runs/dd_tid_layout.h"
#include "runs/dd_ts_layout.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/german_locale.h"

namespace {

using dao::Value;
using ddtest::DataRow;

std::string WorkedExampleGolden(const std::string& name) {
  return testsupport::ReadFile(std::filesystem::path(testsupport::SourceFolder()) / "tests" / "runs" / "dd_golden" /
                               name);
}

runs::DdContext ExampleContext(bool ieColumn) {
  runs::DdContext context = ddtest::SmallContext(ieColumn);
  for (const char* parameter : {"PARAM1", "PARAM2"}) context.parameterWidths.Add(parameter, 21);
  for (const char* parameter : {"PARAM3", "PARAM4"}) context.parameterWidths.Add(parameter, 0);
  return context;
}

// Rows reach the layout set by set. The second PRC row reuses the first with only item and
// description changed, so both belong to the same set.
std::string SetsSection() {
  const runs::DdContext context = ExampleContext(false);
  ddtest::Output out;
  runs::SetsLayout layout(out.File(), context, "REG1");
  runs::SetMemberRow prc{"T", 1, "PRC", "PRC(1)", false, "COALPP", Value("Coal power plant"), 1};
  layout.Add(prc);
  prc.item = "GASCC";
  prc.description = Value("Gas combined cycle");
  layout.Add(prc);
  layout.Add({"T", 2, "ADRATIO", "SET2", true, "COALPP", Value("Coal power plant"), 3});
  layout.Finish();
  return out.Bytes();
}

std::string TimeIndependentSection() {
  const runs::DdContext context = ExampleContext(false);
  ddtest::Output out;
  runs::TidLayout layout(out.File(), context);
  layout.Add(DataRow("PARAM1", "REG1", {"COALPP"}, Value(13.5)));
  // A stored 0 and an empty value are separate cases: GASCC and OILPP pin how each is written.
  layout.Add(DataRow("PARAM1", "REG1", {"GASCC"}, Value(0)));
  layout.Add(DataRow("PARAM1", "REG1", {"OILPP"}, Value::Null()));
  layout.Add(DataRow("PARAM3", "REG1", {}, Value(0.05)));
  EXPECT_TRUE(layout.Finish().empty());
  return out.Bytes();
}

// The flag picks both the context and the rows, so each variant has its own golden file.
std::string TimeSeriesSection(bool ieColumn) {
  const runs::DdContext context = ExampleContext(ieColumn);
  ddtest::Output out;
  runs::TsLayout layout(out.File(), context);
  if (!ieColumn) {
    layout.Add(DataRow("PARAM2", "REG1", {"COALPP"}, {}, {Value(1.5), Value(0)}));
  } else {
    // Each series holds one value per year of the context; here the second year is empty.
    runs::ParamDataRow coal = DataRow("PARAM2", "REG1", {"COALPP"}, {}, {Value(1.5), Value::Null()});
    coal.ieOptCode = 5;
    layout.Add(coal);
    layout.Add(DataRow("PARAM2", "REG1", {"GASCC"}, {}, {Value(-2.25), Value(3)}));
    runs::ParamDataRow scalarSeries = DataRow("PARAM4", "REG1", {}, {}, {Value(1.5), Value::Null()});
    scalarSeries.ieOptCode = 5;
    layout.Add(scalarSeries);
  }
  layout.Finish();
  return out.Bytes();
}

void ExpectTheWorkedExample() {
  EXPECT_EQ(SetsSection(), WorkedExampleGolden("worked_sets.dd"));
  EXPECT_EQ(TimeIndependentSection(), WorkedExampleGolden("worked_tid.dd"));
  EXPECT_EQ(TimeSeriesSection(false), WorkedExampleGolden("worked_ts.dd"));
  EXPECT_EQ(TimeSeriesSection(true), WorkedExampleGolden("worked_ts_ie.dd"));
}

TEST(DataDictionaryLayout, TheWorkedExampleByteForByte) { ExpectTheWorkedExample(); }

using GermanLocale = testsupport::GermanLocale;

TEST_F(GermanLocale, TheWorkedExampleKeepsItsPeriods) { ExpectTheWorkedExample(); }

}  // namespace

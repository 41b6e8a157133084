// The demonstration model's items filters, "_ALLPROC" among them, store the condition texts that their cells give.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "filters/items_filter_cells.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace {

TEST(DemoItemsFilters, StoreTheTextsTheirCellsGive) {
  testsupport::HandedModel demo(
      dao::Database::Open(testsupport::BuiltDatabaseFile("DemoModel.mdb"), dao::OpenMode::ReadOnly));
  database::OpenModel& model = demo.Model();
  model.Flags.NewGroup = true;
  dao::Database& db = demo.Db();
  testsupport::StrictPrompt prompt;
  // The column order matters: the comparison below finds the texts by position, Item at 0, the
  // included parts at 1 to 4 and the excluded at 5 to 8.
  const auto filters = testsupport::QueryRows(
      db, "SELECT Item, IncFilter1, IncFilter2, IncFilter3, IncFilter4, ExcFilter1, ExcFilter2, ExcFilter3, "
          "ExcFilter4 FROM tblItemsFilters ORDER BY Item");
  // Without a fixed count, an empty table would let the loop pass with nothing compared.
  ASSERT_EQ(filters.size(), 3u);
  for (const testsupport::TextRow& filter : filters) {
    SCOPED_TRACE(filter[0]);
    for (bool included : {true, false}) {
      std::array<std::string, 4> parts;
      // Rebuilds one side's four texts from the filter's cells; a failure ends the whole test, so
      // later filters go unchecked.
      ASSERT_TRUE(
          modRatRule::BuildFilter1_To_Filter4(prompt, db, model.Flags.NewGroup, "-", filter[0], included, parts));
      // For the excluded side, part 2 is compared with column 5 + 2 = 7, ExcFilter3.
      for (int part = 0; part < 4; ++part) EXPECT_EQ(parts[part], filter[(included ? 1 : 5) + part]);
    }
  }
}

}  // namespace

/*
 * Checks that writing the unit of an item's component inserts a row, edits it or does nothing,
 * depending on the mode, the rows present and whether the unit is empty. The cases run in order on
 * one database, each starting from the rows the one before left. A last call checks the error of a
 * repeated add.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_units.h"
#include "support/error_of.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"

namespace {

using testsupport::TextRow;

TEST(UpdateTblItemsUnits, AddsEditsOrSkipsTheItemsUnitRow) {
  testsupport::ModelFixture model;
  model.Item("REGION1", "T", "TECH1", 1).Unit("REGION1", "TECH1", "TACT", "PJ");
  dao::Database& db = model.Db();
  struct Case {
    const char* what;
    bool addMode;
    std::string component, unit;
    std::vector<TextRow> after;  // TECH1's rows
  };
  // An update without a row adds it, and an empty unit changes nothing in either mode: TCAP keeps
  // GW.
  const std::vector<Case> cases = {
      {"add", true, "TCAP", "GW", {{"TACT", "PJ"}, {"TCAP", "GW"}}},
      {"update", false, "TACT", "TWh", {{"TACT", "TWh"}, {"TCAP", "GW"}}},
      {"update of a missing row", false, "COMM", "PJ", {{"COMM", "PJ"}, {"TACT", "TWh"}, {"TCAP", "GW"}}},
      {"empty unit", false, "TCAP", "", {{"COMM", "PJ"}, {"TACT", "TWh"}, {"TCAP", "GW"}}},
      {"empty unit in add mode", true, "NEW", "", {{"COMM", "PJ"}, {"TACT", "TWh"}, {"TCAP", "GW"}}},
  };
  for (const Case& c : cases) {
    basGlob::UpdateTblItemsUnits(db, c.addMode, "TECH1", "REGION1", c.component, c.unit);
    EXPECT_EQ(testsupport::QueryRows(db, "SELECT UnitComponent, UnitID FROM tblITEMSUNITS WHERE Item = 'TECH1' "
                                         "ORDER BY UnitComponent"),
              c.after)
        << c.what;
  }
  // Add mode does not turn into an edit when TACT already has its row; the duplicate key reaches
  // the caller.
  EXPECT_EQ(testsupport::ErrorOf([&] { basGlob::UpdateTblItemsUnits(db, true, "TECH1", "REGION1", "TACT", "PJ"); }),
            dao::err::kDuplicateKey);
}

}  // namespace

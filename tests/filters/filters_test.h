#pragma once
// The model of the items filter tests, in regions R1 and R2:
//   processes P1 (PRC ELE, "Power plant one"), P2 (PRC CHP, "Heat O'Neil"), P3 (PRC, no description
//   in R1, "gone" in R2), P4 (PRC PTSL_ANNUAL in BASE; also declared in S1, and in S2 with DMD),
//   P_1 and PA (PRC), in both regions;
//   commodities COA ("Coal", NRG), GAS (no description, NRG), ELC ("Electricity", NRG ELC), CO2 (ENV);
//   inputs P1 COA, P2 GAS, P4 ELC; outputs P1 ELC, P2 ELC and CO2 (R1 only; R2 has P1's rows);
//   case C1 (BASE, S1) with its frozen memberships: P1 as in BASE, P2 without CHP.
// Filters are written through AddFilter, cells given as (row, column, text) per grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dao/sql_text.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace filterstest {

struct Cell {
  int row;
  int col;
  std::string text;
};

class FilterModelTest : public ::testing::Test {
 protected:
  // The model is open on the fixture's file, as the program has it while filters are resolved.
  void SetUp() override {
    handed.Model().Flags.NewGroup = true;
    model.Region("R1").Region("R2").Scenario("S1").Scenario("S2");
    for (const char* region : {"R1", "R2"}) {
      model.Item(region, "T", "P1", 3, "Power plant one")
          .Item(region, "T", "P2", 5, "Heat O'Neil")
          .Item(region, "T", "P3", 1, region == std::string("R2") ? "gone" : "")
          .Item(region, "T", "P4", 1 + 2097152, "Demand four")
          .Item(region, "T", "P4", 1, "Demand four", "S1")
          .Item(region, "T", "P4", 1 + 32, "Demand four", "S2")
          .Item(region, "T", "P_1", 1, "Underscore")
          .Item(region, "T", "PA", 1, "Letter")
          .Item(region, "E", "COA", 4, "Coal")
          .Item(region, "E", "GAS", 4)
          .Item(region, "E", "ELC", 68, "Electricity")
          .Item(region, "E", "CO2", 8, "Carbon dioxide")
          .TimeIndependent({.region = region, .parameter = "TOP-IN", .items = {"P1", "COA"}}, 1)
          .TimeIndependent({.region = region, .parameter = "TOP-OUT", .items = {"P1", "ELC"}}, 1);
    }
    Db().Execute("DELETE FROM tblITEMS WHERE Item = 'TOTAL_PRC'");  // the template's process of every region
    Db().Execute("UPDATE tblITEMS SET Description = NULL WHERE Item IN ('P3', 'GAS') AND Description = ''");
    model.TimeIndependent({.region = "R1", .parameter = "TOP-IN", .items = {"P2", "GAS"}}, 1)
        .TimeIndependent({.region = "R1", .parameter = "TOP-IN", .items = {"P4", "ELC"}}, 1)
        .TimeIndependent({.region = "R1", .parameter = "TOP-OUT", .items = {"P2", "ELC"}}, 1)
        .TimeIndependent({.region = "R1", .parameter = "TOP-OUT", .items = {"P2", "CO2"}}, 1)
        .Case("C1", dao::Value::Null(), {"BASE", "S1"});
    for (const auto& [item, flags] : {std::pair{"P1", 3}, std::pair{"P2", 1}})
      Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('C1', 'R1', ?, ?)",
                   {item, flags});
  }
  database::OpenModel& TheModel() const { return handed.Model(); }
  dao::Database& Db() { return handed.Db(); }

  void AddFilter(const std::string& name, const std::vector<Cell>& included, const std::vector<Cell>& excluded = {}) {
    Db().Execute("INSERT INTO tblItemsFilters (Region, Item, Component, Description, FilterFlags) "
                 "VALUES ('-', ?, '1', ?, 1)",
                 {name, "Filter " + name});
    for (const auto& [cells, side] : {std::pair{&included, true}, std::pair{&excluded, false}})
      for (const Cell& cell : *cells)
        Db().Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) "
                     "VALUES ('-', ?, ?, ?, ?, ?)",
                     {name, cell.row, cell.col, side, cell.text});
  }

  std::vector<testsupport::TextRow> Rows(const dao::BoundSql& query) {
    return query.text.empty() ? std::vector<testsupport::TextRow>{} : testsupport::QueryRows(Db(), query.text, query.params);
  }

  testsupport::ModelFixture model;
  testsupport::HandedModel handed{model};  // the fixture's calls work on its database
  testsupport::StrictPrompt prompt;
};

}  // namespace filterstest

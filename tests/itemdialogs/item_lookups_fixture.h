#pragma once
// Processes declared in several scenarios and regions, with comments: what the item dialogs' lookups
// are tested on.
//
//   P1  REGION1: BASE, S1, S2, _DELETED (flags 3);  REGION2: S1 (3), S3 (3)
//   P2  REGION1: S1 only
//   P3  REGION1: BASE only
//   P4  REGION1: S1 (flags 1 + 4)
//   P5  REGION1: S1 (flags 1 + 2 + 4)
//   TOTAL_TECH REGION1: S1;  ELC (a commodity) REGION1: S1

#include "core/open_model.h"

namespace processestest {

class ItemLookupsTest : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2").Scenario("S1").Scenario("S2").Scenario("S3");
    for (const char* scenario : {"BASE", "S1", "S2", "_DELETED"}) model.Item("REGION1", "T", "P1", 3, "Coal plant", scenario);
    model.Item("REGION2", "T", "P1", 3, "Coal plant 2", "S1")
        .Item("REGION2", "T", "P1", 3, "Coal plant 2", "S3")
        .Item("REGION1", "T", "P2", 1, "Gas plant", "S1")
        .Item("REGION1", "T", "P3", 1, "Oil plant", "BASE")
        .Item("REGION1", "T", "P4", 1 | 4, "Heat plant", "S1")
        .Item("REGION1", "T", "P5", 1 | 2 | 4, "CHP plant", "S1")
        .Item("REGION1", "T", "TOTAL_TECH", 1, "All", "S1")
        .Item("REGION1", "E", "ELC", 5, "Electricity", "S1");
    const char* const comment =
        "INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES (?, 'REGION1', 'P1', ?)";
    model.Db().Execute(comment, {"BASE", " Built in 1990 "});
    model.Db().Execute(comment, {"S2", dao::Value::Null()});
    model.Db().Execute(comment, {"_DELETED", "   "});
    OpenModel();
  }
};

}  // namespace processestest

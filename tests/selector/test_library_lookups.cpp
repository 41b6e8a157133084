/*
 * Checks two lookups over a small library model: whether an item outside the library region has a
 * namesake in it, and which mapping row belongs to an operator parameter. The fixture's
 * constructor seeds the items and both operator tables, so each test starts from the same rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "selector/library_lookups.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

class LibraryLookups : public ::testing::Test {
 protected:
  LibraryLookups() : model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"}) {
    model.Item("_LIBRARY", "T", "PLIB", 1).Item("REGION1", "T", "PLIB", 1).Item("REGION1", "T", "PLOC", 1);
    model.Db().Execute(
        "INSERT INTO tblParamOperatorParams (Parameter, Description, TID, Decimals, Compulsory, GroupFlags) VALUES "
        "('OP1', 'one', 0, 3, 0, 1073741824)");
    model.Db().Execute(
        "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
        "TechFilter) VALUES ('OP1', 'ACT_BND', '+', -1, 'T', 'ALL')");
  }
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model;
};

TEST_F(LibraryLookups, ANamesakeInTheLibraryRegion) {
  struct Case {
    std::string item, region;
    bool exists;
  };
  // PLIB is the one name seeded in both regions, so only its REGION1 row is true. The apostrophe
  // in P'LIB would end a quoted literal early if the name were pasted into the SQL text.
  const Case cases[] = {
      {"PLIB", "REGION1", true},
      {"PLIB", "_LIBRARY", false},  // the library's own item
      {"PLOC", "REGION1", false},
      {"P'LIB", "REGION1", false},
  };
  for (const Case& each : cases)
    EXPECT_EQ(selector::ExistsInLibraryRegion(model.Db(), each.item, each.region), each.exists) << each.item;
}

TEST_F(LibraryLookups, AnOperatorParametersMappingOrTheWarning) {
  EXPECT_EQ(selector::GetOperatorParam(prompt, model.Db(), "Parameter", "OP1").TextOr(), "ACT_BND");
  EXPECT_TRUE(selector::GetOperatorParam(prompt, model.Db(), "TID", "OP1").ToBool());
  // OP9 has no mapping row, so this lookup warns, and the answer must be queued before the call
  // that asks for it.
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(selector::GetOperatorParam(prompt, model.Db(), "Parameter", "OP9").IsEmpty());
  EXPECT_EQ(prompt.Messages().back().text, "Error in CSelector::GetOperatorParam. Please contact Veltrane!");
}

}  // namespace

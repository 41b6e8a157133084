// The derived emission tables made at a database open: equal to the template's, left alone when
// present, and each attempted when another fails.

#include <algorithm>
#include <sstream>

#include "derived_emissions_fixture.h"
#include "diagram/env_ent_tables.h"

namespace {

using namespace derivedtest;

// Checks that derived emission tables which are missing get rebuilt exactly as the template had
// them. SetUp turns each table of this list into a text with Described, keeps the text and drops
// the table, so every test starts with all four missing. The tests then call the create routine
// and compare new descriptions with the kept ones by position, so an index means the same table in
// both lists.
const char* const kTables[] = {"tblTDataENV_ENTDetailedInputTemp", "tblTDataENV_ENTDetailedOutputTemp",
                               "tblTDataENV_ENTSummaryInputTemp", "tblTDataENV_ENTSummaryOutputTemp"};

// Fields with type, size, required flag and default; indexes with their fields and kind.
std::string Described(const dao::TableDef& table) {
  std::ostringstream text;
  for (const dao::FieldDef& field : table.fields)
    text << field.name << ' ' << static_cast<int>(field.type) << ' ' << field.size << ' ' << field.required << ' '
         << field.defaultValue.TextOr("-") << '\n';
  // Index lines are gathered and sorted because the order in which indexes are listed may differ
  // between a template table and a made one. Fields are written in table order, so a changed field
  // order does count as a difference.
  std::vector<std::string> indexes;
  for (const dao::IndexDef& index : table.indexes) {
    std::string line = index.name + (index.primary ? " primary" : "") + (index.unique ? " unique" : "") + ":";
    for (const std::string& field : index.fields) line += " " + field;
    indexes.push_back(line);
  }
  std::sort(indexes.begin(), indexes.end());
  for (const std::string& line : indexes) text << line << '\n';
  return text.str();
}

class EnvEntTables : public DerivedEmissionsTest {
 protected:
  void SetUp() override {
    DerivedEmissionsTest::SetUp();
    Open();
    database::OpenModel& state = Opened();
    state.ItemNameWidth = Db().FieldSize("tblITEMS", "Item");
    state.ScenarioNameWidth = Db().FieldSize("tblScenarios", "ScenarioName");
    // Each description is taken before its table is dropped, as nothing is left to read
    // afterwards.
    for (const char* table : kTables) {
      templateTables.push_back(Described(Db().GetTableDef(table)));
      Db().DropTable(table);
    }
  }

  std::vector<std::string> templateTables;
};

TEST_F(EnvEntTables, MissingTablesAreMadeAsTheTemplateHasThemAndLaterOpensKeepThem) {
  modEnv_EntUtils::CreateAllTblTDataENV_ENTTemp(prompt, Opened());
  for (size_t t = 0; t < 4; ++t) EXPECT_EQ(Described(Db().GetTableDef(kTables[t])), templateTables[t]) << kTables[t];
  EXPECT_NE(templateTables[0].find("Region2: Region2"), std::string::npos);  // the one-field indexes are compared

  // A row with T2005 = 7 shows whether the second call rebuilds the table: a drop and remake would
  // give the same description but lose the row.
  Db().Execute("INSERT INTO tblTDataENV_ENTSummaryInputTemp (Region, Region2, Item1, Item2, Item3, Item4, Item5, "
               "Item6, ScenarioName, Parameter, T2005) VALUES ('REGION1', '-', 'P', 'CO2', '-', '-', '-', '-', "
               "'BASE', 'ENV_ACT', 7)");
  modEnv_EntUtils::CreateAllTblTDataENV_ENTTemp(prompt, Opened());
  EXPECT_EQ(Db().Scalar("SELECT T2005 FROM tblTDataENV_ENTSummaryInputTemp").DoubleOr(), 7);
  EXPECT_EQ(Described(Db().GetTableDef(kTables[2])), templateTables[2]);
}

TEST_F(EnvEntTables, AFailedTableIsLeftOutWithItsMessageAndTheNextOnesAreMade) {
  // An index name that the second table's creation needs is taken.
  Db().Execute("CREATE INDEX \"tblTDataENV_ENTDetailedOutputTemp.Item3\" ON tblTDATA (Item3)");
  prompt.Press(ui::Answer::OK);
  modEnv_EntUtils::CreateAllTblTDataENV_ENTTemp(prompt, Opened());

  ASSERT_EQ(prompt.Messages().size(), 1U);
  const ui::Message& message = prompt.Messages().front();
  EXPECT_EQ(message.icon, ui::Icon::Exclamation);
  EXPECT_TRUE(message.text.starts_with("Error in modEnv_EntUtils::CreateTblTDataENV_ENTTemp - Error No. ")) << message.text;
  EXPECT_TRUE(message.text.ends_with("Please contact Veltrane!")) << message.text;
  EXPECT_EQ(message.text.find(".  Please"), std::string::npos);
  // The clash is on an index, yet the table itself must be absent too, so no table without its
  // full indexes stays behind.
  EXPECT_FALSE(Db().TableExists(kTables[1]));
  for (size_t t : {0U, 2U, 3U}) EXPECT_EQ(Described(Db().GetTableDef(kTables[t])), templateTables[t]) << kTables[t];
}

}  // namespace

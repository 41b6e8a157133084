/*
 * Tests the nine-step update that gives a TIMES database its library region facilities: work
 * tables, a relation, an operator set with its rules, and the library region. A test opens a
 * model, queues an answer on the prompt, runs the update and reads the database back, with a
 * library template as the reference for table structure. Other tests block each step in turn,
 * repeat the run to show that it adds nothing twice, and check the separate upgrade of an older
 * library items table. Where a test loops over cases, each case sets up and tears down its own
 * model.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "library/facility_tables.h"
#include "library/region_facilities.h"
#include "library_model.h"
#include "platform/dao/recordset.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using librarytest::LibraryModelTest;
using Strings = std::vector<std::string>;

const char* const kFacilitiesSuccess = "This ZORVEL-TIMES database is now aware of Library Region Facilities.";
// The order matters: StepsDone reads entries 0 to 2 as steps 1 to 3, and entries 3 and 4 as steps
// 5 and 6.
const Strings kFacilityTables = {library::kLibraryItemsTemp, library::kMapOperatorParams,
                                 library::kParamOperatorParams, library::kOperatorTDataTemp,
                                 library::kOperatorTIDDataTemp};

// A table's structure as text: fields in order, indexes by name, relations.
std::string Structure(const dao::Database& db, const std::string& table) {
  const dao::TableDef def = db.GetTableDef(table);
  std::ostringstream text;
  // A size is written for text fields only and is 0 for the others, so a difference in the
  // reported size of a number field does not count.
  for (const dao::FieldDef& field : def.fields)
    text << field.name << " " << static_cast<int>(field.type) << " " << (field.type == dao::FieldType::Text ? field.size : 0)
         << (field.required ? " required" : "") << "\n";
  std::vector<std::string> indexes;
  for (const dao::IndexDef& index : def.indexes) {
    std::string line = index.name + " (";
    for (const std::string& field : index.fields) line += field + " ";
    indexes.push_back(line + ")" + (index.primary ? " primary" : "") + (index.unique ? " unique" : ""));
  }
  // Indexes may be listed in a different order in the two databases, so they are sorted; fields
  // keep their order, which is part of the comparison.
  std::sort(indexes.begin(), indexes.end());
  for (const std::string& index : indexes) text << index << "\n";
  // Cascading is not part of this text. The first test checks it by renaming and deleting a
  // definition.
  for (const dao::RelationDef& relation : def.relations)
    text << relation.name << " " << relation.primaryTable << " " << relation.oneToOne << "\n";
  return text.str();
}

class RegionFacilities : public LibraryModelTest {
 protected:
  // Runs the facilities expecting success.
  void RunToSuccess() {
    // The answer is queued first because the update shows its closing message before it returns.
    prompt.Press(ui::Answer::OK);
    modLibraryUtils::UpdateTablesForLibraryRegionFacilities(prompt, TheModel(), core::IsTimesFamily(settings.Family));
    // The prompt may still hold messages of earlier runs in the same test, so only the last one is
    // compared.
    EXPECT_EQ(prompt.Texts().back(), kFacilitiesSuccess);
    EXPECT_TRUE(TheModel().LibraryRegionDatabase);
  }
  // What each of the nine steps leaves, in step order.
  std::vector<bool> StepsDone() {
    // Looks at what is in the database rather than at what the update reports, so a step counts as
    // done even if its table was made beforehand. The result has nine entries, and entry n - 1
    // belongs to step n.
    std::vector<bool> done;
    for (const std::string& table : {kFacilityTables[0], kFacilityTables[1], kFacilityTables[2]})
      done.push_back(Db().TableExists(table));
    bool relation = false;
    for (const dao::RelationDef& r : Db().Relations())
      relation = relation || r.name == "tblParamOperatorParamstblMapOperatorParamsToTIMESParams";
    done.push_back(relation);
    done.push_back(Db().TableExists(kFacilityTables[3]));
    done.push_back(Db().TableExists(kFacilityTables[4]));
    done.push_back(!Db().Scalar("SELECT 1 FROM tblGroups WHERE [Group] = 'P_OPERDATA'").IsEmpty());
    // 1073741825 is 1073741824, the flag of the new operator group, plus 1.
    done.push_back(!Db().Scalar("SELECT 1 FROM tblCreateItem WHERE Component = 'P' AND FlagsSelected = 1073741825")
                        .IsEmpty());
    done.push_back(!Db().Scalar("SELECT 1 FROM tblRegions WHERE Region = '_LIBRARY'").IsEmpty());
    return done;
  }
  // Gives each rule as its four numbers, lowest FlagsSelected first, so the rule of set 1 comes
  // before the one for 1073741825.
  Strings CreateItemRowsOfP() {
    return testsupport::QueryColumn(Db(),
                                    "SELECT FlagsSelected || ' ' || FlagsNext || ' ' || FlagsNext2 || ' ' || FlagsNext3 "
                                    "FROM tblCreateItem WHERE Component = 'P' ORDER BY FlagsSelected");
  }
};

TEST_F(RegionFacilities, GiveTheLibraryTemplatesTablesRelationSetRulesAndRegion) {
  Open();
  RunToSuccess();

  // The time-series table has a column for each period, so its comparison holds only while this
  // fixture and the opened model have the same years.
  testsupport::ModelFixture library({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
  for (const std::string& table : kFacilityTables) {
    SCOPED_TRACE(table);
    EXPECT_EQ(Structure(Db(), table), Structure(library.Db(), table));
  }
  // Joining all matching rows into one string makes a duplicate group fail the comparison.
  // GamsArgs goes through ifnull because a Null would turn the whole joined text into Null.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT group_concat(Component || ' ' || Description || ' ' || ShortDesc || "
                                           "' ' || Flag || ' ' || RegionInDD || ' ' || DisplayToUser || ' ' || "
                                           "GroupOrder || ' ' || NewGroup || ' ' || ifnull(GamsArgs, 'Null')) "
                                           "FROM tblGroups WHERE [Group] = 'P_OPERDATA'"),
            Strings{"P [Operator Parameters] Operator Parameter 1073741824 0 1 1699 P_OPERDATA Null"});
  EXPECT_EQ(CreateItemRowsOfP(), (Strings{"1 1073741824 0 0", "1073741825 0 0 0"}));
  EXPECT_EQ(Db().Scalar("SELECT GroupFlags || ' ' || Description FROM tblRegions WHERE Region = '_LIBRARY'").TextOr(),
            "3 Special Library region");
  EXPECT_TRUE(TheModel().LibraryRegionExists);

  // The definition of an operator parameter carries its map row along.
  Db().Execute("INSERT INTO tblParamOperatorParams (Parameter) VALUES ('OP1')");
  Db().Execute(
      "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
      "TechFilter) VALUES ('OP1', 'NCAP_COST', '+', 0, 'T', 'F1')");
  // Renaming the definition must rename the map row, and deleting it below must delete the map
  // row; both rest on the relation made in step 4.
  Db().Execute("UPDATE tblParamOperatorParams SET Parameter = 'OP2' WHERE Parameter = 'OP1'");
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT OperatorParameter FROM tblMapOperatorParamsToTIMESParams"),
            Strings{"OP2"});
  Db().Execute("DELETE FROM tblParamOperatorParams");
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblMapOperatorParamsToTIMESParams").ToLong(), 0);
  try {
    Db().Execute(
        "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
        "TechFilter) VALUES ('NODEF', 'NCAP_COST', '+', 0, 'T', 'F1')");
    ADD_FAILURE() << "a map row without definition was taken";
  } catch (const dao::DbError& error) {
    // The error number is checked as well, so that a refusal for another reason, such as a missing
    // field, does not pass.
    EXPECT_EQ(error.Number(), dao::err::kRelatedRecordRequired);
  }

  // A second run finds everything there and changes nothing.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  RunToSuccess();
  // An empty result means that no table's digest differs from the one taken before the second run.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(RegionFacilities, StopAtAPlantedFailureKeepingTheStepsBeforeItAndCompleteOnceItIsGone) {
  const std::string contact = " Please contact Veltrane!";
  const std::string abnormal = "Abnormal exit from modLibraryUtils::UpdateTablesForLibraryRegionFacilities - ";
  // An index of a step's table made beforehand on another table blocks the step's index.
  const auto indexTaken = [](const std::string& table, const std::string& index) {
    // SQLite keeps index names unique across the whole database, not per table. An index on
    // tblUNITS can therefore take the name "tblLibraryItemsTemp.Component" before step 1 needs it.
    return "CREATE INDEX \"" + table + "." + index + "\" ON tblUNITS (UnitID)";
  };
  // The condition in when brings its own leading blank; an empty one blocks every insert into the
  // table.
  const auto blockedInsert = [](const std::string& table, const std::string& when) {
    return "CREATE TRIGGER planted BEFORE INSERT ON " + table + when + " BEGIN SELECT RAISE(ABORT, 'planted'); END";
  };
  // Each case plants one obstacle, names the statement that removes it and gives the message of
  // the blocked step. Some of these messages already end in the contact sentence, and the check
  // below appends it once more, so the full text then holds it twice.
  struct Case {
    int step;  // 1 to 9
    std::string plant, removal, message;
    int extraMessages = 0;  // shown by the step itself before the driver's
  } cases[] = {
      {1, indexTaken(library::kLibraryItemsTemp, "Component"), "DROP INDEX \"tblLibraryItemsTemp.Component\"",
       "Error in modLibraryUtils::CreateTblLibraryItemsTemp - Error No. 3284  index tblLibraryItemsTemp.Component already "
       "exists" + contact},
      {2, indexTaken(library::kMapOperatorParams, "Parameter"), "DROP INDEX \"tblMapOperatorParamsToTIMESParams.Parameter\"",
       "Error in modLibraryUtils::CreateTblMapOperatorParamsToMarkalParams - Error No. 3284  index "
       "tblMapOperatorParamsToTIMESParams.Parameter already exists" + contact},
      {3, indexTaken(library::kParamOperatorParams, "Parameter"), "DROP INDEX \"tblParamOperatorParams.Parameter\"",
       "Error in modLibraryUtils::CreateTblParamOperatorParams - Sub CopyDBTable failed to create "
       "tblParamOperatorParams. Please contact Veltrane!"},
      {4, "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
          "TechFilter) VALUES ('NODEF', 'NCAP_COST', '+', 0, 'T', 'F1')",
       "DELETE FROM tblMapOperatorParamsToTIMESParams",
       "Error in modDatabase::CreateOneToOneRelationshipBetweenTables - Error No. 3201  You cannot add or change a record "
       "because a related record is required." + contact},
      {5, indexTaken(library::kOperatorTDataTemp, "Region"), "DROP INDEX \"tblTIMESToOperatorParameterTDataTemp.Region\"",
       "Error in modLibraryUtils::CreateTblMarkalToOperatorParameterTorTIDDataTemp - Error No. 3284  index "
       "tblTIMESToOperatorParameterTDataTemp.Region already exists" + contact},
      {6, indexTaken(library::kOperatorTIDDataTemp, "Region"),
       "DROP INDEX \"tblTIMESToOperatorParameterTIDDataTemp.Region\"",
       "Error in modLibraryUtils::CreateTblMarkalToOperatorParameterTorTIDDataTemp - Error No. 3284  index "
       "tblTIMESToOperatorParameterTIDDataTemp.Region already exists" + contact},
      {7, blockedInsert("tblGroups", ""), "DROP TRIGGER planted",
       "modLibraryUtils::AddNewOperatorParamGroupToTblGroups - unexpected error 3317 planted."},
      // The rule row's bit is set before the insert that fails: the step undoes it.
      {8, blockedInsert("tblCreateItem", ""), "DROP TRIGGER planted",
       "modLibraryUtils::EditParameterRowInTblCreateItem - unexpected error 3317 planted."},
      {9, blockedInsert("tblRegions", " WHEN NEW.Region = '_LIBRARY'"), "DROP TRIGGER planted",
       "modGlobalRegionUtils::AddNewRegionToDatabase - unexpected error encountered in modMultiRegion::CreateRegion "
       "when attempting to create new region _LIBRARY.",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    // Every case needs a database that no earlier case has changed, so the fixture is set up and
    // torn down by hand. Google Test still runs its own pair around the whole test, so both
    // methods must bear being called repeatedly.
    SetUp();
    Model();
    Open();
    // The orphan map row of step 4 needs its table before the update runs. Step 2 then meets an
    // existing table, and the row without a definition stops the relation.
    if (c.step == 4) Db().CreateTable(library::MapOperatorParamsDef(TheModel().ItemNameWidth));
    Db().Execute(c.plant);
    // Taken after planting and before the run, so that step 8 can be compared with the rules as
    // the update found them.
    const Strings rulesBefore = CreateItemRowsOfP();

    // One answer is for the driver's message and the rest are for those of the step itself: step 9
    // queues two, the other steps one.
    for (int i = 0; i <= c.extraMessages; ++i) prompt.Press(ui::Answer::OK);
    modLibraryUtils::UpdateTablesForLibraryRegionFacilities(prompt, TheModel(), core::IsTimesFamily(settings.Family));
    const std::string shown = prompt.Texts().back();
    EXPECT_EQ(shown, abnormal + c.message + " Please contact Veltrane!");
    EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(TheModel().LibraryRegionDatabase);
    // Steps before the blocked one must have stayed and none after it may have run. For step 4
    // this gives three times true, then six times false.
    std::vector<bool> expected(9, false);
    for (int step = 1; step < c.step; ++step) expected[step - 1] = true;
    EXPECT_EQ(StepsDone(), expected);
    if (c.step == 8) EXPECT_EQ(CreateItemRowsOfP(), rulesBefore);

    Db().Execute(c.removal);
    // The second run has to pick up from the half-finished state: it accepts the tables already
    // there and does the remaining steps.
    RunToSuccess();
    EXPECT_EQ(StepsDone(), std::vector<bool>(9, true));
    EXPECT_EQ(CreateItemRowsOfP(), (Strings{"1 1073741824 0 0", "1073741825 0 0 0"}));
    prompt.Clear();
    TearDown();
  }
}

TEST_F(RegionFacilities, SetTheOperatorSetBitOfTheRulesOnce) {
  // Adding the bit a second time would show in the numbers. 1073741826 already contains
  // 1073741824, so it must stay as it is, while the rule of set 2 goes from 2 to 6, a gain of 4.
  // With no rule for either set, only the new row for 1073741825 appears.
  struct Case {
    const char* name;
    const char* before;
    Strings after;
  } cases[] = {
      {"the template's rule", "", {"1 1073741824 0 0", "1073741825 0 0 0"}},
      {"the bit already set", "UPDATE tblCreateItem SET FlagsNext = 1073741826 WHERE Component = 'P'",
       {"1 1073741826 0 0", "1073741825 0 0 0"}},
      {"no rule of set 1 nor 2", "DELETE FROM tblCreateItem WHERE Component = 'P'", {"1073741825 0 0 0"}},
      {"a rule of set 2", "INSERT INTO tblCreateItem VALUES ('P', 2, 2, 0, 0)",
       {"1 1073741824 0 0", "2 6 0 0", "1073741825 0 0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Model();
    Open();
    // An empty text means that the template's rules are used unchanged, so there is no statement
    // to run.
    if (*c.before) Db().Execute(c.before);
    RunToSuccess();
    // A run after the set and rules were made leaves them: the bit is never added twice.
    Db().Execute("DELETE FROM tblRegions WHERE Region = '_LIBRARY'");
    // With the region row gone, this run has step 9 to do again while the group and rules are
    // already in place.
    RunToSuccess();
    EXPECT_EQ(CreateItemRowsOfP(), c.after);
    prompt.Clear();
    TearDown();
  }
}

TEST_F(RegionFacilities, GiveADatabaseWithoutPeriodsTheFixedFieldsOnly) {
  Model({.years = {}});
  Open();
  RunToSuccess();
  // The six are the fields from Region to TechFilter that otherwise stand before the period
  // columns.
  EXPECT_EQ(Db().GetTableDef(library::kOperatorTDataTemp).fields.size(), 6u);
}

TEST_F(RegionFacilities, UpgradeAnOldLibraryItemsTableWithADescription) {
  // A database without the table is left alone.
  Open();
  // The upgrade only changes an existing table; creating one is left to the facilities.
  modLibraryUtils::UpdateTblLibraryItemsTempForDescription(prompt, TheModel());
  EXPECT_FALSE(Db().TableExists(library::kLibraryItemsTemp));

  dao::TableDef old = library::LibraryItemsTempDef(16);
  // Removing the last field gives the older layout, which holds only as long as Description stays
  // last in the definition.
  old.fields.pop_back();
  Db().CreateTable(old);
  // A row must exist before the upgrade, because the new field is required and existing rows need
  // a value for it.
  Db().Execute("INSERT INTO tblLibraryItemsTemp (Component, Item, GroupFlags) VALUES ('T', 'P1', 1)");
  modLibraryUtils::UpdateTblLibraryItemsTempForDescription(prompt, TheModel());
  const dao::TableDef upgraded = Db().GetTableDef(library::kLibraryItemsTemp);
  const dao::FieldDef* description = upgraded.Field("Description");
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->size, 50);
  EXPECT_TRUE(description->required);
  // A Null would read as "Null" here, so this proves that the old row received an empty text.
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblLibraryItemsTemp").TextOr("Null"), "");

  // One made by the facilities already has its description of 100.
  Db().DropTable(library::kLibraryItemsTemp);
  RunToSuccess();
  modLibraryUtils::UpdateTblLibraryItemsTempForDescription(prompt, TheModel());
  // The upgrade must leave an existing description alone; otherwise the width would drop from 100
  // to the 50 it gives an old table.
  EXPECT_EQ(Db().FieldSize(library::kLibraryItemsTemp, "Description"), 100);
}

TEST(Cluster6Condition, KeepsItsTrailingBlank) {
  // The texts are compared whole, so losing the final blank fails. The two conditions are
  // opposites for a filled Cluster6, but in SQL a Null meets neither.
  EXPECT_EQ(modLibraryUtils::GetCluster6Condition(true), "(tblPARAMDATA.Cluster6 = 41) ");
  EXPECT_EQ(modLibraryUtils::GetCluster6Condition(false), "(tblPARAMDATA.Cluster6 <> 41) ");
}

}  // namespace

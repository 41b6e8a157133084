#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/attached_tables.h"
#include "library/facility_tables.h"
#include "library/library_map_copies.h"
#include "library/library_technologies.h"
#include "library_model.h"
#include "support/library_fixture.h"
#include "support/query_rows.h"

namespace {

using Strings = std::vector<std::string>;

// REGION1 (years 2005 to 2030) linked to a library of 2005 to 2020 whose LIBTECH has a NCAP_COST
// row for commodity LIBC and a PRC_CAPACT row; the copy TECH maps both (LIBC as local ELC, "×" and
// "O"), and a third map row names an instance the library lacks.
class LibraryTechnologies : public librarytest::LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    library.TimeSeries({.region = "LIBREG", .parameter = "NCAP_COST", .items = {"LIBTECH", "LIBC"}},
                       {1.0, 2.0, dao::Value::Null(), 4.0})
        .TimeIndependent({.region = "LIBREG", .parameter = "PRC_CAPACT", .items = {"LIBTECH"}}, 31.5);
    library.Close();
    Model().Region("REGION2");
    Map("NCAP_COST", "LIBC", "ELC", "×");
    Map("PRC_CAPACT", "-", "-", "O");
    Map("FIXOM", "-", "-", "L");
    Open();
    core::State().TechnologyLibraryRegion = testsupport::kLibraryRegion;
    library::RepointAttachedTables(Db(), library.Path());
  }
  void Map(const std::string& parameter, const std::string& libraryItem2, const std::string& item2,
           const std::string& operation) {
    model().Db().Execute(
        "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
        "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation, T2005) "
        "VALUES (?, 'LIBTECH', ?, '-', '-', 'BASE', 'REGION1', 'TECH', ?, '-', '-', ?, 3)",
        {parameter, libraryItem2, item2, operation});
  }
  Strings Rows(const std::string& where) {
    return testsupport::QueryColumn(
        Db(), "SELECT Region || ' ' || ScenarioName || ' ' || Parameter || ' ' || Item2 || ' ' || LibraryOperator || ' ' "
              "|| ifnull(T2005, 'Null') || ' ' || ifnull(T2015, 'Null') || ' ' || ifnull(T2030, 'Null') FROM tblTDATA " +
                  where + " UNION ALL SELECT Region || ' ' || ScenarioName || ' ' || Parameter || ' ' || Item2 || ' ' || "
                          "LibraryOperator || ' ' || [Value] FROM tblTIDDATA " + where + " ORDER BY 1");
  }

  testsupport::LibraryFixture library;
};

TEST_F(LibraryTechnologies, ACopyFromTheLibraryTakesTheLibraryValuesUnderLocalNames) {
  EXPECT_TRUE(modLibraryUtils::CreateTSDataForLibraryTechnology("BASE", "LIBTECH", "TECH", "REGION1"));
  EXPECT_TRUE(modLibraryUtils::CreateTIDDataForLibraryTechnology("BASE", "LIBTECH", "TECH", "REGION1"));
  EXPECT_EQ(Rows("WHERE Item1 = 'TECH'"),
            (Strings{"REGION1 BASE NCAP_COST ELC L 1.0 Null Null", "REGION1 BASE PRC_CAPACT - L 31.5"}));

  // A second copy meets the rows it made: one warning, a line each.
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(modLibraryUtils::CreateTSDataForLibraryTechnology("BASE", "LIBTECH", "TECH", "REGION1"));
  EXPECT_EQ(prompt.Texts().back().rfind("Unexpected error in basGlob::CreateTSDataForLibraryTechnology: 3022 ", 0), 0u);

  // Without a reachable library nothing is read: one message and false.
  Db().Detach(library::kLibrarySchema);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modLibraryUtils::CreateTIDDataForLibraryTechnology("BASE", "LIBTECH", "TECH", "REGION1"));
  EXPECT_EQ(prompt.Messages().size(), 2u);
}

TEST_F(LibraryTechnologies, MakingATechnologyLocalCutsItsLinksInEveryScenarioOfItsRegionOnly) {
  Db().Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'x')");
  for (const char* region : {"REGION1", "REGION2"}) {
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, IsLibraryTechnology) VALUES ('T', ?, 'TECH', 1)",
                 {region});
    Db().Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('LIBTECH', 'BASE', ?, 'TECH')", {region});
    for (const char* scenario : {"BASE", "S2"})
      Db().Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
                   "Parameter, LibraryOperator, T2005) VALUES (?, '-', 'TECH', '-', '-', '-', '-', '-', ?, 'FIXOM', "
                   "'×', 1)",
                   {region, scenario});
  }
  modLibraryUtils::ChangeLibraryTechnologyToLocal("TECH", "REGION1");
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || IsLibraryTechnology FROM tblITEMS WHERE Item = "
                                           "'TECH' ORDER BY 1"),
            (Strings{"REGION1 0", "REGION2 1"}));
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region FROM tblMapLibraryTechnologyToDatabase"), Strings{"REGION2"});
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblMapLibraryTechnologyParametersToDatabase").ToLong(), 0);
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || ScenarioName || ' ' || LibraryOperator FROM "
                                           "tblTDATA WHERE Item1 = 'TECH' ORDER BY 1"),
            (Strings{"REGION1 BASE N", "REGION1 S2 N", "REGION2 BASE ×", "REGION2 S2 ×"}));
}

TEST_F(LibraryTechnologies, ChildrenTakeTheirParentsDescriptionsAndMemberships) {
  Db().Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'x')");
  Db().CreateTable(library::LibraryItemsTempDef(core::State().ItemNameWidth));
  Db().Execute("INSERT INTO tblLibraryItemsTemp (Component, Item, GroupFlags, Description) VALUES "
               "('T', 'P1', 6, 'Parent one'), ('T', 'P0', 0, 'Parent zero')");
  const struct {
    const char* region;
    const char* item;
    dao::Value description;
  } children[] = {{"REGION1", "P1", "old"}, {"REGION2", "P1", dao::Value::Null()}, {"REGION1", "P0", "same"}};
  for (const auto& child : children) {
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', ?, ?, ?)",
                 {child.region, child.item, child.description});
    for (const char* scenario : {"BASE", "S2"})
      Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES (?, ?, ?, 1)",
                   {scenario, child.region, child.item});
  }
  modLibraryUtils::UpdateChildItemsFromLibraryParents("T");
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || Item || ' ' || ifnull(Description, 'Null') FROM "
                                           "tblITEMS WHERE Item IN ('P0', 'P1') ORDER BY 1"),
            (Strings{"REGION1 P0 Parent zero", "REGION1 P1 Parent one", "REGION2 P1 Null"}));
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || Item || ' ' || ScenarioName || ' ' || GroupFlags "
                                           "FROM tblSETS WHERE Item IN ('P0', 'P1') ORDER BY 1"),
            (Strings{"REGION1 P0 BASE 0", "REGION1 P0 S2 0", "REGION1 P1 BASE 6", "REGION1 P1 S2 6",
                     "REGION2 P1 BASE 6", "REGION2 P1 S2 6"}));
}

TEST_F(LibraryTechnologies, MapRowsTravelToAnotherDatabaseAddedOrEdited) {
  Db().Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('LIBTECH', 'BASE', 'REGION1', 'TECH')");
  testsupport::ModelFixture other;
  other.Region("REGION2");
  other.Db().Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('OTHERLIB', 'BASE', 'REGION2', 'KEEP')");
  other.Db().Execute(
      "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
      "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation, Library, T2005) "
      "VALUES ('NCAP_COST', 'LIBTECH', 'LIBC', '-', '-', 'BASE', 'REGION2', 'TECH', 'ELC', '-', '-', 'L', 'old', 9)");
  for (int run = 0; run < 2; ++run) {
    modLibraryUtils::CopyMapLibraryTechnologyRows(Db(), other.Db(), "BASE", "REGION1", "BASE", "REGION2");
    modLibraryUtils::CopyMapLibraryTechnologyParameterRows(Db(), other.Db(), "BASE", "REGION1", "BASE", "REGION2");
  }
  EXPECT_EQ(testsupport::QueryColumn(other.Db(), "SELECT LibraryTechnology || ' ' || Region || ' ' || Technology FROM "
                                                 "tblMapLibraryTechnologyToDatabase ORDER BY 1"),
            (Strings{"LIBTECH REGION2 TECH", "OTHERLIB REGION2 KEEP"}));
  EXPECT_EQ(testsupport::QueryColumn(other.Db(), "SELECT Parameter || ' ' || Item2 || ' ' || Operation || ' ' || "
                                                 "ifnull(Library, 'Null') || ' ' || T2005 FROM "
                                                 "tblMapLibraryTechnologyParametersToDatabase ORDER BY 1"),
            (Strings{"FIXOM - L Null 3.0", "NCAP_COST ELC × Null 3.0", "PRC_CAPACT - O Null 3.0"}));
}

}  // namespace

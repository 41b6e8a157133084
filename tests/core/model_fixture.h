/*
 * Keeps one program-wide state usable by tests that run in the same process. SetUp clears that
 * state and puts a new database file from the test's own temp folder into it, so core procedures
 * that read core::State() and the helpers Db(), Exec() and Scalar() work on the same database. The
 * database starts without tables: a test passes the schema statements it needs to Exec() before
 * inserting rows. TearDown clears the state again, so nothing carries over to the next test.
 */
#pragma once
// A small model database, made table by table with only the fields the core procedures read, that
// is the program's open model database for the length of one test.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/program_state.h"
#include "platform/dao/database.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace coretest {

// CREATE TABLE statements of the tables the tests use, declared as the database layer declares
// them (text with NOCASE collation, a width check where the width matters).
namespace schema {
// NOCASE on the key makes 'abc' and 'ABC' the same key. SQLite does not enforce the 20 in
// VARCHAR(20), so the CHECK is what refuses a value of 21 characters; a Null value passes it.
inline constexpr const char* kUniversal =
    "CREATE TABLE tblUniversal ([Key] VARCHAR(50) COLLATE NOCASE NOT NULL PRIMARY KEY, "
    "[Value] VARCHAR(20) COLLATE NOCASE CHECK(length([Value]) <= 20))";
inline constexpr const char* kScenarios =
    "CREATE TABLE tblScenarios (ScenarioName VARCHAR(16) COLLATE NOCASE NOT NULL PRIMARY KEY, "
    "Description VARCHAR(100) COLLATE NOCASE, ModifyDate DATETIME)";
inline constexpr const char* kRegions =
    "CREATE TABLE tblRegions (Region VARCHAR(24) COLLATE NOCASE NOT NULL PRIMARY KEY, GroupFlags INTEGER)";
// Component is outside the key, so an item has one row per region whatever its component.
inline constexpr const char* kItems =
    "CREATE TABLE tblITEMS (Region VARCHAR(24) COLLATE NOCASE NOT NULL, Item VARCHAR(24) COLLATE NOCASE NOT NULL, "
    "Component VARCHAR(1) COLLATE NOCASE, Description VARCHAR(100) COLLATE NOCASE, PRIMARY KEY (Region, Item))";
inline constexpr const char* kSets =
    "CREATE TABLE tblSETS (ScenarioName VARCHAR(16) COLLATE NOCASE NOT NULL, Region VARCHAR(24) COLLATE NOCASE "
    "NOT NULL, Item VARCHAR(24) COLLATE NOCASE NOT NULL, GroupFlags INTEGER, PRIMARY KEY (ScenarioName, Region, Item))";
inline constexpr const char* kGroups =
    "CREATE TABLE tblGROUPS (Component VARCHAR(1) COLLATE NOCASE NOT NULL, [Group] VARCHAR(24) COLLATE NOCASE NOT "
    "NULL, Flag DOUBLE, GamsArgs VARCHAR(50) COLLATE NOCASE, PRIMARY KEY (Component, [Group]))";
// The Component fields have no NOCASE, unlike the text fields of the other tables, so a plain
// comparison on them tells 'p' from 'P'.
inline constexpr const char* kParamData =
    "CREATE TABLE tblPARAMDATA (Parameter VARCHAR(24) COLLATE NOCASE NOT NULL PRIMARY KEY, IsGlobalParam BOOLEAN, "
    "Cluster1 SMALLINT, Cluster2 SMALLINT, Cluster3 SMALLINT, Cluster4 SMALLINT, Cluster5 SMALLINT, Cluster6 SMALLINT, "
    "Component1 VARCHAR(1), Component2 VARCHAR(1), Component3 VARCHAR(1), Component4 VARCHAR(1), "
    "Component5 VARCHAR(1), Component6 VARCHAR(1), Component1RegionNum SMALLINT, Component2RegionNum SMALLINT, "
    "Component3RegionNum SMALLINT, Component4RegionNum SMALLINT, Component5RegionNum SMALLINT, "
    "Component6RegionNum SMALLINT)";
// tblTDATA and tblTIDDATA share their index fields.
inline std::string DataTable(const std::string& name, const std::string& valueFields) {
  // The '-' defaults let an insert leave out Region2 and Item2 to Item6 although they are NOT NULL
  // parts of the key; two rows that differ in none of the given key fields still collide.
  // valueFields is spliced in between commas, so it must hold at least one field definition, with
  // no comma at either end.
  return "CREATE TABLE " + name +
         " (ScenarioName VARCHAR(16) COLLATE NOCASE NOT NULL, Region VARCHAR(24) COLLATE NOCASE NOT NULL, "
         "Region2 VARCHAR(24) COLLATE NOCASE NOT NULL DEFAULT '-', Parameter VARCHAR(24) COLLATE NOCASE NOT NULL, "
         "Item1 VARCHAR(24) COLLATE NOCASE NOT NULL, Item2 VARCHAR(24) COLLATE NOCASE NOT NULL DEFAULT '-', "
         "Item3 VARCHAR(24) COLLATE NOCASE NOT NULL DEFAULT '-', Item4 VARCHAR(24) COLLATE NOCASE NOT NULL DEFAULT '-', "
         "Item5 VARCHAR(24) COLLATE NOCASE NOT NULL DEFAULT '-', Item6 VARCHAR(24) COLLATE NOCASE NOT NULL DEFAULT '-', " +
         valueFields +
         ", PRIMARY KEY (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6))";
}
inline constexpr const char* kUnits =
    "CREATE TABLE tblUNITS (UnitID VARCHAR(24) COLLATE NOCASE NOT NULL PRIMARY KEY, UnitDesc VARCHAR(50) COLLATE "
    "NOCASE)";
inline constexpr const char* kUnitGroups =
    "CREATE TABLE tblUNITGROUPS (UnitComponent VARCHAR(24) COLLATE NOCASE NOT NULL, UnitID VARCHAR(24) COLLATE "
    "NOCASE NOT NULL, PRIMARY KEY (UnitComponent, UnitID))";
inline constexpr const char* kItemsUnits =
    "CREATE TABLE tblITEMSUNITS (Region VARCHAR(24) COLLATE NOCASE NOT NULL, Item VARCHAR(24) COLLATE NOCASE NOT "
    "NULL, UnitComponent VARCHAR(24) COLLATE NOCASE NOT NULL, UnitID VARCHAR(24) COLLATE NOCASE, "
    "PRIMARY KEY (Region, Item, UnitComponent))";
// With both fields in the key, one UnitComponent may have several UnitIDs here, while
// tblITEMSUNITS holds one per item and component.
inline constexpr const char* kUnitDefaults =
    "CREATE TABLE tblUNITDEFAULTS (UnitComponent VARCHAR(24) COLLATE NOCASE NOT NULL, UnitID VARCHAR(24) COLLATE "
    "NOCASE NOT NULL, PRIMARY KEY (UnitComponent, UnitID))";
}  // namespace schema

class ModelDatabaseTest : public ::testing::Test {
 protected:
  // A derived fixture with its own SetUp must call this one first, since Db() dereferences the
  // pointer set here.
  void SetUp() override {
    ResetState();
    core::State().ModelDatabase = dao::Database::Create(dir_.File("model.mdb"));
  }
  void TearDown() override { ResetState(); }

  dao::Database& Db() { return *core::State().ModelDatabase; }
  // Statements run in the given order, so a CREATE TABLE goes before the inserts into it.
  void Exec(std::initializer_list<std::string> statements) {
    for (const std::string& sql : statements) Db().Execute(sql);
  }
  dao::Value Scalar(const std::string& sql, const dao::Params& params = {}) { return Db().Scalar(sql, params); }
  std::string File(const std::string& name) const { return dir_.File(name); }

  testsupport::StrictPrompt prompt;

 private:
  // Runs on both sides of a test, so a test also starts clean after other code has touched the
  // state. Recordsets are replaced before the database is released, so that none is left in the
  // state without its database.
  static void ResetState() {
    core::ProgramState& state = core::State();
    state.Recordsets = {};
    state.TblUniversalCache.Clear();
    state.ComponentDescriptions.Clear();
    state.ScenarioNameList.clear();
    state.Flags = {};
    state.EditScenarioName.clear();
    state.ModelDatabase.reset();
  }

  // Destroyed with the fixture, after TearDown has dropped the state's hold on the database file
  // inside it.
  testsupport::TempDir dir_;
};

}  // namespace coretest

// Adding and deleting year columns on a model database: each table rebuilt once, every table or
// none, the rows, rowids, indexes, relations and triggers kept.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/table_definitions.h"
#include "database/period_columns.h"
#include "platform/dao/db_error.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using testsupport::QueryRows;
using testsupport::TextRow;

// The tables that take the data years. A model without the optional tables keeps two of these
// nine, tblTDATA and tblTDataTemp.
const std::vector<std::string> kDataTables = {"tblTDATA",
                                              "tblTDataENV_ENTDetailedInputTemp",
                                              "tblTDataENV_ENTDetailedOutputTemp",
                                              "tblTDataENV_ENTSummaryInputTemp",
                                              "tblTDataENV_ENTSummaryOutputTemp",
                                              "tblTDataTemp",
                                              "tblMapLibraryTechnologyParametersToDatabase",
                                              "tblMapLibraryItemsParametersToDatabase",
                                              "tblTIMESToOperatorParameterTDataTemp"};
// The order matters: one test compares it with the order in which the tables were rebuilt.
const std::vector<std::string> kResultsTables = {"tblTRESULTS", "tblTResultsTemp"};

struct Column {
  std::string name;
  std::string type;
  bool operator==(const Column&) const = default;
};

// Sorted by cid, the column's position in the table, so a changed column order shows up as a
// difference.
std::vector<Column> Columns(dao::Database& db, const std::string& table) {
  std::vector<Column> columns;
  for (const TextRow& row : QueryRows(db, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table}))
    columns.push_back({row[0], row[1]});
  return columns;
}

// "T2005 DOUBLE" of each year column, in table order; the year columns must follow every other.
std::vector<std::string> YearColumns(dao::Database& db, const std::string& table) {
  // Once a year column has been seen, a later fixed column is reported. The check sits here so
  // that each comparison of years also tests their place at the end of the table.
  std::vector<std::string> years;
  bool yearsBegun = false;
  for (const Column& column : Columns(db, table)) {
    const bool year = core::IsYearColumn(column.name);
    if (year) years.push_back(column.name + " " + column.type);
    EXPECT_TRUE(year || !yearsBegun) << table << "." << column.name << " after the year columns";
    yearsBegun = yearsBegun || year;
  }
  return years;
}

// Builds the expected form of YearColumns: 2005 with "DOUBLE" gives "T2005 DOUBLE". The order
// given is kept, so callers list the years ascending.
std::vector<std::string> Years(const std::vector<int>& years, const std::string& type) {
  std::vector<std::string> columns;
  for (int year : years) columns.push_back("T" + std::to_string(year) + " " + type);
  return columns;
}

// The rows with their rowids, over the columns given.
std::vector<TextRow> Rows(dao::Database& db, const std::string& table, const std::vector<Column>& columns) {
  // The caller names the columns, so rows can be compared across a change by leaving out the years
  // that were added or deleted.
  std::string list = "rowid";
  for (const Column& column : columns) list += ", \"" + column.name + "\"";
  return QueryRows(db, "SELECT " + list + " FROM \"" + table + "\" ORDER BY rowid");
}

// The indexes and triggers, their SQL with every name quoted alike.
std::vector<TextRow> IndexesAndTriggers(dao::Database& db) {
  // A rebuild may write backticks where the earlier SQL had double quotes, hence the replacement.
  // SQLite stores no SQL for the indexes it makes itself, so null becomes an empty text.
  return QueryRows(db,
                   "SELECT type, name, tbl_name, replace(ifnull(sql, ''), '`', '\"') FROM sqlite_master "
                   "WHERE type IN ('index', 'trigger') ORDER BY type, name");
}

// Exact SQL, without evening out the quotes: this is for changes that must leave the schema as it
// was, to the letter.
std::vector<TextRow> Definitions(dao::Database& db) {
  return QueryRows(db, "SELECT type, name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name");
}

bool Exists(dao::Database& db, const std::string& table) { return db.TableExists(table); }

// Data years 2005 to 2030, results years 2005 and 2010, a few rows in each period table, a comment
// on a data row and a trigger on tblTDATA; `library` chooses the template with the optional tables,
// else every optional table is dropped.
struct PeriodModel {
  testsupport::ModelFixture model;

  explicit PeriodModel(bool library)
      : model({.templateFile = library ? "TemplateTIMESMultiV6-Library.mdb" : "TemplateTIMESMultiV6.mdb",
               .resultsYears = {2005, 2010}}) {
    dao::Database& db = model.Db();
    model.Scenario("HIGH").Case("RUN1", 0, {"BASE"});
    // Six values, one for each data year from 2005 to 2030.
    model.TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}}, {1, 2, 3, 4, 5, 6});
    // The null between two values must come through a rebuild as a null, in its own column.
    model.TimeSeries({.parameter = "ACT_BND", .items = {"PP1"}, .scenario = "HIGH"}, {1.5, dao::Value::Null(), 3.5});
    // Fills the last fixed column, the one directly before the years, where a shift by one would
    // show.
    db.Execute("UPDATE tblTDATA SET IEOptCode = 5 WHERE Parameter = 'ACT_BND'");
    // Carries the same key fields as the COM_PROJ row, so it belongs to that row and goes when the
    // row is deleted.
    db.Execute(
        "INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
        "Parameter, Comment) VALUES ('REGION1', '-', '-', 'ELC', '-', '-', '-', '-', 'BASE', 'COM_PROJ', 'a note')");
    // Its body has no effect; what counts is that it still exists after a rebuild, since dropping
    // a table in SQLite drops its triggers.
    db.Execute("CREATE TRIGGER tblTDATA_marked AFTER UPDATE OF Parameter ON tblTDATA BEGIN SELECT 1; END");
    db.Execute(
        "INSERT INTO tblTDataTemp (Region, ScenarioName, Parameter, T2005, T2030) VALUES ('REGION1', 'BASE', 'X', 7, 8)");
    db.Execute(
        "INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
        "T2005, T2010) VALUES ('RUN1', 'VAR_ACT', 'REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 0.5, 0.25)");
    // The existence check lets this run on a template that has some of the optional tables or
    // none.
    if (!library)
      for (const std::string& table : kDataTables)
        if (table != "tblTDATA" && table != "tblTDataTemp" && db.TableExists(table)) db.DropTable(table);
  }
  dao::Database& Db() { return model.Db(); }
};

// Counts the rebuilds and fails the one numbered `failAt` (from 1; 0 never); `options` are handed
// to the change.
struct RebuildHook {
  std::vector<std::string> rebuilt;
  database::PeriodRebuildOptions options;
  explicit RebuildHook(size_t failAt = 0) {
    options.beforeRebuild = [this, failAt](const std::string& table) {
      // Recorded before the throw, so the failing table is counted: with failAt 2 the list ends
      // with two names.
      rebuilt.push_back(table);
      if (rebuilt.size() == failAt) throw dao::DbError(3051, "The rebuild was made to fail.", table);
    };
  }
  // The callback holds this object's address, so a copy would go on writing to the object it was
  // copied from.
  RebuildHook(const RebuildHook&) = delete;
  RebuildHook& operator=(const RebuildHook&) = delete;
};

// One data year and one results year are added between existing ones, with and without the
// optional tables. Apart from the two new columns, nothing that can be read from the database may
// differ.
TEST(AddPeriodColumns, PlacesEachYearInOrderInEveryTableOfItsKindAndKeepsTheRest) {
  for (bool library : {true, false}) {
    SCOPED_TRACE(library ? "with the optional tables" : "without them");
    PeriodModel fixture(library);
    dao::Database& db = fixture.Db();
    std::map<std::string, std::vector<TextRow>> rowsBefore;
    // Taken with the columns as they are before the change; tables this model lacks are left out.
    for (const auto* tables : {&kDataTables, &kResultsTables})
      for (const std::string& table : *tables)
        if (Exists(db, table)) rowsBefore[table] = Rows(db, table, Columns(db, table));
    const std::vector<TextRow> indexesBefore = IndexesAndTriggers(db);
    const std::vector<Column> tdataBefore = Columns(db, "tblTDATA");

    RebuildHook hook;
    // The type passed shows in the results tables, whose years are FLOAT; the data years are
    // DOUBLE all the same.
    EXPECT_TRUE(database::AddPeriodColumns(db, {2012}, {2007}, dao::FieldType::Single, nullptr, hook.options));

    const std::vector<std::string> data =
        Years({2005, 2010, 2012, 2015, 2020, 2025, 2030}, "DOUBLE");
    size_t present = 0;
    for (const std::string& table : kDataTables)
      if (Exists(db, table)) {
        ++present;
        EXPECT_EQ(YearColumns(db, table), data) << table;
      }
    // Guards against a loop that passes because it found no tables: nine with the optional ones,
    // two without.
    EXPECT_EQ(present, library ? kDataTables.size() : 2u);
    for (const std::string& table : kResultsTables)
      EXPECT_EQ(YearColumns(db, table), Years({2005, 2007, 2010}, "FLOAT")) << table;
    // One rebuild per table.
    EXPECT_EQ(hook.rebuilt.size(), present + 2);
    // The fixed fields keep their order, I/E last before the years.
    const std::vector<Column> tdata = Columns(db, "tblTDATA");
    // Thirteen fixed fields take positions 0 to 12, so the first year stands at 13.
    EXPECT_EQ(tdata[12].name, "IEOptCode");
    EXPECT_TRUE(std::equal(tdataBefore.begin(), tdataBefore.begin() + 13, tdata.begin()));
    for (const auto& [table, rows] : rowsBefore) {
      // Taking the new years out of the current columns gives back the earlier list, so rows and
      // rowids can be compared directly.
      std::vector<Column> old = Columns(db, table);
      std::erase_if(old, [](const Column& c) { return c.name == "T2012" || c.name == "T2007"; });
      EXPECT_EQ(Rows(db, table, old), rows) << table;
    }
    // The new year starts out null in the rows that were already there.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblTDATA WHERE T2012 IS NOT NULL").ToLong(), 0);
    EXPECT_EQ(IndexesAndTriggers(db), indexesBefore);
    EXPECT_EQ(db.Scalar("PRAGMA foreign_key_check").IsNullOrEmpty(), true);
    // The comment still belongs to its row.
    db.Execute("DELETE FROM tblTDATA WHERE Parameter = 'COM_PROJ'");
    // The comment goes with its data row only if the relation still points at the rebuilt tblTDATA
    // and still cascades.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblTDataComments").ToLong(), 0);
  }
}

// Comparing the stored SQL shows that the data tables were not redefined, and the hook shows that
// just the two results tables were rebuilt.
TEST(AddPeriodColumns, ResultsYearsOnlyLeaveTheDataTablesUntouched) {
  PeriodModel fixture(true);
  dao::Database& db = fixture.Db();
  std::map<std::string, std::string> before;
  for (const std::string& table : kDataTables)
    before[table] = db.Scalar("SELECT sql FROM sqlite_master WHERE name = ?", {table}).ToText();
  RebuildHook hook;
  // Given out of order and on both sides of 2005 and 2010: one year must go to the front and one
  // to the end.
  EXPECT_TRUE(database::AddPeriodColumns(db, {}, {2050, 2000}, dao::FieldType::Single, nullptr, hook.options));
  for (const std::string& table : kDataTables)
    EXPECT_EQ(db.Scalar("SELECT sql FROM sqlite_master WHERE name = ?", {table}).ToText(), before[table]) << table;
  EXPECT_EQ(hook.rebuilt, kResultsTables);
  EXPECT_EQ(YearColumns(db, "tblTResultsTemp"), Years({2000, 2005, 2010, 2050}, "FLOAT"));
}

// Data years 2010 and 2020 are deleted and no results years. The results tables also have a T2010,
// which must stay.
TEST(DeletePeriodColumns, DropsTheYearsFromEveryTableOfTheKindThatHasThem) {
  PeriodModel fixture(true);
  dao::Database& db = fixture.Db();
  // A table lacking one of the years must not stop the deletion; it still has to lose T2020.
  db.DeleteField("tblTDataTemp", "T2010");  // already missing there
  const std::map<std::string, std::vector<TextRow>> resultsBefore = {
      {"tblTRESULTS", Rows(db, "tblTRESULTS", Columns(db, "tblTRESULTS"))}};
  const std::string resultsSql = db.Scalar("SELECT sql FROM sqlite_master WHERE name = 'tblTRESULTS'").ToText();
  // The expected rows are read beforehand over the columns that will remain. After the deletion
  // the full column list is that same list.
  const std::vector<TextRow> tdataKept = Rows(db, "tblTDATA", [&] {
    std::vector<Column> columns = Columns(db, "tblTDATA");
    std::erase_if(columns, [](const Column& c) { return c.name == "T2010" || c.name == "T2020"; });
    return columns;
  }());

  EXPECT_TRUE(database::DeletePeriodColumns(db, {2010, 2020}, {}, nullptr));

  for (const std::string& table : kDataTables)
    EXPECT_EQ(YearColumns(db, table), Years({2005, 2015, 2025, 2030}, "DOUBLE")) << table;
  EXPECT_EQ(Rows(db, "tblTDATA", Columns(db, "tblTDATA")), tdataKept);
  EXPECT_EQ(db.Scalar("SELECT sql FROM sqlite_master WHERE name = 'tblTRESULTS'").ToText(), resultsSql);
  EXPECT_EQ(Rows(db, "tblTRESULTS", Columns(db, "tblTRESULTS")), resultsBefore.at("tblTRESULTS"));
}

// All or nothing: tables rebuilt before the failure or the cancel must be put back too.
TEST(PeriodColumnChanges, AFailureOrCancelOnAnyTableLeavesEveryTableAsItWas) {
  struct CancelAfterFirst : core::Progress {
    int shown = 0;
    void Show(const std::string&, double) override { ++shown; }
    // False until progress has first been shown, so the change gets under way before it is
    // cancelled.
    bool CancelRequested() override { return shown >= 1; }
  };
  struct Case {
    const char* what;
    bool add;
    size_t failAt;  // 0: cancelled instead
  } cases[] = {{"add, second rebuild fails", true, 2},
               {"add, last rebuild fails", true, 11},
               {"delete, second rebuild fails", false, 2},
               {"add, cancelled", true, 0},
               {"delete, cancelled", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PeriodModel fixture(true);
    dao::Database& db = fixture.Db();
    const std::vector<TextRow> definitions = Definitions(db);
    // The definitions cover the schema and the digests the contents; together they show a change
    // in either.
    const testsupport::TableDigests digests = testsupport::DigestTables(db);
    RebuildHook hook(c.failAt);
    CancelAfterFirst cancelling;
    // A case either fails or is cancelled, so the failing ones run without progress.
    core::Progress* progress = c.failAt > 0 ? nullptr : &cancelling;
    const auto change = [&] {
      return c.add
                 ? database::AddPeriodColumns(db, {2012, 2040}, {2007}, dao::FieldType::Single, progress, hook.options)
                 : database::DeletePeriodColumns(db, {2010}, {2005}, progress, hook.options);
    };
    // A failure reaches the caller as an exception, while a cancel is an ordinary return of false.
    if (c.failAt > 0) {
      EXPECT_THROW(change(), dao::DbError);
      EXPECT_EQ(hook.rebuilt.size(), c.failAt);
    } else {
      EXPECT_FALSE(change());
      // The cancel takes effect after one rebuild, so there is real work to undo.
      EXPECT_EQ(hook.rebuilt.size(), 1u);
    }
    // Neither way out may leave a transaction open.
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(Definitions(db), definitions);
    EXPECT_EQ(testsupport::DigestTables(db), digests);
  }
}

TEST(AddPeriodColumns, RefusesBeforeAnyChange) {
  std::vector<int> ninetyFive;
  // 2100 to 2194 makes 95 years. With the six the model already has that is 101, one over the
  // limit, though the new years alone would fit.
  for (int year = 2100; year < 2195; ++year) ninetyFive.push_back(year);
  struct Case {
    const char* what;
    std::vector<int> data, results;
  } cases[] = {{"more than 100 year columns", ninetyFive, {}},
               {"a year twice", {2012, 2012}, {}},
               {"a year that is no year", {}, {-1}}};
  for (const Case& c : cases) {
    PeriodModel fixture(false);
    dao::Database& db = fixture.Db();
    const std::vector<TextRow> definitions = Definitions(db);
    RebuildHook hook;
    EXPECT_THROW(database::AddPeriodColumns(db, c.data, c.results, dao::FieldType::Single, nullptr, hook.options),
                 dao::DbError)
        << c.what;
    // The hook was not called, so the refusal came before the first rebuild and not through
    // undoing one.
    EXPECT_TRUE(hook.rebuilt.empty()) << c.what;
    EXPECT_EQ(Definitions(db), definitions) << c.what;
  }
}

// The cases put new years between, before and after the current ones, and also leave either list
// empty.
TEST(DetermineOrdinalPositions, MergesTheNewYearsAmongTheCurrentOnes) {
  struct Case {
    std::vector<int> added, current;
    std::vector<std::string> order;
  } cases[] = {
      {{2012}, {2010, 2015}, {"T2010", "T2012", "T2015"}},
      {{2000}, {2010, 2015}, {"T2000", "T2010", "T2015"}},
      {{2020}, {2010, 2015}, {"T2010", "T2015", "T2020"}},
      {{2000, 2012, 2013, 2050}, {2010, 2015}, {"T2000", "T2010", "T2012", "T2013", "T2015", "T2050"}},
      {{2005}, {}, {"T2005"}},
      {{}, {2005}, {"T2005"}},
  };
  for (const Case& c : cases) {
    // The key is the column name and the item its rank from 1. In the fourth case T2000 gets 1,
    // T2010 gets 2 and T2050 gets 6.
    const dao::KeyedCollection<int> ranks = database::DetermineOrdinalPositions(c.added, c.current);
    std::vector<std::string> order;
    int expected = 0;
    // Walks the collection in its own order, so both the order of the entries and the unbroken
    // ranks are checked.
    for (const auto& entry : ranks) {
      order.push_back(*entry.key);
      EXPECT_EQ(entry.item, ++expected) << *entry.key;
    }
    EXPECT_EQ(order, c.order);
  }
}

}  // namespace

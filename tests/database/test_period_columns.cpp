/*
 * Checks how year columns are appended to a freshly copied template and how the year layout of a
 * model is read back. The append tests open a copy of a template, call AppendPeriodColumns and
 * compare the columns through the table's own metadata. The loading tests build a model with
 * chosen years and look at the counts, names and lists that LoadPeriodColumns returns. Refused
 * input must leave the tables as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "database/open_model.h"
#include "database/period_columns.h"
#include "platform/dao/db_error.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace {

using testsupport::QueryRows;

// "name type" of every column after the table's fixed ones (those not named T<digits>).
std::vector<std::string> YearColumnsOf(dao::Database& db, const std::string& table) {
  // T2005 passes, while a name with a letter after the T does not. The length check keeps out a
  // bare "T", which has no other character to reject it.
  std::vector<std::string> columns;
  for (const auto& row : QueryRows(db, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table}))
    if (row[0].size() > 1 && row[0][0] == 'T' && row[0].find_first_not_of("0123456789", 1) == std::string::npos)
      columns.push_back(row[0] + " " + row[1]);
  return columns;
}

// Works on a copy, so the template file stays unchanged for other tests. The database is declared
// after the directory and is thus destroyed before it.
struct TemplateCopy {
  testsupport::TempDir dir;
  std::unique_ptr<dao::Database> db;

  explicit TemplateCopy(const std::string& templateFile) {
    const std::string path = dir.File("Model.mdb");
    std::filesystem::copy_file(testsupport::BuiltDatabaseFile(templateFile), path);
    db = dao::Database::Open(path);
  }
};

// The years are handed over unsorted, yet the columns must come out ascending: 2020, 2005, 2010
// becomes T2005, T2010, T2020.
TEST(AppendPeriodColumns, AppendsYearsInAscendingOrderToEveryPeriodTable) {
  TemplateCopy copy("TemplateTIMESMultiV6-Library.mdb");
  database::AppendPeriodColumns(*copy.db, {2020, 2005, 2010}, {2010, 2005});

  const std::vector<std::string> data = {"T2005 DOUBLE", "T2010 DOUBLE", "T2020 DOUBLE"};
  for (const char* table : {"tblTDATA", "tblTDataTemp", "tblTDataENV_ENTDetailedInputTemp",
                            "tblTDataENV_ENTDetailedOutputTemp", "tblTDataENV_ENTSummaryInputTemp",
                            "tblTDataENV_ENTSummaryOutputTemp", "tblMapLibraryTechnologyParametersToDatabase",
                            "tblMapLibraryItemsParametersToDatabase", "tblTIMESToOperatorParameterTDataTemp"})
    EXPECT_EQ(YearColumnsOf(*copy.db, table), data) << table;
  const std::vector<std::string> results = {"T2005 FLOAT", "T2010 FLOAT"};
  for (const char* table : {"tblTRESULTS", "tblTResultsTemp"})
    EXPECT_EQ(YearColumnsOf(*copy.db, table), results) << table;
  // The year columns follow the fixed fields: the first year of tblTDATA is field 13.
  EXPECT_EQ(copy.db->Scalar("SELECT cid FROM pragma_table_info('tblTDATA') WHERE name = 'T2005'").ToLong(), 13);
  // The time-independent table takes no years.
  EXPECT_TRUE(YearColumnsOf(*copy.db, "tblTIDDATA").empty());

  // A later append goes behind the years already there.
  database::AppendPeriodColumns(*copy.db, {2030}, {});
  EXPECT_EQ(YearColumnsOf(*copy.db, "tblTDATA").back(), "T2030 DOUBLE");
}

TEST(AppendPeriodColumns, SkipsTheOptionalTablesATemplateLacks) {
  TemplateCopy copy("TemplateTIMESMultiV6.mdb");
  database::AppendPeriodColumns(*copy.db, {2005}, {2005});
  EXPECT_EQ(YearColumnsOf(*copy.db, "tblTDATA"), std::vector<std::string>{"T2005 DOUBLE"});
  // A missing optional table is passed over, not created.
  EXPECT_FALSE(copy.db->Scalar("SELECT count(*) FROM sqlite_master WHERE name = 'tblTIMESToOperatorParameterTDataTemp'")
                   .ToLong());
}

// A bad results year must hold back the data years too: 2040 is a valid data year in the second
// case, but must not appear in tblTDATA.
TEST(AppendPeriodColumns, RefusesBadYearsAndChangesNothing) {
  std::vector<int> hundredAndOne;
  // Both ends are included, so 2001 to 2101 makes 101 years, over the limit even without the
  // existing one.
  for (int year = 2001; year <= 2101; ++year) hundredAndOne.push_back(year);
  struct Case {
    const char* what;
    std::vector<int> data, results;
  } cases[] = {
      {"a data year twice", {2010, 2005, 2010}, {}}, {"a results year twice", {2040}, {2040, 2040}},
      {"not after the existing years", {2000}, {}},  {"more than 100 periods", hundredAndOne, {}},
      {"a year that is no year", {0}, {}},
  };
  for (const auto& c : cases) {
    TemplateCopy copy("TemplateTIMESMultiV6.mdb");
    // Gives each case an existing year 2005, which is what makes 2000 a year that comes too early.
    database::AppendPeriodColumns(*copy.db, {2005}, {2005});
    EXPECT_THROW(database::AppendPeriodColumns(*copy.db, c.data, c.results), dao::DbError) << c.what;
    EXPECT_EQ(YearColumnsOf(*copy.db, "tblTDATA"), std::vector<std::string>{"T2005 DOUBLE"}) << c.what;
    EXPECT_EQ(YearColumnsOf(*copy.db, "tblTRESULTS"), std::vector<std::string>{"T2005 FLOAT"}) << c.what;
  }
}

// Unlike the optional tables, tblTResultsTemp is required. The data tables staying without years
// shows that its absence is noticed before the first column is added.
TEST(AppendPeriodColumns, AMissingPeriodTableStopsItBeforeAnyChange) {
  TemplateCopy copy("TemplateTIMESMultiV6.mdb");
  copy.db->Execute("DROP TABLE tblTResultsTemp");
  // Caught by hand because the error number is checked; the failure after the call covers the case
  // that nothing is thrown.
  try {
    database::AppendPeriodColumns(*copy.db, {2005, 2010}, {2005});
    ADD_FAILURE() << "no error";
  } catch (const dao::DbError& e) {
    EXPECT_EQ(e.Number(), dao::err::kTableNotFound);
  }
  EXPECT_TRUE(YearColumnsOf(*copy.db, "tblTDATA").empty());
  EXPECT_TRUE(YearColumnsOf(*copy.db, "tblTRESULTS").empty());
}

}  // namespace

namespace {

TEST(LoadPeriodColumns, YearColumnsFollowTheFixedFieldsInTableOrder) {
  struct Case {
    const char* what;
    std::vector<int> years;
    bool dropIEColumn;
    std::int16_t fixed;
  };
  for (const Case& c : {Case{"with I/E", {2005, 2010}, false, 13}, Case{"without I/E", {2005, 2010}, true, 12},
                        Case{"no years", {}, false, 13}}) {
    testsupport::ModelFixture model({.years = c.years, .resultsYears = {2020}});
    // Without this column twelve fixed fields remain instead of thirteen. The second argument of
    // the load has to agree with that.
    if (c.dropIEColumn) model.Db().DeleteField("tblTDATA", "IEOptCode");
    const database::PeriodColumns periods = database::LoadPeriodColumns(model.Db(), !c.dropIEColumn, true);
    EXPECT_EQ(periods.FixedDataColumnCount, c.fixed) << c.what;
    // Positions count from 0, so with 13 fixed columns the last one is 12.
    EXPECT_EQ(periods.LastFixedGridColumn, c.fixed - 1) << c.what;
    EXPECT_EQ(periods.PeriodYears, std::vector<std::int32_t>(c.years.begin(), c.years.end())) << c.what;
    EXPECT_EQ(periods.PeriodCount, static_cast<std::int16_t>(c.years.size())) << c.what;
    // Years are padded with spaces to one width, the last one as well; no years give an empty
    // text.
    EXPECT_EQ(periods.PeriodColumnList, c.years.empty() ? "" : "2005            2010            ") << c.what;
    EXPECT_EQ(periods.ResultsPeriodColumnNames, (std::vector<std::string>{"T2020"})) << c.what;
  }
}

// With false as last argument the results table's 2020 is ignored and the data year 2005 is used
// for both.
TEST(LoadPeriodColumns, TheOtherFamilyTakesItsResultsYearsFromTheData) {
  testsupport::ModelFixture model({.years = {2005}, .resultsYears = {2020}});
  const database::PeriodColumns periods = database::LoadPeriodColumns(model.Db(), true, false);
  EXPECT_EQ(periods.ResultsPeriodYears, (std::vector<std::int32_t>{2005}));
  EXPECT_EQ(periods.ResultsPeriodColumnList, "2005            ");
}

}  // namespace

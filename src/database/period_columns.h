#pragma once
// The year columns of a model database: one column "T<year>" per model period, after the fixed
// fields of every table that holds values per period.

#include <functional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"

namespace database {

// A model has at most this many periods (data and results counted separately).
inline constexpr int kMaxPeriods = 100;

// Appends the data years as Double columns to the time-series data tables (tblTDATA, tblTDataTemp,
// and, where the database has them, the derived-emission work tables, the library parameter maps
// and the operator work table) and the results years as columns of `resultsType` (Single in the
// TIMES family, Double in the other) to tblTRESULTS and tblTResultsTemp. Years are appended in
// ascending order after the columns a table already has.
// Nothing is changed when a year repeats, is not above the table's last year column, or would give
// a table more than kMaxPeriods year columns: a DbError says which.
void AppendPeriodColumns(dao::Database& db, std::vector<int> dataYears, std::vector<int> resultsYears,
                         dao::FieldType resultsType = dao::FieldType::Single);

// What AddPeriodColumns and DeletePeriodColumns call besides the rebuilds: `beforeRebuild` gets each
// table's name right before the table is rebuilt and may throw, which ends the change as a failed
// rebuild would (a test makes a chosen rebuild fail so).
struct PeriodRebuildOptions {
  std::function<void(const std::string& table)> beforeRebuild = [](const std::string&) {};
};

// Adds data years (Double) and results years (`resultsType`) to the open model database, each
// year column placed in ascending year order among the table's year columns, after its other
// fields. Every table of the kind is rebuilt once with its whole new field list; a year a table
// already has is left as it is there. The data tables are those AppendPeriodColumns fills:
// tblTDATA and tblTDataTemp must exist (3078), the others are skipped when absent.
// A year that is no positive whole number, repeats, or would give a table more than kMaxPeriods
// year columns is refused before any change (a DbError). The whole addition is one transaction:
// every table or none. `progress` (may be null) names the table being rebuilt; Cancel between
// tables rolls everything back and gives false.
bool AddPeriodColumns(dao::Database& db, std::vector<int> dataYears, std::vector<int> resultsYears,
                      dao::FieldType resultsType, core::Progress* progress, const PeriodRebuildOptions& options = {});

// Drops the year columns of the data years from the data tables and those of the results years
// from tblTRESULTS and tblTResultsTemp, in one transaction as AddPeriodColumns. A year a table
// lacks is skipped there and still dropped from the others; a table without any of the years is
// left untouched.
bool DeletePeriodColumns(dao::Database& db, const std::vector<int>& dataYears, const std::vector<int>& resultsYears,
                         core::Progress* progress, const PeriodRebuildOptions& options = {});

// The order of the year columns after an addition: the merge of the new years (ascending) and the
// current years (in column order, ascending), column name ("T" + year) to its rank from 1.
dao::KeyedCollection<int> DetermineOrdinalPositions(const std::vector<int>& newYears,
                                                    const std::vector<int>& currentYears);

// The model years of the open database, from the year columns in table order: those of tblTDATA
// after its 12 fixed fields (13 with the I/E column), and in the TIMES family those of tblTRESULTS
// after its 10; the other family's results years are the data years. A year column whose name is
// not "T" and a number raises the type-mismatch error 13.
database::PeriodColumns LoadPeriodColumns(const dao::Database& db, bool ieColumn, bool times);

}  // namespace database

#pragma once
// The year columns of a model database: one column "T<year>" per model period, after the fixed
// fields of every table that holds values per period.

#include <vector>

#include "core/program_state.h"
#include "platform/dao/database.h"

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

// The model years of the open database, from the year columns in table order: those of tblTDATA
// after its 12 fixed fields (13 with the I/E column), and in the TIMES family those of tblTRESULTS
// after its 10; the other family's results years are the data years. A year column whose name is
// not "T" and a number raises the type-mismatch error 13.
core::PeriodColumns LoadPeriodColumns(const dao::Database& db, bool ieColumn, bool times);

}  // namespace database

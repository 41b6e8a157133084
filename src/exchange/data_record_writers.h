#pragma once
// The two data record writers: a time-series record becomes a row of tblTDATA, a time-independent
// record a row of tblTIDDATA, in the run's target scenario. A new key adds a row; a key that exists
// changes that row (its library operator, I/E code and values only). A record stops at its first
// failure: one log entry, one record moved from good to bad, no row stored. A trade record outside
// the selected regions is logged as skipped and not counted.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exchange/data_record_checks.h"
#include "exchange/import_record.h"
#include "exchange/import_run.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value.h"

namespace exchange {

// What a data record hands on to the comment that may follow it (the readers keep it from one
// record to the next).
struct DataRowHandOver {
  bool RecordFailed = false;  // skipped, rejected, or its write failed
  std::optional<dao::Recordset::Bookmark> RowBookmark;  // the row last written; none before the first
  std::string Parameter;                                // the stored name, once the record passed its checks
  std::array<std::string, 6> Items;                     // Item1 .. Item6 as the checks left them
};

// The options of the workbook import for RESID records of its time-series sheets.
struct ResidOptions {
  bool UseLifeToSetResid = false;             // a RESID of one value runs to the end of the LIFE
  bool SetIBONDUPwhereRESID = false;          // each RESID row gets an IBOND(BD) row of zeros
  bool IgnoreTechnologyWhereFPRESID0 = false; // note processes whose first RESID value is 0
};

}  // namespace exchange

namespace ListUtils {

// The time-series record with its regions; its value fields follow Item6 (behind the I/E option
// code when the run's records carry one), run.PeriodsToRead of them.
void ProcessScenarioThisTSDataRecord(exchange::ImportRun& run, exchange::ImportRecord& record,
                                     const exchange::DataRecordRegions& regions, exchange::DataRowHandOver& handOver,
                                     const exchange::ResidOptions& resid = {});

// The time-independent record with its regions; its value is the field right behind Item6.
void ProcessScenarioThisTIDDataRecord(exchange::ImportRun& run, exchange::ImportRecord& record,
                                      const exchange::DataRecordRegions& regions,
                                      exchange::DataRowHandOver& handOver);

// True when value 1 is given and every later value is Null.
bool OnlyFirstValueGiven(const std::vector<dao::Value>& values);

// The LIFE of the process in the region and the run's target scenario, when its row has a value.
bool LookupProcessLife(exchange::ImportRun& run, std::string_view region, std::string_view process, double& life);

}  // namespace ListUtils

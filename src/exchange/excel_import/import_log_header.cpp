/*
 * Writes the opening lines of an import log and supplies the system clock that can stamp them.
 * WriteLogHeader takes its time, regions, captions and option values from the options passed in,
 * so a caller that supplies another LocalNow controls the date on the first line. The model family
 * decides which option lines appear.
 */
#include "exchange/excel_import/import_log_header.h"

#include <chrono>

#include "core/quoted_sql_list.h"

namespace DataImport {

namespace {

std::string YesNo(bool value) { return value ? "YES" : "NO"; }

}  // namespace

// The first function gives local calendar time for display. The second gives seconds on a steady
// clock whose starting point is arbitrary, so only the difference between two readings means
// anything, and setting the system time does not disturb it.
ImportClock ImportClock::System() {
  return {[] {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            return local;
          },
          [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
          }};
}

bool IsMarkalFamily(const core::FamilyConstants& family) { return family.ModelFamilyName == core::kMarkalFamilyName; }

// Fields are zero-padded: 5 March 2024, 7:04:09 gives "2024/03/05 at 07:04:09". With a four-digit
// year the parts take 11 and 9 bytes including the terminator, within the 16 reserved.
std::string LogDateAndTime(const std::tm& now) {
  char date[16], time[16];
  std::strftime(date, sizeof date, "%Y/%m/%d", &now);
  std::strftime(time, sizeof time, "%H:%M:%S", &now);
  return std::string(date) + " at " + time;
}

void WriteLogHeader(exchange::ImportLog& log, const std::string& workbookPath, const ExcelImportOptions& options) {
  const OptionCaptions& captions = options.Captions;
  log.Write("Log File created on " + LogDateAndTime(options.Clock.LocalNow()) + " using " + workbookPath);
  log.Write("");
  log.Write("Regions selected for import: " + ListUtils::BuildQuotedSqlList(options.SelectedRegions));
  log.Write("Target Scenario: " + options.TargetScenario);
  log.Write("");
  if (core::IsTimesFamily(options.Family)) log.Write(captions.IEOptCodeSpecified + ": " + YesNo(options.IEOptCodeSpecified));
  log.Write(captions.StrongChecking + ": " + YesNo(options.StrongChecking));
  // Stays null when the value matches none of the three choices, and the "User option" line is
  // then left out.
  const std::string* option = options.MergeDeleteOption == kMergeOverwrite ? &captions.MergeOverwrite
                              : options.MergeDeleteOption == kDeleteDataForItemsOnSheets
                                  ? &captions.DeleteDataForItemsOnSheets
                              : options.MergeDeleteOption == kDeleteAllScenarioDataBeforeImport
                                  ? &captions.DeleteAllScenarioDataBeforeImport
                                  : nullptr;
  if (option) log.Write("User option: " + *option);
  if (IsMarkalFamily(options.Family)) {
    log.Write(captions.UseLifeToSetResid + ": " + YesNo(options.UseLifeToSetResid));
    log.Write(captions.SetIBONDUPwhereRESID + ": " + YesNo(options.SetIBONDUPwhereRESID));
    log.Write(captions.IgnoreTechnologyWhereFPRESID0 + ": " + YesNo(options.IgnoreTechnologyWhereFPRESID0));
    log.Write(captions.CreateCompulsoryParams + ": " + YesNo(options.CreateCompulsoryParams));
    log.Write("");
  }
}

}  // namespace DataImport

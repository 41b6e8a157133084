/*
 * Runs the import of one scenario file as a single database transaction. ImportScenario opens the
 * input, reads the first line and gives its section index to ScenarioFileReading, whose loop
 * checks the compulsory sections and calls a reader for the section at hand; that reader returns
 * the index of the next keyword line. The readers share the run's counts, selected regions and
 * cancel flag, and the current region and fatal flag held by the reading. Afterwards
 * ImportScenario closes the log, then rolls back or commits by those results.
 */
#include "exchange/scenario_import.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/scenario_lookups.h"
#include "exchange/refused_records.h"
#include "exchange/region_records.h"
#include "exchange/scenario_data_sections.h"
#include "exchange/scenario_file_format.h"
#include "exchange/scenario_header_reader.h"
#include "exchange/section_file.h"
#include "exchange/set_membership_copy.h"
#include "platform/dao/work_cache.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"

namespace ListUtils {

namespace {

// The reading of one file: the sections handed to their readers until the end, a fatal record or
// a cancel.
class ScenarioFileReading {
 public:
  ScenarioFileReading(exchange::ImportRun& run, const ImportScenarioArguments& arguments, bool regionsGiven)
      : run_(run), arguments_(arguments), regionsGiven_(regionsGiven) {}

  bool Fatal() const { return fatal_; }

  void Read(int index) {
    // Starts at 0, the SCENARIO section. Once SCENARIO and REGIONS have been met it lies past the
    // end of the table, and from then on repeated and optional sections are accepted in whatever
    // order they come.
    int nextCompulsory = 0;
    const int none = run_.Sections.NotFound();
    for (;;) {
      if (run_.AtEnd()) {
        // When a keyword line is the file's last line, no reader is called for it: its index is
        // checked first, then the end of the file as none. With SCENARIO as the last line, index 0
        // passes and moves the expectation to 1, and none then reports REGIONS as missing.
        if (!fatal_ && !run_.Cancelled)
          fatal_ = CheckCompulsorySection(run_, index, nextCompulsory) ||
                   (index != none && CheckCompulsorySection(run_, none, nextCompulsory));
        return;
      }
      if (fatal_ || run_.Cancelled) return;
      // ReadSection uses the index without a range test. A first line without a keyword gives
      // none, which lies beyond the expected 0 and stops the run here; later on, a section reader
      // may return none only at the end of the file, after a fatal record or on a cancel.
      fatal_ = CheckCompulsorySection(run_, index, nextCompulsory);
      if (fatal_) return;
      index = ReadSection(index);
    }
  }

 private:
  // False when the user asked to stop.
  bool Caption(const std::string& activity) {
    run_.ShowActivity(activity);
    return !run_.CheckCancel();
  }

  // With SingleRegion the section's region need not be in the selection, since ReadRegionSection
  // has already put the first selected region in region_; a region among the unwritten ones is
  // refused in both modes.
  bool RegionSelected() const {
    if (!regionsGiven_ || run_.SelectedRegions.empty()) return false;
    if (IsInCollection(region_, run_.UnwrittenRegions)) return false;
    return arguments_.SingleRegion || IsInCollection(region_, run_.SelectedRegions);
  }

  int ReadSection(int index) {
    const std::string keyword = exchange::PlainSectionKeyword(run_.Sections.Keywords[static_cast<size_t>(index)]);
    const std::string starred = exchange::StarredSectionKeyword(keyword);
    // The items found stay known through the items and data sections that follow each other: data
    // records add no items, and the item writer tells the run of those it writes.
    if (!RemembersItems(keyword))
      itemsRemembered_.reset();
    else if (!itemsRemembered_)
      itemsRemembered_.emplace(run_);
    if (keyword == "SCENARIO") {
      if (!Caption("Importing Scenario info ...")) return index;
      return ProcessScenarioInfo(run_, region_, fatal_, arguments_.NoDescriptionQuestion);
    }
    if (keyword == "REGIONS") {
      const std::string activity = "Importing Region info ...";
      if (!Caption(activity)) return index;
      return run_.Format == exchange::kOldLayout ? ProcessScenarioRegionsInfo(run_, activity, region_, fatal_)
                                                 : ProcessScenarioRegionsInfoNew(run_, activity, region_, fatal_);
    }
    if (keyword == "ITEMS" || keyword == "TS DATA" || keyword == "TID DATA") return ReadRegionSection(index, keyword);
    if (keyword == "TS TRADE" || keyword == "TID TRADE") {
      const bool selected = regionsGiven_ && run_.SelectedRegions.size() > 1;
      const std::string what = keyword == "TS TRADE" ? "TS Trade data ..." : "TID Trade data ...";
      const std::string activity = (selected ? "Importing " : "Skipping ") + what;
      if (!Caption(activity)) return index;
      if (!selected) return SkipScenarioSection(run_, activity, starred, region_, fatal_);
      return keyword == "TS TRADE" ? ProcessScenarioTSTradeInfo(run_, activity, region_, fatal_)
                                   : ProcessScenarioTIDTradeInfo(run_, activity, region_, fatal_);
    }
    // "TS&TID DATA" and "TS&TID TRADE" end the section before them, but nothing reads them.
    run_.Log.WriteRecordEntry("Record " + std::to_string(run_.RecordNumber) + " has error: section '" + keyword +
                                  "' cannot be imported",
                              run_.Record.Text);
    // The refused section counts as a bad record, so even when the other records are good the user
    // is asked at the end whether to proceed.
    ++run_.BadRecordCount;
    const std::string activity = "Skipping " + keyword + " ...";
    if (!Caption(activity)) return index;
    return SkipScenarioSection(run_, activity, starred, region_, fatal_);
  }

  int ReadRegionSection(int index, const std::string& keyword) {
    // In single-region mode the region from the section line is replaced before the selection
    // test, so sections for REG1 and REG2 both go into the first selected region.
    if (arguments_.SingleRegion && !run_.SelectedRegions.empty()) region_ = run_.SelectedRegions.front();
    const bool selected = RegionSelected();
    const std::string what = keyword == "ITEMS" ? "Items info" : keyword == "TS DATA" ? "TS data" : "TID data";
    const std::string activity = (selected ? "Importing " : "Skipping ") + what + " for region " + region_ + " ...";
    if (!Caption(activity)) return index;
    if (!selected)
      return SkipScenarioSection(run_, activity, exchange::StarredSectionKeyword(keyword), region_, fatal_);
    if (keyword == "TS DATA") return ProcessScenarioTSDataInfo(run_, activity, region_, fatal_);
    if (keyword == "TID DATA") return ProcessScenarioTIDDataInfo(run_, activity, region_, fatal_);
    // ProcessScenarioItemsInfo replaces region_ with the region on the next keyword line, so the
    // region of these items is kept for the group flag update.
    const std::string itemsRegion = region_;
    const int next = ProcessScenarioItemsInfo(run_, activity, region_, fatal_);
    std::string failure;
    if (!modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(run_.Prompt, run_.Db, run_.TargetScenario,
                                                                         itemsRegion, nullptr, failure)) {
      run_.Log.Write("Record " + std::to_string(run_.RecordNumber) + " has error: " + failure + kLineBreak);
      ++run_.BadRecordCount;
    }
    return next;
  }

  // The sections that keep the remembered items alive; another keyword, REGIONS for instance,
  // makes ReadSection drop them. A change of region alone does not.
  static bool RemembersItems(const std::string& keyword) {
    return keyword == "ITEMS" || keyword == "TS DATA" || keyword == "TID DATA" || keyword == "TS TRADE" ||
           keyword == "TID TRADE";
  }

  exchange::ImportRun& run_;
  const ImportScenarioArguments& arguments_;
  // Tells a selection that was not given from one that is empty: the first ends the run as "no
  // regions", the second still lets it commit with its region sections skipped.
  const bool regionsGiven_;
  bool fatal_ = false;
  std::string region_;
  std::optional<exchange::ImportRun::ItemsRemembered> itemsRemembered_;
};

// The end of a reading that was not refused: the user decides on rejected records. True when the
// transaction is to be committed.
bool Proceed(const exchange::ImportRun& run) {
  return run.BadRecordCount == 0 || exchange::ProceedDespiteRefusedRecords(run, "scenario records", "Import Scenario");
}

}  // namespace

std::vector<std::string> RegionsOfFirstLine(const exchange::ImportRecord& record, int format) {
  if (format != exchange::kOldLayout) return SplitCommaList(record.Field(2));
  std::vector<std::string> regions;
  for (int k = 2; k <= record.Count; ++k) regions.push_back(modUtilities::TrimBlanks(record.Field(k)));
  return regions;
}

ImportScenarioOutcome ImportScenario(ui::Prompt& prompt, database::OpenModel& model,
                                     const ImportScenarioArguments& arguments) {
  dao::Database& db = database::DatabaseOf(model);
  const dao::LargeWorkCache cache(db);
  exchange::ImportRun run(prompt, model,
                          {.Format = arguments.Format,
                           .TargetScenario = arguments.Scenario,
                           .LogPath = arguments.LogPath,
                           .Progress = arguments.Progress,
                           .StrongChecking = arguments.StrongChecking,
                           .SelectedRegions = arguments.Regions.value_or(std::vector<std::string>{}),
                           .Family = arguments.Family,
                           .TextEditor = arguments.TextEditor,
                           .Launcher = arguments.Launcher});
  // Must be set before the first line is read, since ReadSectionFileRecord looks the keyword up in
  // this table.
  run.Sections = exchange::ScenarioFileSections(arguments.Format);
  const std::string fileName = folders::GetFileName(arguments.FilePath);
  ImportScenarioOutcome outcome;
  outcome.LogPath = arguments.LogPath;
  // To be called after the rollback: it reloads the region collections from the database, which
  // must by then hold the old rows again.
  const auto rolledBack = [&](const std::string& reason) {
    modMultiRegion::LoadRegionCollections(
        model, core::IsTimesFamily(arguments.Family));  // the creations reloaded them inside the transaction
    outcome.Reason = reason;
  };
  try {
    if (db.Scalar("SELECT COUNT(*) FROM tblScenarios WHERE ScenarioName = ?", {arguments.Scenario}).ToLong() == 0) {
      outcome.Reason = "no scenario";
      core::ShowWarning(run.Prompt, "Import Scenario for " + fileName + " cancelled: the scenario " +
                                        arguments.Scenario + " does not exist in this database.");
      return outcome;
    }
    // The guard lives inside the try block, so on an exception it is destroyed, and the
    // transaction undone, before the handler reloads the region collections.
    dao::TransactionGuard transaction(db);
    std::string error;
    if (!run.OpenInput(arguments.FilePath, error)) throw std::runtime_error(error);
    const int first = ReadSectionFileRecord(run);
    // Has to stay between the reading of the first line and Read: run.Record still holds that line
    // here, and the section readers overwrite it.
    if (arguments.RegionsFromFirstLine) run.SelectedRegions = RegionsOfFirstLine(run.Record, arguments.Format);
    const bool regionsGiven = arguments.Regions.has_value() || arguments.RegionsFromFirstLine;
    ScenarioFileReading reading(run, arguments, regionsGiven);
    reading.Read(first);
    outcome.Good = run.GoodRecordCount;
    outcome.Bad = run.BadRecordCount;
    outcome.Records = run.RecordNumber;
    outcome.Regions = run.SelectedRegions;
    if (run.Cancelled)
      run.Log.Write("Import Scenario cancelled by the user near record " + std::to_string(run.RecordNumber) + "." +
                    kLineBreak);
    if (!run.CloseLog(error)) throw std::runtime_error(error);

    std::string finished = "Finished processing " + fileName;
    // Without a selection the file is still read and its errors logged, but the result is rolled
    // back. This test comes first, so the reason is "no regions" even after a cancel or a fatal
    // record.
    if (!regionsGiven) {
      run.ShowCaption(finished);
      transaction.Rollback();
      rolledBack("no regions");
      ui::Inform(run.Prompt, "Import Scenario for " + fileName + " cancelled. No Selected Regions.");
      return outcome;
    }
    if (run.Cancelled) {
      transaction.Rollback();
      rolledBack("cancelled");
      ui::Inform(run.Prompt, "Import Scenario for " + fileName + " cancelled.");
      return outcome;
    }
    if (run.SelectedRegions.size() == 1) finished += " for region " + run.SelectedRegions.front();
    run.ShowCaption(finished);
    if (reading.Fatal()) {
      transaction.Rollback();
      rolledBack("fatal");
      core::ShowWarning(run.Prompt, "Fatal error: Import Scenario for " + fileName + " cancelled." + kLineBreak +
                                        "See file " + arguments.LogPath + " for details.");
      return outcome;
    }
    if (!Proceed(run)) {
      transaction.Rollback();
      rolledBack("declined");
      ui::Inform(run.Prompt, "Import Scenario for " + fileName + " cancelled.");
      return outcome;
    }
    // Stamped inside the transaction, so the date and the records are committed together or not at
    // all.
    if (!basGlob::StampScenarioModified(db, arguments.Scenario))
      throw std::runtime_error("the modification date of scenario " + arguments.Scenario + " could not be set");
    transaction.Commit();
    outcome.Committed = true;
  } catch (const std::exception& failure) {
    run.Log.Write("Unexpected error in ListUtils::ImportScenario near record " + std::to_string(run.RecordNumber) +
                  ": " + core::ErrorOf(failure).description + kLineBreak);
    // Closing the log may itself be what failed, so a second error here is dropped and does not
    // hide the first one.
    std::string ignored;
    run.CloseLog(ignored);
    try {
      modMultiRegion::LoadRegionCollections(model, core::IsTimesFamily(arguments.Family));
    } catch (const std::exception&) {
      // The failure that ended the run is the one the caller hears of.
    }
    throw;
  }
  ui::Inform(run.Prompt, outcome.Bad == 0
                             ? "All " + std::to_string(outcome.Good) + " scenario records were successfully imported."
                             : std::to_string(outcome.Good) + " scenario records were successfully imported.");
  if (arguments.RefreshScenarioLists) arguments.RefreshScenarioLists(arguments.Scenario);
  return outcome;
}

}  // namespace ListUtils

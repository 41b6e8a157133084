/*
 * Writes the sets, the time-independent data and the time-series data of a data-dictionary file by
 * passing query rows one at a time to a layout that formats them. The file object carries what the
 * steps share: the output lines, the database, the context, the gate, the progress callback and
 * the prompt. Each section runs inside a wrapper that turns an exception into a warning and a
 * false result. A layout must be finished after its last row, and the warnings about left-out data
 * follow that.
 */
#include "runs/dd_section_writers.h"

#include <exception>
#include <functional>
#include <string>

#include "core/error_text.h"
#include "core/number_text.h"
#include "runs/dd_lines.h"
#include "runs/dd_ordered_rows.h"
#include "runs/dd_set_members.h"
#include "runs/run_file_error.h"
#include "runs/dd_sets_layout.h"
#include "runs/dd_system_sets.h"
#include "runs/dd_tid_layout.h"
#include "runs/dd_ts_layout.h"

namespace modRunModelUtils {

namespace {

using runs::DdFile;

constexpr int kRowsPerProgress = 500;

// Calls the driver's progress callback every kRowsPerProgress rows.
class ProgressCounter {
 public:
  // Keeps a reference, so the callback object must outlive the counter. Each section makes its own
  // counter, and the count starts again at zero.
  explicit ProgressCounter(const runs::DdProgress& progress) : progress_(progress) {}
  // False when the callback asked to stop.
  bool Tick() { return !progress_ || ++rows_ % kRowsPerProgress != 0 || progress_(); }

 private:
  const runs::DdProgress& progress_;
  // Advances only while a callback is set, because Tick tests that first. The callback then runs
  // at rows 500, 1000 and so on; for the rows between, Tick gives true without calling it.
  long long rows_ = 0;
};

// Runs a section; a failure is shown as the section's warning and gives false.
bool RunSection(ui::Prompt& prompt, const char* section, const std::function<bool()>& work) {
  // Catches what derives from std::exception; anything else passes on to the caller. A false that
  // the work itself returns goes back without a warning from here.
  try {
    return work();
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, section, error);
    return false;
  }
}

// The TIMES system sets that follow the user's sets of a regional section.
bool WriteTrailingSystemSets(DdFile& file, std::string_view scenario, std::string_view region) {
  const bool base = scenario == "BASE";
  // The &= on the lines below evaluates its right side whatever the flag already holds, so a
  // writer that fails does not keep the later ones from running; && would skip them.
  bool complete = true;
  if (base) {
    complete &= PutOutUnitsInTblUnits(file, "UNITS");
    complete &= PutOutUnitsInTblUnitGroups(file, "UNITS_COM", "COMM");
    complete &= PutOutUnitsInTblUnitGroups(file, "UNITS_ACT", "TACT");
    complete &= PutOutUnitsInTblUnitGroups(file, "UNITS_CAP", "TCAP");
    complete &= PutOutUnitsInTblUnitGroups(file, "UNITS_MONY", "MONY");
    complete &= PutOutUnitsInTblUnitGroups(file, "CUR", "MONY");
  }
  // A process's activity unit goes with its primary group, as PRC_ACTUNT rows through their template.
  complete &= PutOutUnitsSetsForTIMES(file, scenario, region, "COM_UNIT", "E", "COMM");
  complete &= PutOutItemDescriptionsForTIMES(file, scenario, region, "PRC_DESC", "T");
  complete &= PutOutItemDescriptionsForTIMES(file, scenario, region, "COM_DESC", "E");
  complete &= PutOutSetPASTYEARForTIMES(file, scenario, region);
  if (base) complete &= PutOutSetDATAYEARForTIMES(file);
  return complete;
}

// The other family's model years: the set YEAR and the parameter VAL_YEAR.
void WriteModelYears(DdFile& file) {
  // The set comes first because VAL_YEAR is declared over it. For the year 2010 the set gets the
  // member 2010 and the parameter the pair "2010  2010", the label and its value.
  runs::WriteSetHeader(file.lines, "YEAR");
  for (std::int32_t year : file.context.dataYears) runs::WriteMember(file.lines, core::PrintedNumberText(year));
  runs::WriteBlockEnd(file.lines);
  file.lines.Tab(1).Write("PARAMETER VAL_YEAR(YEAR) /").EndLine();
  for (std::int32_t year : file.context.dataYears)
    runs::WriteMember(file.lines, core::PrintedNumberText(year) + "  " + core::PrintedNumberText(year));
  runs::WriteBlockEnd(file.lines);
}

// The text of ruleConstraintList never enters the query: it is tested for being empty, and the
// exclusion itself works by the context's set flag.
runs::BoundSql DataQuery(const DdFile& file, std::string_view dataTable, std::string_view scenario,
                         const runs::BoundSql& regionCondition, std::string_view ruleConstraintList) {
  // The other family's rows come without this column; ParamDataRowReader treats it as optional.
  const std::string_view extraColumns = file.context.timesFamily ? " tblPARAMDATA.RegionInDD, " : "";
  if (ruleConstraintList.empty()) return BuildParamDataSQL(dataTable, extraColumns, regionCondition, scenario);
  return BuildParamDataSQLExcludingRules(dataTable, extraColumns, regionCondition, scenario,
                                         file.context.ruleConstraintSetFlag);
}

// Hands every row of the data query to the layout in the file's order; false when the progress
// callback asked to stop.
template <class Layout>
bool FeedDataRows(DdFile& file, const runs::BoundSql& query, bool timeSeries, Layout& layout) {
  ProgressCounter progress(file.progress);
  return runs::ForEachRowInFileOrder(file.db, query, file.context, timeSeries, [&](const runs::ParamDataRow& row) {
    // The row is added before progress is counted, so the row at which the callback asks to stop
    // has already reached the layout.
    layout.Add(row);
    return progress.Tick();
  });
}

std::string LeftOutScalarsWarning(const std::string& path, const std::vector<runs::LeftOutScalar>& leftOut) {
  std::string text = "More than one value was given to a scalar in " + path +
                     ". The first value of each scalar was written; these were left out:";
  for (const runs::LeftOutScalar& scalar : leftOut) text += "\n" + scalar.gamsName + " in region " + scalar.region;
  return text;
}

// Shows each warning separately, and nothing when the list of warnings is empty.
void WarnOfLeftOutRows(const DdFile& file, const runs::LeftOutRows& rows) {
  for (const std::string& warning : rows.Warnings(file.lines.Path())) core::ShowWarning(file.prompt, warning);
}

// The fallback is a constant with static lifetime, so the returned reference stays valid for the
// layout that is built with it.
const runs::DdRowGate& GateOf(const DdFile& file) { return file.gate ? *file.gate : runs::kEveryRow; }

}  // namespace

bool CreateSingleDDSFileSets(DdFile& file, std::string_view scenario, std::string_view sectionRegion) {
  return RunSection(file.prompt, "CreateSingleDDSFileSets", [&] {
    const bool realRegion = sectionRegion != "_GLOBAL";
    const bool systemSets = file.context.timesFamily && realRegion;
    bool complete = true;
    // These sets are written before the layout exists, so they stand ahead of the first block of
    // the user's sets.
    if (systemSets) {
      complete &= PutOutALL_REGSetForTIMES(file, sectionRegion);
      complete &= PutOutREGSetForTIMES(file, sectionRegion);
      complete &= PutOutCommGroupSetForTIMES(file, scenario, sectionRegion);
    }
    runs::SetsLayout layout(file.lines, file.context, std::string(sectionRegion));
    ProgressCounter progress(file.progress);
    const auto add = [&](const runs::SetMemberRow& row) {
      layout.Add(row);
      return progress.Tick();
    };
    // A stop returns before Finish: a block that is open then gets no end line, and neither the
    // trailing system sets nor the model years are written.
    if (!runs::ForEachSetMember(file.db, scenario, sectionRegion, file.context.timesFamily, file.context.flexTSLAware,
                                add))
      return false;
    // Ends the last open block, and writes the companion set when that block is SRCENCP. It must
    // come before the writers below, whose output would otherwise land inside the open block.
    layout.Finish();
    if (systemSets) complete &= WriteTrailingSystemSets(file, scenario, sectionRegion);
    if (!file.context.timesFamily && realRegion && scenario == "BASE") WriteModelYears(file);
    return complete;
  });
}

bool CreateSingleDDSFileTID(DdFile& file, std::string_view scenario, const runs::BoundSql& regionCondition,
                            std::string_view ruleConstraintList) {
  return RunSection(file.prompt, "CreateSingleDDSFileTID", [&] {
    runs::TidLayout layout(file.lines, file.context, GateOf(file));
    // The flag must match the table: with false the reader requires the Value column, with true
    // the T<year> columns of the context's data years.
    if (!FeedDataRows(file, DataQuery(file, "tblTIDData", scenario, regionCondition, ruleConstraintList), false,
                      layout))
      return false;
    // Finish hands back the scalars for which a further value was dropped. Neither these nor the
    // rows that the gate left out make the section fail: they are shown as warnings and the result
    // is still true.
    const std::vector<runs::LeftOutScalar> leftOut = layout.Finish();
    if (!leftOut.empty()) core::ShowWarning(file.prompt, LeftOutScalarsWarning(file.lines.Path(), leftOut));
    WarnOfLeftOutRows(file, layout.LeftOut());
    return true;
  });
}

bool CreateSingleDDSFileTS(DdFile& file, std::string_view scenario, const runs::BoundSql& regionCondition,
                           std::string_view ruleConstraintList) {
  return RunSection(file.prompt, "CreateSingleDDSFileTS", [&] {
    runs::TsLayout layout(file.lines, file.context, GateOf(file));
    // A stop leaves the section here, before the layout is finished, so the rows left out up to
    // then are not reported.
    if (!FeedDataRows(file, DataQuery(file, "tblTData", scenario, regionCondition, ruleConstraintList), true, layout))
      return false;
    layout.Finish();
    WarnOfLeftOutRows(file, layout.LeftOut());
    return true;
  });
}

}  // namespace modRunModelUtils

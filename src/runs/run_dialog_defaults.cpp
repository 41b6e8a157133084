/*
 * Works out what the run dialog shows when it opens for a scenario. A stored case that uses the
 * scenario supplies the values; failing that, the scenario's own texts and the database-wide
 * defaults do. The proposal is partly returned and partly written straight into the dialog state,
 * and the load then fills the scenario list, the name, the texts and the model settings from it.
 * Later steps read what earlier ones stored, so the save folder, the offered regions and the run
 * name must be set in that order before the basis file options are chosen.
 */
#include "runs/run_dialog_defaults.h"

#include <exception>
#include <optional>

#include "core/error_text.h"
#include "core/settings.h"
#include "core/value_helpers.h"
#include "database/universal_settings.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "runs/run_dialog_options.h"
#include "runs/run_dialog_record.h"
#include "runs/run_folders.h"

namespace runs {

namespace {

using modCaseAndRunModelUtils::CaseScenarioList;
using modCaseAndRunModelUtils::CaseScenarioRow;

constexpr const char* kModifiedFormat = "yyyy/mm/dd hh:nn";
// The error number told when a stored ScenarioOrder does not fit the list being built.
constexpr int kIndexOutOfBounds = 35600;

void Tell(ui::Prompt& prompt, const std::string& where, const std::exception& error, ui::Icon icon) {
  const core::ErrorInfo info = core::ErrorOf(error);
  prompt.Say("Error in " + where + ": " + std::to_string(info.number) + " " + info.description, ui::Buttons::OK,
             icon);
}

// A null setting becomes empty text, so a missing default leaves its field blank and does not stop
// the proposal.
std::string Universal(dao::Database& db, const char* key) {
  return modUtilities::NullToEmpty(basGlob::GetTblUniversalValueFromDatabase(db, key));
}

// The comment a new case takes from its scenario.
std::string CopiedComment(const std::string& scenario, const dao::Value& comment) {
  // Null and empty comments are treated alike, so the note about the copy is not written above
  // nothing.
  const std::string text = modUtilities::NullToEmpty(comment);
  if (text.empty()) return {};
  return "(Copy of comment from scenario " + scenario + " follows.)\r\n" + text;
}

// Reads the row the recordset stands on, so the caller must have checked Eof first. BASE is
// recognised in any letter case and gets its own icon.
CaseScenarioRow ScenarioRow(const dao::Recordset& scenario) {
  const std::string name = scenario.Get("ScenarioName").TextOr();
  return {name, scenario.Get("Description").TextOr(), dao::FormatValue(scenario.Get("ModifyDate"), kModifiedFormat),
          dao::EqualsNoCase(name, "BASE") ? modCaseAndRunModelUtils::kBaseScenarioIcon
                                          : modCaseAndRunModelUtils::kScenarioIcon};
}

std::optional<CaseScenarioRow> StoredScenario(dao::Database& db, const std::string& name) {
  dao::Recordset scenario = db.OpenSnapshot(
      "SELECT ScenarioName, Description, ModifyDate FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(name)});
  if (scenario.Eof()) return std::nullopt;
  return ScenarioRow(scenario);
}

// The case's scenarios, each put at its ScenarioOrder; the current row is the scenario's.
void FillStoredCase(dao::Recordset& rows, const std::string& scenario, CaseScenarioList& list) {
  std::optional<size_t> match;
  for (; !rows.Eof(); rows.MoveNext()) {
    const long long order = rows.Get("ScenarioOrder").ToLong();
    // The order may at most be one past the rows already in the list. With orders 1, 2, 4 the
    // third row finds two rows, and 4 is greater than 3, so the error is thrown and the first two
    // rows stay.
    if (order < 1 || order > static_cast<long long>(list.Rows().size()) + 1)
      throw dao::DbError(kIndexOutOfBounds, "Index out of bounds");
    list.Append(ScenarioRow(rows));
    // ScenarioOrder counts from 1 and the list from 0, so order 3 goes to index 2.
    list.Move(list.Rows().size() - 1, static_cast<size_t>(order - 1));
    if (dao::EqualsNoCase(list.Rows()[static_cast<size_t>(order - 1)].name, scenario)) match = order - 1;
  }
  // The subtraction needs at least one row. The caller ensures this by coming here only when the
  // query returned something.
  list.SetCurrent(match ? match : std::optional<size_t>(list.Rows().size() - 1));
}

void FillNewCase(dao::Database& db, const std::string& scenario, CaseScenarioList& list) {
  if (std::optional<CaseScenarioRow> base = StoredScenario(db, "BASE")) list.Append(std::move(*base));
  std::optional<CaseScenarioRow> own;
  // BASE has already been looked up above; asking for it again would list it twice.
  if (!dao::EqualsNoCase(scenario, "BASE")) own = StoredScenario(db, scenario);
  if (own) list.Append(std::move(*own));
  else list.SetCurrent(0);
}

}  // namespace

// The order of the model's collection is kept, and the two special regions are matched by exact
// spelling.
std::vector<std::string> OfferedRunRegions(const database::OpenModel& model, bool timesFamily) {
  std::vector<std::string> offered;
  for (const std::string& region : (timesFamily ? model.gcolInternalRegions : model.gcolRegions).Items())
    if (region != modMultiRegion::kGlobalRegion && region != modMultiRegion::kLibraryRegion)
      offered.push_back(region);
  return offered;
}

RunDefaults GetRunDefaults(ui::Prompt& prompt, const database::OpenModel& model, const std::string& scenario,
                           RunDialogState& state) {
  dao::Database& db = database::DatabaseOf(model);
  // Declared outside the try, so the fields filled before a failure still reach the caller.
  RunDefaults defaults;
  try {
    // StateOfWorld sorts ahead of the creation date, so the newest case wins only among cases with
    // the same state of world. The first row is the one used.
    dao::Recordset cases = db.OpenSnapshot(
        "SELECT tblCases.CaseName FROM tblCases INNER JOIN tblCasesScenarios ON tblCases.CaseName = "
        "tblCasesScenarios.CaseName WHERE ScenarioName = ? ORDER BY StateOfWorld, CreateDate DESC",
        {dao::Value(scenario)});
    if (!cases.Eof()) {
      defaults.CaseName = cases.Get("CaseName").TextOr();
      ReadCaseFields(db, defaults.CaseName, defaults.Fields);
      state.RunMilestoneYears = modRunModelUtils::GetMilestoneYearsBandE(prompt, model, defaults.CaseName);
      state.RunRegions = RunRegionsOfCase(db, defaults.CaseName);
      // A stored case is complete in itself; the database defaults below are not mixed into it.
      return defaults;
    }
    dao::Recordset own =
        db.OpenSnapshot("SELECT * FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(scenario)});
    // If the scenario is not stored either, the case name and texts stay empty, while the defaults
    // below are still loaded.
    if (!own.Eof()) {
      defaults.CaseName = scenario;
      defaults.Fields.Description = own.Get("Description").ToText();
      defaults.Fields.Comment = CopiedComment(scenario, own.Get("Comment"));
    }
    state.RunMilestoneYears = modRunModelUtils::GetDefaultMilestoneYearsBandE(prompt, model);
    defaults.Fields.Model = {.ModelName = Universal(db, "DefaultModelName"),
                      .FIXBOH = Universal(db, "DefaultFIXBOH"),
                      .FIXBOHRestartFile = Universal(db, "DefaultFIXBOHRestartFile"),
                      .TimeStep = Universal(db, "DefaultTimestep"),
                      .Overlap = Universal(db, "DefaultOverlap"),
                      .ObjSetting = Universal(db, "DefaultObjSetting"),
                      .DiscountSetting = Universal(db, "DefaultDiscountSetting")};
    defaults.Fields.ModelDesc = Universal(db, "DefaultModelDesc");
    // Relies on OfferedRegions having been set before; LoadRunDialog does this ahead of the
    // proposal.
    state.RunRegions = state.OfferedRegions;
  } catch (const std::exception& error) {
    Tell(prompt, "frmGAMS GetRunDefaults", error, ui::Icon::None);
  }
  return defaults;
}

void PopulateRunScenarios(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                          const std::string& caseName, CaseScenarioList& list) {
  // Emptied before the query, so a failed read cannot leave the rows of the previous case on show.
  list = {};
  try {
    dao::Recordset rows = db.OpenSnapshot(
        "SELECT tblScenarios.ScenarioName AS ScenarioName, Description, CreateDate, ModifyDate, ScenarioOrder "
        "FROM tblScenarios INNER JOIN tblCasesScenarios ON tblScenarios.ScenarioName = "
        "tblCasesScenarios.ScenarioName WHERE CaseName = ? ORDER BY ScenarioOrder",
        {dao::Value(caseName)});
    // No joined row means the case is not stored or has no scenarios, and both are treated as a
    // new case.
    if (rows.Eof()) FillNewCase(db, scenario, list);
    else FillStoredCase(rows, scenario, list);
  } catch (const std::exception& error) {
    Tell(prompt, "frmGAMS.PopulateRunScenarios", error, ui::Icon::Exclamation);
  }
}

void LoadRunDefaults(ui::Prompt& prompt, const database::OpenModel& model, RunDialogState& state) {
  const RunDefaults defaults = GetRunDefaults(prompt, model, state.Scenario, state);
  PopulateRunScenarios(prompt, database::DatabaseOf(model), state.Scenario, defaults.CaseName, state.Scenarios);
  // The name must be in place before RunNameChanged, which builds the default basis file names
  // from it.
  state.Name = defaults.CaseName;
  RunNameChanged(state);
  state.Description = defaults.Fields.Description;
  state.Comment = defaults.Fields.Comment;
  state.ModelDesc = defaults.Fields.ModelDesc;
  // Assigned after RunNameChanged, which can write a restart file name into the model settings. In
  // the other order the proposed file name could be overwritten.
  state.Model = defaults.Fields.Model;
}

void LoadRunDialog(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                   RunDialogState& state) {
  // Comes first because the default basis file paths built during the load start from this folder.
  state.SavePath = GamsSavePath(settings);
  // Read once and used twice: the flags set the boxes now, the restart and save modes wait until
  // the proposal is known.
  const RememberedRunOptions remembered = ReadRunOptions();
  SetRunOptionBoxes(state, remembered.flags);
  state.OfferedRegions = OfferedRunRegions(model, core::IsTimesFamily(settings.Family));
  // A starting value that stands if the proposal fails before it sets the regions.
  state.RunRegions = state.OfferedRegions;
  state.EditGams = false;
  state.EditRunRptInc = false;
  state.DoNotRun = false;
  LoadRunDefaults(prompt, model, state);
  // Must come last: a FIXBOH restart file in the proposed settings overrides the remembered
  // restart mode, and a default file name needs the run name.
  ChooseBasisOptionsAtLoad(state, remembered);
}

// The separator is written only once there is text before it, so none leads or trails. An empty
// list gives empty text.
std::string BuildScenarioList(const CaseScenarioList& list, const std::string& separator, const std::string& quote) {
  std::string text;
  for (const CaseScenarioRow& row : list.Rows()) {
    if (!text.empty()) text += separator;
    text += quote + row.name + quote;
  }
  return text;
}

}  // namespace runs

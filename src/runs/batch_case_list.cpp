/*
 * The batch list is a plain vector whose valid length is also kept in the open model's
 * BatchRunCount. Commands reach the vector through BatchCaseList, which cuts it to that count, and
 * those that change its length write the new count back with CountChanged. Adding from the picker
 * and loading a stored batch both end in AddCasesToBatchList, which enforces the limit and builds
 * each entry from the database. Commands that take a selected row return the row to select next.
 */
#include "runs/batch_case_list.h"

#include <algorithm>
#include <set>

#include "cases/batch_store.h"
#include "cases/case_scen_picker.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"
#include "regions/case_files.h"
#include "runs/milestone_years.h"
#include "runs/relay_files.h"
#include "scenarios/list_fill.h"

namespace runs {

namespace {

constexpr const char* kLimitText = " on the number of runs in a batch.";

// Must follow every change of length. If a fourth entry were added while the count stayed at 3,
// the next BatchCaseList call would cut it off again. The limit of 100 entries keeps the size well
// within 16 bits.
void CountChanged(database::OpenModel& model, const std::vector<BatchCaseEntry>& list) {
  model.BatchRunCount = static_cast<std::int16_t>(list.size());
}

// Only the sign of `step` matters: the entry moves by one row. With five entries, row 2 and step 1
// give row 3, while row 4 is refused with the message. A missing or outdated selection is returned
// unchanged without a message. The length stays the same, so the count needs no update.
std::optional<size_t> Move(ui::Prompt& prompt, const database::OpenModel& model, std::vector<BatchCaseEntry>& entries,
                           std::optional<size_t> selected, int step, const char* refusal) {
  std::vector<BatchCaseEntry>& list = BatchCaseList(entries, model);
  if (!selected || *selected >= list.size()) return selected;
  const size_t row = *selected;
  if ((step < 0 && row == 0) || (step > 0 && row + 1 == list.size())) {
    ui::Inform(prompt, refusal);
    return selected;
  }
  const size_t to = step < 0 ? row - 1 : row + 1;
  std::swap(list[row], list[to]);
  return to;
}

}  // namespace

// Only ever shortens the vector: a count above its size adds nothing, and a negative count is
// taken as 0. The result is the caller's own vector, so a second call on it does no harm, but
// references to entries that were cut off become invalid.
std::vector<BatchCaseEntry>& BatchCaseList(std::vector<BatchCaseEntry>& entries, const database::OpenModel& model) {
  // A database open sets the count to 0, which empties the list.
  const auto count = static_cast<size_t>(std::max<std::int16_t>(model.BatchRunCount, 0));
  if (entries.size() > count) entries.resize(count);
  return entries;
}

BatchCaseEntry MakeBatchCaseEntry(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                                  const std::string& caseName) {
  dao::Database& db = database::DatabaseOf(model);
  dao::Recordset row = db.OpenSnapshot("SELECT * FROM tblCases WHERE CaseName = ?", {caseName});
  // A missing case raises here, before any field is read, so no half-filled entry reaches the
  // list.
  if (row.Eof()) throw dao::DbError(3021, "No current record.");
  BatchCaseEntry entry;
  // The lookups below use the name as the row holds it, not as the caller passed it.
  entry.CaseName = row.Get("CaseName").TextOr();
  entry.Description = row.Get("Description").TextOr();
  entry.ScenarioList = ListUtils::GetCaseScenarioList(db, entry.CaseName, "+");
  entry.ScenarioNames = ListUtils::GetCaseScenarioNames(db, entry.CaseName);
  entry.MilestoneYears = modRunModelUtils::GetMilestoneYearsBandE(prompt, model, entry.CaseName);
  // Each pair ties a column of tblCases to the member it fills, so another plain text column needs
  // only another pair. CreateDate is kept as a database value and is therefore read separately.
  for (const auto& [field, text] : {std::pair{"Comment", &entry.Comment}, std::pair{"ModelName", &entry.ModelName},
                                    std::pair{"ModelDesc", &entry.ModelDesc}, std::pair{"FIXBOH", &entry.FIXBOH},
                                    std::pair{"FIXBOHRestartFile", &entry.FIXBOHRestartFile},
                                    std::pair{"TimeStep", &entry.TimeStep}, std::pair{"Overlap", &entry.Overlap},
                                    std::pair{"ObjSetting", &entry.ObjSetting},
                                    std::pair{"DiscountSetting", &entry.DiscountSetting}})
    *text = row.Get(field).TextOr();
  entry.CreateDate = row.Get("CreateDate");
  entry.SaveFile = modRunModelUtils::WindowsFolderText(modRunModelUtils::WindowsProgramFolderText(),
                                                       settings.GamsSaveFolder) +
                   "\\" + entry.CaseName;
  entry.IsStochastic = !row.Get("StateOfWorld").IsNullOrEmpty();
  bool multiRegion = false;
  entry.Regions = modMultiRegion::GetCaseRegions(db, entry.CaseName, false, multiRegion);
  return entry;
}

std::optional<size_t> AddCasesToBatchList(ui::Prompt& prompt, database::OpenModel& model,
                                          std::vector<BatchCaseEntry>& entries, const core::Settings& settings,
                                          const std::vector<std::string>& caseNames, std::optional<size_t> selected) {
  std::vector<BatchCaseEntry>& list = BatchCaseList(entries, model);
  // The min keeps the unsigned subtraction from wrapping round to a huge number if the list were
  // ever longer than the limit. With 98 entries and 5 names, 2 places are left: the user is told
  // so and the first two names are added.
  const size_t placesLeft = kBatchRunLimit - std::min<size_t>(list.size(), kBatchRunLimit);
  if (caseNames.size() > placesLeft)
    ui::Inform(prompt, "Only the first " + std::to_string(placesLeft) +
                           " Cases that you selected will be added to the Batch Run form, because ZORVEL has an "
                           "internal limit of " +
                           std::to_string(kBatchRunLimit) + kLimitText);
  for (const std::string& name : caseNames) {
    if (list.size() >= static_cast<size_t>(kBatchRunLimit)) break;
    list.push_back(MakeBatchCaseEntry(prompt, model, settings, name));
    // The count is updated after each entry and not once at the end, because building the next
    // entry can raise. The entries added before that stay listed with a matching count.
    CountChanged(model, list);
    // The last case added becomes the selected row; with no names the old selection stands.
    selected = list.size() - 1;
  }
  return selected;
}

std::optional<size_t> cmdAddCase_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, database::OpenModel& model,
                                       std::vector<BatchCaseEntry>& entries, const core::Settings& settings,
                                       std::optional<size_t> selected) {
  std::vector<BatchCaseEntry>& list = BatchCaseList(entries, model);
  // Checked before the picker opens, so the user does not choose cases that cannot be added.
  if (list.size() >= static_cast<size_t>(kBatchRunLimit)) {
    ui::Inform(prompt, "You cannot add any more Cases to the list on the Batch Run form, because ZORVEL has an "
                       "internal limit of " +
                           std::to_string(kBatchRunLimit) + kLimitText);
    return selected;
  }
  std::vector<std::string> listed;
  for (const BatchCaseEntry& entry : list) listed.push_back(entry.CaseName);
  dao::Params params;
  // The condition is left out for an empty list. Otherwise the listed names are bound as
  // parameters, and the same `params` must go to the query that contains this text.
  const std::string notListed = listed.empty() ? "" : "CaseName NOT IN (" + dao::BindInList(listed, params) + ") AND ";
  // A stochastic case is offered once, through its first state of world '01', and its other states
  // are left out. Cases without a state are offered as they are.
  dao::Recordset offered = database::DatabaseOf(model).OpenSnapshot("SELECT CaseName, Description, CreateDate FROM tblCases WHERE " + notListed +
                                               "((StateOfWorld Is Null) OR (StateOfWorld = '01')) ORDER BY CaseName",
                                           params);
  cases::CaseScenPickerRequest request{.calledForCase = true,
                                       .multiSelect = true,
                                       .caption = "Batch Run Case Selection - multi-select allowed",
                                       .dateHeading = "Created",
                                       .rows = {}};
  for (; !offered.Eof(); offered.MoveNext())
    request.rows.push_back({offered.Get(0).TextOr(), offered.Get(1).TextOr(),
                            dao::FormatValue(offered.Get(2), "yyyy/mm/dd hh:nn")});
  const std::optional<std::vector<std::string>> picked = dialogs.PickCasesOrScenarios(request);
  // No answer from the picker leaves list and selection alone. An empty choice goes on, but adds
  // nothing.
  if (!picked) return selected;
  return AddCasesToBatchList(prompt, model, list, settings, *picked, selected);
}

std::optional<size_t> cmdRemoveCase_Click(database::OpenModel& model, std::vector<BatchCaseEntry>& entries,
                                          std::optional<size_t> selected) {
  std::vector<BatchCaseEntry>& list = BatchCaseList(entries, model);
  if (!selected || *selected >= list.size()) return selected;
  const size_t row = *selected;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
  CountChanged(model, list);
  if (list.empty()) return std::nullopt;
  // The row number now belongs to the case that followed the removed one. After the last row is
  // removed, the new last row is taken: removing row 4 of five entries gives min(4, 3) = 3.
  return std::min(row, list.size() - 1);
}

// Clearing needs no BatchCaseList call first, since entries beyond the count go as well.
void cmdRemoveAllCases_Click(database::OpenModel& model, std::vector<BatchCaseEntry>& list) {
  list.clear();
  CountChanged(model, list);
}

std::optional<size_t> cmdMoveUp_Click(ui::Prompt& prompt, const database::OpenModel& model,
                                      std::vector<BatchCaseEntry>& list, std::optional<size_t> selected) {
  return Move(prompt, model, list, selected, -1, "You cannot move this Case any higher in the order.");
}

std::optional<size_t> cmdMoveDown_Click(ui::Prompt& prompt, const database::OpenModel& model,
                                        std::vector<BatchCaseEntry>& list, std::optional<size_t> selected) {
  return Move(prompt, model, list, selected, 1, "You cannot move this Case any lower in the order.");
}

// With no stored batch the dialog is not opened at all. An empty name in the dialog's result means
// that nothing is to be loaded. Unlike in the picker, cases already listed are not filtered out,
// so a case can be in the list twice afterwards.
std::optional<size_t> cmdLoadBatch_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, database::OpenModel& model,
                                         std::vector<BatchCaseEntry>& list, const core::Settings& settings,
                                         std::optional<size_t> selected) {
  dao::Database& db = database::DatabaseOf(model);
  if (modBatchManagement::CountBatches(db) < 1) {
    ui::Inform(prompt, "There are no stored Batches of Cases to Load.");
    return selected;
  }
  const cases::BatchManagementResult chosen = dialogs.ManageBatches(1, {});
  if (chosen.SelectedBatchForLoad.empty()) return selected;
  return AddCasesToBatchList(prompt, model, list, settings,
                             modBatchManagement::GetCasesOfBatch(db, chosen.SelectedBatchForLoad), selected);
}

void cmdSaveBatch_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, const database::OpenModel& model,
                        std::vector<BatchCaseEntry>& entries) {
  const std::vector<BatchCaseEntry>& list = BatchCaseList(entries, model);
  if (list.empty()) {
    ui::Inform(prompt, "There are no Cases on the Batch Run form to Save.");
    return;
  }
  std::vector<std::string> names;
  std::set<std::string> seen;
  // A case can be listed more than once, so names are compared in upper case and the first
  // spelling is kept, in list order: "Run1", "Test", "RUN1" are saved as "Run1", "Test".
  for (const BatchCaseEntry& entry : list)
    if (seen.insert(modUtilities::UpperCase(entry.CaseName)).second) names.push_back(entry.CaseName);
  if (!dialogs.ManageBatches(2, names).BatchAdded)
    ui::Inform(prompt, "The Cases on the Batch Run form were not Saved.");
}

// Runs one count query per entry. No row to select is returned, so a selection held by the caller
// may now point to another case or past the end; the move and remove commands ignore a row past
// the end.
void DropDeletedCases(database::OpenModel& model, std::vector<BatchCaseEntry>& entries) {
  dao::Database& db = database::DatabaseOf(model);
  std::vector<BatchCaseEntry>& list = BatchCaseList(entries, model);
  std::erase_if(list, [&db](const BatchCaseEntry& entry) {
    return db.Scalar("SELECT Count(*) FROM tblCases WHERE CaseName = ?", {entry.CaseName}).ToLong() == 0;
  });
  CountChanged(model, list);
}

}  // namespace runs

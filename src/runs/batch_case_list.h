#pragma once
// The cases of the next batch run in run order (BatchCaseList): at most 100 entries, each with
// what its run needs of its case, taken when the case was listed. The run watcher's run state holds
// the list (RunState::BatchCases) for the whole program run: it outlives the batch run dialog and is
// emptied whenever a database opens (its count is the open model's BatchRunCount, which the open
// sets to 0). The batch job reads it, and hands the run watcher a copy of what it needs
// (RunState::BatchRunTables); the dialog's list commands below change it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cases/case_dialogs.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "runs/batch_case_entry.h"

namespace runs {

inline constexpr int kBatchRunLimit = 100;
// The picture of a listed case: the home page's picture of a running or pending case.
inline constexpr int kBatchCaseIcon = 14;


// The entries of `list` in use, in run order. Changing the vector through the functions below keeps
// the model's count in step.
std::vector<BatchCaseEntry>& BatchCaseList(std::vector<BatchCaseEntry>& list, const database::OpenModel& model);

// The entry of a stored case as the dialog lists it, its save file in the settings' GAMS save
// folder; raises when the case cannot be read.
BatchCaseEntry MakeBatchCaseEntry(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                                  const std::string& caseName);

// The list commands of the batch run dialog. Each takes the selected row (0-based; nothing when
// none is selected) and answers the row to select afterwards; a refusal is told.
//
// Add...: the cases not listed whose StateOfWorld is Null or '01', picked in the case picker, are
// appended in the picker's order; refused at once with 100 entries.
std::optional<size_t> cmdAddCase_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, database::OpenModel& model,
                                       std::vector<BatchCaseEntry>& list, const core::Settings& settings,
                                       std::optional<size_t> selected);
// Appends the cases in order while places are left, after telling how many fit when not all do.
std::optional<size_t> AddCasesToBatchList(ui::Prompt& prompt, database::OpenModel& model,
                                          std::vector<BatchCaseEntry>& list, const core::Settings& settings,
                                          const std::vector<std::string>& caseNames, std::optional<size_t> selected);
std::optional<size_t> cmdRemoveCase_Click(database::OpenModel& model, std::vector<BatchCaseEntry>& list,
                                          std::optional<size_t> selected);
void cmdRemoveAllCases_Click(database::OpenModel& model, std::vector<BatchCaseEntry>& list);
// The entry swaps places whole with its neighbour.
std::optional<size_t> cmdMoveUp_Click(ui::Prompt& prompt, const database::OpenModel& model,
                                      std::vector<BatchCaseEntry>& list, std::optional<size_t> selected);
std::optional<size_t> cmdMoveDown_Click(ui::Prompt& prompt, const database::OpenModel& model,
                                        std::vector<BatchCaseEntry>& list, std::optional<size_t> selected);
// Load Batch: a stored batch chosen in the batch management dialog is appended (a listed case
// again too).
std::optional<size_t> cmdLoadBatch_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, database::OpenModel& model,
                                         std::vector<BatchCaseEntry>& list, const core::Settings& settings,
                                         std::optional<size_t> selected);
// Save Batch: the listed names, each once, stored through the batch management dialog.
void cmdSaveBatch_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, const database::OpenModel& model,
                        std::vector<BatchCaseEntry>& list);
// Drops the entries whose case is no longer stored; the others keep their order.
void DropDeletedCases(database::OpenModel& model, std::vector<BatchCaseEntry>& list);

}  // namespace runs

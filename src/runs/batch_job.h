#pragma once
// The batch job behind Run Batch: the entries of the batch case list become one unattended
// sequence of runs. Every listed case is stored again from its entry, the data-dictionary files of
// all runs are written in one pass, then per run its run control file and relays, and last the
// master script that calls the runs one after another, each run's end marker renamed END_GAMS.<n>
// for the run watcher.
//
// Everything from the first re-created case to the master file is one database transaction: a
// failure leaves the database as it was before Run Batch (the files written so far stay, each
// complete). The cases are stored as "Run Pending..." and become "GAMS Running..." only once the
// master script has started.
//
// The Windows master file MASTER.<ext> is written as it always was; beside it MASTER.sh holds the
// same steps for this machine and is the one the run starter starts.

#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "runs/batch_case_list.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace runs {

// The name the run's files carry: the case name, or the stem of a stochastic case.
std::string BatchRunName(const BatchCaseEntry& entry);

// What re-creating one entry changed, for the home page after the commit.
struct BatchCaseChange {
  std::vector<std::string> deleted;
  std::vector<std::string> created;
};

// frmBatchRun::HandleBatchCase: deletes the entry's case (or the stem's cases of a stochastic entry)
// with its results and stores it again from the entry at "Run Pending...", one case per state of
// the world for a stochastic entry; the entry's CreateDate becomes the time of re-creation. Runs in
// the caller's transaction. False after its message.
bool HandleBatchCase(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily, BatchCaseEntry& entry,
                     core::Progress* progress, BatchCaseChange& change);

// The master files' texts for the entries in run order. The Windows file names the program's work
// folder and the GAMS work folder as the relays do, with CR LF line ends; the sh script takes the
// real folders, every path one shell word, with LF line ends.
std::string MasterFileText(const std::vector<BatchCaseEntry>& entries, const std::string& workFolder,
                           const std::string& gamsWorkFolder, const std::string& extension);
std::string MasterShellText(const std::vector<BatchCaseEntry>& entries, const std::string& workPath,
                            const std::string& gamsWorkPath);

// frmBatchRun::CreateAndSubmitBatchJob on the batch case list `list`: stores the cases, writes the files
// and, unless `doNotRun`, removes the markers of an earlier batch, starts MASTER.sh and switches the
// services' run watcher on, which then reads the run state's snapshot of the entries. Every failure is
// told through the services' prompt.
// A stochastic case whose scenarios hold no states of the world is kept as it is and left out of
// the batch, named with that reason. True when the files were written and, unless `doNotRun`, the
// batch started. The files go to the settings' folders, in their run mode and null mappings. The
// batch's cases join the case list of the services' home page, and `selection` follows its lists.
bool CreateAndSubmitBatchJob(const services::Services& services, database::OpenModel& model,
                             std::vector<BatchCaseEntry>& list, const core::Settings& settings,
                             scenarios::Selection& selection, bool doNotRun, core::Progress& progress);

}  // namespace runs

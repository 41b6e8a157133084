#pragma once
// The driver that writes every file GAMS needs of the data of one run, or of each run of a batch:
// per run the time-slice file, the data-dictionary file of each region and scenario that is due
// (regions in run order, the trade file last, scenarios in run order), the rules files that are due
// and the VDT file. Each file is written whole, so that a failed or cancelled run leaves no half
// file under a real name. The region files of a run are written side by side, as many at a time as
// the settings' RunFiles.Jobs says (runs/dd_side_by_side.h), with the same bytes and messages.

#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "runs/dd_cache_rule.h"

namespace runs {

struct DdRun {
  std::string name;          // the case name
  bool stochastic = false;   // the rules writer then gets the name followed by "-001"
  std::string description;   // the first line of the VDT file
  std::string scenarioList;  // the scenarios joined by "+", BASE first
  std::vector<std::string> regions;
};

}  // namespace runs

namespace modRunModelUtils {

// Writes the files of the runs into the settings' GAMS work folder, their empty values written as
// the settings' null mappings say. A file is named from the run's scenario and region names exactly
// as given, as the run control file names it; in a batch the trade file of run n is
// <scenario>+TRADE<n>. Which rows a file writes is told in runs/dd_row_gate.h; which existing
// data-dictionary files are written again by runs::DdFileFate (in a batch against the batch
// start: a file shared by several runs is written once). A rules file is written when missing,
// when the rule-based regenerate option is set, always in a batch, and when the file kept from an
// earlier run was written for other scenarios or another region or before a change of a scenario
// of the run; the items filters are then resolved once per run. At the end one message names each
// file kept from an earlier run that was used, and each written again with the reason
// (runs::KeptFilesLog). Before any file, a run whose rows would give TIMES a label that is no
// member of its set (runs::FindLabelGaps) refuses them all: false after its warning, whose text
// `refusal` (when given) gets, nothing written. False after a failure's warning (a run of more
// than 100 scenarios or 299 regions, the presence queries, a file's time, a data-dictionary,
// time-slice or rules file that could not be written, the items filters that could not be
// resolved) or when the user asked to stop; the files finished before stay.
// The writers tell their failures and refusals through `prompt`.
bool CreateDDSFilesNew(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings, bool batch,
                       const std::vector<runs::DdRun>& runs, const runs::DdRegenerateOptions& regenerate,
                       core::Progress* progress, std::string* refusal = nullptr);

}  // namespace modRunModelUtils

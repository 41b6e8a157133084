#pragma once
// One case of the batch case list (runs/batch_case_list.h): what its run needs of its case, taken
// when the case was listed.

#include <string>
#include <vector>

#include "platform/dao/value.h"

namespace runs {

struct BatchCaseEntry {
  std::string CaseName;  // a stochastic case by its first state of world ("...-001")
  std::string Description;
  std::vector<std::string> ScenarioNames;  // in run order
  std::string ScenarioList;                // the same joined by "+", as the dialog and the log show them
  std::vector<std::string> MilestoneYears;
  std::string Comment;
  std::string ModelName;
  std::string ModelDesc;
  std::string FIXBOH;
  std::string FIXBOHRestartFile;
  std::string TimeStep;
  std::string Overlap;
  std::string ObjSetting;
  std::string DiscountSetting;
  dao::Value CreateDate;
  std::string RestartMode = "START";
  std::string RestartFile;
  std::string SaveFile;  // as the Windows relay names it: the save folder and the case name, no extension
  bool IsMultiRegion = false;
  bool IsStochastic = false;
  std::vector<std::string> Regions;
  // The entry's run in the last batch started (1-based), 0 for an entry listed since. It moves with
  // the entry, so that the run watcher's news of a run reaches its row whatever the list became.
  int BatchRunNumber = 0;
};

}  // namespace runs

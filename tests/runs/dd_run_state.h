#pragma once
// The settings the run-file writers read and a model set up for them in a test as the open sequence
// sets it up, and a progress window that records what it is shown.

#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/progress.h"
#include "database/model_family.h"
#include "database/open_model.h"
#include "database/open_recordsets.h"
#include "database/period_columns.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "support/run_root.h"

namespace ddtest {

// The empty values of the run files, one blank each, as the tests' models write them.
inline const core::NullMappings kRunNullTexts{" ", " ", " ", " "};

// The settings a run in the program root reads: its folders and the null texts.
inline core::Settings RunSettings(const testsupport::RunRoot& root) {
  core::Settings settings = root.FolderSettings();
  settings.NullMaps = kRunNullTexts;
  return settings;
}

// Sets the model up as the open sequence does for the run-file writers, read as a database of the
// TIMES family or not.
inline void SetUpForRuns(ui::Prompt& prompt, database::OpenModel& openModel, bool timesFamily = true) {
  openModel.ItemNameWidth = openModel.ModelDatabase->FieldSize("tblITEMS", "Item");
  openModel.Recordsets.ParamData.emplace(openModel.ModelDatabase->OpenTable("tblParamData"));
  basGlob::BuildDataParamArgCountCollection(prompt, openModel, timesFamily);
  openModel.Flags.IEColumn = true;
  openModel.Flags.IsGlobalParam = true;
  openModel.Periods = database::LoadPeriodColumns(*openModel.ModelDatabase, true, true);
  openModel.RuleBasedConstraintSetFlag = 8192;
  openModel.SrcencpSetFlag = 1;
  modMultiRegion::LoadRegionCollections(openModel, timesFamily);
}

// Sets a copy of the demonstration model up for runs, its rule-based constraints switched on as its
// settings say.
inline void SetUpDemoForRuns(ui::Prompt& prompt, database::OpenModel& model) {
  SetUpForRuns(prompt, model);
  model.Flags.RATRULEAware = true;
}

class RecordedProgress : public core::Progress {
 public:
  // Asked at every cancel test with the texts shown so far.
  std::function<bool(const std::vector<std::string>& texts)> cancelWhen;
  std::vector<std::string> texts;
  std::vector<double> fractions;

  void Show(const std::string& text, double fraction) override {
    texts.push_back(text);
    fractions.push_back(fraction);
  }
  bool CancelRequested() override { return cancelWhen && cancelWhen(texts); }
};

}  // namespace ddtest

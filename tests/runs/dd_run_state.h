#pragma once
// The settings the run-file writers read and a model set up for them in a test as the open sequence
// sets it up, and a progress window that records what it is shown.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/progress.h"
#include "database/model_family.h"
#include "database/open_model.h"
#include "database/open_recordsets.h"
#include "database/period_columns.h"
#include "platform/prompt/scripted_prompt.h"
#include "regions/region_collections.h"
#include "support/run_root.h"

namespace ddtest {

// The empty values of the run files, one blank each, as the tests' models write them.
inline const core::NullMappings kRunNullTexts{" ", " ", " ", " "};

// The settings a run in the program root reads: its folders and the null texts, and its files
// written one at a time, in the order the tests follow (the side-by-side test asks for more).
inline core::Settings RunSettings(const testsupport::RunRoot& root) {
  core::Settings settings = root.FolderSettings();
  settings.NullMaps = kRunNullTexts;
  settings.RunFiles.Jobs = 1;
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

// Lets the driver's message of the files kept from earlier runs pass unanswered, for a test whose
// steps leave other files in the folder; any other dialog without a reply fails the test.
inline void LetKeptFilesMessagePass(ui::ScriptedPrompt& prompt) {
  prompt.OnUnexpected([](const std::string& what) {
    if (!what.starts_with("message: Files kept from an earlier run: ")) ADD_FAILURE() << "Unexpected dialog: " << what;
  });
}

// What the driver's message of the files kept from earlier runs, among `texts`, says of the file
// at `path`: "left unchanged" or "rewritten, <why>"; empty when no such message names it.
inline std::string KeptFileFate(const std::vector<std::string>& texts, const std::string& path) {
  const std::string start = path + ": ";
  for (const std::string& text : texts) {
    if (!text.starts_with("Files kept from an earlier run: ")) continue;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      if (text.compare(at + 1, start.size(), start) == 0) {
        const size_t end = text.find('\n', at + 1);
        return text.substr(at + 1 + start.size(), end == std::string::npos ? end : end - at - 1 - start.size());
      }
  }
  return "";
}

}  // namespace ddtest

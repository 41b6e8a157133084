#pragma once
// Tests of the Excel import dialog's examination and run: the dialog fixture with regions R1 and
// R2, a home page and a scenario dialog for the run to use, the work folder for the logs, and
// workbooks written by the builder into the temporary folder.

#include <filesystem>
#include <string>
#include <vector>

#include "../scenarios/home_page_double.h"
#include "import_dialog_test.h"
#include "platform/folders/program_folders.h"
#include "scenarios/home_commands.h"
#include "scripted_scenario_dialog.h"
#include "support/workbook_builder.h"

namespace exchangetest {

class ImportRunTest : public ImportDialogTest {
 protected:
  void SetUp() override {
    ImportDialogTest::SetUp();
    model.Region("R1").Region("R2");
    core::State().WorkFolder = "Work";
  }

  // The model and the dialog opened; the work folder made.
  exchange::ImportDataXLDialog& LoadWithWork() {
    Load();
    std::filesystem::create_directories(WorkFolder());
    return *dialog;
  }
  std::string WorkFolder() const { return folders::ProgramPath("Work"); }
  std::string WorkFile(const std::string& name) const { return folders::JoinPath(WorkFolder(), name); }

  // The builder's workbook saved under the name in the temporary folder; its path.
  std::string Book(const std::string& name, const testsupport::WorkbookBuilder& builder) const {
    const std::string path = otherFolder.File(name);
    builder.Save(path);
    return path;
  }
  // A workbook of one data sheet naming the regions in B1.
  std::string DataBook(const std::string& name, const std::string& regions = "R1") const {
    return Book(name, testsupport::WorkbookBuilder().Sheet(name, {{"TS DATA", regions}}));
  }
  // The paths listed as Add... lists them, each "Added".
  void List(const std::vector<std::string>& paths) {
    exchange::ImportDataXLState state = dialog->State();
    state.Workbooks.clear();
    for (const std::string& path : paths)
      state.Workbooks.push_back({path, path, exchange::WorkbookModifiedText(path), exchange::kWorkbookAdded.text,
                                 exchange::kWorkbookAdded.icon});
    dialog->SetState(state);
    dialog->SetEnablingOfButtons();
  }

  scenariotest::HomePageDouble page;
  ScriptedScenarioDialog scenarioDialog;
};

}  // namespace exchangetest

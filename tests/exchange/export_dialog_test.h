#pragma once
// The set-up of the scenario and workbook dialogs' tests: the model open, the scenario and case
// lists of a home page filled, and a work folder "Work" under the program's folder.

#include <filesystem>
#include <string>

#include "../scenarios/home_page_double.h"
#include "scenario_import_test.h"
#include "scenarios/home_commands.h"

namespace exchangetest {

class ExportDialogTest : public ScenarioImportTest {
 protected:
  void SetUp() override {
    ScenarioImportTest::SetUp();
    home.settings.WorkFolder = "Work";
    std::filesystem::create_directories(Work());
    scenarios::FillScenarioAndCaseLists(prompt, page, Db(), home.selection);
  }

  scenariotest::HomePageDouble page;

  std::string Work() const { return (programFolder.Path() / "Work").string(); }
  std::string WorkFile(const std::string& name) const { return Work() + "/" + name; }
};

}  // namespace exchangetest

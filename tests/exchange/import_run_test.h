#pragma once
// Tests of the Excel import dialog's examination and run: the dialog fixture with regions R1 and
// R2, a home page and the scenario dialogs for the run to use, the work folder for the logs, and
// workbooks written by the builder into the temporary folder. The run imports through the engine
// with a fake reader of "TS DATA" sheets that does what the test says for the sheet's name.

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../scenarios/home_page_double.h"
#include "../scenarios/scenario_dialogs_double.h"
#include "core/progress.h"
#include "exchange/excel_import/import_data_xl_run.h"
#include "exchange/excel_import/sheet_readers.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "import_dialog_test.h"
#include "exchange/scenario_file_dialogs.h"
#include "scenarios/home_commands.h"
#include "../scenarios/scripted_scenario_dialog.h"
#include "platform/launcher/scripted_launcher.h"
#include "services/services.h"
#include "support/workbook_builder.h"

namespace exchangetest {

class ImportRunTest : public ImportDialogTest {
 protected:
  void SetUp() override {
    ImportDialogTest::SetUp();
    model.Region("R1").Region("R2");
  }

  // The model and the dialog opened; the work folder made.
  exchange::ImportDataXLDialog& LoadWithWork() {
    Load();
    std::filesystem::create_directories(WorkFolder());
    return *dialog;
  }
  std::string WorkFolder() const { return exchange::WorkFolderPath(home.settings); }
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

  // What the fake reader does for a sheet.
  struct SheetEffect {
    long good = 0;
    long bad = 0;           // record errors
    std::string sql;        // run on the database
    bool fatal = false;     // cancels the workbook
    bool close = false;     // the user presses Close while the sheet is read
  };
  // The progress sink of the run: the texts shown, and Close once pressed.
  struct CloseButton : core::Progress {
    std::vector<std::string> texts;
    bool pressed = false;
    void Show(const std::string& text, double) override { texts.push_back(text); }
    bool CancelRequested() override { return pressed; }
  };
  // One call of the engine as the run made it.
  struct EngineCall {
    std::string path;
    DataImport::ExcelImportOptions options;
  };

  exchange::ImportDataXLRunPorts Ports() {
    exchange::ImportDataXLRunPorts ports;
    ports.Progress = &close;
    ports.Clock = {[] {
                     std::tm time{};
                     time.tm_year = 126, time.tm_mon = 0, time.tm_mday = 2;
                     time.tm_hour = 3, time.tm_min = 4, time.tm_sec = 5;
                     return time;
                   },
                   [] { return 0.0; }};
    ports.Importer = [this](const std::string& path, const DataImport::ExcelImportOptions& options,
                            modNewImportExcel::ImportLookups& lookups) {
      calls.push_back({path, options});
      if (static_cast<int>(calls.size()) == failingCall) throw dao::DbError(3035, "System resource exceeded.");
      return DataImport::ImportExcelData(prompt, TheModel(), path, options, lookups, FakeReaders());
    };
    return ports;
  }
  DataImport::SheetReaders FakeReaders() {
    DataImport::SheetReaders readers;
    readers.ProcessExcelTSDataNew = [this](DataImport::WorkbookRun& shared, DataImport::SheetVisit& visit) {
      const SheetEffect effect = effects[visit.Sheet.Name()];
      exchange::ImportRun& run = shared.Run;
      run.GoodRecordCount += effect.good;
      for (long i = 0; i < effect.bad; ++i) {
        run.Log.WriteRecordEntry("Record " + std::to_string(i + 1) + " has error: fake", "fake record");
        ++run.BadRecordCount;
      }
      if (!effect.sql.empty()) run.Db.Execute(effect.sql);
      shared.Fatal = shared.Fatal || effect.fatal;
      close.pressed = close.pressed || effect.close;
    };
    return readers;
  }
  // Import pressed.
  void Import() {
    exchange::ImportDataXLRun(services, TheModel(), home.settings, home.selection, *dialog, Ports())
        .cmdOK_Click();
  }

  // The message shown `back` places before the last.
  const ui::Message& Shown(size_t back = 0) const {
    const std::vector<ui::Message>& messages = prompt.Messages();
    if (messages.size() <= back) throw std::logic_error("fewer messages were shown");
    return messages[messages.size() - 1 - back];
  }
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(WorkFolder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  scenariotest::HomePageDouble page;
  scenariotest::ScriptedScenarioDialog scenarioDialog{prompt};
  scenariotest::ScenarioDialogsDouble dialogs{&scenarioDialog};  // the password refused unless scripted
  launcher::ScriptedLauncher launcher;  // the text editor of the logs
  services::Services services{
      .prompt = &prompt, .launcher = &launcher, .homePage = &page, .scenarioDialogs = &dialogs};
  std::map<std::string, SheetEffect> effects;
  CloseButton close;
  std::vector<EngineCall> calls;
  int failingCall = 0;  // the engine call (from 1) that raises
};

}  // namespace exchangetest

#pragma once
// Tests of the Excel import dialog without its window: the fixture model (BASE and S1) prepared as
// the program's open prepares the one it opens, with its remembered-settings tables unless a test
// drops them first; a temporary folder of workbooks besides the database's folder; file times set
// by the test; a fixed clock for the date of the last import.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/universal_settings.h"
#include "exchange/import_data_xl_dialog.h"
#include "platform/folders/paths.h"
#include "session/open_test.h"
#include "support/temp_dir.h"

namespace exchangetest {

inline const dao::DateTime kImportTime{2026, 3, 4, 10, 20, 30};

class ImportDialogTest : public sessiontest::HandedOpenTest {
 protected:
  void SetUp() override {
    HandedOpenTest::SetUp();
    model.Scenario("S1", "First");
  }
  void TearDown() override {
    dialog.reset();
    HandedOpenTest::TearDown();
  }

  // Opens the model; the messages of the open are forgotten.
  void OpenModel() {
    OpenFirstTime();
    prompt.Clear();
  }
  // Opens the model and the dialog as File, Import, "Model Data from Excel..." does.
  exchange::ImportDataXLDialog& Load() {
    if (!ModelIsOpen()) OpenModel();
    const auto pick = [this](const exchange::ImportRegionChoice& choice) {
      return pickRegions ? pickRegions(choice) : std::nullopt;
    };
    dialog = std::make_unique<exchange::ImportDataXLDialog>(prompt, TheModel(), pick, [] { return kImportTime; });
    dialog->Form_Load();
    return *dialog;
  }
  const exchange::ImportDataXLState& State() const { return dialog->State(); }

  std::string DatabaseFolder() const { return folders::GetFolderOfPath(model.Path()); }
  // A workbook in the folder, last changed at the given local time.
  static std::string Workbook(const std::string& folder, const std::string& name,
                              const QDateTime& changed = QDateTime(QDate(2026, 1, 1), QTime(12, 0))) {
    const std::string path = folders::JoinPath(folder, name);
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write("workbook");
    file.flush();
    file.setFileTime(changed, QFileDevice::FileModificationTime);
    return path;
  }
  // Adds the paths through Add..., the file dialog answering with them.
  void Add(const std::vector<std::string>& paths) {
    prompt.Files(paths);
    dialog->cmdMoreFiles_Click();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const exchange::ImportWorkbook& workbook : State().Workbooks) texts.push_back(workbook.text);
    return texts;
  }
  std::vector<std::string> Statuses() const {
    std::vector<std::string> statuses;
    for (const exchange::ImportWorkbook& workbook : State().Workbooks) statuses.push_back(workbook.status);
    return statuses;
  }
  void Remember(const std::string& scenario, const std::vector<std::pair<int, std::string>>& files,
                const std::string& date = "2026-03-04 10:20:30") {
    Db().Execute("INSERT INTO tblImportFromExcelSettings (ScenarioName, DateLastImported, StrongChecking, "
                 "MergeOverwrite, PromptUserWhereErrors) VALUES (?, ?, 1, 1, 1)",
                 {scenario, date});
    for (const auto& [order, path] : files)
      Db().Execute("INSERT INTO tblImportFromExcelFiles VALUES (?, ?, ?)",
                   {scenario, static_cast<std::int64_t>(order), path});
  }
  std::vector<std::string> RememberedFiles(const std::string& scenario) {
    std::vector<std::string> files;
    dao::Reader rows = Db().OpenReader(
        "SELECT ExcelFileName FROM tblImportFromExcelFiles WHERE ScenarioName = ? ORDER BY ExcelFileOrder", {scenario});
    while (rows.Next()) files.push_back(rows.Get(0).TextOr(""));
    return files;
  }

  testsupport::TempDir otherFolder;
  std::unique_ptr<exchange::ImportDataXLDialog> dialog;
  // What the region picker of Regions... answers; none picks nothing.
  exchange::ImportRegionPicker pickRegions;
};

}  // namespace exchangetest

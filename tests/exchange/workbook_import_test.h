#pragma once
// Tests of the workbook import run: the record engine's model, workbooks made by the builder, a
// fixed clock, and fake sheet readers that record their calls and do what a test tells them.

#include <map>
#include <string>
#include <vector>

#include "engine_test.h"
#include "core/progress.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/workbook_builder.h"

namespace exchangetest {

// A progress sink that records the captions and asks to cancel once the run's record number
// (pointed at by the test when the run starts) reaches 250.
struct CancelAt250 : core::Progress {
  const long* record = nullptr;
  std::vector<std::string> captions;
  void Show(const std::string& caption, double) override { captions.push_back(caption); }
  bool CancelRequested() override { return record && *record >= 250; }
};

// What a fake reader does besides recording its call.
struct FakeEffect {
  long good = 0;
  long bad = 0;         // each logged as a record error
  bool fatal = false;
  long records = 0;     // rows walked with the progress shown every 100
  std::string sql = "";  // run on the database
};

class WorkbookImportTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    options.LogPath = logFolder.File("ImportDataExcel.log");
    options.TargetScenario = kTarget;
    options.SelectedRegions = {"REGION1", "REGION2"};
    options.Family = home.settings.Family;
    options.Launcher = &launcher;
    options.Clock = {[] {
                       std::tm time{};
                       time.tm_year = 126, time.tm_mon = 0, time.tm_mday = 2;
                       time.tm_hour = 3, time.tm_min = 4, time.tm_sec = 5;
                       return time;
                     },
                     [] { return 0.0; }};
    lookups.OpenImportLookupRecordsets(Db());
  }
  void TearDown() override {
    lookups.CloseImportLookupRecordsets();
    EngineTest::TearDown();
  }

  std::string Book(const testsupport::WorkbookBuilder& builder) {
    const std::string path = logFolder.File("book" + std::to_string(++books_) + ".xlsx");
    builder.Save(path);
    return path;
  }

  // Readers that record "<entry> <sheet>" and do what `effects` holds for the entry.
  DataImport::SheetReaders FakeReaders() {
    DataImport::SheetReaders readers;
    const auto fake = [this](const std::string& entry) {
      return [this, entry](DataImport::WorkbookRun& shared, DataImport::SheetVisit& visit) {
        calls.push_back(entry + " " + visit.Sheet.Name());
        const FakeEffect effect = effects[entry];
        exchange::ImportRun& run = shared.Run;
        run.GoodRecordCount += effect.good;
        for (long i = 0; i < effect.bad; ++i) {
          run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) + " has error: fake", "fake record");
          ++run.BadRecordCount;
        }
        if (effect.fatal) shared.Fatal = true;
        if (!effect.sql.empty()) run.Db.Execute(effect.sql);
        for (long r = 1; r <= effect.records; ++r) {
          run.RecordNumber = r;
          if (run.ShowProgress(visit.ProgressText)) return;
        }
      };
    };
    readers.ProcessExcelRegionData = fake("RegionData");
    readers.ProcessExcelRegionDataNew = fake("RegionDataNew");
    readers.ProcessExcelItemData = fake("ItemData");
    readers.ProcessExcelItemDataRegionLists = fake("ItemDataRegionLists");
    readers.ProcessExcelCommTechConstrInfo = fake("CommTechConstrInfo");
    readers.ProcessExcelTSAndTIDDataNew = fake("TSAndTIDDataNew");
    readers.ProcessExcelTSData = fake("TSData");
    readers.ProcessExcelTSDataNew = fake("TSDataNew");
    readers.ProcessExcelTIDData = fake("TIDData");
    readers.ProcessExcelTIDDataNew = fake("TIDDataNew");
    readers.ProcessExcelTSAndTIDTrade = fake("TSAndTIDTrade");
    readers.ProcessExcelTSTrade = fake("TSTrade");
    readers.ProcessExcelTIDTrade = fake("TIDTrade");
    readers.DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo = fake("DeleteAndOrCreate");
    readers.ProcessExcelCommTechConstrDataParam = fake("CommTechConstrDataParam");
    readers.ProcessExcelCommTechConstrData = fake("CommTechConstrData");
    return readers;
  }

  DataImport::ExcelImportResult Import(const std::string& book) {
    return DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, FakeReaders());
  }

  std::string ImportLog() { return FileBytes(options.LogPath); }

  launcher::ScriptedLauncher launcher;  // the text editor of the log
  DataImport::ExcelImportOptions options;
  modNewImportExcel::ImportLookups lookups;
  std::map<std::string, FakeEffect> effects;
  std::vector<std::string> calls;

 private:
  int books_ = 0;
};

}  // namespace exchangetest

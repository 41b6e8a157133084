#pragma once
// The scenario import's tests: the record engine's model (REGION1, REGION2, _GLOBAL; target NEWS),
// scenario files written from lines, and a progress display that records its captions and can ask
// to cancel at a record.

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_helpers.h"
#include "engine_test.h"
#include "exchange/scenario_import.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/files.h"
#include "support/table_digests.h"

namespace exchangetest {

class CaptionsDisplay : public core::Progress {
 public:
  std::vector<std::string> captions;  // their first lines
  long record = 0;                     // the record count the last caption showed
  long cancelAt = 0;                   // asks to cancel once the count reaches it (0: never)

  void Show(const std::string& caption, double) override {
    captions.push_back(caption.substr(0, caption.find('\n')));
    if (const size_t at = caption.find("Record count = "); at != std::string::npos)
      record = std::stol(caption.substr(at + 15));
  }
  bool CancelRequested() override { return cancelAt > 0 && record >= cancelAt; }
  bool Shown(const std::string& caption) const {
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
  }
};

class ScenarioImportTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prompt.Clear();  // the open's message
  }

  // "Time Periods:" as the database's export writes it, or with the years given.
  std::string Periods(std::vector<int> years = {}) const {
    return Periods(std::move(years), TheModel().Flags.IEColumn);
  }
  std::string Periods(std::vector<int> years, bool ie) const {
    if (years.empty()) years.assign(TheModel().Periods.PeriodYears.begin(), TheModel().Periods.PeriodYears.end());
    std::string line = "Time Periods:";
    if (ie) line += "\t0";
    for (int year : years) line += "\t" + std::to_string(year);
    return line;
  }
  // The SCENARIO section of a layout, for NEWS with its stored description.
  std::vector<std::string> Header(bool oldLayout, const std::string& regions = "REGION1,REGION2") const {
    const std::string periods = Periods();
    if (oldLayout)
      return {"*** SCENARIO ***\t" + modUtilities::ReplaceAll(regions, ",", "\t"),
              "Creation Date:\t2026/01/01\t00:00:00", "Created By:\tExport from database x", "ZORVEL Version:\t6.0.0",
              "Scenario:\tNEWS\tNEWS", periods, "Comment:", "", "End Comment:", ""};
    return {"SCENARIO\t" + regions, "Creation Date:\t2026/01/01\t00:00:00", "Created By:\tExport from database x",
            "ZORVEL Version:\t6.0.0", "Scenario:\tNEWS\tNEWS\t", periods, ""};
  }

  std::string WriteLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::string path = logFolder.File("input.imp");
    testsupport::WriteFile(path, text);
    return path;
  }

  ListUtils::ImportScenarioArguments Arguments(const std::vector<std::string>& lines, bool oldLayout,
                                               std::vector<std::string> regions = {"REGION1", "REGION2"}) {
    ListUtils::ImportScenarioArguments arguments;
    arguments.Format = oldLayout ? exchange::kOldLayout : exchange::kNewLayout;
    arguments.FilePath = WriteLines(lines);
    arguments.LogPath = logFolder.File("ImportScenario.log");
    arguments.Scenario = kTarget;
    arguments.Regions = std::move(regions);
    arguments.Progress = &display;
    arguments.Family = home.settings.Family;
    arguments.TextEditor = home.settings.TextEditorPath;
    arguments.Launcher = &launcher;
    return arguments;
  }

  std::string ImportLog() { return testsupport::ReadFile(logFolder.File("ImportScenario.log")); }
  bool Logged(const std::string& entry) { return ImportLog().find(entry) != std::string::npos; }

  std::vector<std::string> Regions() {
    std::vector<std::string> names;
    for (auto row = Db().OpenReader("SELECT Region FROM tblRegions ORDER BY Region"); row.Next();)
      names.push_back(row.Get(0).ToText());
    return names;
  }

  CaptionsDisplay display;
  launcher::ScriptedLauncher launcher;  // shows the log when the answers ask for it
};

}  // namespace exchangetest

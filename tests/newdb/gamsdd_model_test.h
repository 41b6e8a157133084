#pragma once
// Tests of the data dictionary import with real models: the import's program root (see
// gamsdd_test.h), a TIMES program whose main window is a quiet one with its session, every message
// without a scripted reply answered by its default button, and the model's RUN file joined from its
// files.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database/model_family.h"
#include "demo_models.h"
#include "gamsdd_test.h"
#include "session/close_database.h"
#include "session/main_window_session.h"
#include "session/open_database.h"
#include "support/query_rows.h"
#include "xchg/quiet_port.h"

namespace gamsddtest {

class GamsDDModelTest : public GamsDDTest {
 protected:
  GamsDDModelTest() {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    settings.MinDatabaseVersion = "6.3";
    prompt.OnUnexpected([](const std::string&) {});
  }
  ~GamsDDModelTest() override { session::CloseDatabase(session); }

  void Open(const std::string& path) { session::OpenDatabase(session, path); }

  // The RUN file of a model: its time slices, milestone years and system settings.
  std::string RunFile(const std::filesystem::path& model) {
    const std::filesystem::path run = files.Path() / "model.run";
    std::string text;
    for (const char* part : {"ts.dd", "milestonyr.dd", "syssettings.dd"}) text += testsupport::ReadFile(model / part);
    testsupport::WriteFile(run, text);
    return run.string();
  }

  // The rows of the model's data, item and unit tables.
  std::map<std::string, std::vector<testsupport::TextRow>> Rows() {
    std::map<std::string, std::vector<testsupport::TextRow>> rows;
    for (const char* table : {"tblUNITS", "tblUNITGROUPS", "tblITEMSUNITS", "tblTDATA", "tblTIDDATA", "tblITEMS",
                              "tblRegions", "tblScenarios"})
      rows[table] = testsupport::QueryRows(database::DatabaseOf(session.Model()), std::string("SELECT * FROM ") + table);
    return rows;
  }

  bool Shown(const std::string& title) const {
    for (const ui::Message& m : prompt.Messages())
      if (m.title == title) return true;
    return false;
  }

  xchg::QuietPort home{settings};
  session::MainWindowSession session{prompt, home};
};

}  // namespace gamsddtest

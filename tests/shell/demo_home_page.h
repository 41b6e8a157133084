#pragma once
// The demonstration model open on the main window's home page, as the tests of its commands want
// it: POLICY_RUN's results imported (for the case commands), opened through File, Open, with the
// first selected scenario and the first case current and that case selected alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dao/database.h"
#include "scenarios/home_events.h"
#include "shell/frm_home.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace shelltest {

inline void CopyDemoWithImportedCase(const std::string& path) {
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), path);
  dao::Database::Open(path)->Execute("UPDATE tblCases SET Status = 0 WHERE CaseName = 'POLICY_RUN'");
}

inline void OpenOnHomePage(frmHome& home, testsupport::StrictPrompt& prompt, const std::string& path) {
  prompt.Text(path).Press(ui::Answer::OK);
  home.MenuEntry("mnuFileItem(1)")->trigger();
  ASSERT_TRUE(home.DatabaseIsOpen());
  home.Home().lvSelectedScenarios().SetCurrentRow(0);
  home.Home().lvCases().SetCurrentRow(0);
  scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home.Home(), home.Home().lvCases().Snapshot().rows.at(0).key);
  home.UpdateMenus();
}

}  // namespace shelltest

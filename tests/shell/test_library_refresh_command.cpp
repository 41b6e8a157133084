// File, "Refresh Link between Library Region and Local Regions...": after a refresh that succeeded
// the main window reloads the current tab's selection and says so; after one that failed, neither.

#include <QAction>

#include "database/current_model.h"
#include "platform/dao/database.h"
#include "selector/data_page_port.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/scripted_check_window.h"

namespace {

// The data page as far as the refresh's follow-up reaches it.
class CountingDataPage : public selector::DataPagePort {
 public:
  void cmdHomeDataEdit_Click() override {}
  void cmdHomeDataBrowse_Click() override {}
  void cmdHomeResults_Click() override {}
  void cmdHomeResultsData_Click() override {}
  void mnuNavigateHome_Click() override {}
  void mnuNavComponent_Click(int) override {}
  void mnuLinkedItem_Click(int) override {}
  void mnuViewRefresh_Click() override {}
  void cboTypeData_Click(int) override {}
  void cmdEnhanceSubsetItems_Click() override {}
  void cmdEditNamedFilter_Click() override {}
  void MarkAllSelectorsDirty() override {}
  void MarkComponentSelectorsDirty(const std::string&) override {}
  void ChangeCurrentGroup() override {}
  void cmdItemInfo_Click() override {}
  std::optional<selector::ParameterInformation> GetClusterInfo2() override { return std::nullopt; }
  int SelectAllItems(bool) override { return 0; }
  std::optional<selector::PrintoutInputs> CurrentTabPrintoutInputs() override { return std::nullopt; }
  void AfterRegionManagement(bool, bool) override {}
  void SetupTabsAndCsels() override {}
  void ReloadCurrentSelection() override { ++reloads; }
  int reloads = 0;
};

class LibraryRefreshCommand : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    model.Close();
    testsupport::OpenModelFile(model.Path());
    database::Model().LibraryRegionDatabase = true;
    std::filesystem::create_directory(Root() / "Zor_WrkTI");
  }
  // Presses Update in the refresh dialog opened from the File menu.
  void Refresh() {
    shelltest::ProgramHome home;
    home.ProgramSettings().WorkFolder = "Zor_WrkTI";
    home.UpdateMenus();
    QAction* entry = home.MenuEntry("mnuFileCheckRefreshTimeSliceOrLibDB(1)");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    selector::DataPagePort* shown = selector::CurrentDataPage();
    selector::SetCurrentDataPage(&page);
    testsupport::ScriptedCheckWindow window;
    window.script = [](library::LibraryCheck& check) {
      check.controls.autoRepairAndCompact.checked = false;
      check.cmdUpdate_Click();
      check.cmdCancel_Click();
    };
    entry->trigger();
    EXPECT_EQ(window.shown, 1);
    selector::SetCurrentDataPage(shown);
  }

  testsupport::ModelFixture model{{.templateFile = "TemplateTIMESMultiV6-Library.mdb"}};
  CountingDataPage page;
};

TEST_F(LibraryRefreshCommand, ASuccessReloadsTheCurrentTabAndSaysSo) {
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No).Press(ui::Answer::OK);
  Refresh();
  EXPECT_EQ(page.reloads, 1);
  EXPECT_EQ(prompt.Texts().back(),
            "Data for Child Items in Local Regions has been updated from the Library Region.\r\n\r\n"
            "Except that Child Trade Processes in Local Regions have not been updated from the Library Region.");
}

TEST_F(LibraryRefreshCommand, AFailureNeitherReloadsNorSaysSo) {
  database::ModelDatabase().DropTable("tblLibraryItemsTemp");
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
  Refresh();
  EXPECT_EQ(page.reloads, 0);
  EXPECT_EQ(prompt.Texts().back(), "Do you wish to examine the 'Refresh Link' LogFile?");
}

}  // namespace

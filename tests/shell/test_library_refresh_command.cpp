// File, "Refresh Link between Library Region and Local Regions...": after a refresh that succeeded
// the main window reloads the current tab's selection and says so; after one that failed, neither.

#include <QAction>

#include <memory>

#include "platform/dao/database.h"
#include "services/services.h"
#include "data_page_double.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/scripted_check_window.h"

namespace {

class LibraryRefreshCommand : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    model.Close();
    home_ = std::make_unique<shelltest::ProgramHome>(prompt);
    testsupport::OpenModelFile(home_->Session(), model.Path()).LibraryRegionDatabase = true;
    std::filesystem::create_directory(Root() / "Zor_WrkTI");
  }
  void TearDown() override {
    home_.reset();
    ShellTest::TearDown();
  }
  // Presses Update in the refresh dialog opened from the File menu.
  void Refresh() {
    frmHome& home = *home_;
    home.ProgramSettings().WorkFolder = "Zor_WrkTI";
    home.UpdateMenus();
    QAction* entry = home.MenuEntry("mnuFileCheckRefreshTimeSliceOrLibDB(1)");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    const services::ScopedMember shown(home.Services().dataPage, page);
    testsupport::ScriptedCheckWindow window;
    const services::ScopedMember checking(home.Services().libraryDialogs, window);
    window.script = [](library::LibraryCheck& check) {
      check.controls.autoRepairAndCompact.checked = false;
      check.cmdUpdate_Click();
      check.cmdCancel_Click();
    };
    entry->trigger();
    EXPECT_EQ(window.shown, 1);
  }

  testsupport::ModelFixture model{{.templateFile = "TemplateTIMESMultiV6-Library.mdb"}};
  shelltest::DataPageDouble page;  // as far as the refresh's follow-up reaches it
  std::unique_ptr<shelltest::ProgramHome> home_;  // its session holds the fixture's model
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
  database::DatabaseOf(home_->Model()).DropTable("tblLibraryItemsTemp");
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
  Refresh();
  EXPECT_EQ(page.reloads, 0);
  EXPECT_EQ(prompt.Texts().back(), "Do you wish to examine the 'Refresh Link' LogFile?");
}

}  // namespace

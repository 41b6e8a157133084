/*
 * Drives the Excel import window through its own widgets and checks what reaches the dialog's
 * state, the stored settings and the screen. LoadWindow opens the model if needed, builds a new
 * window over test doubles and runs Form_Load. Settings or tables that a test wants the window to
 * start from are therefore changed before that call. Answers to messages and file pickers are
 * likewise queued on the shared prompt before the click that asks for them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include <filesystem>

#include "../scenarios/home_page_double.h"
#include "../scenarios/scenario_dialogs_double.h"
#include "exchange/scenario_file_dialogs.h"
#include "support/workbook_builder.h"

#include "exchange/excel_import/excel_import_options.h"
#include "exchange/forms/frm_import_data_xl.h"
#include "import_dialog_test.h"
#include "platform/settings/user_settings.h"
#include "services/services.h"
#include "support/qt_application.h"
#include "ui_frmImportDataXL.h"

namespace {

using exchangetest::ImportDialogTest;

class ImportDataXLWindow : public ImportDialogTest {
 protected:
  // A second call replaces the window and destroys the earlier one, so a reference kept from the
  // first call is no longer valid. The model stays open between calls.
  frmImportDataXL& LoadWindow() {
    if (!ModelIsOpen()) OpenModel();
    window = std::make_unique<frmImportDataXL>(services, TheModel(), home.settings, home.selection);
    window->Form_Load();
    return *window;
  }
  Ui::frmImportDataXL& ui() { return window->Controls(); }

  scenariotest::HomePageDouble page;
  scenariotest::ScenarioDialogsDouble dialogs;
  // Holds plain pointers to the fixture's own objects; the services not named here keep their
  // defaults.
  services::Services services{.prompt = &prompt, .homePage = &page, .scenarioDialogs = &dialogs};
  // Declared last so that it is destroyed first, while the services and doubles it was given still
  // exist.
  std::unique_ptr<frmImportDataXL> window;
};

TEST_F(ImportDataXLWindow, OptionCaptionsAreTheOnesTheWorkbookRunNames) {
  const DataImport::OptionCaptions engine;
  const DataImport::OptionCaptions shown = LoadWindow().OptionCaptions();
  // Turns the captions into a list so that one comparison covers them all and a failure prints
  // both sides. A caption added to OptionCaptions is compared only once it is listed here too.
  const auto texts = [](const DataImport::OptionCaptions& c) {
    return std::vector<std::string>{c.IEOptCodeSpecified,       c.StrongChecking,
                                    c.MergeOverwrite,           c.DeleteDataForItemsOnSheets,
                                    c.DeleteAllScenarioDataBeforeImport, c.UseLifeToSetResid,
                                    c.SetIBONDUPwhereRESID,     c.IgnoreTechnologyWhereFPRESID0,
                                    c.CreateCompulsoryParams};
  };
  EXPECT_EQ(texts(shown), texts(engine));
  const exchange::ImportDataXLCaptions dialogCaptions;
  EXPECT_EQ(window->Dialog().Captions().ImportOnlyModifiedXLS, dialogCaptions.ImportOnlyModifiedXLS);
  EXPECT_EQ(window->Dialog().Captions().ExcelFilesInDatabaseFolder, dialogCaptions.ExcelFilesInDatabaseFolder);
  EXPECT_EQ(ui().cmdMoreFiles->toolTip(), "Use common dialog to add to list of Excel Files to be Imported");
  EXPECT_EQ(ui().cmdRegions->toolTip(), "Select Regions whose data will be imported");
}

TEST_F(ImportDataXLWindow, WithoutTheTablesTheRememberedControlsAreHiddenOrOff) {
  // Dropped before LoadWindow, so the window finds the table gone when it loads.
  model.Db().Execute("DROP TABLE tblImportFromExcelSettings");
  LoadWindow();
  EXPECT_EQ(ui().lblDateLastImported->text(), "'Remember Settings by Scenario' is not activated.");
  // The window is never shown here, so isVisible would be false for each control. isHidden tells
  // apart those that were hidden explicitly.
  for (QWidget* hidden : std::initializer_list<QWidget*>{ui().lblDate, ui().lblDependencyXLS, ui().txtDependencyXLS,
                                                         ui().cmdBrowse, ui().chkCheckDependencyXLS,
                                                         ui().chkIEOptCodeSpecified, ui().chkUseLifeToSetResid,
                                                         ui().chkCreateCompulsoryParams})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  EXPECT_FALSE(ui().chkImportOnlyModifiedXLS->isChecked());
  EXPECT_FALSE(ui().chkImportOnlyModifiedXLS->isEnabled());
  EXPECT_FALSE(ui().chkExcelFilesInDatabaseFolder->isEnabled());
  EXPECT_FALSE(ui().optDeleteDataForItemsOnSheets->isEnabled());
  EXPECT_FALSE(ui().cmdOK->isEnabled());
  EXPECT_TRUE(ui().chkStrongChecking->isChecked());
}

// The size after loading is the lower limit: half of it in both directions goes back to the full
// design size, while 200 by 100 more is kept.
TEST_F(ImportDataXLWindow, AResizeBelowTheDesignSizeSnapsBack) {
  const QSize design = LoadWindow().size();
  window->resize(design.width() / 2, design.height() / 2);
  EXPECT_EQ(window->size(), design);
  window->resize(design.width() + 200, design.height() + 100);
  EXPECT_EQ(window->size(), QSize(design.width() + 200, design.height() + 100));
}

TEST_F(ImportDataXLWindow, AStoredOptionOutOfRangeChoosesNoButton) {
  // Choosing optMergeOverwrite gives 0 below, and 7 matches none of the three buttons. The load
  // must leave them all clear rather than fall back to one, and the other option group keeps its
  // choice.
  settings::SaveSetting("Import DataXL Option", "ImportFromExcelMergeDeleteOption", "7");
  LoadWindow();
  for (QRadioButton* option :
       {ui().optMergeOverwrite, ui().optDeleteDataForItemsOnSheets, ui().optDeleteAllScenarioDataBeforeImport})
    EXPECT_FALSE(option->isChecked());
  EXPECT_TRUE(ui().optPromptUserToDecideWhetherToImport->isChecked());
  // From the state with no button chosen, a click still has to replace the stored 7 with a valid
  // value.
  ui().optMergeOverwrite->click();
  EXPECT_EQ(window->Dialog().State().Options.MergeDeleteOption, 0);
}

TEST_F(ImportDataXLWindow, ClicksReachTheDialogAndItsAnswersShow) {
  LoadWindow();
  // The click clears the box, the dialog asks for confirmation, and the queued No must bring the
  // tick back.
  prompt.Press(ui::Answer::No);
  ui().chkStrongChecking->click();
  EXPECT_TRUE(ui().chkStrongChecking->isChecked());
  EXPECT_EQ(prompt.Messages().back().title, "Deactivate 'Strong Checking of TS and TID Data Parameters' ?");
  // setChecked emits toggled but not clicked, so this covers a change made by code as well as one
  // made by the mouse.
  ui().chkSetIBONDUPwhereRESID->setChecked(true);
  EXPECT_TRUE(window->Dialog().State().Options.SetIBONDUPwhereRESID);
  ui().cboScenario->setCurrentText("S1");
  // Stands for the picker's answer. Both files are appended in this order and the last one added
  // becomes the current row.
  prompt.Files(std::vector<std::string>{Workbook(otherFolder.Path(), "a.xlsx"), Workbook(otherFolder.Path(), "b.xlsx")});
  ui().cmdMoreFiles->click();
  ASSERT_EQ(ui().lvExcelFiles->topLevelItemCount(), 2);
  EXPECT_EQ(ui().lvExcelFiles->topLevelItem(1)->text(2), "Added");
  EXPECT_EQ(ui().lvExcelFiles->currentItem(), ui().lvExcelFiles->topLevelItem(1));
  EXPECT_TRUE(ui().cmdOK->isEnabled());
  // The move acts on the current row, so a.xlsx is selected first; it then goes from index 0 to 1,
  // changing places with b.xlsx.
  ui().lvExcelFiles->setCurrentItem(ui().lvExcelFiles->topLevelItem(0));
  ui().cmdMoveDown->click();
  EXPECT_EQ(ui().lvExcelFiles->topLevelItem(1)->text(0).toStdString(), otherFolder.File("a.xlsx"));
}

TEST_F(ImportDataXLWindow, ThePlaceIsTakenWhenFirstShownOnly) {
  // Stored before the window is shown, as the first show takes its place from here. The second
  // show must keep 100, 80 instead of returning to 40, 30, and closing then stores the new place.
  settings::SaveSetting("frmImportDataXL", "Left", "40");
  settings::SaveSetting("frmImportDataXL", "Top", "30");
  LoadWindow().show();
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(40, 30));
  window->move(100, 80);
  window->hide();  // as while a picker over it was shown
  window->show();
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(100, 80));
  window->reject();
  EXPECT_EQ(settings::GetSetting("frmImportDataXL", "Left"), "100");
}

TEST_F(ImportDataXLWindow, CloseWritesTheOptionsAndTheCloseBoxNothing) {
  // Closing this way stores the window's place, as the test above shows, but must leave the
  // options section empty. The window is then loaded afresh and closed with its button, which
  // writes seven settings.
  LoadWindow().reject();
  EXPECT_TRUE(settings::GetAllSettings("Import DataXL Option").empty());
  LoadWindow();
  ui().cmdCancel->click();
  EXPECT_EQ(settings::GetAllSettings("Import DataXL Option").size(), 7u);
}

// Import through the window: the run's result stays under the buttons and the controls are back.
TEST_F(ImportDataXLWindow, ImportShowsTheResultAndGivesTheControlsBack) {
  LoadWindow();
  std::filesystem::create_directories(exchange::WorkFolderPath(home.settings));
  const std::string book = otherFolder.File("book.xlsx");
  // The sheet has a single row of headings and no data below it, hence the 0 records in the
  // expected result.
  testsupport::WorkbookBuilder().Sheet("Data", {{"TS DATA", "REGION1"}}).Save(book);
  prompt.Files(std::vector<std::string>{book});
  ui().cmdMoreFiles->click();
  const std::string result = "book.xlsx: 0 records were imported. There were no skipped ZORVEL sheets and no errors.";
  // Queued for the message that ends the run. The click returns after the import has finished, so
  // the checks can follow it directly.
  prompt.Press(ui::Answer::OK);

  ui().cmdOK->click();

  EXPECT_EQ(prompt.Messages().back().text, result);
  EXPECT_EQ(ui().lblProgress->text().toStdString(), result);
  EXPECT_FALSE(window->Running());
  for (QWidget* control : std::initializer_list<QWidget*>{ui().cmdOK, ui().cmdMoreFiles, ui().cmdRegions,
                                                          ui().cboScenario, ui().lvExcelFiles, ui().optMergeOverwrite})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  // Giving the controls back does not mean switching everything on: this option is expected to be
  // off even though optMergeOverwrite is enabled.
  EXPECT_FALSE(ui().optDeleteDataForItemsOnSheets->isEnabled());
}

}  // namespace

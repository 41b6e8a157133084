// "Export Scenario Data to Excel": the path, label and codes the dialog works out, the order of its
// checks, the workbook it writes for the chosen regions and years, and what happens to an existing
// workbook of the same name when the export is declined, fails or is stopped.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <filesystem>

#include "core/collections.h"
#include "core/settings.h"
#include "exchange/export_data_xl.h"
#include "exchange/forms/frm_export_data_xl.h"
#include "export_dialog_test.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/settings/user_settings.h"
#include "platform/workbook/workbook.h"
#include "regions/region_collections.h"
#include "scenarios/home_commands.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmExportDataXL.h"

namespace exchangetest {
namespace {

using Strings = std::vector<std::string>;
using Stop = exchange::ExcelExportStop;

// Runs the export dialog, and the functions behind it, against a scratch work folder. Answers are
// queued on the prompt before the call that asks for them, and the tests then compare the messages
// shown, the files left in the folder and the requests made to the launcher. SheetNames and
// SheetRows read a finished workbook back through the workbook library, so the contents are
// checked as cells and not as bytes. The prompt and launcher gather entries over a whole test,
// which is why some checks look at the last message or clear the prompt first.
class ExportDataXL : public ExportDialogTest {
 protected:
  void SetUp() override {
    ExportDialogTest::SetUp();
    // The year columns are named after the model's periods, so the names are taken from the model.
    // The first period gets 10 and the second 20, which lets a test tell from the value which year
    // was exported.
    const std::string years = TheModel().Periods.PeriodColumnNames[0] + ", " + TheModel().Periods.PeriodColumnNames[1];
    Exec("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
         "HasComment, " + years + ") VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'NEWS', 'NCAP_TLIFE', 0, "
         "10, 20)");
  }

  // Lists everything in the work folder, so a comparison with one name also shows that no partial
  // or temporary file stayed behind. The sort is needed because directory iteration has no fixed
  // order.
  Strings WorkFiles() const {
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(Work())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The dialog opened on NEWS.
  void Open(frmExportDataXL& dialog) {
    // The scenario is looked up after FormLoad, in the list as loaded. If the text isn't found,
    // findText gives -1 and the box is left with no selection.
    dialog.FormLoad();
    dialog.Controls().cboScenario->setCurrentIndex(dialog.Controls().cboScenario->findText(kTarget));
  }
  // Acts on the region picker once it shows: the named regions ticked, then OK.
  static void WhenPickerShows(const Strings& ticked) {
    // Must be called before the click that opens the picker, as the handler has to be waiting when
    // the modal window shows. The names are captured by copy because the handler runs after this
    // function has returned.
    testsupport::WhenModalShows<QDialog>([ticked](QDialog& window) {
      auto* list = window.findChild<QTreeWidget*>("lvRegions");
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        // Rows not named are unticked explicitly, so ticks the picker opens with don't add to the
        // selection.
        item->setCheckState(0, ListUtils::IsInCollection(item->text(0).toStdString(), ticked) ? Qt::Checked
                                                                                                : Qt::Unchecked);
      }
      window.findChild<QPushButton*>("cmdOK")->click();
    });
  }
  static Strings SheetNames(const std::string& path) {
    Strings names;
    const auto book = workbook::Open(path);
    for (const workbook::SheetInfo& sheet : book->Sheets()) names.push_back(sheet.name);
    return names;
  }
  // The cells of a sheet's rows, joined by "|".
  static Strings SheetRows(const std::string& path, const std::string& name) {
    // Sheets are read by a zero-based index, found here by name, while rows and columns count from
    // 1. In the result, rows[1] is therefore the sheet's second row, and an empty last cell shows
    // as a closing "|".
    auto book = workbook::Open(path);
    for (int index = 0; index < static_cast<int>(book->Sheets().size()); ++index) {
      if (book->Sheets()[static_cast<size_t>(index)].name != name) continue;
      const workbook::Sheet sheet = book->ReadSheet(index);
      Strings rows;
      for (int r = 1; r <= sheet.Rows(); ++r) {
        std::string row;
        for (int c = 1; c <= sheet.Columns(); ++c) row += (c > 1 ? "|" : "") + workbook::CellTextAt(sheet, r, c);
        rows.push_back(row);
      }
      return rows;
    }
    // A missing sheet comes back as a readable line, so the failing comparison names it.
    return {"no sheet " + name};
  }

  // Records requests to open a document, so a test can check them. The list isn't cleared between
  // exports of one test.
  launcher::ScriptedLauncher launcher;
};

TEST_F(ExportDataXL, PathsCodesAndModes) {
  // The path keeps the folder as given, cuts the name at its first dot and puts it in lower case:
  // My.Model.v2 becomes my.xlsx.
  EXPECT_EQ(exchange::ExcelExportPath("/m/Work", "A.B"), "/m/Work/a.xlsx");
  EXPECT_EQ(exchange::ExcelExportPath("/m/WORK", "My.Model.v2"), "/m/WORK/my.xlsx");
  // The label text lowers the name but keeps its dots, so A.B reads a.b.xlsx here while the path
  // above is a.xlsx.
  EXPECT_EQ(exchange::ExcelExportAsLine("/m/WORK", "A.B"), "Export as /m/WORK/a.b.xlsx:");
  EXPECT_EQ(exchange::OfficeLockFile("/m/Work/a.xlsx"), "/m/Work/.~lock.a.xlsx#");
  // A button's index gives the mode one higher. With no button checked, which Qt reports as -1,
  // the mode is 3, the same as for the last button.
  const struct {
    int index, mode;
  } modes[] = {{0, 1}, {1, 2}, {2, 3}, {-1, 3}};
  for (const auto& m : modes) EXPECT_EQ(exchange::ExcelExportMode(m.index), m.mode) << m.index;
  // The family picks the pair of codes, 3 and 2 here or 1 and 0 for the Markal family, and a true
  // flag takes the lower of the pair.
  EXPECT_EQ(exchange::ExcelExportFormatCode(home.settings.Family, false), 3);
  EXPECT_EQ(exchange::ExcelExportFormatCode(home.settings.Family, true), 2);
  home.settings.Family.ModelFamilyName = core::kMarkalFamilyName;
  EXPECT_EQ(exchange::ExcelExportFormatCode(home.settings.Family, false), 1);
  EXPECT_EQ(exchange::ExcelExportFormatCode(home.settings.Family, true), 0);
}

TEST_F(ExportDataXL, TheDialogKeepsNameLabelAndExportButtonInStep) {
  // Both files must exist before the dialog loads its list. The count of 1 further down shows that
  // the upper-case .XLSX is accepted and the .imp file left out.
  testsupport::WriteFile(WorkFile("Demo.V2.XLSX"), "");
  testsupport::WriteFile(WorkFile("old.imp"), "");
  frmExportDataXL dialog{prompt, launcher, TheModel(), home.settings, home.selection};
  Open(dialog);
  // Qt reports a child widget as not visible until its window is shown, so the visibility checks
  // need this call.
  dialog.show();
  Ui::frmExportDataXL& ui = dialog.Controls();
  EXPECT_EQ(dialog.windowTitle(), "Export Scenario Data to Excel");
  EXPECT_EQ(ui.txtScenarioDisk->text(), "NEWS");
  EXPECT_TRUE(ui.optNewFormat->isChecked());
  EXPECT_TRUE(ui.optExportMode_0->isChecked());
  EXPECT_TRUE(ui.optExportMode_1->isVisible());
  EXPECT_FALSE(ui.optExportMode_2->isVisible());
  EXPECT_FALSE(ui.chkExportLibraryOperatorInfo->isVisible());
  EXPECT_EQ(ui.lblProgress->text(), "");
  EXPECT_EQ(ui.cboStartYear->currentIndex(), 0);
  EXPECT_EQ(ui.cboFinalYear->currentIndex(), ui.cboFinalYear->count() - 1);
  ASSERT_EQ(ui.filScenarios->count(), 1);

  // Export wants a scenario and a name.
  const struct {
    const char* name;
    bool scenario;
    bool enabled;
  } enabling[] = {{"NEWS", true, true}, {"", true, false}, {"NEWS", false, false}, {"", false, false}};
  for (const auto& e : enabling) {
    // The scenario is set before the name, because choosing one fills in the name box, as the NEWS
    // check above shows; the other order would overwrite the name under test.
    ui.cboScenario->setCurrentIndex(e.scenario ? ui.cboScenario->findText(kTarget) : -1);
    ui.txtScenarioDisk->setText(e.name);
    EXPECT_EQ(ui.cmdOK->isEnabled(), e.enabled) << e.name << " " << e.scenario;
  }

  // Typing: the first key must be a letter; letters are upper-cased.
  ui.txtScenarioDisk->clear();
  // Two answers, because "1" and "_" are each refused as a first character with a message of their
  // own. The dot is accepted later, once the A is in place.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  QTest::keyClicks(ui.txtScenarioDisk, "1_a.b");
  EXPECT_EQ(ui.txtScenarioDisk->text(), "A.B");
  EXPECT_EQ(prompt.Texts(), Strings(2, "Name for an Item must begin with an alphabetic character."));
  EXPECT_EQ(ui.lblScenarioDisk->text().toStdString(), "Export as " + WorkFile("a.b.xlsx") + ":");

  ui.filScenarios->item(0)->setSelected(true);
  // The picked file Demo.V2.XLSX gives its name up to the first dot, in upper case.
  EXPECT_EQ(ui.txtScenarioDisk->text(), "DEMO");
  EXPECT_EQ(ui.lblScenarioDisk->text().toStdString(), "Export as " + WorkFile("demo.xlsx") + ":");

  // A database with the library-region tables offers the library operators.
  TheModel().LibraryRegionDatabase = true;
  // The flag is set after the first dialog was loaded, so a new one is loaded to take it up.
  frmExportDataXL library{prompt, launcher, TheModel(), home.settings, home.selection};
  library.FormLoad();
  library.show();
  EXPECT_TRUE(library.Controls().chkExportLibraryOperatorInfo->isVisible());
  EXPECT_FALSE(library.Controls().chkExportLibraryOperatorInfo->isChecked());
}

TEST_F(ExportDataXL, ChecksComeInOrderAndTheLayoutIsStoredBeforeTheYears) {
  const struct {
    const char* name;
    Strings regions;
    int start, final;
    Stop stop;
    // The value expected in the layout setting afterwards. The region check stops before the
    // layout is stored and leaves "unchanged"; the year check comes later, so "1" is there
    // although the export is refused.
    std::string message, title, stored;
  } cases[] = {
      {"no regions", {}, 0, 1, Stop::NoRegions, "You have not selected any regions to export", "No Regions Selected",
       "unchanged"},
      {"years inverted", {"REGION1"}, 1, 0, Stop::FinalBeforeStart,
       "The Final Year for Export of TS Data is less than the Start Year. Please adjust the Final Year and/or the "
       "Start Year!",
       "Final Year cannot be less than Start Year", "1"},
      {"years equal", {"REGION1"}, 1, 1, Stop::None, "", "", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompt.Clear();
    // Puts a marker in the setting for each case, so that a value stored by the case before can't
    // pass for a new one.
    settings::SaveSetting(exchange::kExportXLFormatSection, exchange::kExportXLFormatKey, "unchanged");
    exchange::ExcelExportChoices choices;
    choices.Regions = c.regions;
    choices.OldLayout = true;
    choices.StartIndex = c.start;
    choices.FinalIndex = c.final;
    // An answer is queued only where a message is expected.
    if (!c.message.empty()) prompt.Press(ui::Answer::OK);
    // No news.xlsx exists in the work folder, so the accepted case, with start and final year
    // equal, gets through without an overwrite question.
    EXPECT_EQ(exchange::CheckExcelExport(prompt, TheModel(), choices, WorkFile("news.xlsx")), c.stop);
    EXPECT_EQ(prompt.Texts(), c.message.empty() ? Strings{} : Strings{c.message});
    if (!c.message.empty()) {
      EXPECT_EQ(prompt.Messages()[0].title, c.title);
    }
    EXPECT_EQ(settings::GetSetting(exchange::kExportXLFormatSection, exchange::kExportXLFormatKey), c.stored);
  }

  // Through the dialog: the focus goes to the control to mend, and nothing is written.
  TheModel().gcolRegions.Clear();
  {
    // The region collection was emptied just before, so this dialog has no region to offer and
    // stops at the first check.
    frmExportDataXL dialog{prompt, launcher, TheModel(), home.settings, home.selection};
    Open(dialog);
    dialog.show();
    // Drops the messages left by the last of the cases above.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.focusWidget(), dialog.Controls().cmdRegions);
  }
  // Fills the collection emptied above again. Without it the next dialog would stop at the regions
  // and not reach the years.
  modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(home.settings.Family));
  frmExportDataXL dialog{prompt, launcher, TheModel(), home.settings, home.selection};
  Open(dialog);
  dialog.show();
  Ui::frmExportDataXL& ui = dialog.Controls();
  ui.optOldFormat->setChecked(true);
  ui.cboStartYear->setCurrentIndex(1);
  ui.cboFinalYear->setCurrentIndex(0);
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(dialog.focusWidget(), ui.cboFinalYear);
  EXPECT_EQ(WorkFiles(), Strings{});
  // A fresh dialog starts with the old layout although the export just tried was refused: the
  // choice is kept by the setting, not by the dialog.
  frmExportDataXL again{prompt, launcher, TheModel(), home.settings, home.selection};
  again.FormLoad();
  EXPECT_TRUE(again.Controls().optOldFormat->isChecked());
}

TEST_F(ExportDataXL, ChosenRegionsAndYearsAreWrittenThenAllRegionsAreOfferedAgain) {
  Exec("INSERT INTO tblRegions (Region, Description, Component, GroupFlags) VALUES ('REGION3', 'R3', '@', 3), "
       "('REGION4', 'R4', '@', 3)");
  // The collections were loaded before the two regions were inserted, so they are loaded again to
  // bring in REGION3 and REGION4.
  modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(home.settings.Family));
  frmExportDataXL dialog{prompt, launcher, TheModel(), home.settings, home.selection};
  Open(dialog);
  dialog.show();
  Ui::frmExportDataXL& ui = dialog.Controls();
  // Kept from before the picker narrows the choice, to compare with the selection after the
  // export.
  const Strings all = dialog.SelectedRegions();
  ASSERT_EQ(all.size(), 5u);
  // Queued first, since the click on the next line opens the modal picker, where this handler
  // makes the choice.
  WhenPickerShows({"REGION1", "REGION3"});
  dialog.cmdRegions_Click();
  ui.cboStartYear->setCurrentIndex(1);
  ui.cboFinalYear->setCurrentIndex(1);
  ui.txtScenarioDisk->setText("Two.Regions");
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  const std::string path = WorkFile("two.xlsx");
  EXPECT_EQ(prompt.Texts(), Strings{"Scenario information for scenario NEWS exported to disk as Excel file " + path + "."});
  // Each chosen region has three sheets, the region information comes first and the trade sheets
  // last. REGION2 and REGION4 have none, as they weren't ticked.
  EXPECT_EQ(SheetNames(path), (Strings{"RegionInfo", "REGION1-Items", "REGION1-TSData", "REGION1-TIDData",
                                       "REGION3-Items", "REGION3-TSData", "REGION3-TIDData", "Trade-TSData",
                                       "Trade-TIDData"}));
  // One year: the heading row names it, and the row holds its value alone, then the comment column.
  const Strings rows = SheetRows(path, "REGION1-TSData");
  ASSERT_EQ(rows.size(), 3u);
  // The IEOptCode column depends on a flag of the model, so the expected heading and data row are
  // both built with or without it.
  const bool ie = TheModel().Flags.IEColumn;
  EXPECT_EQ(rows[1], "*|Parameter|Item1|Item2|Item3|Item4|Item5|Item6|" + std::string(ie ? "IEOptCode|" : "") +
                         std::to_string(TheModel().Periods.PeriodYears[1]) + "|Comment");
  // The 20 comes from the second period of the row added in SetUp. The first period's 10 is
  // absent, and the empty comment leaves the closing "|".
  EXPECT_EQ(rows[2], "|NCAP_TLIFE|PP1|-|-|-|-|-|" + std::string(ie ? "0|" : "") + "20|");
  EXPECT_EQ(dialog.SelectedRegions(), all);
  EXPECT_EQ(ui.filScenarios->count(), 1);
  EXPECT_EQ(dialog.focusWidget(), ui.cboScenario);
  EXPECT_EQ(ui.lblProgress->text(), "Finished exporting scenario NEWS as two.xlsx");
  // The first export mode is still selected, and it opens nothing when the export is done.
  EXPECT_TRUE(launcher.Requests().empty());
}

TEST_F(ExportDataXL, AnExistingWorkbookChangesOnlyWhenANewOneIsWhole) {
  const std::string path = WorkFile("news.xlsx");
  // Plain text and not a real workbook, so a replaced or partly written file can't match it.
  const std::string older = "older workbook bytes";
  frmExportDataXL dialog{prompt, launcher, TheModel(), home.settings, home.selection};
  Open(dialog);
  dialog.show();
  Ui::frmExportDataXL& ui = dialog.Controls();
  // Puts the older file back and clears the messages between the stages, which all use the same
  // dialog.
  const auto reset = [&] {
    prompt.Clear();
    testsupport::WriteFile(path, older);
  };

  // No keeps it, and asks for another name.
  reset();
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts(), (Strings{"The file '" + path + "' already exists. Do you wish to overwrite it?",
                                     "Please enter a different filename"}));
  EXPECT_EQ(prompt.Messages()[0].title, "Overwrite Existing File?");
  EXPECT_EQ(prompt.Messages()[1].title, "Different Filename Required");
  EXPECT_EQ(FileBytes(path), older);

  // Open in an office program: its lock file stops the export.
  testsupport::WriteFile(WorkFile(".~lock.news.xlsx#"), "");
  // There is no reset before this stage, so the two earlier messages are still listed and the
  // checks below look at the last one.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts().back(), "You cannot overwrite '" + path + "' while it is already open.");
  EXPECT_EQ(prompt.Messages().back().title, "Cannot overwrite open file");
  EXPECT_EQ(FileBytes(path), older);
  // The lock file has to go, or the stages below would be stopped by it as well.
  std::filesystem::remove(WorkFile(".~lock.news.xlsx#"));

  // A failing export: its own message, and the workbook as it was.
  reset();
  // SQLite looks up an unqualified table name among the temporary tables first, so this one hides
  // the real tblTDATA. The export then finds none of its columns and fails after the overwrite
  // question was answered.
  Exec("CREATE TEMP TABLE tblTDATA (Broken TEXT)");
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_TRUE(prompt.Texts()[1].starts_with("Unexpected error in clsExportScenario::ExportScenario: "))
      << prompt.Texts()[1];
  // Dropped by its full name, temp.tblTDATA, so that the real table is the one found again and
  // isn't itself dropped.
  Exec("DROP TABLE temp.tblTDATA");
  EXPECT_EQ(FileBytes(path), older);
  EXPECT_EQ(WorkFiles(), Strings{"news.xlsx"});
  EXPECT_EQ(dialog.SelectedRegions().size(), 3u);

  // Close at the second region stops the export; only Close can be pressed meanwhile.
  reset();
  Strings enabledWhileRunning;
  // A timer of zero fires whenever events are processed, so it can look at the dialog while
  // cmdOK_Click is still running.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // Waits until the export has come to its second region, so that there is work to abandon. Once
    // names are recorded the handler does nothing more, which keeps it from clicking twice.
    if (!ui.lblProgress->text().startsWith("Exporting REGION2") || !enabledWhileRunning.empty()) return;
    for (QWidget* control : dialog.findChildren<QWidget*>())
      if (control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus)
        enabledWhileRunning.push_back(control->objectName().toStdString());
    // Clicked after the controls are recorded, so the list shows the state during the export.
    ui.cmdCancel->click();
  });
  watch.start(0);
  // Only the overwrite question is answered: a stopped export isn't expected to show a closing
  // message.
  prompt.Press(ui::Answer::Yes);
  dialog.cmdOK_Click();
  watch.stop();
  EXPECT_EQ(enabledWhileRunning, Strings{"cmdCancel"});
  EXPECT_EQ(FileBytes(path), older);
  EXPECT_EQ(WorkFiles(), Strings{"news.xlsx"});
  EXPECT_EQ(dialog.result(), 0);
  // The controls locked during the export are released after a stop, so the same dialog can go on
  // to the next stage.
  EXPECT_TRUE(ui.cmdOK->isEnabled());

  // Yes, shown when finished: the new workbook, opened with the desktop's program.
  reset();
  ui.optExportMode_1->setChecked(true);
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  // The older text could not be opened as a workbook, so reading a sheet name shows that the file
  // was replaced.
  EXPECT_EQ(SheetNames(path).front(), "RegionInfo");
  EXPECT_EQ(WorkFiles(), Strings{"news.xlsx"});
  const launcher::ScriptedLauncher::Request opened{launcher::ScriptedLauncher::Kind::Document, path};
  EXPECT_EQ(launcher.Requests(), std::vector{opened});

  // The button never shown acts as "show when finished".
  ui.optExportMode_2->setChecked(true);
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  // The request from the stage before is still in the list, so two equal entries mean that this
  // export added one.
  EXPECT_EQ(launcher.Requests(), (std::vector{opened, opened}));
}

}  // namespace
}  // namespace exchangetest

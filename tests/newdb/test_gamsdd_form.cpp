// The data dictionary import dialog over its widget-free steps: what loading it takes from the
// settings, and the preset new-database dialog that it opens for a model of long names.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "database/model_family.h"
#include "gamsdd_test.h"
#include "newdb/forms/frm_import_times_gams_dd.h"
#include "newdb/forms/frm_new_database_times.h"
#include "platform/settings/user_settings.h"
#include "support/handed_model.h"
#include "support/qt_application.h"
#include "ui_frmImportTIMESGAMSDD.h"
#include "ui_frmNewDatabaseTIMES.h"

namespace {

constexpr const char* kSection = "Import TIMES DD Option";

// Both dialogs are driven without a user: settings and files are prepared first, the form's own
// steps are called directly, and the controls are read afterwards.
class GamsDDForm : public gamsddtest::GamsDDTest {
 protected:
  // The family is set before a test body builds its dialog, so the form under test and the
  // settings agree on it.
  GamsDDForm() { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }

  testsupport::HandedModel model;  // the model the dialog would import into
};

// A remembered file is shown only if it still exists, and step 1 is enabled only when both files
// do. The digits fall back to 8 when the setting is not usable: "20" and "abc" both give 8, while
// "12" is kept.
TEST_F(GamsDDForm, LoadingTakesTheRememberedFilesAndDigits) {
  const std::string dd = files.File("model.dd");
  testsupport::WriteFile(dd, "SET DATAYEAR / 2005 /;\n");
  struct Case {
    std::string ddSetting, runSetting, digits;
    std::string ddBox, digitsShown;
    bool step1;
  };
  for (const Case& c : std::vector<Case>{{dd, files.File("gone.run"), "20", dd, "8", false},
                                         {dd, dd, "abc", dd, "8", true},
                                         {files.File("gone.dd"), dd, "12", "", "12", false}}) {
    SCOPED_TRACE(c.digits);
    settings::SaveSetting(kSection, "TIMES GAMS DD", c.ddSetting);
    settings::SaveSetting(kSection, "TIMES RUN File", c.runSetting);
    settings::SaveSetting(kSection, "No. Significant Digits", c.digits);
    frmImportTIMESGAMSDD form(prompt, settings, [this] { return &model.Model(); }, nullptr, nullptr, starter);
    form.Form_Load();
    auto& ui = form.Controls();
    EXPECT_EQ(ui.txtGAMSDD->text().toStdString(), c.ddBox);
    EXPECT_EQ(ui.cboNumSignificantDigits->currentText().toStdString(), c.digitsShown);
    // With a new database as the target the scenario is fixed to BASE, so the box is filled but
    // cannot be changed.
    EXPECT_EQ(ui.cboScenario->currentText().toStdString(), "BASE");
    EXPECT_FALSE(ui.cboScenario->isEnabled());
    EXPECT_TRUE(ui.optNewDatabase->isChecked());
    EXPECT_EQ(ui.cmdStep1->isEnabled(), c.step1);
    EXPECT_FALSE(ui.cmdStep2->isEnabled());
  }
}

TEST_F(GamsDDForm, ThePresetDialogChoosesTheWideTemplateAndRefusesANarrowOneBeforeAnyFileIsMade) {
  frmNewDatabaseTIMES dialog(prompt, settings.Family);
  // The preset values go in before BeforeShow, because that is the step that picks the template
  // from them. An item length of 19 does not fit 16 characters, so the 24-character row is chosen.
  dialog.SetCalledForImportTIMESGamsDD(true);
  dialog.SetMaxItemLen(19);
  dialog.SetInitialDescription("base");
  dialog.SetDataTimePeriodsString("2005,2010");
  dialog.SetResultsTimePeriodsString("2005,2010");
  std::vector<std::string> checked;
  // The check refuses whatever path it is given and records it, so the test can see which template
  // was asked about and that it was asked about once.
  dialog.SetTemplateCheck([&](const std::string& path) {
    checked.push_back(path);
    return false;
  });
  dialog.BeforeShow();
  EXPECT_EQ(dialog.Controls().lstModel->currentItem()->text().toStdString(),
            "TIMESv6 Library Region - Max. Item Length = 24");
  dialog.Controls().lstModel->setCurrentRow(0);  // the 16-character template
  // The click follows the row chosen by hand and not the preset one. The refused template ends it
  // before the question for a target file, and the dialog remains cancelled.
  dialog.cmdOK_Click();
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_TRUE(checked[0].ends_with("TemplateTIMESMultiV6.mdb"));
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_TRUE(prompt.FileDialogs().empty());  // the new file was never asked for
}

}  // namespace

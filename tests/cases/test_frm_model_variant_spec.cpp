// The model-variant window: what it shows of the grid and the calling mode, and the whole use
// through the case dialogs' ShowModelVariantSpec as the run dialog and the Run menu's defaults command drive
// it, with the window answered by a user's clicks and typing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "case_dialogs_double.h"
#include "cases/forms/frm_model_variant_spec.h"
#include "database/universal_settings.h"
#include "platform/qtprompt/dialog_values.h"
#include "runs/home_commands.h"
#include "runs/run_dialog_commands.h"
#include "runs/run_dialog_options.h"
#include "runs/run_folders.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmModelVariantSpec.h"
#include "variant_test_model.h"

namespace {

using Strings = std::vector<std::string>;

// Routes ShowModelVariantSpec of the case dialogs double to one real form, so the run dialog's
// command and the defaults command can be tested from their call to the values they get back.
// Tests about the display skip the modal part and call BeforeShow themselves. The form lives for
// the whole test, so each preparation has to undo what an earlier one left.
class ModelVariantWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    caseDialogs.variantSpec = [this](cases::ModelVariantSpecRequest& request) {
      return form.Show(model.Opened(), casestest::kProblemColour, request);
    };
  }

  Ui::frmModelVariantSpec& ui() { return form.Controls(); }
  // Finds the control by its object name at run time and gives null when there is none, so the
  // names in the form must keep this pattern.
  QCheckBox* RowBox(int row) { return form.findChild<QCheckBox*>("chkAdditionalVariant_" + QString::number(row)); }
  // The name is that of the option group, optOBJ or optDISC, and the index is the button's place
  // in it.
  QRadioButton* Option(const char* name, int index) {
    return form.findChild<QRadioButton*>(QString(name) + "_" + QString::number(index));
  }
  // The run the run dialog holds when "Specify Model Variant..." is pressed.
  runs::RunDialogState HeldRun() const {
    runs::RunDialogState run;
    run.SavePath = runs::GamsSavePath(settings);
    run.Name = " MyCase ";
    run.ModelDesc = "Standard TIMES";
    run.Model.ModelName = "TIMES";
    run.Model.ObjSetting = "auto";
    run.Model.DiscountSetting = "0.50";
    return run;
  }

  casestest::VariantTestModel model;
  // Taken from the model's own folders, so it has to follow the model and precede the form.
  const core::Settings settings = model.root.FolderSettings();
  frmModelVariantSpec form{model.prompt, settings};
  casestest::CaseDialogsDouble caseDialogs;
};

TEST_F(ModelVariantWindow, ShowsTheBuiltRowsAndTheRefusedCombination) {
  // The pair is stored as ETL, DSC while the description below names them the other way round; the
  // refusal must not depend on the order.
  model.RefusedPairs({{"ETL", "DSC"}});
  // Mode and case name are set before BeforeShow, which fills the title and sets the controls from
  // them.
  form.SetCallingMode(cases::kEditCaseVariantMode);
  form.SetCaseName("C1");
  cases::ModelVariantValues values{.ModelDesc = "DiscreteInvest + ETL", .ObjSetting = "STD", .DiscountSetting = "1.0"};
  // The window is prepared but not shown. The checks therefore ask isHidden, which tells whether a
  // control itself was hidden; isVisible would be false for every child of a window not yet shown.
  ASSERT_TRUE(form.BeforeShow(model.Opened(), casestest::kProblemColour, values));
  EXPECT_EQ(form.windowTitle(), "Model Variant and Objective Function Specification");
  EXPECT_EQ(ui().lblTitle->text(),
            "TIMES Model Variants and Objective Function Options for Case 'C1' are displayed in Edit mode.");
  // Check-box rows: the box where choice 0 begins, as wide as a wide choice (type 1) or as
  // designed (type 2); their choices and the unused rows' controls hidden.
  const QRect choiceZero = ui().optAdditionalVariant_0->geometry();
  EXPECT_EQ(RowBox(0)->geometry().left(), choiceZero.left());
  EXPECT_EQ(RowBox(0)->width(), ui().optAdditionalVariant_1->width());
  // Row 8 is of type 2 and keeps the width of its design, unlike row 0 above, which takes the
  // width of a wide choice.
  EXPECT_EQ(RowBox(8)->width(), 230);
  EXPECT_EQ(RowBox(1)->text(), "Endogenous Technology Learning (ETL)");
  EXPECT_GE(RowBox(1)->width(), RowBox(1)->sizeHint().width());  // its caption whole
  // DiscreteInvest in the description ticks row 0 and ETL ticks row 1; row 2 is not named and
  // stays empty.
  EXPECT_TRUE(RowBox(0)->isChecked());
  EXPECT_TRUE(RowBox(1)->isChecked());
  EXPECT_FALSE(RowBox(2)->isChecked());
  EXPECT_TRUE(ui().optAdditionalVariant_1->isHidden());
  EXPECT_TRUE(RowBox(4)->isHidden());
  EXPECT_FALSE(RowBox(9)->isHidden());
  // A row without variants hides its box but keeps its frame.
  EXPECT_FALSE(ui().fraAddVariant_4->isHidden());
  // Button 1 belongs to "STD" and button 2 of the discount group to "1.0".
  EXPECT_TRUE(Option("optOBJ", 1)->isChecked());
  EXPECT_TRUE(Option("optDISC", 2)->isChecked());

  EXPECT_EQ(ui().txtOptimizer->text(), "MIP");
  EXPECT_EQ(ui().txtModelVariantDescription->toPlainText(),
            "DiscreteInvest + ETL: Combination of Model Variants not allowed.");
  // A text box paints its background with the palette's Base colour, so that is where the warning
  // colour is found.
  EXPECT_EQ(ui().txtModelVariantDescription->palette().color(QPalette::Base), ui::ColourOf(casestest::kProblemColour));
  EXPECT_FALSE(ui().cmdOK->isEnabled());
  // Unticking ETL breaks the refused pair: OK comes back, the warning text and colour go, and the
  // optimizer stays MIP because DSC alone still asks for it.
  RowBox(1)->click();
  EXPECT_TRUE(ui().cmdOK->isEnabled());
  EXPECT_EQ(ui().txtModelVariantDescription->toPlainText(), "DiscreteInvest");
  EXPECT_EQ(ui().txtModelVariantDescription->palette().color(QPalette::Base), ui::ColourOf(0xFFFFFF));
  EXPECT_EQ(ui().txtOptimizer->text(), "MIP");
}

TEST_F(ModelVariantWindow, BrowseModeOffersOnlyClose) {
  form.SetCallingMode(cases::kBrowseVariantMode);
  form.SetCaseName("C1");
  cases::ModelVariantValues values{.ModelDesc = "FIXBOH", .FIXBOH = "2010", .FIXBOHRestartFile = "base"};
  ASSERT_TRUE(form.BeforeShow(model.Opened(), casestest::kProblemColour, values));
  // Disabling a frame also disables the controls inside it, so the frames are enough to check the
  // rows.
  for (int row = 0; row < cases::kVariantRowCount; ++row)
    EXPECT_FALSE(form.findChild<QWidget*>("fraAddVariant_" + QString::number(row))->isEnabled());
  EXPECT_FALSE(ui().txtFIXBOH->isEnabled());
  EXPECT_FALSE(ui().cmdMoreFiles->isEnabled());
  EXPECT_FALSE(ui().txtOptimizer->isEnabled());
  EXPECT_FALSE(ui().txtModelVariantDescription->isEnabled());
  EXPECT_FALSE(ui().fraOBJoptions->isEnabled());
  EXPECT_FALSE(ui().fraDiscountOptions->isEnabled());
  EXPECT_TRUE(ui().cmdOK->isHidden());
  EXPECT_EQ(ui().cmdCancel->text(), "Close");
  // Browse mode locks the inputs but still shows the values of the case.
  EXPECT_EQ(ui().txtFIXBOH->text(), "2010");

  // The next caller's mode gives the inputs back.
  form.SetCallingMode(cases::kEditCaseVariantMode);
  // The same form was locked a moment ago, so the preparation must enable and show controls as
  // well as disable and hide them.
  ASSERT_TRUE(form.BeforeShow(model.Opened(), casestest::kProblemColour, values));
  EXPECT_TRUE(ui().txtFIXBOH->isEnabled());
  EXPECT_FALSE(ui().cmdOK->isHidden());
  EXPECT_EQ(ui().cmdCancel->text(), "Cancel");
}

TEST_F(ModelVariantWindow, ADatabaseErrorOfAClickIsToldAndTheDialogStays) {
  cases::ModelVariantValues values;
  ASSERT_TRUE(form.BeforeShow(model.Opened(), casestest::kProblemColour, values));
  // Dropped after a good preparation, so that the click's own reading of the table is what fails.
  model.Db().Execute("DROP TABLE tblSingleVariants");
  model.prompt.Press(ui::Answer::OK);
  RowBox(0)->click();
  ASSERT_EQ(model.prompt.Texts().size(), 1u);
  // What follows the prefix is the database's own text, so the beginning alone is compared.
  EXPECT_TRUE(model.prompt.Texts()[0].starts_with("Unexpected error in frmModelVariantSpec::chkAdditionalVariant_Click: "))
      << model.prompt.Texts()[0];
  // The tick the user made is not taken back when the work behind it fails.
  EXPECT_TRUE(RowBox(0)->isChecked());
}

TEST_F(ModelVariantWindow, BrowseFillsTheRestartBoxWithTheFilesBaseName) {
  cases::ModelVariantValues values{.ModelDesc = "FIXBOH", .FIXBOH = "2010"};
  ASSERT_TRUE(form.BeforeShow(model.Opened(), casestest::kProblemColour, values));
  // The next file dialog answers with this path. The folder goes, the name is cut at its first dot
  // and put in lower case: "My.Restart.GDX" gives "my", not "my.restart".
  model.prompt.Text((model.root.GamsSave() / "X" / "My.Restart.GDX").string());
  ui().cmdMoreFiles->click();
  EXPECT_EQ(ui().txtFIXBOHRestartFile->text(), "my");
  ASSERT_EQ(model.prompt.FileDialogs().size(), 1u);
  // The dialog starts in the save folder of the settings.
  EXPECT_EQ(model.prompt.FileDialogs()[0].folder, runs::GamsSavePath(settings));
  // An empty answer means the user cancelled, and the text in the box must survive that.
  model.prompt.Text(std::nullopt);
  ui().cmdMoreFiles->click();
  EXPECT_EQ(ui().txtFIXBOHRestartFile->text(), "my");
}

TEST_F(ModelVariantWindow, TheRunDialogsFixbohChoiceSetsItsRestartOptionAndDescription) {
  runs::RunDialogState run = HeldRun();
  // The dialog handed to the handler is the fixture's form, so RowBox and ui() reach the controls
  // of the window on screen.
  testsupport::WhenModalShows<frmModelVariantSpec>([this](frmModelVariantSpec& dialog) {
    EXPECT_EQ(dialog.Controls().lblTitle->text(),
              "TIMES Model Variants and Objective Function Options for Case 'MyCase' are displayed in Edit mode.");
    RowBox(8)->click();
    // The x is refused with a beep and the digits on both sides are kept, which gives 2015.
    QTest::keyClicks(ui().txtFIXBOH, "20x15");
    // Typed in mixed case, it reaches the run in lower case.
    QTest::keyClicks(ui().txtFIXBOHRestartFile, "MyRun");
    ui().cmdOK->click();
  });
  EXPECT_TRUE(runs::cmdSpecifyModelVariant_Click(caseDialogs, run));
  EXPECT_EQ(model.prompt.BeepCount(), 1);  // the letter typed into the year box
  EXPECT_EQ(run.ModelDesc, "FIXBOH");
  EXPECT_EQ(run.Model.ModelName, "FIXBOH");
  EXPECT_EQ(run.Model.FIXBOH, "2015");
  EXPECT_EQ(run.Model.FIXBOHRestartFile, "myrun");
  EXPECT_EQ(run.Model.ObjSetting, "AUTO");
  EXPECT_EQ(run.Model.DiscountSetting, "0");
  // OK also switches the run to a basis file of the user's choice and points it at the restart
  // file, so the two settings cannot disagree.
  EXPECT_EQ(run.BasisRestartMode, runs::kUserBasisFile);
  EXPECT_TRUE(run.RestartFile.text.ends_with("/myrun.gdx")) << run.RestartFile.text;
}

TEST_F(ModelVariantWindow, CancelKeepsTheRunsVariantButTakesTheCorrectedSettings) {
  runs::RunDialogState run = HeldRun();
  const runs::RunDialogState before = run;
  testsupport::WhenModalShows<frmModelVariantSpec>([this](frmModelVariantSpec& dialog) {
    // A real change of the variant, so that the checks after the cancel have something that must
    // not come through.
    RowBox(0)->click();
    // A refused OK keeps the dialog open with the focus on the box to fill.
    RowBox(8)->click();
    // Row 8 is ticked with no year typed, so OK answers with a message, and this is the reply to
    // it.
    model.prompt.Press(ui::Answer::OK);
    ui().cmdOK->click();
    EXPECT_EQ(model.prompt.Texts(),
              Strings{"If FIXBOH model variant is selected, then 'Fix Up To' value must be specified."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), ui().txtFIXBOH);
    // Closing the window counts as Cancel: the command returns false.
    dialog.close();
  });
  EXPECT_FALSE(runs::cmdSpecifyModelVariant_Click(caseDialogs, run));
  EXPECT_EQ(run.ModelDesc, before.ModelDesc);
  EXPECT_EQ(run.Model.ModelName, "TIMES");
  // The corrections are made in the caller's values while the dialog is prepared, before any
  // button is pressed, so Cancel does not take them back.
  EXPECT_EQ(run.Model.ObjSetting, "AUTO");
  EXPECT_EQ(run.Model.DiscountSetting, "0");
  EXPECT_EQ(run.BasisRestartMode, before.BasisRestartMode);
}

TEST_F(ModelVariantWindow, TheDefaultsCommandStoresTheChoiceOnOkAndNothingOnCancel) {
  // The command works through the open recordset of tblUniversal, so the test has to open it on
  // the model first.
  model.Opened().Recordsets.Universal.emplace(model.Db().OpenTable("tblUniversal"));
  // Reads the default settings afresh from the database at every call. A Null is turned into a
  // text of its own, so that it cannot pass for an empty value.
  const auto table = [this] {
    std::map<std::string, std::string> rows;
    dao::Recordset all = model.Db().OpenSnapshot("SELECT [Key], [Value] FROM tblUniversal WHERE [Key] LIKE 'Default*'");
    for (; !all.Eof(); all.MoveNext()) rows[all.Get(0).ToText()] = all.Get(1).TextOr("<null>");
    return rows;
  };
  const auto before = table();
  testsupport::WhenModalShows<frmModelVariantSpec>([this](frmModelVariantSpec& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Default Model Variant and Objective Function Specification");
    RowBox(0)->click();
    ui().cmdCancel->click();
  });
  runs::mnuDefaultModelVariants_Click(model.prompt, caseDialogs, model.Opened());
  // Compares every Default row, so a value written or changed by a cancelled dialog would show.
  EXPECT_EQ(table(), before);

  testsupport::WhenModalShows<frmModelVariantSpec>([this](frmModelVariantSpec&) {
    RowBox(0)->click();
    // Row 9 adds the time-stepped variant, whose two inputs are filled next. Together with row 0
    // this gives the name DSC+TSTEP, and the optimizers of both rows give LP + MIP.
    RowBox(9)->click();
    QTest::keyClicks(ui().txtTimeStep, "5");
    QTest::keyClicks(ui().txtOverLap, "2");
    Option("optOBJ", 2)->click();
    Option("optDISC", 1)->click();
    ui().cmdOK->click();
  });
  runs::mnuDefaultModelVariants_Click(model.prompt, caseDialogs, model.Opened());
  const std::map<std::string, std::string> stored = table();
  const std::map<std::string, std::string> expected = {
      {"DefaultModelName", "DSC+TSTEP"},
      {"DefaultModelDesc", "DiscreteInvest + Time-Stepped"},
      {"DefaultModelOptimizer", "LP + MIP"},
      {"DefaultFIXBOH", ""},
      {"DefaultFIXBOHRestartFile", ""},
      {"DefaultTimeStep", "5"},
      {"DefaultOverLap", "2"},
      {"DefaultObjSetting", "MOD"},
      {"DefaultDiscountSetting", "0.5"},
  };
  // at() throws for a missing key, so a default that was not stored fails the test instead of
  // comparing as empty.
  for (const auto& [key, value] : expected) EXPECT_EQ(stored.at(key), value) << key;
  // The recordset opened above reads the fixture's database, so it is released while that database
  // still exists.
  model.Opened().Recordsets = {};
  model.Opened().TblUniversalCache.Clear();
}

// The dialog opens centred over the window it belongs to every time, wherever it stood when it
// closed before.
TEST_F(ModelVariantWindow, OpensCentredOverItsWindowEveryTime) {
  QWidget home;
  home.setGeometry(40, 30, 1200, 900);
  home.show();
  // A separate dialog with a parent, since the fixture's form has no window to be centred over.
  frmModelVariantSpec dialog(model.prompt, settings, &home);
  // The place is checked on opening and the dialog is moved afterwards, so the second pass is the
  // one that opens a dialog left at 0, 0.
  for (const QPoint left : {QPoint(0, 0), QPoint(500, 400)}) {
    dialog.show();
    // The distance is the horizontal and vertical offsets added together; two pixels allow for
    // rounding when a size is odd.
    EXPECT_LE((dialog.frameGeometry().center() - home.frameGeometry().center()).manhattanLength(), 2);
    dialog.move(left);
    dialog.hide();
  }
}

TEST_F(ModelVariantWindow, APreparationThatFailsAnswersCancelWithoutShowingTheDialog) {
  bool shown = false;
  // Puts a watcher on the dialog that rejects it if it does open, so that a failure is recorded in
  // the flag instead of leaving the test stuck in a modal window.
  const auto watch = [&shown] {
    return testsupport::WhenModalShows<frmModelVariantSpec>([&shown](frmModelVariantSpec& dialog) {
      shown = true;
      dialog.reject();
    });
  };
  cases::ModelVariantSpecRequest request{.CallingMode = cases::kEditCaseVariantMode,
                                         .CaseName = "C1",
                                         .Values = {.ModelDesc = "Standard TIMES", .ObjSetting = "std"}};
  {
    std::vector<casestest::VariantRow> rows = casestest::TemplateVariants();
    // Row numbers end at 9, so this record lies outside the grid and the build gives up on it.
    rows.push_back({10, 0, "R10", "R10", "Eleventh row", 0});
    model.Variants(rows);
    model.prompt.Press(ui::Answer::OK);
    const QPointer<QTimer> poll = watch();
    EXPECT_FALSE(caseDialogs.ShowModelVariantSpec(request));
    // The dialog never came, so the timer is still waiting and would answer a later dialog. The
    // QPointer is null if the timer has already gone, and deleting null does nothing.
    delete poll.data();
    ASSERT_EQ(model.prompt.Texts().size(), 1u);
    EXPECT_TRUE(model.prompt.Texts()[0].starts_with("tblSingleVariants construction error for record with VariantNo = 10"));
    // Still in small letters: the preparation stopped before the step that corrects the settings.
    EXPECT_EQ(request.Values.ObjSetting, "std");
  }
  {
    // Drops the message of the first part, so that the count and index 0 below refer to this part
    // alone.
    model.prompt.Clear();
    model.Db().Execute("DROP TABLE tblSingleVariants");
    model.prompt.Press(ui::Answer::OK);
    const QPointer<QTimer> poll = watch();
    EXPECT_FALSE(caseDialogs.ShowModelVariantSpec(request));
    delete poll.data();
    ASSERT_EQ(model.prompt.Texts().size(), 1u);
    EXPECT_TRUE(model.prompt.Texts()[0].starts_with("Unexpected error in frmModelVariantSpec::BeforeShow: "))
        << model.prompt.Texts()[0];
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Exclamation);
  }
  EXPECT_FALSE(shown);
}

}  // namespace

/*
 * Checks three small dialogs by building them directly and reading their child widgets by object
 * name. The information dialog is tested for its layout, its refusal of typed text and the place
 * it keeps through the user settings. The zoom dialog passes its text on through a static function
 * that outlives each form, and the about box is filled by its activate handler, with or without a
 * model. Click handlers are called as plain functions, so no event loop has to run.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "database/universal_settings.h"
#include "platform/dao/database.h"
#include "platform/settings/user_settings.h"
#include "shell/frm_about.h"
#include "shell/frm_info_dlg.h"
#include "shell_testing.h"
#include "support/handed_model.h"
#include "widgets/frm_zoom.h"
#include "widgets/twips.h"

namespace {

using SmallDialogs = shelltest::ShellTest;

// The expected places are worked out from the widgets' own sizes, so fonts and styles may differ
// between machines.
TEST_F(SmallDialogs, TheInformationDialogSharesItsHeightTwoToOne) {
  frmInfoDlg dialog(prompt);
  dialog.show();
  auto* ts = dialog.findChild<QPlainTextEdit*>("txtTS");
  auto* tid = dialog.findChild<QPlainTextEdit*>("txtTID");
  auto* close = dialog.findChild<QPushButton*>("cmdClose");
  auto* lblTID = dialog.findChild<QLabel*>("lblTID");
  // Free height = inner height - (button height + top of txtTS + label height + 180 twips).
  const int fixed = close->height() + ts->y() + lblTID->height() + widgets::Pixels(180);
  // Leaves 60 pixels free, shared as 40 for the upper text and 20 for the lower.
  dialog.resize(500, fixed + 60);
  EXPECT_EQ(ts->height(), 40);
  EXPECT_EQ(tid->height(), 20);
  EXPECT_EQ(ts->width(), 500 - 2 * ts->x());
  EXPECT_EQ(tid->width(), ts->width());
  EXPECT_EQ(lblTID->y(), ts->y() + ts->height() + widgets::Pixels(60));
  EXPECT_EQ(tid->y(), lblTID->y() + lblTID->height());
  EXPECT_EQ(close->x() + close->width(), tid->x() + tid->width());
  EXPECT_EQ(close->y(), tid->y() + tid->height() + widgets::Pixels(60));

  // Taken after a resize that was laid out; each of the next two sizes breaks one limit alone, the
  // width first and then the height.
  const QRect before = ts->geometry();
  dialog.resize(60, 400);  // narrower than 1000 twips: nothing moves
  EXPECT_EQ(ts->geometry(), before);
  dialog.resize(500, 120);  // lower than 2000 twips
  EXPECT_EQ(ts->geometry(), before);
  // A size within both limits is laid out again: of 300 free pixels the upper text gets 200.
  dialog.resize(700, fixed + 300);
  EXPECT_EQ(ts->height(), 200);
  EXPECT_EQ(ts->width(), 700 - 2 * ts->x());
  dialog.cmdClose_Click();
}

TEST_F(SmallDialogs, TheInformationTextsCanBeReadButNotTyped) {
  frmInfoDlg dialog(prompt);
  dialog.SetFormCaption("Parameters of ELC");
  dialog.SetTitle("* applies");
  dialog.SetTextTS("ACT_BND\nACT_COST");
  dialog.SetTextTID("NCAP_TLIFE");
  EXPECT_EQ(dialog.windowTitle(), "Parameters of ELC");
  EXPECT_EQ(dialog.TitleTS(), "Time Series Parameters:");
  auto* ts = dialog.findChild<QPlainTextEdit*>("txtTS");
  // Three keys are sent but two beeps are expected: the letters are refused aloud, while Tab
  // passes silently.
  QTest::keyClicks(ts, "ab");
  QTest::keyClick(ts, Qt::Key_Tab);
  EXPECT_EQ(dialog.TextTS(), "ACT_BND\nACT_COST");
  EXPECT_EQ(prompt.BeepCount(), 2);
}

// The first dialog is closed and destroyed before the second is built, so the geometry can come
// back through the stored settings alone.
TEST_F(SmallDialogs, TheInformationDialogKeepsItsPlaceBetweenUses) {
  {
    frmInfoDlg dialog(prompt);
    dialog.show();
    dialog.setGeometry(30, 40, 640, 480);
    dialog.cmdClose_Click();
  }
  EXPECT_EQ(settings::GetSetting("frmInfoDlg", "Width"), "640");
  frmInfoDlg again(prompt);
  again.show();
  EXPECT_EQ(again.geometry(), QRect(30, 40, 640, 480));
  again.cmdClose_Click();
}

TEST_F(SmallDialogs, ZoomHandsBackItsTextOnlyAfterOK) {
  frmZoom zoom;
  zoom.BeforeShow("a = 1");
  zoom.findChild<QPlainTextEdit*>("txtZoom")->setPlainText("a = 2");
  zoom.cmdOK_Click();
  EXPECT_TRUE(zoom.OKPressed());
  EXPECT_EQ(frmZoom::ZoomText(), "a = 2");

  frmZoom next;
  next.BeforeShow("b = 1");
  next.findChild<QPlainTextEdit*>("txtZoom")->setPlainText("b = 9");
  next.cmdCancel_Click();
  EXPECT_FALSE(next.OKPressed());
  // Still the text of the first form: Cancel stores neither the "b = 1" it was given nor the "b =
  // 9" typed over it.
  EXPECT_EQ(frmZoom::ZoomText(), "a = 2");
}

TEST_F(SmallDialogs, TheAboutBoxTellsTheVersionOfTheOpenDatabase) {
  settings.ProgramVersion = "6.9.22";
  // Without a model the database line stays empty, which gives three line breaks in a row.
  frmAbout none(settings, nullptr);
  none.Form_Activate();
  EXPECT_EQ(none.findChild<QLabel*>("lbl1")->text(), "ZORVEL Version 6.9.22\n\n\nTIMES Energy Modelling for Windows");

  testsupport::HandedModel handed;
  database::OpenModel& opened = handed.Model();
  // A handed model has no recordsets open, so the test opens the table from which the version is
  // read.
  opened.Recordsets.Universal = opened.ModelDatabase->OpenTable("tblUniversal");
  frmAbout about(settings, &opened);
  about.Form_Activate();
  auto* text = about.findChild<QLabel*>("lbl1");
  EXPECT_EQ(text->text(),
            "ZORVEL Version 6.9.22\nCurrently open database is version " +
                QString::fromStdString(basGlob::GetTblUniversalValue(opened, "DbValue").TextOr()) +
                "\n\nTIMES Energy Modelling for Windows");
  // The comparison above would also hold for an empty version on both sides; this one needs a real
  // value.
  EXPECT_TRUE(text->text().contains("version 6."));
}

}  // namespace

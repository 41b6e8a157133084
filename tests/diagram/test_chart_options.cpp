// The chart options dialog: its lists, the properties the caller writes, and the four remembered
// sub-titles.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "diagram/forms/frm_chart_options.h"
#include "platform/settings/user_settings.h"
#include "support/qt_application.h"
#include "support/temp_settings.h"
#include "ui_frmChartOptions.h"

namespace {

using Keys = std::array<std::string, 4>;  // "1" to "4"

// Empty entries are not written, so their keys stay unset: {"First", "", "Third", ""} saves keys 1
// and 3 only.
void Store(const Keys& keys) {
  for (int k = 1; k <= 4; ++k)
    if (!keys[static_cast<size_t>(k - 1)].empty())
      settings::SaveSetting("SubTitles", std::to_string(k), keys[static_cast<size_t>(k - 1)]);
}

// An unset key comes back as an empty string, so a short expectation such as Keys{"A"} also states
// that keys 2 to 4 hold nothing.
Keys Stored() {
  Keys keys;
  for (int k = 1; k <= 4; ++k) keys[static_cast<size_t>(k - 1)] = settings::GetSetting("SubTitles", std::to_string(k));
  return keys;
}

std::vector<std::string> Entries(const QComboBox& box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box.count(); ++i) entries.push_back(box.itemText(i).toStdString());
  return entries;
}

TEST(ChartOptionsDialog, LoadsTheStylesAndTheRememberedSubTitles) {
  testsupport::TempSettings store;
  // The store must be filled before the dialog is constructed, since the lists are expected to be
  // complete right after construction.
  Store({"First", "", "Third", ""});
  frmChartOptions dialog;
  Ui::frmChartOptions& ui = dialog.Controls();
  EXPECT_EQ(dialog.windowTitle(), "Chart Options");
  // The dialog counts as cancelled from the start, so a caller sees a cancel unless OK was
  // clicked.
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(Entries(*ui.cboStyle),
            (std::vector<std::string>{"3D Column Chart", "Cumulative Column Chart", "3D Cumulative Column Chart",
                                      "2D Column Chart", "Line Chart", "Scatter Plot"}));
  // Each entry carries its chart-type code as item data. Index and code are different numbers,
  // index 1 being 53 for example, and they agree only at 4.
  std::vector<int> codes;
  for (int i = 0; i < ui.cboStyle->count(); ++i) codes.push_back(ui.cboStyle->itemData(i).toInt());
  EXPECT_EQ(codes, (std::vector<int>{-4100, 53, 55, 3, 4, -4169}));
  EXPECT_EQ(ui.cboStyle->currentIndex(), 0);
  // The unset key 2 leaves no blank entry: the list closes the gap, so a position in it need not
  // match the key number.
  EXPECT_EQ(Entries(*ui.cboSubTitle), (std::vector<std::string>{"First", "Third"}));
  EXPECT_EQ(ui.cboSubTitle->currentText(), "First");
}

TEST(ChartOptionsDialog, ShowsTheProposalsAndReturnsTheChoices) {
  testsupport::TempSettings store;
  // A proposed code that is in the list selects its entry, while 0 and the unknown 12345 fall back
  // to the first one, -4100. In the last case the proposal is the scatter plot, but picking index
  // 1 afterwards makes the dialog return 53.
  struct Case {
    int proposed;
    std::optional<int> picked;  // a style entry chosen before OK
    int returned;
    std::string selected;
  } cases[] = {
      {4, std::nullopt, 4, "Line Chart"},
      {0, std::nullopt, -4100, "3D Column Chart"},  // no proposal
      {12345, std::nullopt, -4100, "3D Column Chart"},
      {-4169, 1, 53, "Cumulative Column Chart"},
  };
  for (const Case& c : cases) {
    frmChartOptions dialog;
    Ui::frmChartOptions& ui = dialog.Controls();
    dialog.SetChartTitle("Untitled");
    dialog.SetXLabel("Years");
    dialog.SetYLabel("Petajoules");
    dialog.SetChartType(c.proposed);
    EXPECT_EQ(ui.txtTitle->text(), "Untitled");
    EXPECT_EQ(ui.txtXLabel->text(), "Years");
    EXPECT_EQ(ui.txtYLabel->text(), "Petajoules");
    if (c.picked) ui.cboStyle->setCurrentIndex(*c.picked);
    ui.txtTitle->setText("My chart");
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.Cancel());
    EXPECT_EQ(dialog.ChartType(), c.returned) << c.proposed;
    EXPECT_EQ(ui.cboStyle->currentText().toStdString(), c.selected) << c.proposed;
    EXPECT_EQ(dialog.ChartTitle(), "My chart");
    EXPECT_EQ(dialog.XLabel(), "Years");
    EXPECT_EQ(dialog.YLabel(), "Petajoules");
  }
}

// A new sub-title goes to key 1 and pushes the others down, while one already remembered leaves
// the order as it is. The match ignores a trailing blank but not letter case: "B " finds "B",
// whereas "B" beside "b" counts as new.
TEST(ChartOptionsDialog, RemembersTheLastFourSubTitles) {
  struct Case {
    const char* what;
    Keys before;
    // At most one of picked and typed is set in a case. In the last case the list is A and Old, so
    // N, A and Old go to keys 1 to 3, and key 4 is not cleared but keeps its Old.
    std::optional<int> picked;        // a remembered entry picked
    std::optional<std::string> typed;  // else the text typed
    Keys after;
  } cases[] = {
      {"nothing remembered, nothing typed", {}, {}, std::string(), {}},
      {"a first sub-title", {}, {}, std::string("Scenario A"), {"Scenario A"}},
      {"a fifth drops key 4", {"A", "B", "C", "D"}, {}, std::string("E"), {"E", "A", "B", "C"}},
      {"a remembered one picked", {"A", "B", "C", "D"}, 2, {}, {"A", "B", "C", "D"}},
      {"typed with a trailing blank", {"A", "B"}, {}, std::string("B "), {"A", "B"}},
      {"another letter case comes first", {"A", "b"}, {}, std::string("B"), {"B", "A", "b"}},
      {"kept as typed", {"A"}, {}, std::string(" Z "), {" Z ", "A"}},
      {"keys past the list keep their text", {"A", "", "", "Old"}, {}, std::string("N"), {"N", "A", "Old", "Old"}},
  };
  for (const Case& c : cases) {
    testsupport::TempSettings store;
    Store(c.before);
    frmChartOptions dialog;
    Ui::frmChartOptions& ui = dialog.Controls();
    if (c.picked) ui.cboSubTitle->setCurrentIndex(*c.picked);
    if (c.typed) ui.cboSubTitle->setEditText(QString::fromStdString(*c.typed));
    // Read before OK, so the returned sub-title is compared with exactly what the box held: "B "
    // is returned with its blank although the store keeps "B".
    const std::string chosen = ui.cboSubTitle->currentText().toStdString();
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.ChartSubTitle(), chosen) << c.what;
    EXPECT_EQ(Stored(), c.after) << c.what;
  }
}

TEST(ChartOptionsDialog, CancelAndTheCloseBoxWriteNothing) {
  testsupport::TempSettings store;
  Store({"A"});
  // Both rounds share one store, because neither way of closing may change it; a write in the
  // first round would also show in the second.
  for (const bool closeBox : {false, true}) {
    frmChartOptions dialog;
    dialog.show();
    dialog.Controls().cboSubTitle->setEditText("New");
    dialog.Controls().txtTitle->setText("Edited");
    // close() returns a bool, so the cast to void gives both arms of the conditional the same
    // type.
    closeBox ? static_cast<void>(dialog.close()) : dialog.cmdCancel_Click();
    EXPECT_TRUE(dialog.Cancel());
    EXPECT_EQ(Stored(), (Keys{"A"}));
  }
}

// A title or label longer than its box shows its start, not its end.
TEST(ChartOptionsDialog, ALongTextShowsItsStart) {
  testsupport::TempSettings store;
  frmChartOptions dialog;
  Ui::frmChartOptions& ui = dialog.Controls();
  const std::string longText(200, 'x');
  dialog.SetChartTitle(longText);
  dialog.SetXLabel(longText);
  dialog.SetYLabel(longText);
  dialog.SetChartSubTitle(longText);
  // The combo box keeps its editable text in an inner line edit, which has a cursor of its own and
  // so is checked with the others.
  for (QLineEdit* box : {ui.txtTitle, ui.txtXLabel, ui.txtYLabel, ui.cboSubTitle->lineEdit()}) {
    EXPECT_EQ(box->text().toStdString(), longText) << box->objectName().toStdString();
    // A line edit scrolls to keep its cursor in view, and setting a text leaves the cursor at the
    // end. Position 0 is therefore what makes the start of the 200 characters visible.
    EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
  }
}

}  // namespace

/*
 * Drives the picker for cases and scenarios through its real Qt window and checks its captions,
 * rows, sorting, selection, popup and result. Most tests fill a picker from a recordset with
 * Fill(), show it modally with Show(), act on its controls while it is up, and read Cancel() and
 * the selection after it has closed. Two tests go through the static Pick() instead, which makes
 * its own window, so they find it as the active modal widget. The picker works on the open model
 * and has to be destroyed before it.
 */
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

#include "../cases/case_dialogs_double.h"
#include "cases/case_scenario_list.h"
#include "items/case_scen_entries.h"
#include "items/forms/frm_case_scen.h"
#include "items_test.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/handed_model.h"
#include "support/qt_application.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

namespace {

using itemstest::Control;
using itemstest::Names;
using itemstest::ShowAndThen;

// The order by name is what the tests rely on when they address rows by number: BASE is 0, HIGH 1,
// LOW 2 and MID 3.
constexpr const char* kScenarios = "SELECT * FROM tblScenarios WHERE ScenarioName NOT IN ('_DELETED', '_TMPSCEN') "
                                   "ORDER BY ScenarioName";
constexpr const char* kCases = "SELECT * FROM tblCases ORDER BY CaseName";

// What a caller hands the picker.
struct Request {
  // nameField and dateField are columns of the recordset, while dateCaption is the heading of the
  // third list column. calledForCase also decides whether the details button shows and whether the
  // popup is offered.
  std::string caption;
  bool calledForCase = false;
  bool multiSelect = false;
  std::string nameField;
  std::string dateField;
  std::string dateCaption;
};

// The window of the picker that Pick made, while it shows.
QDialog* ShownPicker() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

Request ScenarioRequest(const std::string& caption, bool multiSelect) {
  return {caption, false, multiSelect, "ScenarioName", "ModifyDate", "Modified"};
}
Request CaseRequest(const std::string& caption, bool multiSelect) {
  return {caption, true, multiSelect, "CaseName", "CreateDate", "Created"};
}

class CaseScenPicker : public itemstest::ItemsTest {
 protected:
  // The dates run in another order than the names, so a sort by date can be told from one by name:
  // by name BASE, HIGH, LOW, MID, by date BASE, LOW, MID, HIGH.
  void SetUp() override {
    ItemsTest::SetUp();
    model.Scenario("HIGH", "High demand")
        .Scenario("LOW", "Low demand")
        .Scenario("MID")
        .Case("RUN_A", 1, {"BASE"}, "First run")
        .Case("RUN_B", 0, {"BASE", "HIGH"});
    OpenFixture();
    // The dates go in through Db(), which exists only after OpenFixture().
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2021-03-01 08:00:00' WHERE ScenarioName = 'HIGH'");
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2019-12-31 23:59:00' WHERE ScenarioName = 'LOW'");
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2020-06-15 12:30:00' WHERE ScenarioName = 'MID'");
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2018-01-01 00:00:00' WHERE ScenarioName = 'BASE'");
  }
  // The picker was built on the open model, which the base class closes, so it has to go first.
  void TearDown() override {
    picker_.reset();
    ItemsTest::TearDown();
  }

  // The test's picker, made when first asked for; a caller's next use on a fresh one drops it first.
  frmCaseScen& Picker() {
    // Repeated calls give the same picker, with the sort it remembers, until DropPicker().
    // Window(), List() and Button() all come through here, so the first of them to be called makes
    // it.
    if (!picker_) picker_ = std::make_unique<frmCaseScen>(prompt, TheModel());
    return *picker_;
  }
  void DropPicker() { picker_.reset(); }
  QDialog* Window() { return Picker().Window(); }
  QTreeWidget* List() { return Control<QTreeWidget>(Window(), "lvScenariosOrCases"); }
  QPushButton* Button(const char* name) { return Control<QPushButton>(Window(), name); }
  // Reads the rows in the order the list shows them, so the result changes after a sort.
  Names Column(int column) {
    Names texts;
    for (int i = 0; i < List()->topLevelItemCount(); ++i) texts.push_back(List()->topLevelItem(i)->text(column).toStdString());
    return texts;
  }
  // Steps 2 to 5 of a caller's use on the program's picker, kept or fresh.
  void Fill(const Request& request, const std::string& sql, const std::string& nameToSelect = "") {
    // The mode and caption are set before the rows are added. The snapshot is local to this call,
    // and on a kept picker a second Fill() replaces the rows of the first.
    Picker().SetCalledForCase(request.calledForCase);
    Picker().SetMultiSelect(request.multiSelect);
    Picker().SetCaption(request.caption);
    dao::Recordset records = Db().OpenSnapshot(sql);
    Picker().AddItems(records, request.nameField, request.dateField, request.dateCaption, nameToSelect);
  }
  // Picker().Show() is modal, so act runs while it waits and has to close the window, by OK,
  // Cancel or close(), for the test to go on.
  void Show(const std::function<void()>& act) {
    ShowAndThen([&] { Picker().Show(); }, act);
  }
  // visualItemRect gives viewport coordinates, which is why the mouse events are sent to the
  // viewport and not to the tree itself.
  QPoint CentreOf(int row) { return List()->visualItemRect(List()->topLevelItem(row)).center(); }
  void Click(int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, CentreOf(row));
  }
  // Serves both modes: SelectedCases() holds scenario names when the picker lists scenarios.
  Names Selected() { return Picker().SelectedCases().Items(); }

 private:
  std::unique_ptr<frmCaseScen> picker_;
};

TEST_F(CaseScenPicker, EveryCallerGetsItsCaptionsModeAndSelection) {
  struct Case {
    Request request;
    std::string sql;
    Names names;
  };
  const Names scenarios = {"BASE", "HIGH", "LOW", "MID"};
  const Names cases = {"RUN_A", "RUN_B"};
  const std::vector<Case> callers = {
      {CaseRequest("Run Selection", false), kCases, cases},
      {CaseRequest("Batch Run Case Selection - multi-select allowed", true), kCases, cases},
      {CaseRequest("Case Selection - multi-select allowed", true), kCases, cases},
      {CaseRequest("Case Selection", false), kCases, cases},
      {ScenarioRequest("Scenario Selection", false), kScenarios, scenarios},
      {ScenarioRequest("Scenario Selection - multi-select allowed", true), kScenarios, scenarios},
      {CaseRequest("Case Selection - cases involving region REGION1", false), kCases, cases},
  };
  for (const Case& c : callers) {
    SCOPED_TRACE(c.request.caption);
    // A fresh picker for each caller, so that no mode, sort or selection carries over from the one
    // before.
    DropPicker();
    Fill(c.request, c.sql);
    EXPECT_EQ(Window()->objectName(), "frmCaseScen");
    EXPECT_EQ(Window()->windowTitle().toStdString(), c.request.caption);
    const QTreeWidgetItem* header = List()->headerItem();
    EXPECT_EQ((header->text(0) + "|" + header->text(1) + "|" + header->text(2)).toStdString(),
              "Name|Description|" + c.request.dateCaption);
    EXPECT_EQ(Column(0), c.names);
    EXPECT_EQ(List()->selectionMode(),
              c.request.multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // The icon depends on the row being named BASE: it gets 15 and the others 16. No case here has
    // that name, so the case lists show 16 throughout.
    for (int row = 0; row < List()->topLevelItemCount(); ++row)
      EXPECT_EQ(ListUtils::ItemIcon(List()->topLevelItem(row)), Column(0)[row] == "BASE" ? 15 : 16);
    // The width follows the model's scenario name width, in case mode too. A width of 10 would
    // give 1.3 * 156 * 10 = 2028 before Pixels converts it; rounding keeps a product just under a
    // whole number from losing one.
    EXPECT_EQ(List()->columnWidth(0), widgets::Pixels(static_cast<int>(std::lround(1.3 * 156 * TheModel().ScenarioNameWidth))));
    Show([&] {
      // Checked while the window is up, because isVisible() is false for a child of a hidden
      // window.
      EXPECT_EQ(Button("cmdScenarioDetails")->isVisible(), c.request.calledForCase);
      EXPECT_TRUE(Button("cmdScenarioDetails")->isEnabled());
      EXPECT_TRUE(Button("cmdOK")->isEnabled());
      Button("cmdOK")->click();
    });
    EXPECT_FALSE(Picker().Cancel());
    // OK without a click returns the first row, in multi-select mode as well.
    EXPECT_EQ(Selected(), Names{c.names.front()});
  }
}

TEST_F(CaseScenPicker, ShowsDescriptionsAndDatesAndSortsByThem) {
  Fill(ScenarioRequest("Scenario Selection", false), kScenarios);
  EXPECT_EQ(Column(1)[1], "High demand");
  EXPECT_EQ(Column(2), (Names{"2018/01/01 00:00", "2021/03/01 08:00", "2019/12/31 23:59", "2020/06/15 12:30"}));
  // Emits the header's signal directly, as a click on the date heading would. The first click
  // sorts ascending, the second descending.
  List()->header()->sectionClicked(2);
  EXPECT_EQ(Column(0), (Names{"BASE", "LOW", "MID", "HIGH"}));
  List()->header()->sectionClicked(2);
  EXPECT_EQ(Column(0), (Names{"HIGH", "MID", "LOW", "BASE"}));

  DropPicker();
  Fill(ScenarioRequest("Scenario Selection", false), kScenarios);
  // A fresh list already counts as sorted ascending by name, so the first click on that heading
  // turns it descending.
  List()->header()->sectionClicked(0);
  EXPECT_EQ(Column(0), (Names{"MID", "LOW", "HIGH", "BASE"}));
}

TEST_F(CaseScenPicker, MultiSelectGivesNamesInListOrderNotClickOrder) {
  Fill(ScenarioRequest("Scenario Selection - multi-select allowed", true), kScenarios);
  Show([&] {
    // The plain click replaces the initial selection of row 0, so BASE is not in the result; the
    // Ctrl clicks then add to it. Clicked as MID, HIGH, LOW, the names come back as HIGH, LOW,
    // MID.
    Click(3);
    Click(1, Qt::ControlModifier);
    Click(2, Qt::ControlModifier);
    Button("cmdOK")->click();
  });
  EXPECT_EQ(Selected(), (Names{"HIGH", "LOW", "MID"}));
}

TEST_F(CaseScenPicker, TheRowsComeFromTheCurrentRowOnAndTheNamedEntryIsCurrent) {
  Picker().SetCaption("Scenario Selection");
  dao::Recordset records = Db().OpenSnapshot(kScenarios);
  // AddItems starts at the recordset's current row, so stepping past the first one leaves BASE out
  // of the list.
  records.MoveNext();
  // The name to select is trimmed before it is compared: " LOW " finds LOW.
  Picker().AddItems(records, "ScenarioName", "ModifyDate", "Modified", " LOW ");
  EXPECT_EQ(Column(0), (Names{"HIGH", "LOW", "MID"}));
  EXPECT_EQ(List()->currentItem()->text(0), "LOW");
}

// A request names the row to make current; OK picks it when the user changes nothing.
TEST_F(CaseScenPicker, ARequestPreselectsItsNamedRow) {
  const cases::CaseScenPickerRequest request{.calledForCase = true,
                                             .caption = "Case Selection",
                                             .dateHeading = "Created",
                                             .rows = {{"K1", "One", ""}, {"K2", "Two", ""}, {"K3", "Three", ""}},
                                             .nameToSelect = "K2"};
  std::optional<std::vector<std::string>> picked;
  // Pick() blocks until its window closes, so the second function does the checking and presses OK
  // while it runs.
  ShowAndThen([&] { picked = frmCaseScen::Pick(prompt, TheModel(), request); },
              [&] {
                QDialog* window = ShownPicker();
                EXPECT_EQ(Control<QTreeWidget>(window, "lvScenariosOrCases")->currentItem()->text(0), "K2");
                Control<QPushButton>(window, "cmdOK")->click();
              });
  EXPECT_EQ(picked, std::optional(Names{"K2"}));
}

// The details button's visibility depends on the mode and its enabled state on there being a row,
// so an empty case list shows it disabled. Closing the window is the way out here and counts as
// Cancel.
TEST_F(CaseScenPicker, AnEmptyListDisablesOkAndScenarioDetails) {
  for (bool forCase : {true, false}) {
    SCOPED_TRACE(forCase ? "cases" : "scenarios");
    DropPicker();
    const Request request = forCase ? CaseRequest("Run Selection", false) : ScenarioRequest("Scenario Selection", false);
    Fill(request, forCase ? "SELECT * FROM tblCases WHERE CaseName = 'NONE'" : "SELECT * FROM tblScenarios WHERE 0");
    Show([&] {
      EXPECT_EQ(List()->topLevelItemCount(), 0);
      EXPECT_FALSE(Button("cmdOK")->isEnabled());
      EXPECT_EQ(Button("cmdScenarioDetails")->isVisible(), forCase);
      EXPECT_FALSE(Button("cmdScenarioDetails")->isEnabled());
      Window()->close();
    });
    EXPECT_TRUE(Picker().Cancel());
  }
}

TEST_F(CaseScenPicker, ScenarioDetailsWithoutACurrentCaseWarns) {
  Fill(CaseRequest("Case Selection", false), kCases);
  Show([&] {
    // Filling the list makes a row current, so it has to be cleared to reach the warning.
    List()->setCurrentItem(nullptr);
    // The answer is queued before the click, because the message appears, and needs its answer,
    // inside click().
    prompt.Press(ui::Answer::OK);
    Button("cmdScenarioDetails")->click();
    EXPECT_EQ(Window()->focusWidget(), List());
    Button("cmdCancel")->click();
  });
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, items::kNoCaseForDetailsMessage);
  EXPECT_EQ(prompt.Messages()[0].title, "Must Select Case");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_TRUE(Picker().Cancel());
}

TEST_F(CaseScenPicker, ThePopupOffersTheRegionsWithDataOfAScenarioOnlyInScenarioMode) {
  for (bool forCase : {true, false}) {
    SCOPED_TRACE(forCase ? "cases" : "scenarios");
    DropPicker();
    Fill(forCase ? CaseRequest("Case Selection", false) : ScenarioRequest("Scenario Selection", false),
         forCase ? kCases : kScenarios);
    bool popupShown = false;
    Show([&] {
      QMenu* popup = Control<QMenu>(Window(), "mnuPopup");
      // Queued before the mouse events, so that it runs while the popup is open; if no popup
      // opens, it only records that and returns.
      QTimer::singleShot(0, [&, popup] {
        popupShown = popup->isVisible();
        if (!popupShown) return;
        prompt.Press(ui::Answer::OK);
        popup->findChild<QAction*>("mnuPopupRegionsWithDataInScenario")->trigger();
        popup->close();
      });
      // The left click makes HIGH the current row, and the title checked below names that
      // scenario.
      Click(1);
      QTest::mouseRelease(List()->viewport(), Qt::RightButton, {}, CentreOf(1));
      // Gives the queued function time to run in case mode too, where no popup appears. It refers
      // to locals of this function, so it must have run before they go.
      QTest::qWait(20);
      Button("cmdCancel")->click();
    });
    EXPECT_EQ(popupShown, !forCase);
    if (!forCase) {
      ASSERT_EQ(prompt.Messages().size(), 1u);
      EXPECT_EQ(prompt.Messages()[0].title, "Regions with data in scenario HIGH");
    }
    // Empties the recorded messages, so the count of one holds for a single pass.
    prompt.Clear();
  }
}

TEST_F(CaseScenPicker, TheCloseBoxAfterAnEarlierOkIsCancelAndAKeptPickerRemembersItsSort) {
  Fill(CaseRequest("Case Selection - multi-select allowed", true), kCases);
  List()->header()->sectionClicked(0);  // descending
  Show([&] { Button("cmdOK")->click(); });
  EXPECT_FALSE(Picker().Cancel());

  // The picker is kept on purpose, without DropPicker(). On a fresh one a single click on Name
  // would give RUN_B, RUN_A; here it gives ascending order.
  Fill(CaseRequest("Case Selection - multi-select allowed", true), kCases);
  List()->header()->sectionClicked(0);  // the remembered descending Name sort turns ascending
  EXPECT_EQ(Column(0), (Names{"RUN_A", "RUN_B"}));
  Show([&] { Window()->close(); });
  // The second showing must not keep the false that the earlier OK left in Cancel().
  EXPECT_TRUE(Picker().Cancel());
}

// The case scenario list's Add on the demonstration model, BASE already listed.
TEST(CaseScenPickerOnTheDemo, AddsTheScenariosPickedOfThoseNotListed) {
  testsupport::TempSettings settingsStore;
  testsupport::HandedModel model(testsupport::DemoCopy{});
  ui::ScriptedPrompt prompt;
  casestest::CaseDialogsDouble dialogs;
  // Connects the dialogs double to the real picker, so the Add command's own request reaches the
  // window under test.
  dialogs.picker = [&model, &prompt](const cases::CaseScenPickerRequest& request) {
    return frmCaseScen::Pick(prompt, model.Model(), request);
  };
  modCaseAndRunModelUtils::CaseScenarioList list;
  // BASE is listed beforehand, so POLICY is the only scenario left to offer, and OK picks it
  // without a click.
  list.Append({"BASE", "Base scenario of the demonstration model", "", 15});
  Names offered;
  std::string caption;
  ShowAndThen([&] { modCaseAndRunModelUtils::AddScenariosToCaseScenarioList(dialogs, model.Db(), list); },
              [&] {
                QDialog* window = ShownPicker();
                // Copied out while the window is up, since Pick() owns it and the test cannot
                // reach it afterwards.
                caption = window->windowTitle().toStdString();
                QTreeWidget* names = Control<QTreeWidget>(window, "lvScenariosOrCases");
                for (int i = 0; i < names->topLevelItemCount(); ++i)
                  offered.push_back(names->topLevelItem(i)->text(0).toStdString());
                Control<QPushButton>(window, "cmdOK")->click();
              });
  EXPECT_EQ(caption, "Scenario Selection - multi-select allowed");
  EXPECT_EQ(offered, Names{"POLICY"});
  EXPECT_EQ(list.Names(), (Names{"BASE", "POLICY"}));
  EXPECT_EQ(list.Current(), 1u);
}

}  // namespace

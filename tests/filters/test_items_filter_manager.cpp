// The items filter list: its rows and buttons, the refusals and confirmations of Delete by caller,
// the elsewhere texts, the renaming of the current-filter names after an edit, and its window.

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings.h"
#include "dialog_test.h"
#include "filter_dialogs_double.h"
#include "filters/forms/frm_items_filter.h"
#include "filters/forms/frm_items_filter_management.h"
#include "filters/items_filter_manager.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/table_digests.h"
#include "ui_frmItemsFilter.h"
#include "ui_frmItemsFilterManagement.h"

namespace {

using filters::ItemsFilterDialogMode;

class ItemsFilterManagerTest : public filterstest::DialogTest {
 protected:
  // The caller and the wanted filter must be set before Load, which fills the list and picks the
  // selected row from them. The caller is a short tab code such as "T" or "OPF".
  filters::ItemsFilterManager Loaded(const std::string& caller, const std::string& selected) {
    filters::ItemsFilterManager manager(prompt, Db(), selection, settings.Family);
    manager.ComponentTabCalling = caller;
    manager.SelectedItem = selected;
    manager.Load();
    return manager;
  }
  std::vector<std::string> Names(const filters::ItemsFilterManager& manager) {
    std::vector<std::string> names;
    for (const filters::ItemsFilterRow& row : manager.Rows()) names.push_back(row.name);
    return names;
  }
  // An editor that renames the filter to F1NEW, its criteria changed when asked.
  filters::ItemsFilterEditorOpener Renaming(bool changeCriteria) {
    // This stands in for the editor window: it sets the form up, types the new name and runs its
    // OK handler without showing it. The return type is spelled out as a reference, since a lambda
    // would otherwise return a copy; the form is a fixture member and outlives the call.
    return [this, changeCriteria](ItemsFilterDialogMode mode, const std::string& name, const std::string& description,
                                  const std::string& elsewhere) -> const filters::ItemsFilterEditor& {
      editor.SetUp(TheModel(), core::IsTimesFamily(settings.Family), mode, name, description, "",
                   elsewhere);
      editor.Controls().txtName->setText("F1NEW");
      if (changeCriteria) editor.Grid(true).SetCellText(1, 2, "= \"P2\"");
      editor.cmdOK_Click();
      return editor.Editor();
    };
  }
  void Select(filters::ItemsFilterManager& manager, const std::string& name) {
    manager.SelectFilterByName(name);
    // Rows are compared by name, as Selected() gives just an index. A failed ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_EQ(manager.Rows()[*manager.Selected()].name, name);
  }

  frmItemsFilter editor{prompt, settings.Options.SpreadTextTipDelay};
};

TEST_F(ItemsFilterManagerTest, TheListSelectsTheGivenFilterAndTheDefaultFilterCannotBeChanged) {
  filters::ItemsFilterManager manager = Loaded("T", "F2");
  EXPECT_EQ(Names(manager), (std::vector<std::string>{"_ALLPROC", "F1", "F2", "F3"}));
  EXPECT_EQ(manager.Rows()[2].description, "Filter F2");
  EXPECT_EQ(manager.Rows()[2].modified.size(), 16u);  // yyyy/mm/dd hh:nn
  EXPECT_EQ(manager.Rows()[2].icon, 30);
  EXPECT_EQ(*manager.Selected(), 2u);
  EXPECT_EQ(manager.Caption(), "Process Items Filter Management");
  EXPECT_EQ(manager.ListLabel(), "Process Items Filters:");
  EXPECT_TRUE(manager.DeleteEnabled());
  EXPECT_FALSE(manager.ApplyFilterPressed);

  Select(manager, "_ALLPROC");
  // The default filter can be copied and applied, but not deleted or edited.
  EXPECT_FALSE(manager.DeleteEnabled());
  EXPECT_FALSE(manager.EditEnabled());
  EXPECT_TRUE(manager.CopyEnabled());
  EXPECT_TRUE(manager.ApplyEnabled());
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  // The handlers are called directly although their buttons are disabled, so the refusal must come
  // from the handlers themselves. The empty refresh passed to Edit is never needed, because no
  // editor opens.
  manager.cmdDelete_Click();
  manager.cmdEdit_Click(Renaming(false), {});
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text, "Deletion of the Filter '_ALLPROC' is not allowed.");
  EXPECT_EQ(prompt.Messages()[0].title, "Deletion of Filter '_ALLPROC' not allowed");
  EXPECT_EQ(prompt.Messages()[1].text, "Editing of the Filter '_ALLPROC' is not allowed.");
  EXPECT_EQ(prompt.Messages()[1].title, "Editing of Filter '_ALLPROC' not allowed");
  EXPECT_EQ(Filters(), (std::vector<std::string>{"_ALLPROC", "F1", "F2", "F3"}));

  // A name that is not in the list falls back to the first row.
  EXPECT_EQ(*Loaded("T", "GONE").Selected(), 0u);
  // With no filters left there is no selection at all, so Selected() must be tested before it is
  // used, and none of the four commands is enabled.
  Db().Execute("DELETE FROM tblItemsFilters");
  const filters::ItemsFilterManager empty = Loaded("T", "F1");
  EXPECT_FALSE(empty.Selected().has_value());
  EXPECT_FALSE(empty.CopyEnabled() || empty.DeleteEnabled() || empty.EditEnabled() || empty.ApplyEnabled());
}

TEST_F(ItemsFilterManagerTest, DeleteIsRefusedWhereTheFilterIsCurrentElsewhereAndConfirmedByItsUse) {
  const std::string refused = "Deletion of the Filter 'F1' is not allowed. This Filter is the current Process Filter on ";
  struct Case {
    const char* caller;
    std::string filter;
    std::string message;
    int defaultButton;
  };
  // The caller decides what counts as elsewhere: "OPF" and "P" are refused for F1, while "T" only
  // has to confirm it. F2 and F3 are in use by a constraint and an operator parameter, so their
  // warnings have the second button as default; the plain confirmation has the first.
  const Case cases[] = {
      {"OPF", "F1", refused + "the Technology tab, or on the Parameter tab for Data and/or Results.", 1},
      {"P", "F1", refused + "the Technology tab, or on the Parameter tab for Results.", 1},
      {"T", "F2",
       "Process Items Filter 'F2' is used in the following Rule-based Constraints:\r\n\r\nU1\r\n\r\nIf you delete this "
       "Filter, you will damage these Constraints. Are you sure that you wish to wish to delete this Filter?",
       2},
      {"T", "F3",
       "Process Items Filter 'F3' is used in the following Operator Parameters:\r\n\r\nOP_A\r\n\r\nIf you delete this "
       "Filter, you will also damage these Operator Parameters. Are you sure that you wish to wish to delete this "
       "Filter?",
       2},
      {"T", "F1", "Confirm deletion of the Process Items Filter 'F1'.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller + std::string(" ") + c.filter);
    filters::ItemsFilterManager manager = Loaded(c.caller, c.filter);
    prompt.Clear();
    // One Cancel serves both kinds of message: it closes a refusal and declines a confirmation.
    // Either way the four filters must still be there.
    prompt.Press(ui::Answer::Cancel);
    manager.cmdDelete_Click();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, c.message);
    EXPECT_EQ(prompt.Messages()[0].defaultButton, c.defaultButton);
    EXPECT_EQ(Filters().size(), 4u);
  }
  // The prompt still holds the message of the last case, the plain confirmation for F1.
  EXPECT_EQ(prompt.Messages()[0].title, "Confirm Deletion of Process Items Filter");

  // Confirmed: the list is refilled and the new last row selected.
  filters::ItemsFilterManager manager = Loaded("T", "_ALLPROC");
  // This OK is used up by the refusal for _ALLPROC. The deletion of F3 therefore needs one of its
  // own, and it also shows that a refusal does not block a later deletion by the same manager.
  prompt.Press(ui::Answer::OK);
  manager.cmdDelete_Click();  // refused
  Select(manager, "F3");
  prompt.Press(ui::Answer::OK);
  manager.cmdDelete_Click();
  EXPECT_EQ(Names(manager), (std::vector<std::string>{"_ALLPROC", "F1", "F2"}));
  EXPECT_EQ(manager.Rows()[*manager.Selected()].name, "F2");
  // The operator parameter that used F3 is not left with a missing name: it now points to
  // _ALLPROC.
  EXPECT_EQ(Column("SELECT TechFilter FROM tblMapOperatorParamsToTIMESParams"), std::vector<std::string>{"_ALLPROC"});
}

TEST_F(ItemsFilterManagerTest, TheElsewhereTextNamesThePlacesOtherThanTheCaller) {
  const auto text = [](const std::string& places) {
    return "Also current Tech Filter on " + places + ", where editing changes will automatically be applied.";
  };
  // The two flags tell whether F1 is also the current filter for the parameter data and for the
  // results.
  struct Case {
    const char* caller;
    bool data;
    bool results;
    std::string expected;
  };
  // The caller's own place is left out of the text: "T" does not name the Technology tab, "P" not
  // the data and "R" not the results. "OPF" is none of these and leaves nothing out. An unknown
  // caller gets an empty text, as does "T" when neither flag is set.
  const Case cases[] = {
      {"T", true, true, text("Parameter tab for Data and Results")},
      {"T", false, true, text("Parameter tab for Results")},
      {"T", false, false, ""},
      {"P", true, true, text("Technology tab and Parameter tab for Results")},
      {"R", true, false, text("Technology tab and Parameter tab for Data")},
      {"OPF", true, true, text("Technology tab and Parameter tab for Data and Results")},
      {"OPF", false, false, text("Technology tab")},
      {"X", true, true, ""},
  };
  for (const Case& c : cases) {
    // Where a flag is false, the place gets another filter or none, so it must not appear in the
    // text for F1.
    selection.SetCurrentParameterDataFilterName(c.data ? "F1" : "F2");
    selection.SetCurrentParameterResultsFilterName(c.results ? "F1" : "");
    filters::ItemsFilterManager manager(prompt, Db(), selection, settings.Family);
    // No Load is needed here, as the text depends on the caller and the selection and not on the
    // list.
    manager.ComponentTabCalling = c.caller;
    EXPECT_EQ(manager.BuildFilterElsewhereText("F1"), c.expected) << c.caller << c.data << c.results;
  }
}

TEST_F(ItemsFilterManagerTest, AnEditRenamesTheCurrentNamesAndRefreshesOnlyForChangedCriteria) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    // The names are set again in each pass because the edit of the first pass has renamed them.
    // The results filter is F2 on purpose: it must come through unchanged.
    selection.SetCurrentNamedFilterName("F1");
    selection.SetCurrentParameterDataFilterName("F1");
    selection.SetCurrentParameterResultsFilterName("F2");
    selection.SetCurrentOperatorParameterFilterName("F1");
    std::vector<std::string> refreshed;
    // Both callbacks write into one list, which records whether they were called and in what
    // order. A mere change of name must leave it empty; changed criteria must give "T dirty" first
    // and then "P".
    const filters::SelectorRefresh refresh{[&refreshed] { refreshed.push_back("T dirty"); },
                                           [&refreshed](const char* tab) { refreshed.push_back(tab); }};
    filters::ItemsFilterManager manager = Loaded("OPF", "F1");
    manager.cmdEdit_Click(Renaming(changed), refresh);
    EXPECT_EQ(selection.CurrentNamedFilterName(), "F1NEW");
    EXPECT_EQ(selection.CurrentParameterDataFilterName(), "F1NEW");
    EXPECT_EQ(selection.CurrentParameterResultsFilterName(), "F2");
    EXPECT_EQ(selection.CurrentOperatorParameterFilterName(), "F1NEW");
    EXPECT_EQ(refreshed, changed ? (std::vector<std::string>{"T dirty", "P"}) : std::vector<std::string>{});
    EXPECT_EQ(manager.Rows()[*manager.Selected()].name, "F1NEW");
    // The caller "OPF" has no place of its own to leave out, and the results show F2, so the text
    // given to the editor names the Technology tab and the data only.
    EXPECT_EQ(editor.Controls().lblTechFilterElsewhere->text().toStdString(),
              "Also current Tech Filter on Technology tab and Parameter tab for Data, where editing changes will "
              "automatically be applied.");
    // The rename is undone in the four tables that carry the name, so the second pass finds F1
    // again.
    for (const char* table : {"tblItemsFilters", "tblItemsFiltersCells", "tblITEMS", "tblSETS"})
      Db().Execute(std::string("UPDATE ") + table + " SET Item = 'F1' WHERE Item = 'F1NEW'");
  }
}

TEST_F(ItemsFilterManagerTest, TheWindowClosesWithOrWithoutApplyingTheSelectedFilter) {
  frmItemsFilterManagement form{prompt, settings.Options.SpreadTextTipDelay, {}};
  filterstest::FilterDialogsDouble dialogs;
  // The double passes the request on to the real form, so the test goes through the service and
  // still meets the actual window.
  dialogs.management = [this, &form](const std::string& selected, const std::string& caller) {
    return form.Show(TheModel(), selection, settings.Family, selected, caller);
  };
  const services::Services services{.filterDialogs = &dialogs};
  for (const bool apply : {false, true}) {
    // The check has to be registered before the window opens, because the call that shows it
    // returns only after the window has closed.
    testsupport::WhenModalShows<frmItemsFilterManagement>([apply](frmItemsFilterManagement& dialog) {
      Ui::frmItemsFilterManagement& ui = dialog.Controls();
      EXPECT_EQ(dialog.windowTitle(), "Process Items Filter Management");
      EXPECT_EQ(ui.lvItemsFilters->currentItem()->text(0), "F1");
      EXPECT_FALSE(ui.cmdSaveNew->isVisible());
      QTreeWidgetItem* f2 = ui.lvItemsFilters->topLevelItem(2);
      // The signal is sent directly, with no mouse involved; the model must follow it. Both
      // buttons then return F2, and the flag alone says whether it is to be applied.
      emit ui.lvItemsFilters->itemClicked(f2, 0);
      EXPECT_EQ(dialog.Model().SelectedItem, "F2");
      (apply ? ui.cmdLoadOrSave : ui.cmdOK)->click();
    });
    const filters::ItemsFilterManagementResult result = services.FilterDialogs().ShowItemsFilterManagement("F1", "T");
    EXPECT_EQ(result.ApplyFilterPressed, apply);
    EXPECT_EQ(result.SelectedItem, "F2");
  }
  // Where none is provided, the request raises naming it instead of closing at once.
  try {
    // An empty Services must throw at the request itself. If it does not, the next line records
    // the failure.
    services::Services{}.FilterDialogs();
    ADD_FAILURE() << "filter dialogs were reached without being provided";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "No FilterDialogs is provided");
  }
}

// The row the user reaches in the list by the keyboard, as by a click, is the filter that the
// buttons are enabled for and that Delete, Edit... and "Close & Apply" act on.
TEST_F(ItemsFilterManagerTest, TheCommandsActOnTheRowReachedByTheKeyboard) {
  frmItemsFilterManagement form{prompt, settings.Options.SpreadTextTipDelay, {}};
  enum class Command { Apply, Delete, Edit };
  struct Case {
    const char* clicked;
    Qt::Key key;
    const char* reached;
    bool changeable;  // Delete and Edit... enabled
    Command command;
    std::string acted;  // the filter the command named
  };
  // Each row moves from a clicked filter with one key and then runs one command on the filter
  // reached. Moves that end on _ALLPROC use Apply, since Delete and Edit are disabled there.
  const Case cases[] = {
      {"F1", Qt::Key_Up, "_ALLPROC", false, Command::Apply, "_ALLPROC"},
      {"F1", Qt::Key_Down, "F2", true, Command::Delete, "F2"},
      {"F1", Qt::Key_End, "F3", true, Command::Edit, "F3"},
      {"F3", Qt::Key_Home, "_ALLPROC", false, Command::Apply, "_ALLPROC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clicked) + " to " + c.reached);
    std::string acted;
    testsupport::WhenModalShows<frmItemsFilterManagement>([&](frmItemsFilterManagement& dialog) {
      Ui::frmItemsFilterManagement& ui = dialog.Controls();
      QTreeWidget* list = ui.lvItemsFilters;
      QTreeWidgetItem* clicked = list->findItems(c.clicked, Qt::MatchExactly).at(0);
      // Item views take mouse events on their viewport, and visualItemRect gives its coordinates
      // in that viewport, so the click is sent there. The key goes to the list itself.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(clicked).center());
      QTest::keyClick(list, c.key);
      EXPECT_EQ(list->currentItem()->text(0).toStdString(), c.reached);
      EXPECT_EQ(dialog.Model().SelectedItem, c.reached);
      EXPECT_EQ(ui.cmdDelete->isEnabled(), c.changeable);
      EXPECT_EQ(ui.cmdEdit->isEnabled(), c.changeable);
      EXPECT_TRUE(ui.cmdCopy->isEnabled() && ui.cmdLoadOrSave->isEnabled());
      switch (c.command) {
        case Command::Apply:
          ui.cmdLoadOrSave->click();
          // Apply has already closed the window, so this case returns and skips the OK click that
          // ends the others.
          return;
        case Command::Delete:
          prompt.Clear();
          // Cancel keeps F2 in the database for the next cases; the question is needed only for
          // the name in it.
          prompt.Press(ui::Answer::Cancel);
          ui.cmdDelete->click();
          if (!prompt.Messages().empty()) {  // "Process Items Filter 'F2' is used in ..."
            const std::string& text = prompt.Messages()[0].text;
            // The name is what stands between the first two quotation marks, F2 in the example.
            // Without a message, acted stays empty and the comparison at the end fails.
            const size_t open = text.find('\'');
            acted = text.substr(open + 1, text.find('\'', open + 1) - open - 1);
          }
          break;
        case Command::Edit:
          // The editor is a second modal window, opened from inside the first, so its handler must
          // be in place before the click. It reads the name shown and cancels, which leaves F3 as
          // it was.
          testsupport::WhenModalShows<frmItemsFilter>([&acted](frmItemsFilter& editor) {
            acted = editor.Controls().txtName->text().toStdString();
            editor.Controls().cmdCancel->click();
          });
          ui.cmdEdit->click();
          break;
      }
      ui.cmdOK->click();
    });
    // The window opens on a filter other than the one to be clicked, F3 where F1 is clicked and F1
    // where F3 is. The click thus has to change the selection, and a command bound to the first
    // selection would name the wrong filter.
    const filters::ItemsFilterManagementResult result =
        form.Show(TheModel(), selection, settings.Family, c.clicked == std::string("F1") ? "F3" : "F1", "T");
    if (c.command == Command::Apply) {
      EXPECT_TRUE(result.ApplyFilterPressed);
      acted = result.SelectedItem;
    }
    EXPECT_EQ(acted, c.acted);
  }
  // Delete and Edit were both cancelled, so the four filters must be left as they were.
  EXPECT_EQ(Filters(), (std::vector<std::string>{"_ALLPROC", "F1", "F2", "F3"}));
}

// Listing changes nothing, however often the list opens; each row is tall enough for its text,
// the underscore of "_ALLPROC" included.
TEST_F(ItemsFilterManagerTest, OpeningTheListChangesNothingAndItsRowsHoldTheirText) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // A fresh form is opened twice, since a change made by opening might show only when the list is
  // filled again. The digests are compared after both.
  for (int opening = 0; opening < 2; ++opening) {
    frmItemsFilterManagement form{prompt, settings.Options.SpreadTextTipDelay, {}};
    testsupport::WhenModalShows<frmItemsFilterManagement>([](frmItemsFilterManagement& dialog) {
      QTreeWidget* list = dialog.Controls().lvItemsFilters;
      QTreeWidgetItem* first = list->topLevelItem(0);
      ASSERT_EQ(first->text(0), "_ALLPROC");
      const QFontMetrics metrics(list->font());
      // The bounding rectangle is measured from the baseline, which lies one ascent below the top
      // of the line. Their sum is the lowest point the text reaches, which the underscore pushes
      // below the baseline, and the row must be higher than that by more than one pixel.
      const int textBottom = metrics.ascent() + metrics.boundingRect(first->text(0)).bottom();
      EXPECT_GT(list->visualItemRect(first).height(), textBottom + 1);
      dialog.Controls().cmdOK->click();
    });
    form.Show(TheModel(), selection, settings.Family, "F1", "T");
  }
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

}  // namespace

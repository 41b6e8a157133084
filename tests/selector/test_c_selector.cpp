/*
 * Drives the item selectors of the data page in a real main window opened on a fixture database,
 * and checks their combos, lists, buttons, menu entries and messages. A test calls Open first,
 * then ShowTab, which brings up the data page and chooses a tab through the menu, and takes the
 * selector from Page().Current() or Selector(). Rows changed in Open's callback are there when the
 * window opens the database; rows added later through Db() show once a list is filled again, as by
 * a switch of filter type. Answers to message boxes are queued in prompt before the action that
 * raises them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "grid/forms/sheet_grid_view.h"
#include "selector/paramgrid/grid_controller.h"
#include "selector/forms/frm_enhance_subset_items.h"
#include "selector/forms/home_window.h"
#include "selector_testing.h"
#include "support/grid_inputs.h"
#include "ui_frmEnhanceSubsetItems.h"
#include "widgets/list_views.h"

namespace {

using selectortest::DataPageTest;

// The helpers work the controls as a user would and call the selector's handler where setting a
// control from code is not enough.
class Selectors : public DataPageTest {
 protected:
  // The data page in Browse Data on the tab at `position`, chosen through the View menu.
  void ShowTab(int position) {
    // Needed once per window: below mode 1 no data mode is in force, and the scenarios and cases
    // must be selected before the page is asked for mode 2. Later calls go straight to the menu.
    if (Page().DataMode() < 1) {
      SelectScenariosAndCases();
      Page().ShowHomeOrDataPage(2);
    }
    Home().MenuEntry("mnuNavComponent(" + std::to_string(position) + ")")->trigger();
    // A failed assertion leaves this helper but not the calling test, which goes on with whatever
    // tab is shown.
    ASSERT_EQ(Page().SelectedTab(), position);
  }
  static std::vector<std::string> Entries(const QComboBox* combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
    return entries;
  }
  // Chooses the Sets or Named option button of the selector as a user does.
  static void ChooseFilterType(CSelector& selector, bool named) {
    (named ? selector.m_optNamedFilter : selector.m_optSetsFilter)->setChecked(true);
    // QRadioButton does not emit clicked on setChecked, so the handler is called here. It refills
    // the groups combo for the type now checked.
    selector.ToggleToAlternateFilterType();
  }
  // Walks the entries by index until MenuEntry finds none. Hidden entries are passed over without
  // ending the walk, since entries are kept for reuse by tabs with more clusters. " *" is added to
  // a checked entry.
  std::vector<std::string> ShownLinkedItems() {
    std::vector<std::string> shown;
    for (int k = 0; const QAction* entry = Home().MenuEntry("mnuLinkedItem(" + std::to_string(k) + ")"); ++k)
      if (entry->isVisible()) shown.push_back(entry->text().toStdString() + (entry->isChecked() ? " *" : ""));
    return shown;
  }
};

TEST_F(Selectors, AfterTheOpenEveryPanelIsHiddenWithSetsAndTheFirstSetAlphabetically) {
  Open([](dao::Database& db) {
    // Added out of alphabetical order: a set last in GroupOrder that sorts first, a combination.
    db.Execute("UPDATE tblGROUPS SET Description = 'Aaa processes' WHERE Component = 'T' AND [Group] = 'PRC'");
    db.Execute("INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES ('T', 6, 'aab combination')");
  });
  // Covers the selectors of all tabs, though no tab has been shown yet.
  for (const auto& each : Page().Selectors()) {
    const CSelector& selector = *each;
    SCOPED_TRACE(selector.Component());
    // isHidden() tells whether the control itself was hidden and not whether its window is on
    // screen, so the check does not depend on the main window being shown.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             selector.mlvItems, selector.m_cboGroups, selector.m_cboCluster, selector.m_fraItemsFilter,
             selector.m_cboFilterType})
      EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    EXPECT_TRUE(selector.m_optSetsFilter->isChecked());
    const std::vector<std::string> entries = Entries(selector.m_cboGroups);
    ASSERT_FALSE(entries.empty());
    for (size_t i = 1; i < entries.size(); ++i)
      EXPECT_LE(QString::compare(QString::fromStdString(entries[i - 1]), QString::fromStdString(entries[i]),
                                 Qt::CaseInsensitive),
                0);
    EXPECT_EQ(selector.m_cboGroups->currentIndex(), 0);
    // A selector on the parameter tab has no cluster to choose, hence -1.
    EXPECT_EQ(selector.m_cboClusterListIndex, selector.IsOnParameterTab() ? -1 : 0);
  }
  const CSelector& processes = Selector("T");
  // The order ignores letter case: sorted by character code, the lower-case "aab combination"
  // would come after all descriptions that begin with a capital. Each entry carries its flag as
  // item data, 1 for the set and 6 for the combination.
  EXPECT_EQ(processes.m_cboGroups->itemText(0), "Aaa processes");
  EXPECT_EQ(processes.m_cboGroups->itemData(0).toInt(), 1);
  EXPECT_EQ(processes.m_cboGroups->itemText(1), "aab combination");
  EXPECT_EQ(processes.m_cboGroups->itemData(1).toInt(), 6);
  EXPECT_EQ(processes.Cluster(), 31);
  // Four spaces fill the place of the status mark, which is " O  " in the menu entries once a tab
  // is shown.
  EXPECT_EQ(processes.m_cboCluster->itemText(0), "    Process parameters");
  // This selector has no clusters, so its combo stays empty.
  EXPECT_EQ(Entries(Selector("P").m_cboCluster), std::vector<std::string>{});
  EXPECT_EQ(Selector("W").ComponentDescription(), "TimeSlice");
  EXPECT_EQ(Selector("W").mlvItems->headerItem()->text(0), "Name");
  EXPECT_EQ(Selector("G").mlvItems->headerItem()->text(0), "Region");
  EXPECT_EQ(Selector("R").mlvItems->columnCount(), 3);
}

TEST_F(Selectors, TheClusterMenuDescribesTheTabShown) {
  // Two more clusters give the process tab five entries against the commodity tab's three, so
  // going from one to the other must hide the surplus ones.
  Open([](dao::Database& db) {
    db.Execute("INSERT INTO tblCLUSTERS (ClusterNo, ClusterDescription, TabComponent, ClusterItemPosNum) VALUES "
               "(34, 'Fourth', 'T', 1), (35, 'Fifth', 'T', 1)");
  });
  // Each entry carries the mark of the current item: nothing there but optional parameters.
  ShowTab(2);
  EXPECT_EQ(ShownLinkedItems(), (std::vector<std::string>{" O  Process parameters *", " O  Process flows and trade",
                                                          " O  Process as second index (user constraints, retrofits, "
                                                          "learning clusters)",
                                                          " O  Fourth", " O  Fifth"}));
  ShowTab(0);
  EXPECT_EQ(ShownLinkedItems(), (std::vector<std::string>{" O  Commodity parameters *",
                                                          " O  Process flows of the commodity",
                                                          " O  User constraints on the commodity"}));
  EXPECT_NE(Home().MenuEntry("mnuLinkedItem(4)"), nullptr);  // kept, hidden

  // A cluster chosen in the combo moves the check mark; choosing it again changes nothing.
  CSelector& commodities = Selector("E");
  // Setting the index from code stands for the user's choice; ChangePage is the step that takes it
  // over into m_cboClusterListIndex and the menu.
  commodities.m_cboCluster->setCurrentIndex(2);
  commodities.ChangePage();
  EXPECT_EQ(commodities.m_cboClusterListIndex, 2);
  EXPECT_TRUE(Home().MenuEntry("mnuLinkedItem(2)")->isChecked());
  EXPECT_FALSE(Home().MenuEntry("mnuLinkedItem(0)")->isChecked());
  EXPECT_EQ(commodities.Cluster(), 11);  // the first cluster, not the chosen one

  // The parameter tab has no clusters, so entries left from the previous tab must all be hidden.
  ShowTab(8);
  EXPECT_EQ(ShownLinkedItems(), std::vector<std::string>{});
}

TEST_F(Selectors, EachTabShowsItsPartOfTheItemPanel) {
  Open();
  struct Case {
    int position;
    bool cluster;     // the cluster combo, "?" and "Subset Parameters:"
    bool itemFrame;   // the item frame and "Sets?"
    bool filterButtons;
  };
  // Tab 2 has all the parts, tab 8 lacks the cluster controls, and tab 7 has the cluster controls
  // but neither the item frame nor the filter buttons. The list, the groups combo and the option
  // buttons are expected on all three.
  const Case cases[] = {{2, true, true, true}, {8, false, true, true}, {7, true, false, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.position);
    ShowTab(each.position);
    const CSelector& selector = *Page().Current();
    EXPECT_EQ(!selector.m_cboCluster->isHidden(), each.cluster);
    EXPECT_EQ(!Control("cmdClusterInfo")->isHidden(), each.cluster);
    EXPECT_EQ(!Control("lblSubset")->isHidden(), each.cluster);
    EXPECT_EQ(!Control("fraItem")->isHidden(), each.itemFrame);
    EXPECT_EQ(!Control("cmdItemInfo")->isHidden(), each.itemFrame);
    EXPECT_EQ(!Control("cmdEnhanceSubsetItems")->isHidden(), each.filterButtons);
    EXPECT_EQ(!Control("cmdEditNamedFilter")->isHidden(), each.filterButtons);
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             selector.mlvItems, selector.m_cboGroups, selector.m_fraItemsFilter, selector.m_optSetsFilter})
      EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    // Only the shown tab's panel is visible.
    for (const auto& other : Page().Selectors())
      EXPECT_TRUE(other.get() == &selector || other->mlvItems->isHidden()) << other->Component();
  }
}

TEST_F(Selectors, NamedIsOfferedOnTheProcessTabOfARuleAwareDatabaseOnly) {
  Open();
  for (const bool ruleAware : {true, false}) {
    // The flag is changed on the open model, not in the database. Each ShowTab below moves to
    // another tab, which works out the enabling again from the flag.
    TheModel().Flags.RATRULEAware = ruleAware;
    for (int position : {0, 2, 7}) {
      ShowTab(position);
      EXPECT_EQ(Page().Current()->m_optNamedFilter->isEnabled(), ruleAware && position == 2)
          << ruleAware << " " << position;
    }
  }
}

TEST_F(Selectors, SwitchingFilterTypesReselectsTheEntryRememberedForEach) {
  // The fixture has its own filter _ALLPROC, so with these two the Named list has three entries.
  Open([](dao::Database& db) {
    db.Execute("INSERT INTO tblItemsFilters (Region, Item, Component, Description) VALUES "
               "('-', 'COAL', '1', 'Coal plants'), ('-', 'WIND', '1', 'Wind farms')");
  });
  ShowTab(2);
  CSelector& processes = *Page().Current();
  // A combination added meanwhile sorts before the remembered set, "All processes" (flag 1).
  Db().Execute(
      "INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES ('T', 6, 'Aaa combination')");

  ChooseFilterType(processes, true);
  EXPECT_EQ(processes.m_cboGroups->count(), 3);
  // The name is padded with spaces to ItemNameWidth, then come two spaces and the description.
  // COAL has four letters and so gets ItemNameWidth - 4 spaces. The descriptions line up because
  // the combo then uses a fixed-pitch font.
  EXPECT_EQ(processes.m_cboGroups->itemText(1).toStdString(),
            std::string("COAL").append(TheModel().ItemNameWidth - 4, ' ') + "  Coal plants");
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 0);  // nothing remembered yet: the first, remembered
  EXPECT_EQ(processes.msNamedGroupsFilterName, "_ALLPROC");
  EXPECT_TRUE(processes.m_cboGroups->font().fixedPitch());
  // The two dialog buttons follow the filter type: the sets button is off while Named is chosen,
  // and the other one is on.
  EXPECT_FALSE(Control("cmdEnhanceSubsetItems")->isEnabled());
  EXPECT_TRUE(Control("cmdEditNamedFilter")->isEnabled());
  processes.msNamedGroupsFilterName = "WIND";  // as a list built for it remembers it

  ChooseFilterType(processes, false);
  // The new combination in first place shows that the list was read again; "All processes" is
  // still chosen because it is remembered by flag and not by position.
  EXPECT_EQ(processes.m_cboGroups->itemText(0), "Aaa combination");
  EXPECT_EQ(processes.m_cboGroups->currentText(), "All processes");
  EXPECT_TRUE(Control("cmdEnhanceSubsetItems")->isEnabled());

  ChooseFilterType(processes, true);
  // WIND comes after _ALLPROC and COAL, so it is found again at index 2 by its name.
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 2);
  EXPECT_EQ(processes.msNamedGroupsFilterName, "WIND");
}

TEST_F(Selectors, AnEntryIsFoundByItsFlagOrExactName) {
  // Flags 1 and 2 already belong to sets. The descriptions are chosen so that one combination
  // sorts before its set and the other after it, which tests both outcomes of a shared flag.
  Open([](dao::Database& db) {
    db.Execute("INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES "
               "('T', 1, 'Aardvark combination'), ('T', 2, 'Zebra combination')");
  });
  ShowTab(2);
  CSelector& processes = *Page().Current();
  // A set and a combination with one flag: the one that comes first in the combo.
  processes.SelectItemInSetsFilterGroupsCombo(1);
  EXPECT_EQ(processes.m_cboGroups->currentText(), "Aardvark combination");
  // Picks some set shown to the user that shares no flag with the two combinations, so the match
  // can have one meaning only.
  const int anotherSet = Db()
                                        .Scalar("SELECT Flag FROM tblGROUPS WHERE Component = 'T' AND Flag <> 1 "
                                                "AND Flag <> 2 AND DisplayToUser <> 0")
                                        .ToInt32();
  processes.SelectItemInSetsFilterGroupsCombo(anotherSet);
  EXPECT_EQ(processes.m_cboGroups->currentData().toInt(), anotherSet);
  processes.SelectItemInSetsFilterGroupsCombo(2);
  // Here the set with flag 2 sorts before "Zebra combination" and is the one found.
  EXPECT_NE(processes.m_cboGroups->currentText(), "Zebra combination");
  EXPECT_EQ(processes.m_cboGroups->currentData().toInt(), 2);
  // No entry carries the flag: the first entry.
  processes.SelectItemInSetsFilterGroupsCombo(0);
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 0);

  Db().Execute(
      "INSERT INTO tblItemsFilters (Region, Item, Component, Description) VALUES ('-', 'PROCB', '1', 'B')");
  // Switching to Named reads the filters again and so lists PROCB, added after the tab was shown.
  ChooseFilterType(processes, true);
  processes.SelectItemInNamedFilterGroupsCombo("PROCB");
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 1);
  processes.msNamedGroupsFilterName = "PROCB";
  processes.SelectItemInNamedFilterGroupsCombo("procb");  // another letter case: not that filter
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 0);
  // Falling back to the first entry also replaces the remembered name, so PROCB is forgotten.
  EXPECT_EQ(processes.msNamedGroupsFilterName, "_ALLPROC");
}

TEST_F(Selectors, TheFilterCommandsRefuseTheOtherTypeAndOtherTabs) {
  Open();
  ShowTab(2);
  CSelector& processes = *Page().Current();
  struct Case {
    const char* button;
    bool named;
    int tab;
    std::string text;
    std::string title;
  };
  const Case cases[] = {
      {"cmdEnhanceSubsetItems", true, 2,
       "The [Sets Filter...] button can only be used when the Items Filter setting is 'Sets'.", ""},
      {"cmdEditNamedFilter", false, 2,
       "The [Named Filter...] button can only be used when the Items Filter setting is 'Named'.", ""},
      {"cmdEditNamedFilter", true, 0, "Right now, Named Filters are only available on the Technology tab.",
       "Named Filters on Technology tab only"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    ShowTab(each.tab);
    CSelector& selector = *Page().Current();
    // Named is not offered on tab 0; it is enabled by force here so that the command's own refusal
    // can be reached.
    selector.m_optNamedFilter->setEnabled(true);
    ChooseFilterType(selector, each.named);
    // Messages from changing the tab and the filter type are dropped, so that the count below
    // covers the click alone.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    Control("cmdEnhanceSubsetItems")->setEnabled(true);  // the enabling normally prevents the first two
    Control("cmdEditNamedFilter")->setEnabled(true);
    Control<QPushButton>(each.button)->click();
    // Fatal, because the checks below read the first message.
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, each.text);
    EXPECT_EQ(prompt.Messages()[0].title, each.title);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  }
  // A dialog closed with Cancel changes nothing.
  ShowTab(2);
  ChooseFilterType(processes, false);
  // An entry other than the first, so that a list reset by the cancelled dialog would show.
  processes.m_cboGroups->setCurrentIndex(3);
  prompt.Clear();
  // Must be set up before the click, since the click does not return until the modal dialog is
  // closed.
  shelltest::WhenModalShows<frmEnhanceSubsetItems>([](frmEnhanceSubsetItems& dialog) { dialog.reject(); });
  Control<QPushButton>("cmdEnhanceSubsetItems")->click();
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 3);
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(Selectors, ACombinationSavedBySetsFilterIsListedAndApplied) {
  Open();
  ShowTab(2);
  CSelector& processes = *Page().Current();
  shelltest::WhenModalShows<frmEnhanceSubsetItems>([](frmEnhanceSubsetItems& dialog) {
    // Chooses two sets by their keys in the dialog's list; their flags 2 and 4 combine to 6, the
    // flag expected of the new entry below.
    for (const char* key : {"2GF", "4GF"})
      dialog.lvSets_ItemClick(ListUtils::FindItemByKey(dialog.Controls().lvSets, key));
    dialog.cmdOK_Click();
  });
  Control<QPushButton>("cmdEnhanceSubsetItems")->click();
  // After OK the combo must list the new combination and have it chosen, without the test
  // selecting it.
  EXPECT_EQ(processes.m_cboGroups->currentText(), "ELE+CHP Processes (user defined)");
  EXPECT_EQ(processes.m_cboGroups->currentData().toInt(), 6);
}

TEST_F(Selectors, AComponentWithoutSetsOrAnEmptyFilterListIsToldOnceAndListsNothing) {
  // Queued before Open because the message about the missing groups appears while the database is
  // being opened. Open queues a further OK for the database status.
  prompt.Press(ui::Answer::OK);
  Open([](dao::Database& db) { db.Execute("UPDATE tblGROUPS SET DisplayToUser = 0 WHERE Component = 'W'"); });
  ASSERT_GE(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "This database has no Groups defined for Component\nTimeSlice. Unexpected behaviour will occur.");
  const CSelector& timeSlices = Selector("W");
  EXPECT_EQ(timeSlices.m_cboGroups->count(), 0);
  EXPECT_TRUE(timeSlices.mlvItems->isHidden());  // not left over the other tabs' lists
  EXPECT_TRUE(timeSlices.m_cboGroups->isHidden());
  // Tab 5 belongs to this selector. Its panel is shown like the others, with an empty list.
  ShowTab(5);
  EXPECT_FALSE(timeSlices.mlvItems->isHidden());
  EXPECT_EQ(timeSlices.mlvItems->topLevelItemCount(), 0);

  ShowTab(2);
  // Removes _ALLPROC too, so switching to Named finds nothing to list and must say so once.
  Db().Execute("DELETE FROM tblItemsFilters");
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  ChooseFilterType(*Page().Current(), true);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "This database has no Named Items Filters defined for the Process component. Unexpected behaviour will "
            "occur.");
  EXPECT_EQ(Page().Current()->m_cboGroups->count(), 0);
  // Leaving the tab and coming back with an empty combo must work; ShowTab's own check is the one
  // made here.
  ShowTab(0);
  ShowTab(2);
}

TEST_F(Selectors, GridControllersViewsAndTheListColour) {
  Open();
  CSelector& processes = Selector("T");
  ASSERT_NE(processes.FindCtable("vasT"), nullptr);
  EXPECT_FALSE(processes.FindCtable("vasT")->TIDSetting());
  EXPECT_TRUE(processes.FindCtable("vasTID")->TIDSetting());
  // Names are matched with their letter case.
  EXPECT_EQ(processes.FindCtable("vast"), nullptr);
  EXPECT_EQ(processes.FindCtable("vasT")->Tabtype(), "T");
  EXPECT_EQ(processes.FindCtable("vasT")->Selector(), &processes);

  struct Case {
    int given;
    int stored;
    bool timeSeries;
    bool timeIndependent;
  };
  // View 1 shows the time-independent grid, 2 shows both, and 0 the time-series grid alone. A
  // value out of range such as 7 is stored as 0, and the cboTypeData combo follows the stored
  // value, not the given one.
  for (const Case& each : {Case{1, 1, false, true}, Case{2, 2, true, true}, Case{7, 0, true, false}}) {
    processes.SetSpreadSheetView(each.given);
    EXPECT_EQ(processes.SpreadSheetView(), each.stored) << each.given;
    EXPECT_EQ(processes.FindCtable("vasT")->Place().Visible(), each.timeSeries) << each.given;
    EXPECT_EQ(processes.FindCtable("vasTID")->Place().Visible(), each.timeIndependent) << each.given;
    EXPECT_EQ(Control<QComboBox>("cboTypeData")->currentData().toInt(), each.stored);
  }
  Page().SetDataMode(3);  // the Results mode keeps its own view
  EXPECT_EQ(processes.SpreadSheetView(), 0);
  // The loop left the view of mode 2 at 0. Setting 1 in mode 3 must not carry over, so going back
  // to mode 2 gives 0 again.
  processes.SetSpreadSheetView(1);
  Page().SetDataMode(2);
  EXPECT_EQ(processes.SpreadSheetView(), 0);

  database::OpenModel& openModel = TheModel();
  // The option keeps red in the lowest byte: 0x00C0FFFF is red FF, green FF, blue C0, which is
  // QColor(0xFF, 0xFF, 0xC0) below.
  ProgramSettings().Options.GridFilterColor = 0x00C0FFFF;
  openModel.gcolSelectedRegions.Clear();
  // ClearItems is what applies the colour, so it is called after each change of the selected
  // regions. With no region selected the list takes the filter colour, with all of them selected
  // it is white.
  processes.ClearItems();
  EXPECT_EQ(processes.mlvItems->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  openModel.gcolSelectedRegions = openModel.gcolRegions;
  processes.ClearItems();
  EXPECT_EQ(processes.mlvItems->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(Selectors, TheListIsEnlargedOverTheDataPageAndGivenItsHeightBack) {
  Open();
  ShowTab(2);
  CSelector& processes = *Page().Current();
  const int height = processes.mlvItems->height();
  processes.ToggleSize();
  EXPECT_TRUE(processes.DroppedDown());
  // The enlarged list ends two pixels above the lower edge of fraData, its top staying where it
  // was.
  EXPECT_EQ(processes.mlvItems->y() + processes.mlvItems->height(), Control("fraData")->height() - 2);
  processes.ToggleSize();
  EXPECT_FALSE(processes.DroppedDown());
  EXPECT_EQ(processes.mlvItems->height(), height);
}

TEST_F(Selectors, GridControllersAreFiledByTheirGridsName) {
  Open();
  ShowTab(2);
  CSelector& processes = *Page().Current();
  CTable* timeIndependent = processes.FindCtable("vasTID");
  ASSERT_TRUE(timeIndependent);
  EXPECT_EQ(timeIndependent->id(), "vasTID");
  EXPECT_EQ(processes.FindCtable("vasT")->id(), "vasT");
  // The lookup respects letter case, so the same name in capitals finds nothing.
  EXPECT_FALSE(processes.FindCtable("VASTID"));

  int dataMode = Page().DataMode();
  // Builds a second controller on the grid that already has one, so that its name is taken.
  auto again = std::make_unique<CTable>(Home().HomeWindow().GridControllerInputs(dataMode));
  grid::SheetGrid& grid = Home().findChild<grid::SheetGridView*>("vasTID")->Grid();
  again->Construct(true, &grid, &grid);
  // A second controller under a name already filed is refused with an exception and does not
  // replace the first.
  EXPECT_THROW(processes.AddTable(std::move(again)), dao::DbError);
  // Removing one controller leaves the other filed under its own name.
  processes.RemoveTable("vasTID");
  EXPECT_FALSE(processes.FindCtable("vasTID"));
  EXPECT_TRUE(processes.FindCtable("vasT"));
}

TEST_F(Selectors, WithoutRoomBelowTheListTheEnlargementChangesNothing) {
  Open();
  ShowTab(2);
  CSelector& processes = *Page().Current();
  const int height = processes.mlvItems->height();
  QWidget* data = Control("fraData");
  const QSize size = data->size();
  // The frame now ends one pixel below the top of the list, which leaves no room to enlarge it.
  data->resize(size.width(), processes.mlvItems->y() + 1);
  processes.SetDroppedDown(true);
  EXPECT_EQ(processes.mlvItems->height(), height);
  // The frame gets its size back before the list is set to normal. Taking back an enlargement that
  // changed nothing must leave the height as it was, too.
  data->resize(size);
  processes.SetDroppedDown(false);
  EXPECT_EQ(processes.mlvItems->height(), height);
}

}  // namespace

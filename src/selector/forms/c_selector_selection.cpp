// The selector's selection: the delay after clicks, the selection collected within its limits,
// the grids reloaded for it, the item label, selecting one item, an item in all its regions or
// every row, and the grid-filter flag.
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/settings.h"
#include "regions/item_region_key.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/selection_texts.h"
#include "widgets/list_views.h"

namespace {

// Holding an arrow key or pressing it repeatedly would otherwise reload the grids for each row
// passed. Presses 300 ms apart keep restarting the 1000 ms wait, so it runs out only after the
// last one; a mouse click waits just 20 ms.
constexpr int kKeyDelayMs = 1000;
constexpr int kMouseDelayMs = 20;
constexpr const char* kGlobalRegion = "_GLOBAL";

}  // namespace

// --- Clicks ---

void CSelector::ItemClick(QTimer& tmrDelay, bool keyClick) {
  mbItemClickPending = true;
  tmrDelay.stop();
  tmrDelay.setInterval(keyClick ? kKeyDelayMs : kMouseDelayMs);
  tmrDelay.start();
}

// Rebuilds a Shift range so that it starts at the item last collected as current rather than at
// the first row. It does nothing while a click is already pending, and it marks one as pending
// even when there is no range to mend.
void CSelector::CheckAndFixLVBug(Qt::KeyboardModifiers shift) {
  if (mbItemClickPending) return;
  mbItemClickPending = true;
  if (msItemRegion.empty() || !(shift & Qt::ShiftModifier)) return;
  QTreeWidgetItem* current = ListUtils::FindItemByKey(mlvItems, msItemRegion);
  QTreeWidgetItem* clicked = mlvItems->currentItem();
  if (!current || !clicked) return;
  const int c = mlvItems->indexOfTopLevelItem(current);
  const int s = mlvItems->indexOfTopLevelItem(clicked);
  if (c < 1) return;  // the range from the first row is what the list made already
  // Clearing comes first because the range may reach above the old current row. With c = 5 and s =
  // 2, rows 0 to 4 are cleared and then 2 to 5 selected; in the other order rows 2 to 4 would be
  // lost.
  for (int i = 0; i < c; ++i) mlvItems->topLevelItem(i)->setSelected(false);
  for (int i = std::min(c, s); i <= std::max(c, s); ++i) mlvItems->topLevelItem(i)->setSelected(true);
}

// --- Collecting the selection ---

bool CSelector::CollectSelectedItems(bool takeEveryRow) {
  // Derives the counts, the region collections and the current item from the tree without changing
  // the tree. With takeEveryRow the rows are counted as if all were selected, which lets
  // SelectAllItems test the limits beforehand; a second call with false brings the real selection
  // back.
  mliCurrentItem = nullptr;
  QTreeWidgetItem* focused = mlvItems->currentItem();
  // The focused row is preferred only if it is selected; otherwise the loop takes the first row it
  // counts.
  if (mbHasItems && focused && focused->isSelected()) mliCurrentItem = focused;
  miNumItemsSelected = 0;
  mcolRegionsSelected.Clear();
  mcolRegionItemsSelected.Clear();
  const int rows = mlvItems->topLevelItemCount();
  for (int i = 0; i < rows; ++i) {
    QTreeWidgetItem* row = mlvItems->topLevelItem(i);
    if (!takeEveryRow && !row->isSelected()) continue;
    if (!mliCurrentItem) mliCurrentItem = row;
    ++miNumItemsSelected;
    const std::string key = ListUtils::ItemKey(row);
    GetOrAddRegionCollection(modMultiRegion::GetRegionFromItemRegionKey(key))
        .push_back(modMultiRegion::GetItemFromItemRegionKey(key));
  }
  if (miNumItemsSelected == 0) {
    msItemRegion.clear();
    mbMultipleItemsSelected = mbAllItemsSelected = false;
    return false;
  }
  msItemRegion = ListUtils::ItemKey(mliCurrentItem);
  mbMultipleItemsSelected = miNumItemsSelected >= 2;
  // Needs at least two rows, so the single row of a one-row list counts as one item and not as all
  // items.
  mbAllItemsSelected = mbMultipleItemsSelected && miNumItemsSelected == rows;
  return true;
}

// Keeps each row whose first column matches the current item, so an item listed for three regions
// leaves three rows selected. Callers therefore collect again afterwards instead of assuming a
// count of one.
void CSelector::ReselectCurrentItemOnly() {
  const QString text = mliCurrentItem ? mliCurrentItem->text(0) : QString();
  QTreeWidgetItem* last = nullptr;
  for (int i = 0; i < mlvItems->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = mlvItems->topLevelItem(i);
    const bool same = mliCurrentItem && row->text(0) == text;
    row->setSelected(same);
    if (same) last = row;
  }
  // NoUpdate moves the focus without collapsing the selection just made to a single row.
  if (last) mlvItems->setCurrentItem(last, 0, QItemSelectionModel::NoUpdate);
}

void CSelector::ShowAbsoluteSelectLimitMessage(bool selectAll) const {
  const selector::MessageText message = selector::AbsoluteSelectLimitMessage(selectAll, miNumItemsSelected);
  Prompt().Say(message.text, ui::Buttons::OK, ui::Icon::Information, message.title);
}

// Yes means that the user gives up the large selection: UpdateLVSelection then falls back to the
// current item and SelectAllItems stops. No carries on with all the items.
bool CSelector::PromptSelectLimitExceeded(bool selectAll) const {
  const selector::MessageText message =
      selector::SelectLimitPrompt(selectAll, miNumItemsSelected, m_frmHome.ProgramSettings().Options.MaxItemsToSelect);
  return Prompt().Say(message.text, ui::Buttons::YesNo, ui::Icon::Question, message.title) == ui::Answer::Yes;
}

// --- Applying the selection ---

void CSelector::UpdateLVSelection(bool bMessageNeededOnNumberOfItemsInLV) {
  // Carries the tree's selection through to the rest of the tab. The steps depend on one another:
  // the limits may shrink the selection, the conditions are built from what remains, and the label
  // and buttons read the recordset once it is positioned.
  const core::Settings& settings = m_frmHome.ProgramSettings();
  ui::BusyCursor busy(Prompt());
  CollectSelectedItems(false);
  // A list with a current row but nothing selected gets that row selected, so the grids have an
  // item to show.
  if (miNumItemsSelected == 0 && mbHasItems && mlvItems->currentItem()) {
    mlvItems->currentItem()->setSelected(true);
    CollectSelectedItems(false);
  }
  if (bMessageNeededOnNumberOfItemsInLV && m_frmHome.DataMode() != selector::kResults) {
    // This limit leaves no choice, whereas the one from the settings may be exceeded by answering
    // No. Neither applies when results are shown.
    if (miNumItemsSelected > selector::kAbsoluteSelectLimit) {
      ShowAbsoluteSelectLimitMessage(false);
      ReselectCurrentItemOnly();
      CollectSelectedItems(false);
    } else if (miNumItemsSelected > settings.Options.MaxItemsToSelect && PromptSelectLimitExceeded(false)) {
      ReselectCurrentItemOnly();
      CollectSelectedItems(false);
    }
  }
  msSQLRegionItemsForSpreadRecordSource = BuildSelectedItemsInList(ClusterItemPos());
  msSQLRegionItemsWithoutSpecificItemNumber = BuildSelectedItemsInList("");
  if (mbHasItems) {
    bool found = false;
    // The empty item means the tree's current row. Whether it was found is not needed here, as the
    // label and the buttons test the recordset themselves.
    PositionItemsRecordset("", "", found);
    if (IsOnParameterTab()) {
      const int view = ParameterSheetViewForSelection(Db());
      // The view found for the selection is stored except when it is both grids for several items;
      // then the view stored earlier stays in force.
      if (view != selector::kBothGrids || !mbMultipleItemsSelected) StoreSpreadSheetView(view);
    }
  }
  ShowSpreadsForDisplayMode(SpreadSheetView());
  ReloadGrids();
  const bool oneItem = mbHasItems && !mbMultipleItemsSelected;
  m_cmdItemInfo->setEnabled(oneItem);
  m_cmdClusterInfo->setEnabled(oneItem);
  WriteItemLabel();
  UpdateItemButtonsEnabling();
  m_frmHome.UpdateMenus();
  if (DroppedDown()) mlvItems->raise();
  UpdateCombo2(false);
}

void CSelector::ReloadGrids() {
  for (const auto& table : Tables()) {
    if (IsOnParameterTab() && miNumItemsSelected == 1) table->ChangeCluster(0);
    if (IsOnTradeTab())
      m_gridRequests.reload(*table, dao::Value(), true);
    else
      m_gridRequests.reload(*table, CurrentGroupFlags(), false);
  }
}

void CSelector::WriteItemLabel() {
  selector::ItemLabelFacts facts;
  facts.hasRows = mbHasItems;
  facts.allSelected = mbAllItemsSelected;
  facts.multipleSelected = mbMultipleItemsSelected;
  facts.count = miNumItemsSelected;
  facts.component = Component();
  facts.description = ComponentDescription();
  // Comes from the recordset's current row, so the label is right only after
  // PositionItemsRecordset has run.
  if (m_rsItems && !m_rsItems->Bof() && !m_rsItems->Eof()) facts.item = m_rsItems->Get("Item").TextOr();
  m_lblItemName->setText(QString::fromStdString(selector::ItemLabelCaption(facts)));
}

// --- Selecting ---

bool CSelector::SelectSingleLVItem(const std::string& item, bool switchGroupWhenMissing) {
  // An empty key, as after a selection of nothing, means the first row.
  if (item.empty()) return SelectListItemByIndex(1);
  if (ListUtils::SelectListItemByKey(mlvItems, item)) {
    mlvItems->scrollToItem(mlvItems->currentItem());
    UpdateLVSelection(false);
    return true;
  }
  // Index 0 is the last resort, so no switch is made from there, and that ends the recursion
  // through ChangeGroup. The result is false even if the item turns up after the switch: it tells
  // only whether the list on display had the key.
  if (switchGroupWhenMissing && m_cboGroups->currentIndex() > 0) {
    m_frmHome.SuppressControlEvents = true;
    m_cboGroups->setCurrentIndex(0);
    m_frmHome.SuppressControlEvents = false;
    ChangeGroup(item);
  }
  return false;
}

bool CSelector::SelectListItemByIndex(int position) {
  // Positions count from 1 while the tree counts from 0, so position 1 is topLevelItem(0).
  if (position < 1 || position > mlvItems->topLevelItemCount()) return false;
  try {
    return SelectSingleLVItem(ListUtils::ItemKey(mlvItems->topLevelItem(position - 1)), false);
  } catch (const std::exception&) {
    return false;
  }
}

void CSelector::SelectCurrentItemInAllRegions() {
  const QString item = QString::fromStdString(modMultiRegion::GetItemFromItemRegionKey(msItemRegion));
  for (int i = 0; i < mlvItems->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = mlvItems->topLevelItem(i);
    // Sets every row one way or the other, so earlier selections go too. The item's global row is
    // left out because only its regional rows are wanted.
    row->setSelected(row->text(0) == item && row->text(1) != kGlobalRegion);
  }
  // The item's own row is the current one, so that Edit and Browse act on it at once.
  if (QTreeWidgetItem* own = ListUtils::FindItemByKey(mlvItems, msItemRegion))
    mlvItems->setCurrentItem(own, 0, QItemSelectionModel::NoUpdate);
  if (QTreeWidgetItem* current = mlvItems->currentItem()) mlvItems->scrollToItem(current);
  UpdateLVSelection(false);
}

// True means only that the user asked for a filter first, in which case nothing has been selected.
// A completed selection, a refusal and an error all return false.
bool CSelector::SelectAllItems(bool prompt) {
  try {
    if (mbAllItemsSelected) return false;
    if (prompt) {
      const core::Settings& settings = m_frmHome.ProgramSettings();
      const bool limited = m_frmHome.DataMode() != selector::kResults;
      // Counts the rows as if selected, before the tree changes. Each way out below therefore
      // collects again with false, or the counts would describe a selection that does not exist.
      CollectSelectedItems(true);
      if (limited && miNumItemsSelected > selector::kAbsoluteSelectLimit) {
        ShowAbsoluteSelectLimitMessage(true);
        CollectSelectedItems(false);
        return false;
      }
      if (limited && miNumItemsSelected > settings.Options.MaxItemsToSelect && PromptSelectLimitExceeded(true)) {
        CollectSelectedItems(false);
        return false;
      }
      if (!FilterApplied()) {
        const ui::Answer answer =
            CountSpreadRecordsReturnedAndPromptUser("Would you like to apply a TS and TID Filter?", ui::Buttons::YesNoCancel,
                                                    ui::Answer::No, BuildSelectedItemsInList(ClusterItemPos()));
        // No is also what comes back unasked when the rows are within the limit, and it goes on to
        // select all. Yes and Cancel both leave the tree alone and differ only in the result.
        if (answer != ui::Answer::No) {
          CollectSelectedItems(false);
          return answer == ui::Answer::Yes;
        }
      }
    }
    mlvItems->selectAll();
    UpdateLVSelection(false);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    Prompt().Say("Error selecting all items: " + std::to_string(info.number) + " " + info.description, ui::Buttons::OK,
                 ui::Icon::Exclamation);
  }
  return false;
}

ui::Answer CSelector::CountSpreadRecordsReturnedAndPromptUser(const std::string& question, ui::Buttons buttons,
                                                              ui::Answer answerWithin,
                                                              const dao::BoundSql& condition, int defaultButton) {
  const long long timeSeries = m_gridRequests.countRows(*FindCtable("vasT"), condition);
  const long long timeIndependent = m_gridRequests.countRows(*FindCtable("vasTID"), condition);
  const int limit = m_frmHome.ProgramSettings().Options.MaxRecordsToDisplay;
  // The limit itself is still within bounds: with a limit of 5000, 3000 and 2000 rows pass without
  // a question, and one more row brings the prompt.
  if (timeSeries + timeIndependent <= limit) return answerWithin;
  const selector::MessageText message = selector::RowsToDisplayPrompt(timeSeries, timeIndependent, limit, question);
  return Prompt().Say(message.text, buttons, ui::Icon::Question, message.title, defaultButton);
}

// --- The grid filter ---

void CSelector::SetFilterApplied(bool applied) {
  SetFilterAppliedForCurrentMode(applied);
  for (const auto& table : Tables()) {
    // Each table learns the new state even while refreshing is disabled; only the reload and the
    // display wait.
    table->SetFilterApplied(applied);
    if (!DisableFilterRefresh()) m_gridRequests.reload(*table, CurrentGroupFlags(), false);
  }
  if (!DisableFilterRefresh()) ShowSpreadsForDisplayMode(SpreadSheetView());
}

std::int32_t CSelector::Group() const {
  // An entry's flag may be 0, so a combo without a current entry is reported as -1.
  return m_cboGroups->currentIndex() < 0 ? -1 : m_cboGroups->currentData().toInt();
}

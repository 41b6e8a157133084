#pragma once
// What frmCopyMoveAcrossScenarios holds and decides, without its window: the caller's set-up, the
// scenario lists and choices, the declaration-only check box, and OK with its two checks. The
// window shows the lists, passes the user's clicks here and closes when OK() says so.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"
#include "scenarios/scenario_combo_entries.h"

class QTreeWidget;

namespace copyitems {

class AcrossScenariosDialog {
 public:
  // --- Set by the caller before the showing ---
  std::int32_t CopyOrUpdateMode = 0;  // kept for the caller
  std::int16_t NoItemRegionsInList = 0;
  std::string InitialOriginScenarioSelected;
  std::string InitialDestinationScenarioSelected;
  bool CopyDeclarationOnlyEnabled = false;  // whether the caller allows declaration-only copies
  dao::BoundSql SQLRegionItemsForSpreadRecordSource;
  std::string CSelm_s1;  // the item position
  std::string Component;
  void SetOperation(const std::string& caption) { caption_ = caption; }
  void ItemsListView(QTreeWidget* list) { itemsListView_ = list; }

  // --- Read by the caller after the showing ---
  std::string ItemRegionList() const { return {}; }  // nothing fills it
  bool OKPressed() const { return okPressed_; }
  std::string OriginScenarioSelected;
  std::string DestinationScenarioSelected;
  bool CopyDeclarationOnly = false;
  const std::string& Caption() const { return caption_; }
  QTreeWidget* ItemsListViewOf() const { return itemsListView_; }

  // --- The window's side ---
  // Each showing: OK pressed False, both lists filled with their initial choice, the check box
  // unticked and enabled as the caller allows. The entries pad names to `nameWidth`, the model's
  // item-name width. A failure to read the scenarios is said through `prompt`.
  void Activate(ui::Prompt& prompt, dao::Database& db, int nameWidth);
  const scenarios::ScenarioComboEntries& OriginEntries() const { return origin_; }
  const scenarios::ScenarioComboEntries& DestinationEntries() const { return destination_; }
  void ClickOrigin(int index);
  // "BASE" as destination unticks and disables the check box; another enables it when allowed.
  void ClickDestination(int index);
  // A disabled box stays unticked.
  void ClickDeclarationOnly(bool ticked);
  bool DeclarationOnlyTicked() const { return ticked_; }
  bool DeclarationOnlyBoxEnabled() const { return boxEnabled_; }
  // True when the dialog closes: the scenarios differ and a selected item occurs in the origin.
  // A refusal shows its warning through `prompt`; after the count's, the origin list is to take
  // the focus.
  bool OK(ui::Prompt& prompt, dao::Database& db);
  bool FocusOriginAfterRefusal() const { return focusOrigin_; }

  // The number of selected items (on the commodity-group tab, true commodity groups) of the origin.
  long long CountSelectedItemsInOrigin(dao::Database& db) const;

 private:
  bool CheckSelectedItemsInOrigin(ui::Prompt& prompt, dao::Database& db);

  std::string caption_;
  QTreeWidget* itemsListView_ = nullptr;
  bool okPressed_ = false;
  scenarios::ScenarioComboEntries origin_;
  scenarios::ScenarioComboEntries destination_;
  bool ticked_ = false;
  bool boxEnabled_ = false;
  bool focusOrigin_ = false;
};

}  // namespace copyitems

#pragma once
// What the Delete command's tests on the main window share: a tab shown in Edit Data with a chosen
// scenario editable, a selection made as a user makes it, a mark that tells a rebuilt list, and
// every table's rows for comparing a database before and after.

#include <QTreeWidget>

#include <map>
#include <string>
#include <vector>

#include "items/forms/selector_deletion_tab.h"
#include "platform/dao/recordset.h"
#include "selector/selector_testing.h"
#include "widgets/list_views.h"

namespace deletiontest {

using Keys = std::vector<std::string>;

// The data page in Edit Data on the tab at `position`, `edited` editable among `scenarios`; the
// grids are not loaded.
inline CSelector& EditTab(selector::DataPage& page, frmHome& home, int position, const std::string& edited,
                          const Keys& scenarios) {
  home.Selection().SetSelectedScenariosPresent(true);
  home.Selection().SetSelectedCasesPresent(true);
  home.Selection().SetEditScenarioName(edited);
  home.Selection().SetSelectedScenarioNames(scenarios);
  if (page.DataMode() != selector::kEditData) page.ShowHomeOrDataPage(selector::kEditData);
  home.MenuEntry("mnuNavComponent(" + std::to_string(position) + ")")->trigger();
  CSelector& tab = *page.Current();
  tab.m_gridRequests.reload = [](CTable&, const dao::Value&, bool) {};
  tab.m_gridRequests.countRows = [](CTable&, const dao::BoundSql&) { return 0LL; };
  tab.ChangeGroup();
  return tab;
}

// Selects the entries of the keys, `current` the current one, and applies the selection.
inline void Select(CSelector& tab, const Keys& keys, const std::string& current) {
  QTreeWidget* list = tab.mlvItems;
  list->clearSelection();
  QTreeWidgetItem* focus = ListUtils::FindItemByKey(list, current);
  EXPECT_NE(focus, nullptr) << current;
  list->setCurrentItem(focus, 0, QItemSelectionModel::NoUpdate);
  for (const std::string& key : keys) {
    QTreeWidgetItem* row = ListUtils::FindItemByKey(list, key);
    EXPECT_NE(row, nullptr) << key;
    if (row) row->setSelected(true);
  }
  tab.UpdateLVSelection(false);
}

inline Keys SelectedKeys(const CSelector& tab) {
  Keys keys;
  for (int i = 0; i < tab.mlvItems->topLevelItemCount(); ++i)
    if (tab.mlvItems->topLevelItem(i)->isSelected()) keys.push_back(ListUtils::ItemKey(tab.mlvItems->topLevelItem(i)));
  return keys;
}

// A rebuilt list has new entries, without the mark.
constexpr int kMarkRole = Qt::UserRole + 77;
inline void MarkList(CSelector& tab) { tab.mlvItems->topLevelItem(0)->setData(0, kMarkRole, true); }
inline bool ListRebuilt(const CSelector& tab) {
  return tab.mlvItems->topLevelItemCount() == 0 || !tab.mlvItems->topLevelItem(0)->data(0, kMarkRole).toBool();
}

// Every row of every table, as text, by table.
inline std::map<std::string, std::string> TableContents(dao::Database& db) {
  std::map<std::string, std::string> contents;
  for (const std::string& table : db.TableNames()) {
    std::string& rows = contents[table];
    for (dao::Reader reader = db.OpenReader("SELECT * FROM " + dao::QuoteIdent(table));
         reader.Next();) {
      for (int i = 0; i < reader.FieldCount(); ++i) rows += reader.Get(i).TextOr("<null>") + "|";
      rows += "\n";
    }
  }
  return contents;
}

inline long long Count(dao::Database& db, const std::string& sql) { return db.Scalar(sql).LongOr(); }

}  // namespace deletiontest

#pragma once
// The controller of one data grid of the data page. Each tab's selector owns two: the time-series
// one on the grid vasT and the time-independent one on vasTID; every tab's pair drives the same
// two grids. The sheet grid facade is both the grid and its data control.
//
// Built so far: the binding to its grid and its selector, the grid's visibility. ChangeDatabase,
// ChangeCluster, ChangeItem, DroppedDown and FilterEmpty are the points where the reload and the
// column filters take over, CreateItem and DeleteIllegalParams those of the compulsory rows; until
// then they leave the grid as it is.

#include <cstdint>
#include <string>

#include "platform/dao/value.h"

namespace grid {
class SheetGrid;
}
namespace selector {
class SelectorState;
}

class CTable {
 public:
  // Binds the controller to its grid: the time-independent one when bTID.
  void Construct(bool bTID, grid::SheetGrid* datTable, grid::SheetGrid* vasTable);
  // The tab's selector and its component letter ("P" on the parameter tab, "H" on the trade tab).
  void AddToSelector(const std::string& sComponent1, selector::SelectorState* cSel);

  grid::SheetGrid* vasTable() const { return m_vasTable; }
  bool TIDSetting() const { return m_bTID; }
  // The name of the grid: "vasT" or "vasTID".
  std::string id() const;
  const std::string& Tabtype() const { return m_sComponent; }
  selector::SelectorState* Selector() const { return m_cselParent; }
  bool Visible() const;
  void SetVisible(bool visible);

  void ChangeDatabase();
  void ChangeCluster(int cluster);
  // Reloads the grid for the selector's selection; groupFlags are the current item's set flags
  // (Empty when not given).
  bool ChangeItem(const dao::Value& groupFlags = {}, bool keepWorkTables = false, bool fromTradeTab = false);
  bool DroppedDown() const;
  void SetDroppedDown(bool droppedDown);
  // The item's compulsory rows for its sets, in the edited scenario.
  void CreateItem(int cluster, const std::string& item, const std::string& region, std::int32_t groupFlags,
                  const std::string& capUnit);
  // Deletes the item's rows of parameters that its sets no longer allow, in the edited scenario.
  void DeleteIllegalParams(int cluster, const std::string& item, const std::string& region, std::int32_t groupFlags);
  // True when no column filter holds a criterion.
  bool FilterEmpty() const;

 private:
  bool m_bTID = false;
  grid::SheetGrid* m_datTable = nullptr;
  grid::SheetGrid* m_vasTable = nullptr;
  selector::SelectorState* m_cselParent = nullptr;
  std::string m_sComponent;
};

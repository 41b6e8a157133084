/*
 * Ties a controller to its grid and selector and forwards visibility to the grid, so no second
 * visible flag can drift from it. Construct has to run before Visible or SetVisible, because both
 * go through the grid pointer it stores. The grid and selector pointers are borrowed: nothing here
 * deletes them.
 */
#include "grid/grid_controller.h"

#include "grid/sheet_grid.h"

void CTable::Construct(bool bTID, grid::SheetGrid* datTable, grid::SheetGrid* vasTable) {
  m_bTID = bTID;
  m_datTable = datTable;
  m_vasTable = vasTable;
}

void CTable::AddToSelector(const std::string& sComponent1, selector::SelectorState* cSel) {
  m_cselParent = cSel;
  m_sComponent = sComponent1;
}

std::string CTable::id() const { return m_bTID ? "vasTID" : "vasT"; }

bool CTable::Visible() const { return m_vasTable->IsVisible(); }

void CTable::SetVisible(bool visible) { m_vasTable->SetVisible(visible); }

void CTable::ChangeDatabase() {}

void CTable::ChangeCluster(int) {}

void CTable::CreateItem(int, const std::string&, const std::string&, std::int32_t, const std::string&) {}

void CTable::DeleteIllegalParams(int, const std::string&, const std::string&, std::int32_t) {}

bool CTable::ChangeItem(const dao::Value&, bool, bool) { return true; }

bool CTable::DroppedDown() const { return false; }

void CTable::SetDroppedDown(bool) {}

bool CTable::FilterEmpty() const { return true; }

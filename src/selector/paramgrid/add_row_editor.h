#pragma once
// The add row of a parameter grid (Edit Data, the grid's last row): its set-up after a reload, its
// parameter list, the loading of the chosen parameter, the lists of its key columns and the value
// each takes, the value cells it fills, where the cursor goes next, and the combo memory of the
// last row added; and the compulsory rows of a new item, with the rows its sets no longer allow.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/add_row_lists.h"
#include "platform/dao/sql_text.h"
#include "selector/paramgrid/grid_binding.h"

namespace dao {
class Recordset;
}

namespace paramgrid {

class AddRowEditor {
 public:
  // The condition the grid's column filters put on a field for the filter of `key`, with its bound
  // values; empty while the filters are not applied.
  using FilterCondition = std::function<dao::BoundSql(const std::string& fieldExpr, const std::string& key)>;

  AddRowEditor(const GridBinding& grid, FilterCondition filterRows) : grid_(grid), filterRows_(std::move(filterRows)) {}

  // After a reload in Edit Data: the add row's cells, then its parameter list.
  void SetUpAddRow();
  // The add row's label: "CM" while the combo memory is on, else "Add".
  void SetAddRowCaption();
  // A changed cell of the add row: the chosen parameter's definition, then the key lists from the
  // changed column on, the value cells once every key is decided, and the cursor (one
  // column to the left when bAdjustCol).
  void ChangeAddRow(int Col, int Row, bool bAdjustCol);
  // The user changed the key cell Col of the add row: it is the column last handled.
  void KeyCellChanged(int Col, int Row);
  // The first entry of the TAB-ended list that sorts after `value`, "_" read as "/" on both sides
  // (so A_2 comes before A1); the first entry when none does.
  static std::string FindNextListEntry(const std::string& list, long count, const std::string& value);
  // The text tip of an add-row cell in the "Problem" colour.
  const std::string& AddRowProblem() const { return m_sAddRowProblem; }
  // The parameter scope of the add row's parameter list: global parameters only, local only, or
  // both, by the regions of the selection.
  std::string GlobalParamCondition() const;
  // The add-row column the cursor goes to next (grid/add_row_lists.h).
  int GetNextAddRowCol() const;
  // A row was added from the add row: with the combo memory on, its parameter and items (Item1 to
  // Item6) are what the next add row takes first.
  void RememberAddedRow(const std::string& parameter, const std::vector<std::string>& items);

  // --- Compulsory rows ---
  // Writes the item's compulsory rows for its sets into the edited scenario, on the grid's cluster
  // (which the caller has set to nCluster), in one transaction; rows already there are kept. A
  // failure writes nothing and is reported: false.
  bool CreateItem(int nCluster, const std::string& sNewItem, const std::string& sRegion, std::int32_t lNewFlags,
                  const std::string& sCapunitValue);
  // Deletes the item's rows in the edited scenario of parameters that its sets no longer allow, all
  // or none. Nothing in Results.
  void DeleteIllegalParams(int nCluster, const std::string& sAddedItem, const std::string& sRegion,
                           std::int32_t lFlags);

 private:
  // Compulsory rows: whether a row with "-none-" has no stand-in of the same other items yet, and
  // the insert of one row.
  bool IncompleteRowMissing(const std::string& dataTable, const std::string& region, const std::string& parameter,
                            const std::vector<std::string>& items) const;
  void InsertCompulsoryRow(const dao::Recordset& definition, const std::string& region, const std::string& parameter,
                           const std::vector<std::string>& items, const std::string& capUnit) const;
  void InitAddRow();
  // The add row's parameter list: every parameter of the cluster (trade and parameter tabs), or
  // those the selected items' sets allow.
  void FillParameterListAll();
  void FillParameterListBySets();
  // `list`: the entries, each followed by a TAB. A single entry, or the remembered parameter with
  // the combo memory, is taken at once.
  void SetParameterList(const std::string& list, const std::string& first, long count);
  // False when tblPARAMDATA has no such parameter.
  bool LoadAddRowParameter();
  // Builds the list of the key column at `position` (-1 Region, 0 Region2, 1..6 Item1..Item6) and
  // chooses its value; True when the column holds a value after.
  bool FillKeyColumnList(int position);
  // The regions or items of the position for the selection, the edited scenario and BASE, with
  // their set flags (fields Item, GroupFlags).
  dao::BoundSql BuildKeyListSQL(int position) const;
  // The regions in which the selected trade processes are defined.
  std::vector<std::string> GetSelectedTradeRegions() const;
  // Gives the key cell its list and its value: a single entry, the remembered item with the combo
  // memory, or the value it held; an empty list is a problem. True when the cell holds a value.
  bool SetKeyColumnList(const std::string& list, const std::string& first, long count, int position);
  // The value cells from the BASE row of the same keys, else from the defaults.
  void SetAddRowValuesFromBase();
  void SetAddRowCapacityValue(const std::string& scenario);
  // The first non-empty tblCAPUNITDEFAULTS value for the sets of the add row's process.
  std::string GetCapUnitDefault(const std::string& scenario) const;

  const GridBinding& grid_;
  FilterCondition filterRows_;
  int m_nAddRowCol = 0;  // the add-row column last handled
  grid::AddRowLists m_addRowLists;
  std::string m_sAddRowParam;  // the Parameter cell when it was last handled
  // Per key position + 1 (0 Region, 1 Region2, 2..7 Item1..Item6), 8 the I/E code: the value taken,
  // and the chosen parameter's component ("@" a region, "X" unused).
  std::string m_asAddRowKeys[9];
  std::string m_asAddRowComponents[9];
  long m_lAddRowCluster6 = 0;  // 41: a bilateral trade parameter
  std::string m_sAddRowProblem;  // the tip of a cell in the "Problem" colour
  // The add row's combo memory: the parameter and (entries 2 to 7) the items of the last row added.
  std::string m_sMemoryParam;
  std::string m_asMemoryKeys[9];
};

}  // namespace paramgrid

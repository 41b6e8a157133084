#pragma once
// The traded-commodities list of the trade-process dialog as data: one commodity per row from row
// 1 down, with its description, its commodity type, whether a trade matrix is specified for it
// and whether it is the master. The list has at least 60 rows and grows by the rows a pick needs.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace trade {

struct TradedCommodity {
  std::string name;
  std::string description;
  std::string type;
  bool specified = false;  // "Trade Matrix Specified"
  bool master = false;     // "Master Trade Matrix"
};

class TradedCommoditiesModel {
 public:
  static constexpr int kShownRows = 60;
  // Columns of the grid that shows the list.
  static constexpr int kNameColumn = 1, kDescriptionColumn = 2, kTypeColumn = 3, kSpecifiedColumn = 4,
                       kMasterColumn = 5;

  TradedCommoditiesModel() { Clear(); }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Row 1 is the first; a row past the list is empty.
  const TradedCommodity& Row(int row) const;
  // The name in a row (GetTradedCommodityInRow).
  const std::string& NameInRow(int row) const { return Row(row).name; }
  // The first row whose name equals the commodity (exact comparison), 0 when none.
  int RowOf(const std::string& commodity) const;

  // The rows that hold a name, top to bottom (ReadTradedCommoditiesGrid).
  std::vector<TradedCommodity> Filled() const;
  std::vector<std::string> FilledNames() const;

  // Every row empty (ClearTradedCommoditiesGrid).
  void Clear();
  // Writes the commodities into the rows after the last filled one, growing the list as needed.
  void Append(const std::vector<TradedCommodity>& commodities);
  // Empties the rows and closes the gaps: the rows that still hold a name move up in order.
  void RemoveRows(const std::vector<int>& rows);

  void SetSpecified(int row, bool specified);
  void SetMaster(int row, bool master);

  // The commodities that the process trades under one name at both ends in the scenario, in name
  // order, each with the description of its first region by name that has it in the scenario or
  // BASE and the type of that set row, "Trade Matrix Specified" ticked; a name that is no longer a
  // commodity there is left out (LoadTradedCommoditiesFromTOPIREs).
  void LoadTradedCommoditiesFromTOPIREs(dao::Database& db, const std::string& scenario, const std::string& process);

 private:
  TradedCommodity& At(int row);
  std::vector<TradedCommodity> rows_;  // rows_[0] is row 1
};

}  // namespace trade

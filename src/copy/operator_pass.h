#pragma once
// One operator pass: after processes were copied out of the library region into a destination
// region, the child rows of one table take the values of the operator parameters of one kind ("+"
// adds to the library parent's value, "×" multiplies it, "O" replaces it) that the destination
// region has in BASE, for the processes that pass each operator parameter's items filter. A row
// that an operator of another kind (or a second "O") already produced is left as it is and logged
// as ambiguous. Rows tagged "N", "U" or not at all are never touched.

#include <string>
#include <vector>

#include "copy/copy_log.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

inline constexpr const char* kOperatorAdd = "+";
inline constexpr const char* kOperatorMultiply = "\u00D7";
inline constexpr const char* kOperatorOverride = "O";

struct OperatorPass {
  bool indent = true;  // every line starts with two blanks
  bool timeIndependent = false;
  std::string itemPos;  // "1" for processes
  std::string op;       // kOperatorAdd, kOperatorMultiply or kOperatorOverride
  std::string destinationRegion;
  std::string destinationScenario;
  std::vector<std::string> items;
};

// `periodColumns` are the value columns of a time-series row; `rules` is a table recordset on
// tblRulesTempOperatorParams with its primary key. False only after an unexpected error, shown as
// "Unexpected error in CSelector::UpdateTblTIDorTDataForOperator: ...".
bool UpdateTblTIDorTDataForOperator(ui::Prompt& prompt, dao::Database& db,
                                    const std::vector<std::string>& periodColumns, const OperatorPass& pass,
                                    bool& ambiguityFound, CopyLog& log, dao::Recordset& rules);

}  // namespace copyitems

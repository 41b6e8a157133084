#pragma once
// The integrity check of the trade matrix shown: the first rule it breaks, with the rule's text
// and title, and whether the matrix is empty. Rules, in order: every tick needs the two commodity
// cells it joins (A); with different names, a commodity cell needs a tick in its row or column
// (B); in bilateral trade, at most one tick in a row (C) and in a column (D); and with different
// names the matrix must not be empty (E). Diagonal cells and the PCG row and column never count.

#include <string>

#include "itemdialogs/trade/trade_matrix_model.h"

namespace trade {

struct TradeMatrixCheck {
  bool passed = false;
  std::string problem;  // the text of the rule broken; "" when passed
  std::string title;    // its title
  bool empty = false;   // no trade cell is ticked
};

TradeMatrixCheck CheckTradeMatrix(const TradeMatrixModel& matrix);

}  // namespace trade

#pragma once
// The windows the grid controller opens from a click, as it asks for them (GridDialogs): the grid
// knows no windows, so services::Services holds the main window's.

#include <string>
#include <vector>

#include "core/unit_conflict_port.h"
#include "grid/grid_popup_state.h"

namespace grid {

// The modal "Parameter Details" dialog: the details text read-only, the row's comment editable
// only when editAllowed.
struct ParameterInfoRequest {
  std::string message;
  std::string comment;
  bool editAllowed = false;
};
struct ParameterInfoReply {
  bool cancel = true;
  std::string comment;  // as the user left it
};

// The modal pick of one line of a list ("View Descriptions"): every line is an entry, empty ones
// too; the line at currentIndex (-1: none) is current when it opens.
struct ChoiceRequest {
  std::string caption;
  std::vector<std::string> lines;
  int currentIndex = -1;
};
struct ChoiceReply {
  bool cancel = true;
  std::string itemName;  // the picked line's text before its first blank
};

// The library technology parameter editor on the grid's selected whole rows: mode 2 for the
// time-series grid, 3 for the time-independent one. DataUpdated: it rewrote local data or link rows.
class SheetGrid;
struct EditLibTechParamsRequest {
  int mode = 0;
  SheetGrid* grid = nullptr;
};
struct EditLibTechParamsReply {
  bool DataUpdated = false;
};

class GridDialogs {
 public:
  virtual ~GridDialogs() = default;
  virtual ParameterInfoReply ShowParameterInfo(const ParameterInfoRequest& request) = 0;
  virtual ChoiceReply ShowChoice(const ChoiceRequest& request) = 0;
  // Shows the main window's grid popup with these entry states at the pointer; the chosen entry's
  // command has run when it returns.
  virtual void ShowGridPopupMenu(const PopupState& state) = 0;
  virtual EditLibTechParamsReply ShowEditLibTechParams(const EditLibTechParamsRequest& request) = 0;
  // The unit-conflict dialog, modally (core/unit_conflict_port.h).
  virtual core::UnitConflictOutcome ShowUnitConflict(const core::UnitConflictRequest& request) = 0;
};

}  // namespace grid

#pragma once
// The windows the grid controller opens from a click, as it asks for them: the grid knows no
// windows, so the main window installs them at start-up. Until one is installed its call answers
// Cancel (the grid popup: no entry chosen), so that nothing is written.

#include <functional>
#include <string>
#include <vector>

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
using ParameterInfoDialog = std::function<ParameterInfoReply(const ParameterInfoRequest&)>;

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
using ChoiceDialog = std::function<ChoiceReply(const ChoiceRequest&)>;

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
using EditLibTechParamsDialog = std::function<EditLibTechParamsReply(const EditLibTechParamsRequest&)>;

// Shows the main window's grid popup with these entry states at the pointer; the chosen entry's
// command has run when it returns.
using GridPopupMenu = std::function<void(const PopupState&)>;

// Install (an empty function uninstalls).
void SetParameterInfoDialog(ParameterInfoDialog dialog);
void SetChoiceDialog(ChoiceDialog dialog);
void SetGridPopupMenu(GridPopupMenu menu);
void SetEditLibTechParamsDialog(EditLibTechParamsDialog dialog);

ParameterInfoReply ShowParameterInfo(const ParameterInfoRequest& request);
ChoiceReply ShowChoice(const ChoiceRequest& request);
void ShowGridPopupMenu(const PopupState& state);
EditLibTechParamsReply ShowEditLibTechParams(const EditLibTechParamsRequest& request);

}  // namespace grid

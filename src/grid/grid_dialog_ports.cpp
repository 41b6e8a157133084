/*
 * Keeps one replaceable callback per window and routes each request to it. The setters move a
 * callback into a single shared record, and the Show functions call it from there and hand its
 * reply back. With no callback installed, a request gets a default reply: cancelled for the two
 * dialogs, no data updated for the library editor, and no action for the popup.
 */
#include "grid/grid_dialog_ports.h"

namespace grid {

namespace {

struct Installed {
  ParameterInfoDialog parameterInfo;
  ChoiceDialog choice;
  GridPopupMenu popup;
  EditLibTechParamsDialog editLibTechParams;
};

// The record is built on the first call, so a setter may run during static initialisation without
// depending on the order of source files.
Installed& Ports() {
  static Installed ports;
  return ports;
}

}  // namespace

void SetParameterInfoDialog(ParameterInfoDialog dialog) { Ports().parameterInfo = std::move(dialog); }

void SetChoiceDialog(ChoiceDialog dialog) { Ports().choice = std::move(dialog); }

void SetGridPopupMenu(GridPopupMenu menu) { Ports().popup = std::move(menu); }

void SetEditLibTechParamsDialog(EditLibTechParamsDialog dialog) { Ports().editLibTechParams = std::move(dialog); }

ParameterInfoReply ShowParameterInfo(const ParameterInfoRequest& request) {
  return Ports().parameterInfo ? Ports().parameterInfo(request) : ParameterInfoReply{};
}

ChoiceReply ShowChoice(const ChoiceRequest& request) {
  return Ports().choice ? Ports().choice(request) : ChoiceReply{};
}

void ShowGridPopupMenu(const PopupState& state) {
  if (Ports().popup) Ports().popup(state);
}

EditLibTechParamsReply ShowEditLibTechParams(const EditLibTechParamsRequest& request) {
  return Ports().editLibTechParams ? Ports().editLibTechParams(request) : EditLibTechParamsReply{};
}

}  // namespace grid

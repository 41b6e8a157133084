#pragma once
// The dialogs the item commands of the data tabs open (services::Services holds the program's): a
// new item dialog of a tab for each command (item_dialog.h), and the parameter tab's two dialogs
// on the properties of a parameter definition or of an operator parameter. Each parameter dialog
// gives false when cancelled and leaves the properties as the user left them otherwise.

#include <memory>

#include "database/open_model.h"
#include "items/item_dialog.h"
#include "items/parameter_definitions.h"
#include "library/operator_parameter_definitions.h"

namespace items {

class ItemDialogs {
 public:
  virtual ~ItemDialogs() = default;
  virtual std::unique_ptr<ItemDialog> MakeItemDialog(ItemDialogKind kind) = 0;
  // frmEditParam on the model's parameter definition in the data page's mode `dataMode`, which
  // decides what may change.
  virtual bool ShowParamPropertiesDialog(const database::OpenModel& model, int dataMode,
                                         ParamProperties& properties) = 0;
  // frmOperatorParam.
  virtual bool ShowOperatorParamDialog(modOperatorParameter::OperatorParamProperties& properties) = 0;
};

}  // namespace items

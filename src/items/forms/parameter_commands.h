#pragma once
// Edit and Browse on the parameter tab: the properties of the current parameter definition in the
// parameter-properties dialog, or of an operator parameter in its own dialog, written back when the
// dialog is not cancelled. New on the operator-parameter set.

#include <functional>
#include <string>

#include "database/open_model.h"
#include "items/parameter_definitions.h"
#include "library/operator_parameter_definitions.h"

class CSelector;

namespace items {

// The parameter dialogs; each gives false when cancelled. An empty editParam stands for the
// parameter-properties dialog; the main window installs the operator-parameter dialog and the
// creation of an operator parameter (modOperatorParameter::NewOperatorParameter over that dialog),
// and without them both are cancelled at once.
struct ParameterDialogs {
  std::function<bool(ParamProperties&)> editParam;
  modOperatorParameter::OperatorParamDialog operatorParam;
  std::function<bool(std::string& name)> newOperatorParameter;
};
ParameterDialogs& InstalledParameterDialogs();

// `dataMode`: the data page's, which decides what the properties dialog lets change.
void EditParameterProperties(const database::OpenModel& model, int dataMode, CSelector& selector);
void EditOperatorParameter(const database::OpenModel& model, CSelector& selector);
// True when a new operator parameter was stored; `name` is then its name.
bool NewOperatorParameter(std::string& name);

}  // namespace items

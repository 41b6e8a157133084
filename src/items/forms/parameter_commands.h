#pragma once
// Edit and Browse on the parameter tab: the properties of the current parameter definition in the
// parameter-properties dialog, or of an operator parameter in its own dialog, written back when the
// dialog is not cancelled. New on the operator-parameter set.

#include <functional>
#include <string>

#include "items/parameter_definitions.h"

class CSelector;

namespace items {

// The parameter dialogs; each gives false when cancelled. Empty members stand for the program's
// own: the parameter-properties dialog, and for the operator parameters (not built yet) dialogs
// that are cancelled at once.
struct ParameterDialogs {
  std::function<bool(ParamProperties&)> editParam;
  std::function<bool(OperatorParamProperties&)> operatorParam;
  std::function<bool(std::string& name)> newOperatorParameter;
};
ParameterDialogs& InstalledParameterDialogs();

void EditParameterProperties(CSelector& selector);
void EditOperatorParameter(CSelector& selector);
// True when a new operator parameter was stored; `name` is then its name.
bool NewOperatorParameter(std::string& name);

}  // namespace items

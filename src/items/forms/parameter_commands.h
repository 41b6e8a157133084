#pragma once
// Edit and Browse on the parameter tab: the properties of the current parameter definition in the
// parameter-properties dialog, or of an operator parameter in its own dialog, written back when the
// dialog is not cancelled. New on the operator-parameter set.

#include <string>

#include "database/open_model.h"
#include "items/item_dialogs.h"
#include "items/parameter_definitions.h"
#include "platform/prompt/prompt.h"

class CSelector;

namespace items {

// The parameter-properties dialog frmEditParam over the active window, as the program shows it
// (items::ItemDialogs::ShowParamPropertiesDialog).
bool ShowEditParamDialog(ui::Prompt& prompt, const database::OpenModel& model, int dataMode,
                         ParamProperties& properties);

// Each shows its dialog of `dialogs`. `dataMode`: the data page's, which decides what the
// properties dialog lets change.
void EditParameterProperties(ItemDialogs& dialogs, const database::OpenModel& model, int dataMode,
                             CSelector& selector);
void EditOperatorParameter(ui::Prompt& prompt, ItemDialogs& dialogs, const database::OpenModel& model,
                           CSelector& selector);
// The operator-parameter dialog on a new operator parameter, stored in `db` unless cancelled: true
// with its name in `name`.
bool NewOperatorParameter(ItemDialogs& dialogs, dao::Database& db, std::string& name);

}  // namespace items

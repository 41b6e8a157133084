#pragma once
// The definitions of operator parameters: parameters of the parameter tab in the operator-parameter
// set whose data add to (+), multiply (×) or override (O) a library parent's value of one TIMES
// process parameter, for the processes of a named process items filter. One operator parameter is
// three rows under its name: its definition in tblParamData (beside the model's own parameters),
// the same definition in tblParamOperatorParams, and its map row in
// tblMapOperatorParamsToTIMESParams, which follows the tblParamOperatorParams row through a
// cascading relation. Its data rows are ordinary rows of tblTDATA or tblTIDDATA.
//
// Neither procedure begins a transaction: the item command around it holds one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modOperatorParameter {

// The flag of the operator-parameter set P_OPERDATA ("[Operator Parameters]") of component P.
inline constexpr std::int32_t kOperatorParameterSetFlag = 1073741824;

inline constexpr const char* kMultiply = "×";  // the multiplication sign, not the letter x
inline constexpr const char* kAdd = "+";
inline constexpr const char* kOverride = "O";

// The properties of the operator-parameter dialog (frmOperatorParam): the caller sets them, shows
// the dialog and reads them back when it was not cancelled.
struct OperatorParamProperties {
  std::string FormCaption;
  std::string LabelTitle;
  std::string ShortName;
  std::string Description;
  std::string OperatorType;     // kMultiply, kAdd or kOverride; empty: the first entry
  std::string MarkalParameter;  // the TIMES process parameter acted on; empty: the first entry
  std::string TechFilter;       // the named process items filter; empty: the first entry
  std::int16_t DecimalPlaces = 0;
  std::optional<double> DefaultValue;  // nullopt: Null
  std::string IEOptcodeDefault;        // empty: none
  bool Compulsory = false;             // carried through unchanged
  bool TID = false;                    // out only: the TIMES parameter is time-independent
};

// Shows the dialog modally; false when it was cancelled.
using OperatorParamDialog = std::function<bool(OperatorParamProperties&)>;

// Shows the dialog for a new operator parameter and writes its three rows: the two definitions
// (tblParamOperatorParams first) with the values of a new operator parameter, whatever the dialog
// held for the compulsory flag, and its map row, which replaces a map row left under the same
// name. True, with `name` set, when written; false when cancelled (nothing written, `name` kept).
bool NewOperatorParameter(dao::Database& db, const OperatorParamDialog& dialog, std::string& name);

// Deletes the operator parameter's definition rows, tblParamOperatorParams first (its map row goes
// with it); its data rows stay.
void DeleteOperatorParameter(dao::Database& db, const std::string& name);

// The edit of an operator parameter from `oldName` to the dialog's properties. On a rename the two
// definition rows take the name, description, decimals, default, default option code and TID (not
// the compulsory flag), and the map row, carried to the new name by the relation, is written under
// it; when the name stays, only the map row is written here (the tab writes the tblParamData row
// through its list). Each row that is missing is skipped after "Unable to find Operator Parameter
// '<old name>' in <table>!" (exclamation).
void WriteEditedOperatorParameter(ui::Prompt& prompt, dao::Database& db, const std::string& oldName,
                                  const OperatorParamProperties& properties);

}  // namespace modOperatorParameter

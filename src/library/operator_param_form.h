#pragma once
// The model of the operator-parameter dialog frmOperatorParam ("Add New or Edit Operator
// Parameter"): its lists (the three operators, the TIMES process parameters that are no operator
// parameters, the named process items filters), the boxes filled from the properties and read
// back, the OK and Cancel rules and "Named Filter...". The window shows `controls` and hands every
// change back; the model writes nothing to the database.

#include <functional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "filters/filter_dialogs.h"
#include "library/operator_parameter_definitions.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"

namespace library {

// The operators of the list, in list order.
inline const std::vector<std::string> kOperatorTypes = {modOperatorParameter::kMultiply, modOperatorParameter::kAdd,
                                                        modOperatorParameter::kOverride};

// Every parameter definition of cluster 31 (the TIMES process parameters) that is not itself an
// operator parameter, in name order.
std::vector<std::string> ReadTimesProcessParameters(dao::Database& db);

// A default option code as the dialog shows and returns it: empty for a blank text, a whole number
// for a number ("07" gives "7"), any other text as it stands.
std::string WholeNumberCodeText(const std::string& code);

class OperatorParamForm {
 public:
  // A dialog on the model, shown in the data page's mode `dataMode`, speaking through `prompt`; the
  // selection keeps the filter "Named Filter..." opens the filter list on.
  OperatorParamForm(ui::Prompt& prompt, const database::OpenModel& model, scenarios::Selection& selection,
                    int dataMode)
      : prompt_(prompt),
        db_(database::DatabaseOf(model)),
        selection_(selection),
        itemNameWidth_(model.ItemNameWidth),
        dataMode_(dataMode) {}

  ui::Prompt& Prompt() const { return prompt_; }

  // In before Load, out after a successful OK.
  modOperatorParameter::OperatorParamProperties Properties;
  // True until OK succeeds (Cancel, Esc and the close box leave it so).
  bool Cancel = true;

  struct Controls {
    std::string caption;
    std::string title;
    std::string name;
    std::string description;
    int operatorIndex = 0;
    std::vector<std::string> parameters;
    int parameterIndex = -1;
    std::string parameterDescription;  // of the chosen TIMES parameter
    std::vector<std::string> filters;  // the filter name padded to the item-name width, two blanks, its description
    int filterIndex = -1;
    std::string decimals;
    std::string defaultValue;
    std::string ieOptcode;
    bool compulsory = false;  // the hidden check box
    bool descriptionEnabled = false;
    bool defaultValueEnabled = false;
    bool okEnabled = false;
  };
  Controls controls;

  enum class Focus { Name, Description };
  // The box that takes the focus (its text selected) after Load or a refused OK.
  Focus focus = Focus::Name;

  // Fills the lists, selects the entries of the properties and fills the boxes; the enabling
  // follows the data mode.
  void Load();
  void ParameterChosen(int index);
  // OK is enabled exactly when neither the name nor the description is empty.
  void SetOKEnabled();
  // Refuses a name or description that a parameter definition has (the name message wins) and
  // stays open; otherwise sets the properties and clears Cancel. True when the dialog is to close.
  bool cmdOK_Click();

  // "Named Filter...": the items filter manager over the chosen filter, then the filter list
  // filled again with the filter applied there, or else the one chosen before (under its new name
  // when it was renamed; the first when it is gone). `refreshTechnologyTab` runs between the two.
  void cmdEditNamedFilter_Click(filters::FilterDialogs& dialogs,
                                const std::function<void()>& refreshTechnologyTab = {});

  // The filter name of list entry `index`: its first item-name-width characters, trimmed.
  std::string NamedFilterNameInCombo(int index) const;

 private:
  bool PopulateComboWithNamedFilters();
  void SelectItemInNamedFilterCombo(const std::string& name);
  void PropertiesToControls();
  void ControlsToProperties();
  bool Used(const char* field, const std::string& value);

  ui::Prompt& prompt_;
  dao::Database& db_;
  scenarios::Selection& selection_;
  int itemNameWidth_;
  int dataMode_;
  std::string initialName_;
  std::string initialDescription_;
};

}  // namespace library

#pragma once
// The parameter information of the "?" button: every parameter of the selected cluster that
// applies to the current item, or that holds data although it does not, with its two-character
// mark, as the texts of the information dialog.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "selector/parameter_rules.h"

namespace selector {

struct ParameterInformation {
  std::string caption;
  std::string textTS;   // time-series parameters
  std::string textTID;  // time-independent parameters
  std::string legend;   // the dialog's title line
};

// One listed parameter: its data character ('*' or ' ') and status ('I', 'X', 'C', 'O', ' ').
struct InformationLine {
  std::string parameter;
  std::string description;
  bool tid = false;
  char data = ' ';
  char status = ' ';
};

// The dialog's texts for the lines in parameter order: per text the illegal, missing, compulsory
// and optional groups in that order.
ParameterInformation ParameterInformationTexts(const ApplicabilityInputs& in, const std::vector<InformationLine>& lines);

// The information for the current item and the entry `cluster`; none, after its message, when
// the tab does not offer the cluster.
std::optional<ParameterInformation> GetClusterInfo2(ui::Prompt& prompt, dao::Database& db,
                                                    const ApplicabilityInputs& in, int cluster);

}  // namespace selector

#pragma once
// What the two dialogs that change the open database's periods share: the question when nothing
// is chosen, the two confirmations, and the schema work with its failure message. The dialog that
// adds periods and the one that deletes them differ only in their texts.

#include <functional>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"

namespace newdb {

struct PeriodChangeTexts {
  std::string form;              // "frmAddPeriodsToDatabase": names the failure message's procedure
  std::string nothingQuestion;   // asked when no period of either kind is chosen
  std::string nothingTitle;
  std::string confirmHeader;     // the confirmation's first line
  std::string note;              // its last line
  std::string confirmTitle;
  std::string secondConfirmTitle;
};

const PeriodChangeTexts& AddPeriodsTexts();
const PeriodChangeTexts& DeletePeriodsTexts();

// The confirmation: the header, an empty line, "  Data Time Periods: " with the data years joined by
// "," (when any), the same for the results years, an empty line and the note; lines end in CR LF.
std::string ConfirmationText(const PeriodChangeTexts& texts, const std::vector<std::string>& dataYears,
                             const std::vector<std::string>& resultsYears);
// The same asked a second time: "Please confirm" becomes "Please confirm for the second time".
std::string SecondConfirmationText(const std::string& confirmation);

enum class PeriodChangeAnswer {
  Close,   // nothing chosen, and the user leaves without a change
  Stay,    // the dialog stays open as it is
  Change,  // confirmed twice
};

// Asks the questions of OK.
PeriodChangeAnswer AskPeriodChange(ui::Prompt& prompt, const PeriodChangeTexts& texts,
                                   const std::vector<std::string>& dataYears,
                                   const std::vector<std::string>& resultsYears);

// Runs the schema work; a failure is shown as "Unexpected error in <form>::cmdOK_Click: <number>
// <description>" (information icon) and gives false, as does a cancelled work (which returns false).
bool RunPeriodChange(ui::Prompt& prompt, const PeriodChangeTexts& texts, const std::function<bool()>& work);

}  // namespace newdb

/*
 * Asks for and confirms a change of periods, then runs it, with the wording supplied by one of two
 * sets of texts. AskPeriodChange settles whether to close, stay or go on, and RunPeriodChange
 * carries out the work passed to it. The two do not call each other, so the caller has to run the
 * work only after the answer Change.
 */
#include "newdb/period_change.h"

#include "core/collections.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/error_words.h"
#include "platform/prompt/prompt.h"

namespace newdb {

const PeriodChangeTexts& AddPeriodsTexts() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const PeriodChangeTexts texts{
      "frmAddPeriodsToDatabase",
      "You have not selected any Data or Results Time Periods to add.\r\n\r\n"
      "Do you wish to exit the form without adding any Data or Results Time Periods?",
      "No Data/Results Periods selected to Add",
      "Please confirm that you wish to add to the current Database:",
      "NOTE: This addition is PERMANENT!  (But it can be undone by using the 'Delete Time Periods from Database' "
      "facility.)",
      "Confirm Addition of Data/Results Periods",
      "Second Confirm Addition of Data/Results Periods"};
  return texts;
}

const PeriodChangeTexts& DeletePeriodsTexts() {
  static const PeriodChangeTexts texts{
      "frmDeletePeriodsFromDatabase",
      "You have not selected any Data or Results Time Periods to delete.\r\n\r\n"
      "Do you wish to exit the form without deleting any Data or Results Time Periods?",
      "No Data/Results Periods selected for Delete",
      "Please confirm that you wish to delete from the current Database:",
      "NOTE: This deletion is PERMANENT and cannot be undone!",
      "Confirm Deletion of Data/Results Periods",
      "Second Confirm Deletion of Data/Results Periods"};
  return texts;
}

std::string ConfirmationText(const PeriodChangeTexts& texts, const std::vector<std::string>& dataYears,
                             const std::vector<std::string>& resultsYears) {
  std::string text = texts.confirmHeader + kLineBreak + kLineBreak;
  if (!dataYears.empty()) text += "  Data Time Periods: " + ListUtils::JoinWithCommas(dataYears) + kLineBreak;
  if (!resultsYears.empty()) text += "  Results Time Periods: " + ListUtils::JoinWithCommas(resultsYears) + kLineBreak;
  // Each list line already ends in a line break, so the one added here produces the empty line
  // before the note.
  return text + kLineBreak + texts.note;
}

std::string SecondConfirmationText(const std::string& confirmation) {
  // This depends on the header containing the words "Please confirm"; a header worded differently
  // would make the second question look just like the first.
  return modUtilities::ReplaceAll(confirmation, "Please confirm", "Please confirm for the second time");
}

PeriodChangeAnswer AskPeriodChange(ui::Prompt& prompt, const PeriodChangeTexts& texts,
                                   const std::vector<std::string>& dataYears,
                                   const std::vector<std::string>& resultsYears) {
  if (dataYears.empty() && resultsYears.empty()) {
    const ui::Answer leave = prompt.Say(texts.nothingQuestion, ui::Buttons::YesNo, ui::Icon::Question, texts.nothingTitle);
    return leave == ui::Answer::Yes ? PeriodChangeAnswer::Close : PeriodChangeAnswer::Stay;
  }
  // Built once and reused, so both questions list the same years.
  const std::string confirmation = ConfirmationText(texts, dataYears, resultsYears);
  if (prompt.Say(confirmation, ui::Buttons::OKCancel, ui::Icon::Exclamation, texts.confirmTitle, 2) != ui::Answer::OK)
    return PeriodChangeAnswer::Stay;
  if (prompt.Say(SecondConfirmationText(confirmation), ui::Buttons::OKCancel, ui::Icon::Exclamation,
                 texts.secondConfirmTitle, 2) != ui::Answer::OK)
    return PeriodChangeAnswer::Stay;
  return PeriodChangeAnswer::Change;
}

// False stands for both a cancelled and a failed work, and in the second case the user has already
// seen the message. Only exceptions derived from std::exception are caught; others pass to the
// caller.
bool RunPeriodChange(ui::Prompt& prompt, const PeriodChangeTexts& texts, const std::function<bool()>& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    modDatabase::ShowInformation(prompt, core::UnexpectedErrorText(texts.form + "::cmdOK_Click", error));
    return false;
  }
}

}  // namespace newdb

/*
 * Shows whether the money unit rule holds, as a mark and as a message. Both depend on one advice
 * text, where empty means that the rule holds, so the mark and the message agree.
 */
#include "items/forms/money_status_mark.h"

#include <QLabel>

#include "database/money_units.h"
#include "platform/prompt/prompt.h"

namespace items {

void ShowMoneyUnitsStatus(QLabel* mark, const std::string& advice) {
  mark->setText(advice.empty() ? QString::fromUtf8("\u2714") : QString::fromUtf8("\u2718"));
  mark->setStyleSheet(advice.empty() ? "color: rgb(0, 128, 0);" : "color: rgb(255, 0, 0);");
}

void CheckMoneyUnits(ui::Prompt& prompt, dao::Database& db, QLabel* mark) {
  const std::string advice = modUnits::CheckSingleMoneyUnits(db);
  // The mark is set before the message is shown, so it already gives the new outcome when the user
  // reads the text.
  ShowMoneyUnitsStatus(mark, advice);
  if (advice.empty())
    prompt.Say("This database contains just a single Money unit and a single Macro Money unit, as it should.",
               ui::Buttons::OK, ui::Icon::Information, "Single Money unit and single Macro Money unit");
  else
    prompt.Say(advice, ui::Buttons::OK, ui::Icon::Information, "Not single Money unit/single Macro Money unit");
}

}  // namespace items

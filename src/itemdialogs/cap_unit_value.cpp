/*
 * Tests the capacity text as a number and turns the user back when it fails.
 */
#include "itemdialogs/cap_unit_value.h"

#include "core/error_text.h"
#include "items/unit_conflict.h"
#include "platform/prompt/prompt.h"

namespace processes {

bool CapUnitValue::IsNumber() const { return items::IsFactorNumber(text_); }

bool CapUnitValue::CheckOnLeave(ui::Prompt& prompt, bool focusGoesToCancel, const std::function<void()>& refocus) {
  if (checking_ || focusGoesToCancel || IsNumber()) return true;
  checking_ = true;
  prompt.Beep();
  core::ShowWarning(prompt, kCapUnitValueNotANumber);
  // Runs with the flag still set, so a leave it sets off passes unchecked.
  refocus();
  checking_ = false;
  return false;
}

}  // namespace processes

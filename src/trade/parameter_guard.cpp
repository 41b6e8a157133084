/*
 * Compares the two names exactly, letter case included, and tells the user of a mismatch before
 * returning false, so that the calling writer can stop.
 */
#include "trade/parameter_guard.h"

#include <string>

#include "core/error_text.h"
#include "platform/prompt/prompt.h"
#include "trade/reported.h"

namespace trade {

bool IsParameterOfWriter(ui::Prompt& prompt, std::string_view parameter, std::string_view written,
                         std::string_view procedure) {
  if (parameter == written) return true;
  prompt.Say(core::SeriousLogicErrorText(std::string(kDialogModule) + std::string(procedure)));
  return false;
}

}  // namespace trade

#pragma once
// Runs a step of the time-slice services and turns a failure into the step's warning (exclamation
// icon): "Unexpected error in <where>: <number> <description>" and the suffix.

#include <exception>
#include <string>
#include <string_view>

#include "core/error_text.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSliceTIMES {

inline constexpr std::string_view kContactSuffix = " Please contact Veltrane!";

template <typename Work>
bool RunOrWarn(ui::Prompt& prompt, std::string_view where, std::string_view suffix, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText(where, error) + std::string(suffix));
    return false;
  }
}

}  // namespace modNewTimeSliceTIMES

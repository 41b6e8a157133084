#pragma once
// Runs a trade procedure's work; a failure shows "Unexpected error in <where>: <number>
// <description>" as a warning and gives false, so that the caller can stop or roll back.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/error_text.h"

namespace trade {

inline constexpr std::string_view kDialogModule = "frmAddItemTIMESTradeProcess::";

template <typename Work>
bool Reported(ui::Prompt& prompt, std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText(where, error));
    return false;
  }
}

// The same for a procedure of the trade-process dialog, named without its form.
template <typename Work>
bool ReportedInDialog(ui::Prompt& prompt, std::string_view procedure, Work&& work) {
  return Reported(prompt, std::string(kDialogModule) + std::string(procedure), std::forward<Work>(work));
}

// The same for a procedure whose work gives false after showing a failure of its own (or of a
// procedure it called): false then too, without a second message.
template <typename Work>
bool ReportedInDialogStep(ui::Prompt& prompt, std::string_view procedure, Work&& work) {
  bool done = false;
  const bool ran = ReportedInDialog(prompt, procedure, [&] { done = work(); });
  return ran && done;
}

}  // namespace trade

/*
 * Words a caught exception as the failure message of the filter procedures, using the number and
 * description that core::ErrorOf takes from it, and shows that text as a warning.
 */
#include "filters/filter_failure.h"

#include "core/error_text.h"

namespace filters {

std::string FilterFailureText(std::string_view prefix, const std::exception& error, bool point) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return std::string(prefix) + std::to_string(info.number) + " " + info.description + (point ? "." : "") +
         "\nPlease contact Veltrane!";
}

void ShowFilterFailure(ui::Prompt& prompt, std::string_view prefix, const std::exception& error, bool point) {
  core::ShowWarning(prompt, FilterFailureText(prefix, error, point));
}

}  // namespace filters

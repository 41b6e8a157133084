/*
 * Supplies the clock and number format for the timings and puts the log's text together.
 */
#include "copy/copy_log.h"

#include <chrono>

#include "platform/dao/value_format.h"

namespace copyitems {

CopyClock SteadyCopyClock() {
  return [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}

std::string FormatSeconds(double seconds) { return dao::FormatValue(dao::Value(seconds), "###0.00"); }

void CopyLog::Heading(const std::string& operation) {
  const std::string heading = "Log file for " + operation;
  Line(heading);
  // One dash for each byte of the heading: the operation "Copy" gives 17.
  Line(std::string(heading.size(), '-'));
  Line();
}

std::string CopyLog::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace copyitems

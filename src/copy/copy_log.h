#pragma once
// The log and the clock that the copies across regions share: the log collects its lines in
// order (the bulk copy writes them to its file), and a stage's seconds are differences of readings
// of a clock that never goes back, written as "###0.00".

#include <functional>
#include <string>
#include <vector>

namespace copyitems {

// Seconds since any fixed point; steady in the program, a scripted sequence in tests.
using CopyClock = std::function<double()>;

// The program's clock: std::chrono::steady_clock in seconds.
CopyClock SteadyCopyClock();

// At least one digit before the point and two after it: 0.5 gives "0.50", 1234.567 "1234.57".
std::string FormatSeconds(double seconds);

class CopyLog {
 public:
  void Line(std::string text = {}) { lines_.push_back(std::move(text)); }
  // "Log file for " + the operation, a line of as many "-", an empty line.
  void Heading(const std::string& operation);
  // label + seconds + " secs".
  void Timing(const std::string& label, double seconds) { Line(label + FormatSeconds(seconds) + " secs"); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines, each ended by a line break, as the log file holds them.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace copyitems

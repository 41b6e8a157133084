#pragma once
// The capacity value of an item dialog's units: the text its box shows, the text the box was last
// filled with, and the check of the box as the user leaves it.

#include <functional>
#include <string>

namespace ui {
class Prompt;
}

namespace processes {

inline constexpr const char* kCapUnitValueNotANumber = "CAPUNIT value is not a valid number!";

class CapUnitValue {
 public:
  const std::string& Text() const { return text_; }
  const std::string& Initial() const { return initial_; }
  // The box filled: the text and the one a restore goes back to.
  void Fill(const std::string& text) { initial_ = text_ = text; }
  void Change(const std::string& text) { text_ = text; }
  void Restore() { text_ = initial_; }
  bool Changed() const { return text_ != initial_; }
  // The one rule of a valid value (items::IsFactorNumber).
  bool IsNumber() const;
  // Leaving the box with a text that is no number beeps, warns "CAPUNIT value is not a valid
  // number!" and runs `refocus`; false then. Not checked when the focus goes to Cancel, nor while
  // the warning of an earlier leave shows.
  bool CheckOnLeave(ui::Prompt& prompt, bool focusGoesToCancel, const std::function<void()>& refocus);

 private:
  std::string initial_;
  std::string text_;
  bool checking_ = false;
};

}  // namespace processes

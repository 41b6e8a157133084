#include "platform/prompt/scripted_prompt.h"

namespace ui {

namespace {
Prompt* CurrentOrNull() {
  try {
    return &CurrentPrompt();
  } catch (...) {
    return nullptr;
  }
}
}  // namespace

ScriptedPrompt::ScriptedPrompt() : previous_(CurrentOrNull()) { SetCurrentPrompt(this); }

ScriptedPrompt::~ScriptedPrompt() { SetCurrentPrompt(previous_); }

ScriptedPrompt& ScriptedPrompt::Press(ui::Answer answer) { replies_.emplace_back(answer); return *this; }
ScriptedPrompt& ScriptedPrompt::Text(std::optional<std::string> text) { replies_.emplace_back(std::move(text)); return *this; }
ScriptedPrompt& ScriptedPrompt::Colour(std::optional<unsigned> colour) { replies_.emplace_back(colour); return *this; }
ScriptedPrompt& ScriptedPrompt::Print(bool print) { replies_.emplace_back(print); return *this; }

std::vector<std::string> ScriptedPrompt::Texts() const { return shown_; }

void ScriptedPrompt::Clear() {
  replies_.clear();
  messages_.clear();
  shown_.clear();
  unexpected_.clear();
  beeps_ = 0;
}

template <class T>
bool ScriptedPrompt::Next(T& out, const std::string& what) {
  if (!replies_.empty() && std::holds_alternative<T>(replies_.front())) {
    out = std::get<T>(replies_.front());
    replies_.pop_front();
    return true;
  }
  unexpected_.push_back(what);
  return false;
}

ui::Answer ScriptedPrompt::Show(const Message& message) {
  messages_.push_back(message);
  shown_.push_back(message.text);
  ui::Answer answer = ui::Answer::OK;
  if (Next(answer, message.text)) return answer;
  // No scripted answer: the default button of the box.
  static const ui::Answer kButtons[][3] = {
      {ui::Answer::OK, ui::Answer::OK, ui::Answer::OK},
      {ui::Answer::OK, ui::Answer::Cancel, ui::Answer::Cancel},
      {ui::Answer::Abort, ui::Answer::Retry, ui::Answer::Ignore},
      {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel},
      {ui::Answer::Yes, ui::Answer::No, ui::Answer::No},
      {ui::Answer::Retry, ui::Answer::Cancel, ui::Answer::Cancel},
  };
  const int b = message.defaultButton >= 1 && message.defaultButton <= 3 ? message.defaultButton - 1 : 0;
  return kButtons[static_cast<int>(message.buttons)][b];
}

std::optional<std::string> ScriptedPrompt::Input(const std::string& prompt, const std::string& title,
                                                 const std::string& defaultText) {
  shown_.push_back(prompt);
  std::optional<std::string> text;
  if (Next(text, "input: " + prompt)) return text;
  return std::nullopt;
}

std::optional<std::string> ScriptedPrompt::OpenFile(const FileDialog& dialog) {
  std::optional<std::string> text;
  if (Next(text, "open file: " + dialog.title)) return text;
  return std::nullopt;
}

std::optional<std::string> ScriptedPrompt::SaveFile(const FileDialog& dialog) {
  std::optional<std::string> text;
  if (Next(text, "save file: " + dialog.title)) return text;
  return std::nullopt;
}

std::optional<std::string> ScriptedPrompt::ChooseFolder(const std::string& title, const std::string& folder) {
  std::optional<std::string> text;
  if (Next(text, "folder: " + title)) return text;
  return std::nullopt;
}

std::optional<unsigned> ScriptedPrompt::ChooseColour(unsigned initial) {
  std::optional<unsigned> colour;
  if (Next(colour, "colour")) return colour;
  return std::nullopt;
}

bool ScriptedPrompt::ChoosePrinter() {
  bool print = false;
  if (Next(print, "print")) return print;
  return false;
}

}  // namespace ui

/*
 * Answers dialogs from a queue that a test fills beforehand. Each dialog first records what it was
 * asked, then goes through Next, which hands out the front reply if its type fits the dialog.
 * Without a fitting reply the caller falls back to a default button, cancel or false.
 */
#include "platform/prompt/scripted_prompt.h"

namespace ui {

// The rows are indexed by the value of Buttons, so they must stay in the order of that enum. For
// YesNoCancel, 2 gives No, while 0 or 4 falls back to Yes.
Answer DefaultAnswer(Buttons buttons, int defaultButton) {
  static const std::vector<Answer> kButtons[] = {
      {Answer::OK},
      {Answer::OK, Answer::Cancel},
      {Answer::Abort, Answer::Retry, Answer::Ignore},
      {Answer::Yes, Answer::No, Answer::Cancel},
      {Answer::Yes, Answer::No},
      {Answer::Retry, Answer::Cancel},
  };
  const auto& box = kButtons[static_cast<int>(buttons)];
  const bool inRange = defaultButton >= 1 && defaultButton <= static_cast<int>(box.size());
  return box[inRange ? defaultButton - 1 : 0];
}

ScriptedPrompt& ScriptedPrompt::Press(Answer answer) {
  replies_.emplace_back(answer);
  return *this;
}
// A nullopt is still queued as a reply of the text kind, so a scripted cancel is not reported as
// unexpected.
ScriptedPrompt& ScriptedPrompt::Text(std::optional<std::string> text) {
  replies_.emplace_back(std::move(text));
  return *this;
}
ScriptedPrompt& ScriptedPrompt::Files(std::optional<std::vector<std::string>> paths) {
  replies_.emplace_back(std::move(paths));
  return *this;
}
ScriptedPrompt& ScriptedPrompt::Colour(std::optional<unsigned> colour) {
  replies_.emplace_back(colour);
  return *this;
}
ScriptedPrompt& ScriptedPrompt::Print(bool print) {
  replies_.emplace_back(print);
  return *this;
}

// The busy depth stays, since a BusyCursor still in scope will send its "off" later. The
// unexpected handler stays set too.
void ScriptedPrompt::Clear() {
  replies_.clear();
  messages_.clear();
  shown_.clear();
  inputs_.clear();
  fileDialogs_.clear();
  unexpected_.clear();
  beeps_ = 0;
}

// Only the front reply is looked at, and one of another type stays in place. With a Text queued
// first, a message box gets its default button and the text still waits for the next input box.
// The entry is recorded before the handler runs, so the handler already finds it in Unexpected().
template <class T>
std::optional<T> ScriptedPrompt::Next(const std::string& what) {
  if (!replies_.empty() && std::holds_alternative<T>(replies_.front())) {
    T reply = std::get<T>(replies_.front());
    replies_.pop_front();
    return reply;
  }
  unexpected_.push_back(what);
  if (onUnexpected_) onUnexpected_(what);
  return std::nullopt;
}

// Next returns an optional around the reply's own optional: the outer nullopt means no fitting
// reply, the inner one a scripted cancel. Both reach the caller as a cancel.
std::optional<std::string> ScriptedPrompt::NextText(const std::string& what) {
  return Next<std::optional<std::string>>(what).value_or(std::nullopt);
}

Answer ScriptedPrompt::Show(const Message& message) {
  messages_.push_back(message);
  shown_.push_back(message.text);
  return Next<Answer>("message: " + message.text).value_or(DefaultAnswer(message.buttons, message.defaultButton));
}

std::optional<std::string> ScriptedPrompt::Input(const std::string& prompt, const std::string& title,
                                                 const std::string& defaultText) {
  shown_.push_back(prompt);
  inputs_.push_back({prompt, title, defaultText});
  return NextText("input: " + prompt);
}

void ScriptedPrompt::SetBusy(bool busy) {
  if (busy)
    ++busy_;
  else if (busy_ > 0)
    --busy_;
}

std::optional<std::string> ScriptedPrompt::OpenFile(const FileDialog& dialog) {
  fileDialogs_.push_back(dialog);
  return NextText("open file: " + dialog.title);
}

// Takes a reply of the list kind queued by Files; the base class version would go through OpenFile
// and look for a Text.
std::optional<std::vector<std::string>> ScriptedPrompt::OpenFiles(const FileDialog& dialog) {
  fileDialogs_.push_back(dialog);
  return Next<std::optional<std::vector<std::string>>>("open files: " + dialog.title).value_or(std::nullopt);
}

std::optional<std::string> ScriptedPrompt::SaveFile(const FileDialog& dialog) {
  fileDialogs_.push_back(dialog);
  return NextText("save file: " + dialog.title);
}

std::optional<std::string> ScriptedPrompt::ChooseFolder(const std::string& title, const std::string& folder) {
  // A folder request is kept in the file dialogs' record with just its title and start folder
  // filled in.
  fileDialogs_.push_back(FileDialog{title, folder, {}, {}, {}});
  return NextText("folder: " + title);
}

std::optional<unsigned> ScriptedPrompt::ChooseColour(unsigned initial) {
  return Next<std::optional<unsigned>>("colour").value_or(std::nullopt);
}

bool ScriptedPrompt::ChoosePrinter() { return Next<bool>("print").value_or(false); }

}  // namespace ui

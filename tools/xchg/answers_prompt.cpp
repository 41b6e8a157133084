/*
 * Answers dialogs without a user. SetAnswers turns words into a queue, and Show takes from its
 * front once for each message box with more than one button, so the words must stand in the order
 * in which the questions come up. Show, the input box and the file and folder dialogs all end in
 * Note, which keeps the lines in call order.
 */
#include "xchg/answers_prompt.h"

#include <algorithm>
#include <map>

#include "core/text_helpers.h"

namespace xchg {

namespace {

// Keys are lower case because SetAnswers lowers a word before it looks it up. Each answer has one
// word, so WordOf can search the map backwards.
const std::map<std::string, ui::Answer>& AnswerWords() {
  static const std::map<std::string, ui::Answer> kWords = {
      {"ok", ui::Answer::OK},         {"cancel", ui::Answer::Cancel}, {"abort", ui::Answer::Abort},
      {"retry", ui::Answer::Retry},   {"ignore", ui::Answer::Ignore}, {"yes", ui::Answer::Yes},
      {"no", ui::Answer::No}};
  return kWords;
}

std::string WordOf(ui::Answer answer) {
  for (const auto& [word, value] : AnswerWords())
    if (value == answer) return word;
  return "?";
}

// The buttons a message box offers.
std::vector<ui::Answer> ButtonsOf(ui::Buttons buttons) {
  using ui::Answer;
  switch (buttons) {
    case ui::Buttons::OK: return {Answer::OK};
    case ui::Buttons::OKCancel: return {Answer::OK, Answer::Cancel};
    case ui::Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case ui::Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case ui::Buttons::YesNo: return {Answer::Yes, Answer::No};
    case ui::Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
  }
  // Reached only by a value outside the cases above; the list is never empty, which Show relies on
  // when it takes front() and back().
  return {Answer::OK};
}

// One line of text: line breaks shown as "\n".
std::string EscapedLineBreaks(const std::string& text) {
  // The pair goes first: replacing "\n" first would leave a stray carriage return before each
  // mark.
  return modUtilities::ReplaceAll(modUtilities::ReplaceAll(text, "\r\n", "\\n"), "\n", "\\n");
}

}  // namespace

bool AnswersPrompt::SetAnswers(const std::vector<std::string>& answers) {
  answers_.clear();
  for (const std::string& word : answers) {
    const auto found = AnswerWords().find(modUtilities::LowerCase(word));
    if (found == AnswerWords().end()) return false;
    answers_.push_back(found->second);
  }
  return true;
}

ui::Answer AnswersPrompt::Show(const ui::Message& message) {
  const std::vector<ui::Answer> buttons = ButtonsOf(message.buttons);
  ui::Answer answer = buttons.front();
  // A box with one button uses up no scripted answer, so notices between questions don't shift the
  // script.
  if (buttons.size() > 1) {
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    } else {
      unscripted_ = true;
      const auto has = [&](ui::Answer a) { return std::find(buttons.begin(), buttons.end(), a) != buttons.end(); };
      // YesNoCancel gives No and RetryCancel gives Cancel; AbortRetryIgnore has neither, so its
      // last button, Ignore, is taken.
      answer = has(ui::Answer::No) ? ui::Answer::No : has(ui::Answer::Cancel) ? ui::Answer::Cancel : buttons.back();
    }
  }
  if (firstWarning_.empty() && (message.icon == ui::Icon::Critical || message.icon == ui::Icon::Exclamation))
    firstWarning_ = EscapedLineBreaks(message.text);
  Note(message.title, message.text, WordOf(answer));
  return answer;
}

// Cancelling is an empty optional, not an empty string; it neither uses a scripted answer nor sets
// unscripted_.
std::optional<std::string> AnswersPrompt::Input(const std::string& prompt, const std::string& title,
                                                const std::string&) {
  Note(title, prompt, "cancel");
  return std::nullopt;
}

std::optional<std::string> AnswersPrompt::OpenFile(const ui::FileDialog& dialog) {
  Note(dialog.title, "open file", "cancel");
  return std::nullopt;
}

std::optional<std::string> AnswersPrompt::SaveFile(const ui::FileDialog& dialog) {
  Note(dialog.title, "save file", "cancel");
  return std::nullopt;
}

std::optional<std::string> AnswersPrompt::ChooseFolder(const std::string& title, const std::string&) {
  Note(title, "choose folder", "cancel");
  return std::nullopt;
}

void AnswersPrompt::Note(const std::string& title, const std::string& text, const std::string& answer) {
  lines_.push_back("dialog: " + EscapedLineBreaks(title) + " | " + EscapedLineBreaks(text) + " | " + answer);
}

}  // namespace xchg

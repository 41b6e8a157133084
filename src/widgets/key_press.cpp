/*
 * Judges one key at a time through the keyCode reference: a rule that returns without touching it
 * lets the key pass. The rules keep no state between keys, so the caret comes from the caller or,
 * in ComboItemNameKeyPress, from the combo box. That rule checks the length first and then leaves
 * the character itself to ItemNameKeyPress.
 */
#include "widgets/key_press.h"

#include <QLineEdit>
#include <string>

#include "core/name_box_rule.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
// 32 in ASCII: 'b' (98) less 32 is 'B' (66).
constexpr int kCaseOffset = 'a' - 'A';
constexpr int kComboNameLimit = 16;

bool IsLower(int c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

void DropWithBeep(ui::Prompt& prompt, int& keyCode) {
  keyCode = 0;
  prompt.Beep();
}

// Enter in a box followed by a next control: the focus moves on instead.
void EnterMovesFocus(int& keyCode, QWidget* nextControl) {
  keyCode = 0;
  if (nextControl) nextControl->setFocus();
}

}  // namespace

namespace modFormUtilities {

void DigitsOnlyKeyPress(ui::Prompt& prompt, int& keyCode, QWidget* nextControl) {
  if (IsDigit(keyCode) || keyCode == kTab || keyCode == kBackspace) return;
  if (keyCode == kEnter)
    EnterMovesFocus(keyCode, nextControl);
  else
    DropWithBeep(prompt, keyCode);
}

void NumberKeyPress(ui::Prompt& prompt, int& keyCode, QWidget* nextControl) {
  if (IsDigit(keyCode) || keyCode == '.' || keyCode == '-' || keyCode == kTab || keyCode == kBackspace) return;
  if (keyCode == kEnter) {
    if (nextControl) EnterMovesFocus(keyCode, nextControl);
    return;
  }
  DropWithBeep(prompt, keyCode);
}

}  // namespace modFormUtilities

namespace basGlob {

void ItemNameKeyPress(ui::Prompt& prompt, int& keyCode, int caretPosition, std::string_view component,
                      std::string_view kind, bool otherFamily) {
  if (keyCode == kBackspace) return;
  // Comes before the caret test, so a small letter typed at position 0 is raised and accepted as a
  // valid first letter.
  if (IsLower(keyCode)) {
    keyCode -= kCaseOffset;
    return;
  }
  if (caretPosition == 0) {
    if (IsUpper(keyCode)) return;
    DropWithBeep(prompt, keyCode);
    prompt.Say("Name for " + std::string(kind) + " must begin with an alphabetic character.", ui::Buttons::OK,
               ui::Icon::Information);
    return;
  }
  if (IsUpper(keyCode) || IsDigit(keyCode)) return;
  const bool signsAllowed = !(component == "W" && otherFamily);
  const bool regionSign = keyCode == '-' || keyCode == '_';
  const bool otherSign = keyCode == '&' || keyCode == '.';
  // "&" passes for component "W" unless otherFamily is set, but never for "@", where "-" still
  // passes.
  if (signsAllowed && (regionSign || (otherSign && component != "@"))) return;
  // Past the first position a refused key vanishes without beep or message.
  keyCode = 0;
}

void ComboItemNameKeyPress(ui::Prompt& prompt, int& keyCode, const QComboBox* combo) {
  const QLineEdit* edit = combo->lineEdit();
  const bool hasSelection = edit && edit->hasSelectedText();
  // Typing over a selection replaces it, so a full name may still be overtyped. With nothing
  // selected, a 15-character name takes one more key and a 16-character name takes none.
  if (combo->currentText().size() >= kComboNameLimit && !hasSelection) {
    if (keyCode != kEnter && keyCode != kTab && keyCode != kBackspace) DropWithBeep(prompt, keyCode);
    return;
  }
  const int caret = !edit ? 0 : hasSelection ? edit->selectionStart() : edit->cursorPosition();
  ItemNameKeyPress(prompt, keyCode, caret, "");
}

void IdentifierKeyPress(ui::Prompt& prompt, int& keyCode, bool keepCase) {
  if (IsLower(keyCode)) {
    if (!keepCase) keyCode -= kCaseOffset;
    return;
  }
  // Checked before the cast to char, which could cut a larger code down to an allowed one: 321
  // would become 65, 'A'.
  const bool ascii = keyCode > 0 && keyCode < 128;
  if (keyCode == kBackspace || (ascii && core::IsNameBoxCharacter(static_cast<char>(keyCode)))) return;
  DropWithBeep(prompt, keyCode);
}

void LowerCaseKeyPress(int& keyCode) {
  if (IsUpper(keyCode)) keyCode += kCaseOffset;
}

void NoQuotesKeyPress(ui::Prompt& prompt, int& keyCode) {
  // Only the straight quotes, codes 34 and 39, are dropped; typographic quotes have other codes
  // and pass.
  if (keyCode == '"' || keyCode == '\'') DropWithBeep(prompt, keyCode);
}

void NameWithSpacesKeyPress(ui::Prompt& prompt, int& keyCode) {
  if (IsLower(keyCode) || IsUpper(keyCode) || IsDigit(keyCode)) return;
  switch (keyCode) {
    case '_': case '-': case '&': case '.': case ' ': case kBackspace: return;
    default:
      DropWithBeep(prompt, keyCode);
  }
}

}  // namespace basGlob

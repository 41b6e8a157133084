/*
 * Checks a name in a fixed order (empty, forbidden character, too long) and words the first
 * refusal it meets. The name check leaves its last step to the width check, which also serves
 * other texts by itself. Both return nothing for a text that fits.
 */
#include "core/name_box_rule.h"

#include "core/text_helpers.h"
#include "core/windows1252.h"

namespace core {

namespace {

// Takes an unsigned byte: as a signed char, a UTF-8 byte from 128 up would be negative and pass
// for a control character.
bool IsControl(unsigned char byte) { return byte < 32 || byte == 127; }

// The bytes of the UTF-8 character that begins at `at` (one byte when they are no such character).
std::string CharacterAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The high bits of the lead byte give the length: 0xC3 & 0xE0 is 0xC0, so two bytes. At a
  // cut-off end substr returns just the bytes there are.
  const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
  return text.substr(at, length);
}

}  // namespace

bool IsNameBoxCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::optional<std::string> NameBoxRefusal(const std::string& kind, const std::string& name, std::size_t width) {
  if (name.empty()) return "The " + kind + " is empty.";
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (IsNameBoxCharacter(name[at])) continue;
    const auto byte = static_cast<unsigned char>(name[at]);
    const std::string character = IsControl(byte) ? "the control character " + std::to_string(byte)
                                                  : "'" + CharacterAt(name, at) + "'";
    return "The " + kind + " '" + modUtilities::ControlCharactersShown(name) + "' holds " + character + ": a " + kind +
           " holds only capital letters, digits, \"-\" and \"_\".";
  }
  // Only ASCII characters get this far, so just the length is left to check.
  return BoxWidthRefusal(kind, name, width);
}

std::optional<std::string> BoxWidthRefusal(const std::string& kind, const std::string& text, std::size_t width) {
  const std::size_t characters = CharacterCount(text);
  if (characters <= width) return std::nullopt;
  return "The " + kind + " '" + modUtilities::ControlCharactersShown(text) + "' has " + std::to_string(characters) + " characters: a " + kind +
         " has at most " + std::to_string(width) + ".";
}

}  // namespace core

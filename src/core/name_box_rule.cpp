#include "core/name_box_rule.h"

namespace core {

namespace {

bool IsControl(unsigned char byte) { return byte < 32 || byte == 127; }

// The bytes of the UTF-8 character that begins at `at` (one byte when they are no such character).
std::string CharacterAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
  return text.substr(at, length);
}

std::string Shown(std::string name) {
  for (char& c : name)
    if (IsControl(static_cast<unsigned char>(c))) c = '?';
  return name;
}

}  // namespace

bool IsNameBoxCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::optional<std::string> NameBoxRefusal(const std::string& kind, const std::string& name, std::size_t width) {
  if (name.empty()) return "The " + kind + " is empty.";
  const std::string named = "The " + kind + " '" + Shown(name) + "' ";
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (IsNameBoxCharacter(name[at])) continue;
    const auto byte = static_cast<unsigned char>(name[at]);
    const std::string character = IsControl(byte) ? "the control character " + std::to_string(byte)
                                                  : "'" + CharacterAt(name, at) + "'";
    return named + "holds " + character + ": a " + kind + " holds only capital letters, digits, \"-\" and \"_\".";
  }
  if (name.size() > width)
    return named + "has " + std::to_string(name.size()) + " characters: a " + kind + " has at most " +
           std::to_string(width) + ".";
  return std::nullopt;
}

}  // namespace core

/*
 * Trims, splits, compares and replaces text for the parsers. The functions work byte by byte and
 * change or cut at ASCII characters, so UTF-8 letters pass through whole. Most return a new
 * string; BlanksTrimmed returns a view that is valid only as long as the caller's text.
 */
#include "core/text_helpers.h"

#include "platform/dao/nocase.h"

namespace modUtilities {

std::string TrimLeadingBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TrimBlanks(std::string_view text) { return std::string(BlanksTrimmed(text)); }

std::string_view BlanksTrimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A non-blank was found, so the second search succeeds too: " ab " has first 1 and last 2, hence
  // length 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // Each round resumes just past the separator, so "a,,b" gives "a", "" and "b".
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    pieces.emplace_back(text.substr(start, at - start));
  // The rest is added even when empty, which gives "a," its second piece.
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string LowerCase(std::string_view text) { return dao::FoldedKey(text); }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  return out;
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && dao::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool StripLeadingKeyword(std::string& text, std::string_view keyword) {
  // The blank makes the keyword a whole word: with "SET", "set  A" leaves "A", while "SETUP" and a
  // bare "SET" do not match.
  const std::string word = TrimBlanks(keyword) + " ";
  if (!StartsWithText(text, word)) return false;
  // TrimBlanks returns a string of its own, so `text` is overwritten only after the view into it
  // has been read.
  text = TrimBlanks(std::string_view(text).substr(word.size()));
  return true;
}

bool HasWildcard(std::string_view text) { return text.find_first_of("?*[]") != std::string_view::npos; }

std::string StripLeadingCharacter(std::string_view text, char character) {
  if (text.empty() || text.front() != character) return std::string(text);
  // One character goes, then blanks at both ends: "--a " with '-' gives "-a". Without a match
  // nothing is trimmed.
  return TrimBlanks(text.substr(1));
}

std::string StripTrailingCharacter(std::string_view text, char character) {
  if (text.empty() || text.back() != character) return std::string(text);
  return TrimBlanks(text.substr(0, text.size() - 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  // An empty `from` would be found at every position, and the loop below would not end.
  if (from.empty()) return result;
  // The search resumes behind the inserted text, so replacing "a" by "aa" comes to an end.
  for (size_t pos = result.find(from); pos != std::string::npos; pos = result.find(from, pos + to.size()))
    result.replace(pos, from.size(), to);
  return result;
}

std::string ControlCharactersShown(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return shown;
}

}  // namespace modUtilities

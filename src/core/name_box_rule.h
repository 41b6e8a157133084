#pragma once
// The rule of the name boxes of scenarios, cases and runs, for a name that comes other than typed
// into such a box (a command line, a file): the box turns small letters into capitals as they are
// typed, drops every other key but digits, "_" and "-", and holds no more than the name width.

#include <cstddef>
#include <optional>
#include <string>

namespace core {

// A capital letter, a digit, "_" or "-".
bool IsNameBoxCharacter(char c);

// Why a name box of at most `width` characters cannot hold the name, or nothing when it can. `kind`
// names the name ("scenario name"): "The <kind> is empty.", "The <kind> '<name>' holds '<c>': a
// <kind> holds only capital letters, digits, "-" and "_"." (a control character shown as "?" in
// the name and told as "the control character <n>"), or "The <kind> '<name>' has <n> characters:
// a <kind> has at most <width>."
std::optional<std::string> NameBoxRefusal(const std::string& kind, const std::string& name, std::size_t width);

// Why a box of at most `width` characters (a description box, say) cannot hold the text: "The
// <kind> '<text>' has <n> characters: a <kind> has at most <width>.", the characters of UTF-8
// counted, a control character shown as "?"; nothing when it can.
std::optional<std::string> BoxWidthRefusal(const std::string& kind, const std::string& text, std::size_t width);

}  // namespace core

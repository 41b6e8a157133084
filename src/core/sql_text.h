#pragma once
// Pieces of SQL text for the few places where a value must be written into the text itself
// (IN lists, find criteria); everywhere else values are bound as parameters.

#include <string>
#include <string_view>

namespace core {

// A text literal: between single quotes, each quote inside doubled.
std::string SqlQuoted(std::string_view text);

// A table or field name between brackets, so reserved words ([Group], [Key], [Value]) can be used.
std::string SqlName(std::string_view name);

}  // namespace core

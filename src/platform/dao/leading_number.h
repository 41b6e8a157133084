#pragma once
// The number a text begins with, read as the old runtime's Val reads it (the SQL function VAL and
// the program's own cells use it alike).

#include <string_view>

namespace dao {

// Blanks, tabs and line feeds anywhere are skipped; "&H" and "&O" prefixes read hexadecimal and
// octal; a text that begins with no number gives 0.
double LeadingNumber(std::string_view text);

}  // namespace dao

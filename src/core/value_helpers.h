#pragma once
// Null-able database values and small fixed conversions used throughout the program.

#include <string>
#include <string_view>

#include "platform/dao/value.h"

namespace modUtilities {

// Null gives the empty text; any other value its text form.
std::string NullToEmpty(const dao::Value& value);
// Null gives "0"; any other value is read as a number and written in the general number form.
std::string NullToZeroText(const dao::Value& value);
// The empty text gives Null, so that optional fields stay empty in the database.
dao::Value EmptyToNull(std::string_view text);
// Both Null: Null; one Null: the other as a number; otherwise the sum of both as numbers.
dao::Value AddNullable(const dao::Value& first, const dao::Value& second);

// The value rounded to a whole number, Mod 2 equal to 0 (to 1: so a negative odd value is not odd,
// its remainder being -1).
bool IsEven(const dao::Value& value);
bool IsOdd(const dao::Value& value);

std::string BooleanToYN(bool value);  // "Y" or "N"
// "Results" for the Results mode (3), "Data" for any other; table names are built from it.
std::string GetDataModeWord(int dataMode);
// The text before its first "(" (not trimmed), or the whole text.
std::string StripParenthesisPart(std::string_view text);
// True when the first character is "A" to "Z"; False for the empty text.
bool StartsWithCapitalLetter(std::string_view text);
// The width in twips given to a name column of that many characters (156 twips each).
int CharsToTwips(int characters);

}  // namespace modUtilities

#pragma once
// The import record: one line of a sectioned text file, or one worksheet row with its cells
// joined with TAB, cut into trimmed fields. Every importer reads its records through SplitFields.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Prompt;
}

namespace ListUtils {

// Cuts the line at every delimiter into fields trimmed of blanks, stored at fields[1] ..
// fields[count]; fields[0] is not used. A line that ends with the delimiter (or with the
// delimiter and blanks) has no empty last field; an empty line has none at all. Unless
// keepQuotes is set, each field loses its enclosing double quotes (StripQuotes). The vector
// grows as needed and never shrinks; entries after the count are emptied, so that a short
// record never shows the fields of a previous, longer one. Returns the count.
int SplitFields(ui::Prompt& prompt, std::string_view line, std::vector<std::string>& fields, char delimiter,
                bool keepQuotes = false);

// The same cut without any message: a field whose double quotes are not an enclosing pair is kept
// as read (trimmed) and its number goes into `misplacedQuotes` (emptied first), so that the
// caller decides what such a field means. Enclosing quotes are removed from the other fields.
int SplitFields(std::string_view line, std::vector<std::string>& fields, char delimiter,
                std::vector<int>& misplacedQuotes);

// The fields a cut stored, fields[1] .. fields[count], as a list of their own; empty for a count
// of 0, when `fields` may hold nothing at all.
std::vector<std::string> FieldList(const std::vector<std::string>& fields, int count);

// The field without its enclosing quotes. A quote that is not the first character, or a field
// that starts with a quote but does not end with one, is refused: a message says why and the
// result is the empty text. A field without the quote is returned unchanged.
std::string StripQuotes(ui::Prompt& prompt, std::string_view field, char quote = '"');

// The field without its enclosing quotes, or unchanged when it holds no quote; nullopt, without a
// message, where StripQuotes would refuse it.
std::optional<std::string> WithoutEnclosingQuotes(std::string_view field, char quote = '"');

// Whether the fields fields[1] .. fields[count] are the record of a keyword: the first field is the
// keyword and every other field is empty, as the pieces a line ending in TABs leaves behind.
bool IsKeywordRecord(const std::vector<std::string>& fields, int count, std::string_view keyword);

// How a field read from outside input reads as a number. Every reader of outside input reads its
// numbers here and decides what each outcome means for its records.
struct FieldNumber {
  enum class Reading {
    Number,      // the whole text is a finite number
    Blank,       // empty or blanks only
    Partial,     // the text is no number as a whole ("1,5", "NaN", "inf", "0x10")
    OutOfRange,  // a number beyond the range of a double ("1e309")
  };
  Reading reading = Reading::Blank;
  // The number (a negative zero read as 0); for Partial the value of the text's leading number,
  // 0 when it does not begin with one; 0 otherwise.
  double value = 0;
};
FieldNumber ReadFieldNumber(std::string_view text);

// A number as data files and run files write one: an optional sign, digits with an optional point
// and an optional exponent after E, nothing else. nullopt for any other text ("NaN", "inf", "0x10",
// "&H10", "1,5", "1 5", blanks) and for a number beyond the range of a double.
std::optional<double> ReadPlainNumber(std::string_view text);

// A whole number written in digits with an optional leading minus (a year, a count, a length, a
// code): nullopt for any other text, blanks included, and for a number beyond the range of int.
std::optional<int> ReadWholeNumber(std::string_view text);

// The 1-based position of the name as an entry of a list whose entries are each followed by a
// TAB or CR LF; 0 when it is no entry (letter case counts).
int FindInTabList(std::string_view list, std::string_view name);

// Greater than 0 exactly when the name is a member of the "+"-joined list (letter case counts).
int FindInPlusList(std::string_view list, std::string_view name);

}  // namespace ListUtils

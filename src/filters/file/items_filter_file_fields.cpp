/*
 * Converts single values between the columns of the filter tables and the text fields of the items
 * filter file. The column number selects the conversion, both ways; whatever needs no special form
 * passes as plain text. On writing, Null and empty text become the word "null", so a written field
 * is never empty, and the readers turn that word back. A text that a number, date or flag column
 * cannot take raises a type mismatch, which the caller has to catch.
 */
#include "filters/file/items_filter_file_fields.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdio>

#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/dao/value_format.h"

namespace filters::file {

namespace {

constexpr const char* kNull = "null";
// These are 1-based positions in the two name arrays below, and each belongs to one table: 5 is
// FilterFlags in a filter line but Included in a cell line.
constexpr int kFilterFlagsColumn = 5;
constexpr int kModifyDateColumn = 6;
constexpr int kCommentColumn = 7;
constexpr int kRowColumn = 3;
constexpr int kColColumn = 4;
constexpr int kIncludedColumn = 5;

// Being noreturn, it also keeps the Included case of ReadCellField from running on into the
// default case.
[[noreturn]] void TypeMismatch() { throw dao::DbError(dao::err::kTypeMismatch, "Type mismatch"); }

std::string Written(const std::string& text) { return text.empty() ? kNull : text; }

// The comparison is case-sensitive: "NULL" stays an ordinary text.
std::string TextOf(const std::string& field) { return field == kNull ? std::string() : field; }

// An empty field counts as Null just like "null"; only a text that is there but does not read as a
// number is a mismatch.
dao::Value WholeNumber(const std::string& field) {
  const std::string text = TextOf(field);
  if (text.empty()) return dao::Value::Null();
  const ListUtils::FieldNumber number = ListUtils::ReadFieldNumber(text);
  if (number.reading != ListUtils::FieldNumber::Reading::Number) TypeMismatch();
  return dao::Value(number.value).ToLong();
}

}  // namespace

const std::array<const char*, kFilterFieldCount> kFilterColumnNames = {
    "Region",     "Item",       "Component",  "Description", "FilterFlags", "ModifyDate", "Comment",   "IncFilter1",
    "IncFilter2", "IncFilter3", "IncFilter4", "ExcFilter1",  "ExcFilter2",  "ExcFilter3", "ExcFilter4"};
const std::array<const char*, kCellFieldCount> kCellColumnNames = {"Region", "Item", "Row", "Col", "Included", "Text"};
const char* const kFilterColumns =
    "Region, Item, Component, Description, FilterFlags, ModifyDate, Comment, IncFilter1, IncFilter2, IncFilter3, "
    "IncFilter4, ExcFilter1, ExcFilter2, ExcFilter3, ExcFilter4";

// The CR LF pair must be replaced first: "a\r\nb" then gives "a{/n}b", whereas replacing the
// single characters first would give two marks for one line break. A raw TAB or line break would
// otherwise split the field or the line.
std::string EscapeComment(std::string_view text) {
  std::string escaped = modUtilities::ReplaceAll(text, "\r\n", "{/n}");
  escaped = modUtilities::ReplaceAll(escaped, "\n", "{/n}");
  escaped = modUtilities::ReplaceAll(escaped, "\r", "{/n}");
  return modUtilities::ReplaceAll(escaped, "\t", "{/t}");
}

// Every line break comes back as a lone LF, so a comment stored with CR LF does not return byte
// for byte.
std::string UnescapeComment(std::string_view text) {
  return modUtilities::ReplaceAll(modUtilities::ReplaceAll(text, "{/n}", "\n"), "{/t}", "\t");
}

std::string WrittenFilterField(int column, const dao::Value& value) {
  if (value.IsNullOrEmpty()) return kNull;
  if (column == kModifyDateColumn) return Written(dao::FormatValue(value, "yyyy/mm/dd hh:nn:ss"));
  if (column == kCommentColumn) return Written(EscapeComment(value.ToText()));
  return Written(value.ToText());
}

std::string WrittenCellField(int column, const dao::Value& value) {
  if (value.IsNullOrEmpty()) return kNull;
  if (column == kIncludedColumn) return value.ToBool() ? "True" : "False";
  return Written(value.ToText());
}

dao::Value ReadFilterField(int column, const std::string& text) {
  switch (column) {
    case kFilterFlagsColumn: return WholeNumber(text);
    case kModifyDateColumn: {
      if (TextOf(text).empty()) return dao::Value::Null();
      const std::optional<dao::DateTime> date = ReadFileDate(text);
      if (!date) TypeMismatch();
      return *date;
    }
    case kCommentColumn: return UnescapeComment(TextOf(text));
    default: return TextOf(text);
  }
}

dao::Value ReadCellField(int column, const std::string& text) {
  switch (column) {
    case kRowColumn:
    case kColColumn: return WholeNumber(text);
    case kIncludedColumn:
      if (dao::EqualsNoCase(text, "True")) return true;
      if (dao::EqualsNoCase(text, "False")) return false;
      // A field other than True or False must read as a number: "1" gives true and "0" false.
      // "null" and an empty field give Null here and so end in the mismatch.
      if (const dao::Value number = WholeNumber(text); !number.IsNull()) return number.ToLong() != 0;
      TypeMismatch();
    default: return TextOf(text);
  }
}

std::optional<dao::DateTime> ReadFileDate(const std::string& text) {
  dao::DateTime date{};
  int length = 0;
  // %n stores how many characters were consumed without adding to the result, so 6 means that all
  // six numbers were read, and the length test rejects trailing text. The widths are upper limits:
  // "2024/3/5 7:08:09" fits as well. Once this form matches, the result of Parse is final and the
  // other forms are not tried.
  if (std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%n", &date.year, &date.month, &date.day, &date.hour,
                  &date.minute, &date.second, &length) == 6 &&
      static_cast<size_t>(length) == text.size())
    return dao::DateTime::Parse(date.ToIso());
  if (const std::optional<dao::DateTime> iso = dao::DateTime::Parse(text)) return iso;
  const QLocale locale = QLocale::system();
  const QString regional = QString::fromStdString(text);
  for (const QString& format : {locale.dateTimeFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::ShortFormat) +
                                                                                  " " + locale.timeFormat(QLocale::LongFormat)}) {
    const QDateTime read = locale.toDateTime(regional, format);
    if (!read.isValid()) continue;
    // A two-digit year reads as 19xx; the program's dates are later than 1950.
    const int year = read.date().year() + (!format.contains("yyyy") && read.date().year() < 1950 ? 100 : 0);
    // With a two-digit format, "05" reads as 1905 and is returned as 2005, while "75" reads as
    // 1975 and stays.
    return dao::DateTime{year, read.date().month(), read.date().day(), read.time().hour(), read.time().minute(),
                         read.time().second()};
  }
  return std::nullopt;
}

}  // namespace filters::file

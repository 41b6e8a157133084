/*
 * Streams the rows and cells of a worksheet part into a SheetBuilder without holding the sheet as
 * a tree. Run passes tokens to Start and End, which track whether the reader is in the sheet data,
 * a row or an inline string; text gathers in value_ or inline_ meanwhile. The closing tag of a
 * cell calls StoreCell, which converts the text by the cell's type. Bad positions and shared
 * string indexes stop the read, while other bad values become error cells.
 */
#include <charconv>
#include <cmath>

#include "platform/workbook/errors.h"
#include "platform/workbook/serial_dates.h"
#include "platform/workbook/xlsx_parts.h"
#include "platform/workbook/xlsx_text.h"

namespace workbook {

namespace {

enum class ValueType { Number, Shared, Text, Inline, Bool, Error, Date, Unknown };

ValueType TypeOf(QStringView t) {
  // A cell without a type is a number.
  if (t.isEmpty() || t == u"n") return ValueType::Number;
  if (t == u"s") return ValueType::Shared;
  if (t == u"str") return ValueType::Text;
  if (t == u"inlineStr") return ValueType::Inline;
  if (t == u"b") return ValueType::Bool;
  if (t == u"e") return ValueType::Error;
  if (t == u"d") return ValueType::Date;
  return ValueType::Unknown;
}

// The ASCII text of a value, blanks around it dropped; empty when it holds anything else.
std::string_view AsciiValue(QStringView value, std::string& buffer) {
  value = value.trimmed();
  // The buffer is reused from cell to cell, so the view returned holds only until the next call.
  buffer.resize(static_cast<std::size_t>(value.size()));
  for (qsizetype i = 0; i < value.size(); ++i) {
    const char16_t c = value[i].unicode();
    if (c > 0x7F) return {};
    buffer[static_cast<std::size_t>(i)] = static_cast<char>(c);
  }
  return buffer;
}

class WorksheetReader {
 public:
  // xml_ refers to the part's own reader, so after each part_.Next() it shows the current token.
  WorksheetReader(XmlPart& part, SheetBuilder& builder, const WorksheetRead& how)
      : part_(part), xml_(part.Xml()), builder_(builder), how_(how) {}

  void Run() {
    for (;;) {
      switch (part_.Next()) {
        case QXmlStreamReader::StartElement:
          if (!Start()) return;
          break;
        case QXmlStreamReader::Characters:
          // One value may arrive in several tokens, as the part is parsed block by block, so the
          // text is appended.
          if (where_ == Where::Value) value_.append(xml_.text());
          else if (where_ == Where::InlineText) inline_.append(xml_.text());
          break;
        case QXmlStreamReader::EndElement:
          if (!End()) return;
          break;
        case QXmlStreamReader::EndDocument: return;
        default: break;
      }
    }
  }

 private:
  enum class Where { None, Value, InlineText };

  // False when the read is complete.
  bool Start() {
    const QStringView name = xml_.name();
    if (inRow_) {
      // Formulas and phonetic runs are skipped whole, end tags included, so their text never
      // reaches value_ or inline_.
      if (name == u"c") StartCell();
      else if (name == u"v") where_ = Where::Value;
      else if (name == u"is") inInline_ = true;
      else if (name == u"t" && inInline_) where_ = Where::InlineText;
      else if (name == u"rPh" || name == u"f") part_.SkipElement();
    } else if (name == u"row" && inSheetData_) {
      const QStringView r = Attribute(xml_, u"r");
      rowNumbered_ = !r.isEmpty();
      if (rowNumbered_) {
        std::uint32_t column = 0;
        const ReferenceRead read = ReadCellReference(r, row_, column);
        // A row's number must be digits alone: "7" leaves column at 0, while "B7" sets it to 2 and
        // is refused as malformed.
        if (read != ReferenceRead::Ok || column != 0) Refuse(r, column != 0 ? ReferenceRead::Malformed : read);
      } else {
        // A row without a number follows the one before; row_ starts at 0, so the first becomes 1.
        ++row_;
      }
      // Needed for counted rows, since ReadCellReference already bounds the written ones.
      if (row_ > kMaxRows) Refuse(QString::number(row_), ReferenceRead::OutsideSheet);
      // When the file's first row is numbered 3, row 1 is empty and nothing is given to the
      // builder.
      if (how_.firstRowOnly && row_ > 1) return false;
      inRow_ = true;
      column_ = 0;
      builder_.SetRow(row_);
    } else if (name == u"sheetData") {
      inSheetData_ = true;
    }
    return true;
  }

  bool End() {
    const QStringView name = xml_.name();
    if (name == u"v" || name == u"t") {
      where_ = Where::None;
      // Set for an empty <v> as well: as a number it ends as #NUM!, as text it is an empty text.
      if (name == u"v") hasValue_ = true;
    } else if (name == u"is") {
      inInline_ = false;
      hasInline_ = true;
    } else if (name == u"c" && inRow_) {
      StoreCell();
    } else if (name == u"row" && inRow_) {
      inRow_ = false;
      builder_.EndRow();
      if (how_.firstRowOnly) return false;
      // Asks once in 1024 rows to keep the query cheap. The pointer and the query itself are
      // tested first, as either may be empty.
      if (how_.cancelled && *how_.cancelled && (++rowsRead_ & 1023) == 0 && (*how_.cancelled)()) throw Cancelled();
    } else if (name == u"sheetData") {
      // Nothing after the sheet data is read.
      return false;
    }
    return true;
  }

  void StartCell() {
    type_ = ValueType::Number;
    // A cell without a reference stands right of the previous one; column_ is 0 at the start of a
    // row, so the first gets column 1.
    std::uint32_t column = column_ + 1;
    for (const auto& attribute : xml_.attributes()) {
      if (attribute.name() == u"r") {
        // Zero marks a reference without a row, because ReadCellReference never accepts row 0.
        std::uint32_t row = 0;
        const ReferenceRead read = ReadCellReference(attribute.value(), row, column);
        if (read != ReferenceRead::Ok) Refuse(attribute.value(), read);
        // After row 4 an unnumbered row counts as 5, but a cell C9 in it moves it to 9. A row with
        // its own number keeps it whatever its cells say.
        if (row != 0 && !rowNumbered_ && row != row_) {  // a row without its own number takes its cells'
          row_ = row;
          rowNumbered_ = true;
          builder_.SetRow(row_);
        }
      } else if (attribute.name() == u"t") {
        type_ = TypeOf(attribute.value());
      }
    }
    // Only a counted column can fail here, such as 16385 for a cell following XFD.
    if (column > kMaxColumns) Refuse(QString::number(column), ReferenceRead::OutsideSheet);
    column_ = column;
    // Cleared for each cell, or one without a value would store that of its neighbour.
    value_.clear();
    inline_.clear();
    hasValue_ = hasInline_ = false;
  }

  void StoreCell() {
    // Handled before the test of hasValue_, since inline text comes in <is> and not in <v>.
    if (type_ == ValueType::Inline) {
      if (hasInline_) builder_.Text(column_, DecodeText(inline_));
      return;
    }
    if (!hasValue_) return;  // a formula without its result, or a formatted empty cell
    switch (type_) {
      case ValueType::Number: {
        const std::string_view text = AsciiValue(value_, ascii_);
        double number = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up, so "12abc" fails, and so does "1e999", which is out of
        // range. isfinite is needed because from_chars accepts "inf" and "nan".
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
          builder_.Error(column_, "#NUM!");
        else
          builder_.Number(column_, number);
        break;
      }
      case ValueType::Shared: {
        const std::string_view text = AsciiValue(value_, ascii_);
        std::uint32_t index = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
        // Throws instead of marking the cell, unlike a bad number: the text the cell should show
        // cannot be known.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
            !builder_.SharedText(column_, index))
          throw CannotRead(how_.path, "sheet " + how_.sheetName + " refers to a shared string that is missing (" +
                                          value_.toStdString() + ")");
        break;
      }
      case ValueType::Text: builder_.Text(column_, DecodeText(value_)); break;
      case ValueType::Bool: {
        const std::string_view text = AsciiValue(value_, ascii_);
        if (text == "1" || text == "true") builder_.Bool(column_, true);
        else if (text == "0" || text == "false") builder_.Bool(column_, false);
        else builder_.Error(column_, "#VALUE!");
        break;
      }
      case ValueType::Error: builder_.Error(column_, value_.toStdString()); break;
      case ValueType::Date:
        // A date is stored as a serial number in the workbook's own date system, so it reaches the
        // builder like any other number.
        if (const auto serial = SerialFromDateText(AsciiValue(value_, ascii_), how_.date1904))
          builder_.Number(column_, *serial);
        else
          builder_.Error(column_, "#VALUE!");
        break;
      // Inline has returned above and is listed only to complete the switch.
      case ValueType::Inline:
      case ValueType::Unknown: builder_.Error(column_, "#VALUE!"); break;
    }
  }

  [[noreturn]] void Refuse(QStringView reference, ReferenceRead read) {
    const char* what = read == ReferenceRead::OutsideSheet ? " has a cell reference outside the worksheet ("
                                                           : " has a malformed cell reference (";
    throw CannotRead(how_.path, "sheet " + how_.sheetName + what + reference.toString().toStdString() + ")");
  }

  XmlPart& part_;
  QXmlStreamReader& xml_;
  SheetBuilder& builder_;
  // Held by reference, so the caller's settings must outlive the reader.
  const WorksheetRead& how_;
  bool inSheetData_ = false, inRow_ = false, rowNumbered_ = false, inInline_ = false;
  bool hasValue_ = false, hasInline_ = false;
  Where where_ = Where::None;
  ValueType type_ = ValueType::Number;
  // Rows and columns count from 1; 0 means none yet.
  std::uint32_t row_ = 0, column_ = 0, rowsRead_ = 0;
  QString value_, inline_;
  std::string ascii_;
};

}  // namespace

void ReadWorksheet(XmlPart& part, SheetBuilder& builder, const WorksheetRead& how) {
  WorksheetReader(part, builder, how).Run();
}

}  // namespace workbook

#include "platform/workbook/xlsb_parts.h"

#include "platform/workbook/cell_codes.h"
#include "platform/workbook/errors.h"
#include "platform/workbook/xlsx_text.h"

namespace workbook {

namespace {

namespace types {
constexpr std::uint32_t kRowHeader = 0, kBlank = 1, kRk = 2, kError = 3, kBool = 4, kReal = 5, kText = 6,
                        kSharedText = 7, kFormulaText = 8, kFormulaNumber = 9, kFormulaBool = 10, kFormulaError = 11;
// The same kinds of cell without their column: each the one after the cell before it.
constexpr std::uint32_t kNextBlank = 12, kNextSharedText = 18;
constexpr std::uint32_t kSharedStringItem = 19, kSheetDataEnd = 146, kWorkbookProperties = 153, kSheet = 156,
                        kBookView = 158;
}  // namespace types

class WorksheetRecords {
 public:
  WorksheetRecords(xlsb::BinaryPart& part, SheetBuilder& builder, const WorksheetRead& how)
      : part_(part), builder_(builder), how_(how) {}

  void Run() {
    xlsb::Record record;
    while (part_.Next(record)) {
      if (record.type == types::kRowHeader) {
        if (!StartRow(record)) return;
      } else if (record.type >= types::kBlank && record.type <= types::kNextSharedText) {
        Cell(record);
      } else if (record.type == types::kSheetDataEnd) {
        break;
      }
    }
    if (inRow_) builder_.EndRow();
  }

 private:
  // False when the read is complete.
  bool StartRow(const xlsb::Record& record) {
    if (inRow_) {
      builder_.EndRow();
      inRow_ = false;
      if (how_.firstRowOnly) return false;
      if (how_.cancelled && *how_.cancelled && (++rowsRead_ & 1023) == 0 && (*how_.cancelled)()) throw Cancelled();
    }
    xlsb::Fields fields(record.data);
    std::uint32_t row = 0;
    try {
      row = fields.U32();
    } catch (const xlsb::Short&) {
      Refuse("has a damaged row record");
    }
    if (row >= kMaxRows) Refuse("has a cell reference outside the worksheet (row " + std::to_string(row + 1) + ")");
    if (how_.firstRowOnly && row > 0) return false;
    builder_.SetRow(row + 1);
    inRow_ = true;
    column_ = 0;
    return true;
  }

  void Cell(const xlsb::Record& record) {
    if (!inRow_) Refuse("has a cell before its first row");
    xlsb::Fields fields(record.data);
    const bool withColumn = record.type < types::kNextBlank;
    if (fields.Left() < (withColumn ? 8u : 4u)) return;  // no place to name the cell; nothing to tell
    const std::uint32_t column = (withColumn ? fields.U32() : column_) + 1;
    if (column > kMaxColumns)
      Refuse("has a cell reference outside the worksheet (column " + std::to_string(column) + ")");
    column_ = column;
    fields.Skip(4);  // the format
    try {
      Value(withColumn ? record.type : record.type - types::kNextBlank + types::kBlank, fields);
    } catch (const xlsb::Short& shortRecord) {
      builder_.Unreadable(column_, std::string("its record is damaged: ") + shortRecord.what());
    }
  }

  void Value(std::uint32_t type, xlsb::Fields& fields) {
    switch (type) {
      case types::kRk: builder_.Number(column_, FromRk(fields.U32())); break;
      case types::kReal:
      case types::kFormulaNumber: builder_.Number(column_, fields.F64()); break;
      case types::kText:
      case types::kFormulaText: builder_.Text(column_, fields.WideText()); break;
      case types::kBool:
      case types::kFormulaBool: builder_.Bool(column_, fields.U8() != 0); break;
      case types::kError:
      case types::kFormulaError: ErrorValue(fields.U8()); break;
      case types::kSharedText: {
        const std::uint32_t index = fields.U32();
        if (!builder_.SharedText(column_, index))
          Refuse("refers to a shared string that is missing (" + std::to_string(index) + ")");
        break;
      }
      default: break;  // a blank cell
    }
  }

  void ErrorValue(std::uint8_t code) {
    if (const char* text = ErrorText(code))
      builder_.Error(column_, text);
    else
      builder_.Unreadable(column_, "its error value has the unknown code " + std::to_string(code));
  }

  [[noreturn]] void Refuse(const std::string& what) {
    throw CannotRead(how_.path, "sheet " + how_.sheetName + " " + what);
  }

  xlsb::BinaryPart& part_;
  SheetBuilder& builder_;
  const WorksheetRead& how_;
  bool inRow_ = false;
  std::uint32_t column_ = 0, rowsRead_ = 0;
};

}  // namespace

WorkbookList ReadBinaryWorkbook(xlsb::BinaryPart& part) {
  WorkbookList list;
  xlsb::Record record;
  while (part.Next(record)) {
    xlsb::Fields fields(record.data);
    try {
      switch (record.type) {
        case types::kWorkbookProperties: list.date1904 = (fields.U32() & 1) != 0; break;
        case types::kBookView:
          if (list.activeTab < 0) {
            fields.Skip(24);
            list.activeTab = static_cast<int>(fields.U32());
          }
          break;
        case types::kSheet: {
          SheetEntry entry;
          entry.hidden = fields.U32() != 0;
          fields.Skip(4);  // the tab's id
          entry.relationshipId = fields.WideText();
          entry.name = fields.WideText();
          list.sheets.push_back(std::move(entry));
          break;
        }
        default: break;
      }
    } catch (const xlsb::Short& shortRecord) {
      throw CannotRead(part.Path(), "the part " + part.Name() + " is damaged (" + shortRecord.what() + ")");
    }
  }
  return list;
}

std::shared_ptr<const StringPool> ReadBinarySharedStrings(xlsb::BinaryPart& part) {
  auto pool = std::make_shared<StringPool>();
  xlsb::Record record;
  while (part.Next(record)) {
    if (record.type != types::kSharedStringItem) continue;
    xlsb::Fields fields(record.data);
    try {
      fields.Skip(1);  // whether rich-text runs and phonetic text follow the text
      pool->Add(fields.WideText());
    } catch (const xlsb::Short& shortRecord) {
      throw CannotRead(part.Path(), "the part " + part.Name() + " is damaged (" + shortRecord.what() + ")");
    }
  }
  return pool;
}

void ReadBinaryWorksheet(xlsb::BinaryPart& part, SheetBuilder& builder, const WorksheetRead& how) {
  WorksheetRecords(part, builder, how).Run();
}

}  // namespace workbook

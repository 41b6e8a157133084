#include "platform/workbook/xls_workbook.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/workbook/biff_records.h"
#include "platform/workbook/cell_codes.h"
#include "platform/workbook/compound_file.h"
#include "platform/workbook/sheet_builder.h"

namespace workbook {

namespace {

using biff::Fields;
using biff::Record;
using biff::RecordReader;

namespace id {
constexpr std::uint16_t kBof = 0x0809, kEof = 0x000A, kWindow1 = 0x003D, kDateMode = 0x0022, kFilePass = 0x002F, kCodePage = 0x0042, kSheet = 0x0085,
                        kSharedTexts = 0x00FC, kFormula = 0x0006, kString = 0x0207, kNumber = 0x0203, kRk = 0x027E,
                        kMulRk = 0x00BD, kLabel = 0x0204, kRichLabel = 0x00D6, kSharedLabel = 0x00FD, kBoolErr = 0x0205;
}  // namespace id

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The cells of one sheet's records, as they come.
class SheetRecords {
 public:
  SheetRecords(SheetBuilder& builder, bool biff8, const CodePage& codePage, const StringPool& texts,
               std::uint32_t textsDeclared, const std::string& textsProblem, std::uint32_t rowLimit)
      : builder_(builder),
        biff8_(biff8),
        codePage_(codePage),
        texts_(texts),
        textsDeclared_(textsDeclared),
        textsProblem_(textsProblem),
        rowLimit_(rowLimit) {}

  // False for a record that is no cell (and no formula's text result). A cell at or below the row
  // limit (from 0) is not taken.
  bool Take(const Record& record, std::uint32_t& row) {
    Fields fields(record);
    if (record.id == id::kString) {
      if (!pendingText_) return false;
      const auto [pendingRow, column] = *pendingText_;
      pendingText_.reset();
      Put(pendingRow, column, [&, column = column] { builder_.Text(column, Text(fields)); });
      row = pendingRow;
      return true;
    }
    if (!IsCell(record.id)) return false;  // records between a formula and its text result among them
    FlushPending();
    if (fields.Left() < 4) return false;  // no place to name the cell; nothing to tell
    row = fields.U16();
    if (row >= rowLimit_) return true;
    const std::uint32_t column = fields.U16() + 1u;
    if (record.id == id::kMulRk) {
      Put(row, column, [&] {
        for (std::uint32_t c = column; fields.Left() >= 8; ++c) {
          fields.Skip(2);
          builder_.Number(c, FromRk(fields.U32()));
        }
      });
      return true;
    }
    Put(row, column, [&] {
      fields.Skip(2);  // the format
      Cell(record.id, fields, row, column);
    });
    return true;
  }

  // A formula whose text result never came.
  void FlushPending() {
    if (!pendingText_) return;
    const auto [r, c] = *pendingText_;
    pendingText_.reset();
    builder_.SetRow(r + 1);
    builder_.Unreadable(c, "the text result of its formula is missing");
    builder_.EndRow();
  }

 private:
  static bool IsCell(std::uint16_t record) {
    switch (record) {
      case id::kFormula:
      case id::kNumber:
      case id::kRk:
      case id::kMulRk:
      case id::kLabel:
      case id::kRichLabel:
      case id::kSharedLabel:
      case id::kBoolErr: return true;
      default: return false;
    }
  }

  std::string Text(Fields& fields) { return biff8_ ? fields.Text8(false) : codePage_.ToUtf8(fields.Bytes5(false)); }

  template <typename Read>
  void Put(std::uint32_t row, std::uint32_t column, Read read) {
    builder_.SetRow(row + 1);
    try {
      read();
    } catch (const biff::Short& shortRecord) {
      builder_.Unreadable(column, std::string("its record is damaged: ") + shortRecord.what());
    }
    builder_.EndRow();
  }

  void Cell(std::uint16_t record, Fields& fields, std::uint32_t row, std::uint32_t column) {
    switch (record) {
      case id::kNumber: builder_.Number(column, fields.F64()); break;
      case id::kRk: builder_.Number(column, FromRk(fields.U32())); break;
      case id::kLabel:
      case id::kRichLabel: builder_.Text(column, Text(fields)); break;
      case id::kSharedLabel: SharedText(column, fields.U32()); break;
      case id::kBoolErr: {
        const std::uint8_t value = fields.U8();
        if (fields.U8() == 0)
          builder_.Bool(column, value != 0);
        else
          ErrorValue(column, value);
        break;
      }
      case id::kFormula: FormulaResult(fields, row, column); break;
    }
  }

  void SharedText(std::uint32_t column, std::uint32_t index) {
    if (index < texts_.Size()) {
      builder_.Text(column, texts_.At(index));
    } else if (index < textsDeclared_) {
      builder_.Unreadable(column, "the workbook's table of texts cannot be read past text " +
                                      std::to_string(texts_.Size()) + " (" + textsProblem_ + ")");
    } else {
      builder_.Unreadable(
          column, "it names text " + std::to_string(index + 1) + " of a table of " + std::to_string(textsDeclared_));
    }
  }

  void ErrorValue(std::uint32_t column, std::uint8_t code) {
    if (const char* text = ErrorText(code))
      builder_.Error(column, text);
    else
      builder_.Unreadable(column, "its error value has the unknown code " + std::to_string(code));
  }

  // The result stored with a formula: a number, or in its last two bytes 0xFFFF and in its first
  // the kind: a text (in the STRING record that follows), a Boolean, an error or an empty text.
  void FormulaResult(Fields& fields, std::uint32_t row, std::uint32_t column) {
    const double number = fields.F64();
    std::uint64_t bits = std::bit_cast<std::uint64_t>(number);
    if ((bits >> 48) != 0xFFFF) {
      builder_.Number(column, number);
      return;
    }
    const auto kind = static_cast<std::uint8_t>(bits), value = static_cast<std::uint8_t>(bits >> 16);
    switch (kind) {
      case 0: pendingText_.emplace(row, column); break;
      case 1: builder_.Bool(column, value != 0); break;
      case 2: ErrorValue(column, value); break;
      case 3: break;  // an empty text reads as an empty cell
      default: builder_.Unreadable(column, "its formula's result is of the unknown kind " + std::to_string(kind));
    }
  }

  SheetBuilder& builder_;
  bool biff8_;
  const CodePage& codePage_;
  const StringPool& texts_;
  std::uint32_t textsDeclared_;
  const std::string& textsProblem_;
  std::uint32_t rowLimit_;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> pendingText_;  // row from 0, column from 1
};

}  // namespace

XlsWorkbook::XlsWorkbook(const std::string& path, const Limits& limits) : Workbook(path, limits) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > limits.workbookBytes)
    throw TooLarge(path, "the file holds more than " + ByteSizeText(limits.workbookBytes));
  try {
    const CompoundFile file(ReadWhole(path));
    if (file.HasStream("EncryptedPackage")) throw CannotRead(path, "it is encrypted");
    std::optional<std::string> stream = file.Stream({"Workbook", "Book"});
    if (!stream) throw std::runtime_error("it holds no workbook stream");
    stream_ = std::move(*stream);
    ReadGlobals();
  } catch (const Error&) {
    throw;
  } catch (const std::runtime_error& damage) {
    throw CannotRead(path, std::string("it is damaged or no .xls workbook (") + damage.what() + ")");
  }
}

// The workbook's own records, up to the first EOF: version, protection, code page, the sheets
// and the table of shared texts.
void XlsWorkbook::ReadGlobals() {
  RecordReader records(stream_, 0);
  Record record;
  if (!records.Next(record) || record.id != id::kBof)
    throw std::runtime_error("its workbook stream starts with no BOF record");
  const std::uint16_t version = Fields(record).U16();
  if (version != 0x0600 && version != 0x0500)
    throw CannotRead(path_, "it is an .xls workbook of a version before Excel 5");
  biff8_ = version == 0x0600;
  int activeTab = -1, tab = 0;  // the first window's tab, counted among every kind of sheet
  while (records.Next(record) && record.id != id::kEof) {
    Fields fields(record);
    switch (record.id) {
      case id::kFilePass: throw CannotRead(path_, "it is protected by a password");
      case id::kCodePage: {
        const std::uint16_t page = fields.U16();
        if (biff8_ || page == 1200) break;  // BIFF8 texts are UTF-16 whatever the record says
        if (auto known = CodePage::Numbered(page))
          codePage_ = std::move(*known);
        else
          notes_.push_back("Texts of this .xls workbook are in code page " + std::to_string(page) +
                           "; they are read as Windows-1252.");
        break;
      }
      case id::kWindow1:
        if (activeTab < 0) {
          fields.Skip(10);
          activeTab = fields.U16();
        }
        break;
      case id::kDateMode: date1904_ = fields.U16() == 1; break;
      case id::kSheet: {
        const std::uint32_t offset = fields.U32();
        const std::uint8_t visibility = fields.U8() & 0x03;
        if (fields.U8() != 0) {  // a chart, macro or module sheet
          ++tab;
          break;
        }
        if (tab++ == activeTab) activeSheet_ = static_cast<int>(sheets_.size());
        std::string name = biff8_ ? fields.Text8(true) : fields.Bytes5(true);
        if (offset >= stream_.size())
          throw std::runtime_error("sheet " + (biff8_ ? name : codePage_.ToUtf8(name)) + " lies past the workbook stream");
        sheets_.push_back({std::move(name), visibility != 0});
        sheetOffsets_.push_back(offset);
        break;
      }
      case id::kSharedTexts: {
        fields.Skip(4);
        textsDeclared_ = fields.U32();
        try {
          for (std::uint32_t i = 0; i < textsDeclared_; ++i) texts_->Add(fields.Text8(false, true));
        } catch (const biff::Short& shortTable) {
          textsProblem_ = shortTable.what();
        }
        break;
      }
      default: break;
    }
  }
  if (!biff8_)  // the code page may come after the sheets' records
    for (SheetInfo& sheet : sheets_) sheet.name = codePage_.ToUtf8(sheet.name);
}

Sheet XlsWorkbook::Read(int index, bool firstRowOnly, const CancelQuery& cancelled) {
  const SheetInfo& info = SheetAt(index);
  SheetBuilder builder(nullptr, limits_.cells, path_);
  SheetRecords cells(builder, biff8_, codePage_, *texts_, textsDeclared_, textsProblem_, firstRowOnly ? 1 : 0x10000);
  RecordReader records(stream_, sheetOffsets_[static_cast<std::size_t>(index)]);
  Record record;
  try {
    if (!records.Next(record) || record.id != id::kBof) throw biff::Short("it starts with no BOF record");
    int depth = 1;  // an embedded chart brings its own BOF and EOF
    for (std::uint64_t count = 1; depth > 0 && records.Next(record); ++count) {
      if (cancelled && (count & 4095) == 0 && cancelled()) throw Cancelled();
      if (record.id == id::kBof)
        ++depth;
      else if (record.id == id::kEof)
        --depth;
      std::uint32_t row = 0;
      if (depth != 1 || !cells.Take(record, row)) continue;
      if (firstRowOnly && row > 0) break;  // rows come in order
    }
  } catch (const biff::Short& damage) {
    throw CannotRead(path_, "sheet " + info.name + " cannot be read: " + damage.what());
  }
  cells.FlushPending();
  return builder.Finish();
}

Sheet XlsWorkbook::ReadSheet(int index, const CancelQuery& cancelled) { return Read(index, false, cancelled); }

Sheet XlsWorkbook::ReadFirstRow(int index) { return Read(index, true, {}); }

}  // namespace workbook

/*
 * Writes a workbook through libxlsxwriter into a temporary file, which Save commits to the target.
 * Sheets and rows are written strictly forward: AddSheet makes a sheet current, and AddRow fills
 * its next row. Text lengths are gathered along the way and become column widths when the sheet
 * ends, at the next AddSheet or at Save. Error codes of the library pass through Impl::Check,
 * which turns them into Error. Save ends the writer's use, as it gives up the library's workbook
 * whether it succeeds or not.
 */
#include <QList>
#include <QString>
#include <stdexcept>
#include <algorithm>
#include <cstring>

#include "platform/workbook/cell.h"
#include "platform/workbook/chart_part_3d.h"
#include "platform/workbook/writer_impl.h"

namespace workbook {

namespace {

constexpr std::size_t kMaxTextLength = 32767;
constexpr double kDefaultWidth = 8.43;

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters.
bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The byte length of the first `count` characters of a UTF-8 text; the whole length when shorter.
std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  // Returns at the first byte of the character after the last one wanted, so a cut never splits a
  // character: two characters of "héllo" are 3 bytes.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsLeadByte(text[i]) && characters++ == count) return i;
  return text.size();
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A text whose "_xHHHH_" sequences are its own and no escapes: their underscore written as
// _x005F_, so that every reader of the file gets the text back unchanged.
void ProtectEscapeLookalikes(std::string& text) {
  // The text "_x0041_" becomes "_x005F_x0041_", which a reader decodes back to "_x0041_" instead
  // of to "A".
  for (std::size_t at = text.find("_x"); at != std::string::npos; at = text.find("_x", at + 1)) {
    if (at + 6 >= text.size() || text[at + 6] != '_' ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at) + 2, text.begin() + static_cast<std::ptrdiff_t>(at) + 6, IsHex))
      continue;
    text.replace(at, 1, "_x005F_");
    // The inserted escape's closing underscore forms a new lookalike with the "x0041_" behind it.
    // Stepping onto that underscore makes the next search start after it; otherwise the loop would
    // escape it again without end.
    at += 6;
  }
}

// The characters of the longest line of a UTF-8 text.
std::size_t LongestLine(std::string_view text) {
  std::size_t longest = 0, line = 0;
  for (const char c : text) {
    if (c == '\n') line = 0;
    else if (IsLeadByte(c)) longest = std::max(longest, ++line);
  }
  return longest;
}

// Finds a bad name before the library is asked, with the library's own codes so that Check can
// word them. Length counts code points, and names that differ only in case count as the same.
lxw_error SheetNameFault(const QString& name, const std::vector<std::string>& earlier) {
  if (name.isEmpty() || name.toUcs4().size() > LXW_SHEETNAME_MAX) return LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED;
  for (const QChar c : name)
    if (QStringView(u"[]:*?/\\").contains(c)) return LXW_ERROR_INVALID_SHEETNAME_CHARACTER;
  if (name.startsWith(u'\'') || name.endsWith(u'\'')) return LXW_ERROR_SHEETNAME_START_END_APOSTROPHE;
  for (const auto& other : earlier)
    if (QString::fromStdString(other).compare(name, Qt::CaseInsensitive) == 0) return LXW_ERROR_SHEETNAME_ALREADY_USED;
  return LXW_NO_ERROR;
}

}  // namespace

void Writer::Impl::Check(lxw_error error, const std::string& doing) const {
  if (error == LXW_NO_ERROR) return;
  const std::string text = lxw_strerror(error);
  throw Error("The workbook " + path + " cannot be written: " + doing + ": " + text, error, text);
}

// Works on the current sheet, so it must run before another takes its place; clearing the widths
// lets the next sheet start afresh. A longest text of 12 gives width 13, one of 7 gives 8 and
// keeps the default, and 255 is the widest Excel allows.
void Writer::Impl::FitColumns() {
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const double width = std::min(255.0, static_cast<double>(widths[c]) + 1);
    if (width > kDefaultWidth) worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
  }
  widths.clear();
}

Writer::Writer(std::string path) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  // A refused target is told by Save, as a file the library could not create; the library's
  // workbook (of no file then) is freed unsaved.
  impl_->file.Open(impl_->path, impl_->refused);
  lxw_workbook_options options = {};
  // In this mode the library holds only the current row in memory, so rows must be written in
  // ascending order and a finished row cannot be changed.
  options.constant_memory = LXW_TRUE;
  impl_->book = workbook_new_opt(impl_->file.TemporaryPath().c_str(), &options);
  if (!impl_->book) impl_->Check(LXW_ERROR_MEMORY_MALLOC_FAILED, "starting it");
  impl_->dateFormat = workbook_add_format(impl_->book);
  format_set_num_format(impl_->dateFormat, "yyyy/mm/dd hh:mm:ss");
  impl_->boldFormat = workbook_add_format(impl_->book);
  format_set_bold(impl_->boldFormat);
}

// The workbook is still set only when Save did not get to it; it is then freed without being
// written.
Writer::~Writer() {
  if (impl_->book) lxw_workbook_free(impl_->book);
}

void Writer::AddSheet(const std::string& name) {
  // The name is checked before anything changes, so after a refusal the current sheet can still
  // take rows.
  impl_->Check(SheetNameFault(QString::fromStdString(name), impl_->sheetNames), "the sheet name \"" + name + "\"");
  if (impl_->sheet) impl_->FitColumns();
  impl_->sheet = workbook_add_worksheet(impl_->book, name.c_str());
  if (!impl_->sheet) impl_->Check(LXW_ERROR_PARAMETER_VALIDATION, "the sheet name \"" + name + "\"");
  impl_->sheetNames.push_back(name);
  impl_->row = 0;
}

void Writer::AddRow(const std::vector<dao::Value>& values, bool bold) {
  Impl& w = *impl_;
  if (!w.sheet) throw std::logic_error("Writer::AddRow before the first sheet");
  lxw_format* look = bold ? w.boldFormat : nullptr;
  // The format is set on the row as well as on its cells, so the columns without a value are bold
  // too.
  if (bold) w.Check(worksheet_set_row(w.sheet, w.row, LXW_DEF_ROW_HEIGHT, look), "making a row bold");
  if (values.size() > w.widths.size()) w.widths.resize(values.size(), 0);
  const auto where = [&](lxw_col_t c) { return "row " + std::to_string(w.row + 1) + ", column " + std::to_string(c + 1) + " of sheet " + w.sheetNames.back(); };
  for (std::size_t i = 0; i < values.size(); ++i) {
    const dao::Value& value = values[i];
    const auto c = static_cast<lxw_col_t>(i);
    std::size_t length = 0;
    lxw_error error = LXW_NO_ERROR;
    switch (value.Type()) {
      case dao::ValueType::Empty:
      // Writes no cell and leaves the width alone, but the column keeps its place.
      case dao::ValueType::Null: continue;
      case dao::ValueType::Bool:
        error = worksheet_write_boolean(w.sheet, w.row, c, value.ToBool(), look);
        // The lengths of TRUE and FALSE as the sheet shows them.
        length = value.ToBool() ? 4 : 5;
        break;
      case dao::ValueType::Integer:
      case dao::ValueType::Double:
        error = worksheet_write_number(w.sheet, w.row, c, value.ToDouble(), look);
        length = NumberText(value.ToDouble()).size();
        break;
      case dao::ValueType::Date: {
        const dao::DateTime d = value.ToDate();
        lxw_datetime when = {d.year, d.month, d.day, d.hour, d.minute, static_cast<double>(d.second)};
        // A date keeps the date format even in a bold row, since a cell has one format; that
        // format shows 19 characters.
        error = worksheet_write_datetime(w.sheet, w.row, c, &when, w.dateFormat);
        length = 19;
        break;
      }
      case dao::ValueType::Text: {
        std::string text = value.ToText();
        // The cut comes before the escaping, so it counts the caller's characters and cannot split
        // an escape. The width is measured before it too, as escapes are not shown.
        const std::size_t cut = BytesOfCharacters(text, kMaxTextLength);
        if (cut < text.size()) {
          text.resize(cut);
          notes_.push_back("The text of " + where(c) + " was cut to " + std::to_string(kMaxTextLength) + " characters.");
        }
        length = LongestLine(text);
        ProtectEscapeLookalikes(text);
        error = worksheet_write_string(w.sheet, w.row, c, text.c_str(), look);
        break;
      }
    }
    if (error != LXW_NO_ERROR) w.Check(error, "writing " + where(c));
    w.widths[i] = std::max(w.widths[i], length);
  }
  // Also reached for an empty list of values, which therefore leaves a blank row.
  ++w.row;
}

void Writer::SetCreated(std::time_t when) {
  lxw_doc_properties properties = {};
  properties.created = when;
  impl_->Check(workbook_set_properties(impl_->book, &properties), "its properties");
}

void Writer::DefineName(const std::string& name, const SheetRange& range) {
  impl_->Check(workbook_define_name(impl_->book, name.c_str(), RangeFormula(range).c_str()), "the name " + name);
}

// Ranges count rows and columns from 1 and the library from 0: A1:B10 goes in as rows 0 to 9 and
// columns 0 to 1.
std::string RangeFormula(const SheetRange& where) {
  char formula[LXW_MAX_FORMULA_RANGE_LENGTH + 1];
  const Range& r = where.range;
  lxw_rowcol_to_formula_abs(formula, where.sheet.c_str(), static_cast<lxw_row_t>(r.firstRow - 1),
                            static_cast<lxw_col_t>(r.firstColumn - 1), static_cast<lxw_row_t>(r.lastRow - 1),
                            static_cast<lxw_col_t>(r.lastColumn - 1));
  return formula;
}

// The position counts from 1 as well, and the chart goes onto the sheet added last.
void Writer::AddChart(const Chart& chart, int row, int column) {
  if (!impl_->sheet) throw std::logic_error("Writer::AddChart before the first sheet");
  InsertChart(*impl_, chart, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1));
}

void Writer::Save() {
  Impl& w = *impl_;
  if (!w.book) throw std::logic_error("Writer::Save called twice");
  // The workbook is freed and its pointer cleared before the throw, so that the destructor does
  // not free it again.
  if (!w.refused.empty()) {
    lxw_workbook_free(w.book);
    w.book = nullptr;
    throw Error("The workbook " + w.path + " cannot be written: saving it: " + w.refused, LXW_ERROR_CREATING_XLSX_FILE,
                lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE));
  }
  if (w.sheet) w.FitColumns();
  const lxw_error error = workbook_close(w.book);
  // workbook_close frees the workbook even when it fails, so the pointer must be cleared before
  // Check can throw.
  w.book = nullptr;
  w.Check(error, "saving it");  // a failure drops the writer's temporary file with the writer
  // Runs after the library has finished the temporary file and before Commit, so the target gets
  // the charts in their final form.
  RewriteChartPartsIn3D(w.file.TemporaryPath(), w.threeDCharts);
  // A failed commit is a system error and not one of the library's, hence the number 0 and the
  // text from strerror.
  if (std::string failed; !w.file.Commit(failed)) {
    const std::string text = std::strerror(w.file.ErrorNumber());
    throw Error("The workbook " + w.path + " cannot be written: saving it: " + text, 0, text);
  }
}

}  // namespace workbook

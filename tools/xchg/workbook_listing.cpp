#include "xchg/workbook_listing.h"

#include <filesystem>
#include <ostream>

#include "platform/workbook/errors.h"
#include "platform/workbook/workbook.h"
#include "xchg/fuzz.h"
#include "xchg/fuzz_checks.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

const char* KindName(workbook::CellKind kind) {
  switch (kind) {
    case workbook::CellKind::Number: return "Number";
    case workbook::CellKind::Text: return "Text";
    case workbook::CellKind::Bool: return "Bool";
    case workbook::CellKind::Error: return "Error";
    default: return "Empty";
  }
}

std::string EscapedLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    if (c == '\t') line += "\\t";
    else if (c == '\r') line += "\\r";
    else if (c == '\n') line += "\\n";
    else line += c;
  }
  return line;
}

// Reads every sheet of the workbook whole and writes what it holds. Raises workbook::Error when
// the reader refuses the file.
void Describe(const std::string& path, bool cells, const workbook::Limits& limits, std::ostream& out) {
  const auto book = workbook::Open(path, limits);
  for (int index = 0; index < static_cast<int>(book->Sheets().size()); ++index) {
    const workbook::SheetInfo& info = book->Sheets()[static_cast<size_t>(index)];
    const workbook::Sheet sheet = book->ReadSheet(index);
    out << "sheet: " << info.name << "\thidden: " << (info.hidden ? "yes" : "no") << "\trows: " << sheet.Rows()
        << "\tcolumns: " << sheet.Columns() << "\n";
    if (!cells) continue;
    for (int r = 1; r <= sheet.Rows(); ++r)
      for (int c = 1; c <= sheet.Columns(); ++c) {
        const workbook::Cell cell = sheet.At(r, c);
        if (cell.IsEmpty()) continue;
        const std::string text = cell.kind == workbook::CellKind::Error ? std::string(cell.text) : workbook::CellText(cell);
        out << "cell: " << workbook::ColumnLetters(c) << r << "\t" << KindName(cell.kind) << "\t" << EscapedLine(text) << "\n";
      }
  }
  for (const std::string& note : book->Notes()) out << "note: " << note << "\n";
}

// An input read as a workbook, every cell's text taken; only the reader's refusal is no fault.
int WorkbookTarget(const std::uint8_t* data, std::size_t size) {
  const std::string book = WriteFuzzInput("input.xlsx", data, size);
  workbook::Limits limits;
  limits.partBytes = 8 << 20;
  limits.workbookBytes = 32 << 20;
  limits.cells = 1 << 20;
  std::ostream nowhere(nullptr);  // the listing is read for its faults alone
  try {
    Describe(book, true, limits, nowhere);
  } catch (const workbook::Error&) {
  }
  return 0;
}

}  // namespace

int ListWorkbook(const std::vector<std::string>& operands, std::ostream& out) {
  std::string path;
  bool cells = false, usable = true;
  for (const std::string& operand : operands) {
    if (operand == "--cells") cells = true;
    else if (path.empty() && !operand.starts_with("--")) path = operand;
    else usable = false;
  }
  if (path.empty() || !usable) {
    out << "usage: xchg workbook FILE [--cells]\n";
    return 2;
  }
  try {
    Describe(path, cells, {}, out);
  } catch (const workbook::Error& error) {
    out << "reason: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

void RegisterWorkbookFuzzTarget() { RegisterFuzzTarget("workbook", WorkbookTarget, GeneratedWorkbooks); }

}  // namespace xchg

#pragma once
// Test workbooks (.xlsx) written part by part through libzip, so that a test can make every form
// a reader meets: sheets from tables of rows, raw cell XML, other sheet kinds, strict files,
// absolute targets, 1904 dates, and parts replaced, left out or encrypted.

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// One cell of a table row. A text goes to the shared strings; the default is no cell at all.
struct BookCell {
  enum class Form { None, Number, Text, Bool, Error, Raw };

  BookCell() = default;
  BookCell(double value) : form(Form::Number), number(value) {}
  BookCell(int value) : form(Form::Number), number(value) {}
  BookCell(const char* value) : form(Form::Text), text(value) {}
  BookCell(std::string value) : form(Form::Text), text(std::move(value)) {}
  BookCell(bool value) : form(Form::Bool), number(value ? 1 : 0) {}
  static BookCell Error(std::string text);
  // The attributes and content of the <c> element as given, after its reference: Raw("t=\"str\"><v>x</v>").
  static BookCell Raw(std::string xml);

  Form form = Form::None;
  double number = 0;
  std::string text;
};
using BookRow = std::vector<BookCell>;

class WorkbookBuilder {
 public:
  // A worksheet from a table of rows, row 1 first. `state` is "", "hidden" or "veryHidden".
  WorkbookBuilder& Sheet(std::string name, std::vector<BookRow> rows, std::string state = "");
  // A worksheet whose <sheetData> holds the XML given.
  WorkbookBuilder& SheetXml(std::string name, std::string sheetData, std::string state = "");
  // A sheet of another kind: "chartsheet", "dialogsheet" or "xlMacrosheet".
  WorkbookBuilder& OtherSheet(std::string name, std::string kind);
  WorkbookBuilder& Date1904();
  // The tab of the workbook's window, counted among all sheets from 0; none written by default.
  WorkbookBuilder& ActiveTab(int tab);
  // Strict namespaces and relationship types.
  WorkbookBuilder& Strict();
  // Relationship targets from the package root ("/xl/worksheets/sheet1.xml").
  WorkbookBuilder& AbsoluteTargets();
  // A part replaced or added as given, or left out.
  WorkbookBuilder& Part(std::string name, std::string bytes);
  WorkbookBuilder& WithoutPart(std::string name);
  // The entry encrypted (password "x"); Save raises when libzip cannot encrypt.
  WorkbookBuilder& Encrypted(std::string name);

  // The part name of the n-th sheet added (from 1), whatever its kind.
  static std::string SheetPart(int n);
  std::map<std::string, std::string> Parts() const;
  void Save(const std::string& path) const;

 private:
  struct SheetDef {
    std::string name, kind, state, sheetData;
    std::vector<BookRow> rows;
  };
  std::vector<SheetDef> sheets_;
  bool date1904_ = false, strict_ = false, absolute_ = false;
  int activeTab_ = -1;
  std::map<std::string, std::string> replaced_;
  std::vector<std::string> removed_, encrypted_;
};

// A zip archive of the parts, those named in `encrypted` encrypted (password "x").
void WriteZip(const std::string& path, const std::map<std::string, std::string>& parts,
              const std::vector<std::string>& encrypted = {});

// The bytes of one entry of a zip archive; empty when it has none of that name.
std::string ZipEntry(const std::string& path, const std::string& name);

// Escapes a text for XML element content, the control characters other than TAB and LF as
// _xHHHH_, and an underscore that would read as the start of one as _x005F_.
std::string XmlText(const std::string& text);
// "A1" for (1, 1).
std::string CellName(int row, int column);

}  // namespace testsupport

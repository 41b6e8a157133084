#pragma once
// Test workbooks in the binary form (.xlsb), written record by record: a package of a workbook
// part, sheet parts and shared strings, whose sheets hold the cell records a test gives.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

namespace xlsb {

// A record: its type and size in the variable-length header, then the data.
std::string Record(unsigned type, const std::string& data);
std::string U32(std::uint32_t value);
std::string F64(double value);
// A count of UTF-16 units and the units of the UTF-8 text.
std::string WideText(const std::string& text);

// The header of a row, from 1; the cells that follow belong to it.
std::string Row(unsigned row);
// Cell records; columns from 1. The formulas hold their result as a constant.
std::string Blank(unsigned column);
std::string Rk(unsigned column, std::uint32_t rk);
std::string Real(unsigned column, double value);
std::string Text(unsigned column, const std::string& text);
std::string Shared(unsigned column, std::uint32_t index);
std::string Bool(unsigned column, bool value);
std::string Error(unsigned column, std::uint8_t code);
std::string FormulaNumber(unsigned column, double value);
std::string FormulaText(unsigned column, const std::string& text);
std::string FormulaBool(unsigned column, bool value);
std::string FormulaError(unsigned column, std::uint8_t code);
// A cell record of the kinds without a column (the one after the cell before): the type of the
// kind with its column (Real, 5; Shared, 7) and the value's bytes.
std::string NextCell(unsigned typeWithColumn, const std::string& value);

}  // namespace xlsb

class XlsbBuilder {
 public:
  // The shared strings, numbered from 0.
  XlsbBuilder& Strings(std::vector<std::string> texts);
  // A worksheet whose sheet data are the records given. `state`: 0 visible, 1 hidden, 2 very hidden.
  XlsbBuilder& Sheet(std::string name, std::string records, unsigned state = 0);
  XlsbBuilder& ChartSheet(std::string name);
  XlsbBuilder& Date1904();
  // The tab of the workbook's window, counted among all sheets from 0.
  XlsbBuilder& ActiveTab(int tab);
  // A part replaced or added as given.
  XlsbBuilder& Part(std::string name, std::string bytes);

  std::map<std::string, std::string> Parts() const;
  void Save(const std::string& path) const;

 private:
  struct SheetDef {
    std::string name, records;
    unsigned state = 0;
    bool chart = false;
  };
  std::vector<SheetDef> sheets_;
  std::vector<std::string> strings_;
  bool date1904_ = false;
  int activeTab_ = -1;
  std::map<std::string, std::string> replaced_;
};

}  // namespace testsupport

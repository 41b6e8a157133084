/*
 * Builds the bytes of a small .xlsb package in memory. The functions of the xlsb namespace turn
 * values into little-endian bytes and wrap them as records, which a test joins into one string per
 * sheet. XlsbBuilder stores those strings with its other settings, and its setters return the
 * builder so that calls can be chained. Nothing is encoded until Parts() runs: it numbers the
 * sheets, writes the workbook, relationship and content type parts to match, and lays the replaced
 * parts over the result. Save() zips what Parts() returns.
 */
#include "support/xlsb_builder.h"

#include <QString>
#include <algorithm>
#include <bit>

#include "support/workbook_builder.h"

namespace testsupport {

namespace xlsb {

namespace {

// Seven bits go into each byte, lowest first, with the high bit set while more follow. 156 gives
// 0x9C 0x01: its low seven bits are 0x1C, and the 1 left over sets the high bit. The loop tests at
// its end so that 0 still gives one byte.
std::string VariableLength(std::uint32_t value) {
  std::string bytes;
  do {
    const auto low = static_cast<char>(value & 0x7F);
    value >>= 7;
    bytes += static_cast<char>(low | (value ? 0x80 : 0));
  } while (value);
  return bytes;
}

// Low byte first; bits above the sixteenth are dropped, so callers must pass values that fit.
std::string U16(unsigned value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)}; }

// A cell's column and format.
std::string CellHead(unsigned column) { return U32(column - 1) + U32(0); }

// The formula's flags and its tokens: one constant.
std::string Formula(const std::string& token) {
  // The size counts the token's bytes alone: a number's token is 1 + 8 = 9 bytes. The final zero
  // says that no extra data follow the tokens.
  return U16(0) + U32(static_cast<std::uint32_t>(token.size())) + token + U32(0);
}

}  // namespace

// The size covers the data without the header, so a record with empty data ends in a single zero
// byte.
std::string Record(unsigned type, const std::string& data) {
  return VariableLength(type) + VariableLength(static_cast<std::uint32_t>(data.size())) + data;
}

// The low half comes first, which with U16 makes the whole value little-endian.
std::string U32(std::uint32_t value) { return U16(value & 0xFFFF) + U16(value >> 16); }

std::string F64(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return U32(static_cast<std::uint32_t>(bits)) + U32(static_cast<std::uint32_t>(bits >> 32));
}

// The count is of UTF-16 units, not of characters or UTF-8 bytes: a character outside the basic
// plane counts as two.
std::string WideText(const std::string& text) {
  const std::u16string units = QString::fromStdString(text).toStdU16String();
  std::string bytes = U32(static_cast<std::uint32_t>(units.size()));
  for (const char16_t unit : units) bytes += U16(unit);
  return bytes;
}

// Rows are stored from 0, so row 1 is written as 0. Passing 0 would wrap round to the largest
// 32-bit value.
std::string Row(unsigned row) {
  // The row, its format, height and flags, and no column spans.
  return Record(0, U32(row - 1) + U32(0) + U16(300) + U16(0) + std::string(1, '\0') + U32(0));
}

std::string Blank(unsigned column) { return Record(1, CellHead(column)); }
std::string Rk(unsigned column, std::uint32_t rk) { return Record(2, CellHead(column) + U32(rk)); }
std::string Error(unsigned column, std::uint8_t code) {
  return Record(3, CellHead(column) + std::string(1, static_cast<char>(code)));
}
std::string Bool(unsigned column, bool value) { return Record(4, CellHead(column) + std::string(1, value ? '\1' : '\0')); }
std::string Real(unsigned column, double value) { return Record(5, CellHead(column) + F64(value)); }
std::string Text(unsigned column, const std::string& text) { return Record(6, CellHead(column) + WideText(text)); }
std::string Shared(unsigned column, std::uint32_t index) { return Record(7, CellHead(column) + U32(index)); }

// The text is written twice: as the cell's stored result with a 32-bit count, and as the formula's
// constant with a 16-bit count. The text must therefore stay within 65535 units.
std::string FormulaText(unsigned column, const std::string& text) {
  const std::u16string units = QString::fromStdString(text).toStdU16String();
  std::string token = "\x17" + U16(static_cast<unsigned>(units.size()));
  for (const char16_t unit : units) token += U16(unit);
  return Record(8, CellHead(column) + WideText(text) + Formula(token));
}
std::string FormulaNumber(unsigned column, double value) {
  return Record(9, CellHead(column) + F64(value) + Formula("\x1F" + F64(value)));
}
std::string FormulaBool(unsigned column, bool value) {
  // Built by count and character because a string made from the literal "\0" would be empty.
  const std::string byte(1, value ? '\1' : '\0');
  return Record(10, CellHead(column) + byte + Formula("\x1D" + byte));
}
std::string FormulaError(unsigned column, std::uint8_t code) {
  const std::string byte(1, static_cast<char>(code));
  return Record(11, CellHead(column) + byte + Formula("\x1C" + byte));
}

std::string NextCell(unsigned typeWithColumn, const std::string& value) {
  // The kinds without a column lie 11 above those with one: Real 5 becomes 16, Shared 7 becomes
  // 18. The zero is the cell's format; no column precedes it.
  return Record(typeWithColumn + 11, U32(0) + value);
}

}  // namespace xlsb

XlsbBuilder& XlsbBuilder::Strings(std::vector<std::string> texts) {
  strings_ = std::move(texts);
  return *this;
}

XlsbBuilder& XlsbBuilder::Sheet(std::string name, std::string records, unsigned state) {
  sheets_.push_back({std::move(name), std::move(records), state, false});
  return *this;
}

XlsbBuilder& XlsbBuilder::ChartSheet(std::string name) {
  sheets_.push_back({std::move(name), {}, 0, true});
  return *this;
}

XlsbBuilder& XlsbBuilder::Date1904() {
  date1904_ = true;
  return *this;
}

XlsbBuilder& XlsbBuilder::ActiveTab(int tab) {
  activeTab_ = tab;
  return *this;
}

XlsbBuilder& XlsbBuilder::Part(std::string name, std::string bytes) {
  // Kept apart from the generated parts until the end of Parts(), so the order of calls does not
  // matter. A second call with the same name replaces the first.
  replaced_[std::move(name)] = std::move(bytes);
  return *this;
}

std::map<std::string, std::string> XlsbBuilder::Parts() const {
  using namespace xlsb;
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  const std::string types = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  std::map<std::string, std::string> parts;
  std::string bundles, rels, overrides;
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    const SheetDef& sheet = sheets_[i];
    // One number serves as relationship id, sheet id and file name, counted across both kinds: a
    // chart sheet added second is chartsheets/sheet2.bin and rId2.
    const std::string n = std::to_string(i + 1);
    const std::string folder = sheet.chart ? "chartsheets" : "worksheets";
    bundles += Record(156, U32(sheet.state) + U32(static_cast<std::uint32_t>(i + 1)) + WideText("rId" + n) +
                               WideText(sheet.name));
    rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + types + (sheet.chart ? "chartsheet" : "worksheet") +
            "\" Target=\"" + folder + "/sheet" + n + ".bin\"/>";
    overrides += "<Override PartName=\"/xl/" + folder + "/sheet" + n + ".bin\" ContentType=\"application/vnd.ms-excel." +
                 (sheet.chart ? "chartsheet" : "worksheet") + "\"/>";
    const std::string dimension = Record(148, U32(0) + U32(0) + U32(0) + U32(0));
    parts["xl/" + folder + "/sheet" + n + ".bin"] =
        sheet.chart ? Record(129, "") + Record(130, "")
                    : Record(129, "") + dimension + Record(145, "") + sheet.records + Record(146, "") + Record(130, "");
  }
  // max() keeps the default -1 from turning into a huge unsigned tab; the view itself is written
  // only when a tab was set.
  const std::string view = Record(158, U32(0) + U32(0) + U32(10000) + U32(8000) + U32(600) + U32(0) +
                                           U32(static_cast<std::uint32_t>(std::max(activeTab_, 0))) + std::string(1, '\x78'));
  parts["xl/workbook.bin"] = Record(131, "") + Record(153, U32(date1904_ ? 1 : 0) + U32(0) + WideText("")) +
                             (activeTab_ < 0 ? std::string() : Record(135, "") + view + Record(136, "")) +
                             Record(143, "") + bundles + Record(144, "") + Record(132, "");
  // Without strings the part, its relationship and its content type are all left out together, so
  // none of them refers to a missing part.
  if (!strings_.empty()) {
    std::string sst = Record(159, U32(static_cast<std::uint32_t>(strings_.size())) +
                                      U32(static_cast<std::uint32_t>(strings_.size())));
    for (const auto& text : strings_) sst += Record(19, std::string(1, '\0') + WideText(text));
    parts["xl/sharedStrings.bin"] = sst + Record(160, "");
    rels += "<Relationship Id=\"rIdS\" Type=\"" + types + "sharedStrings\" Target=\"sharedStrings.bin\"/>";
    overrides += "<Override PartName=\"/xl/sharedStrings.bin\" ContentType=\"application/vnd.ms-excel.sharedStrings\"/>";
  }
  parts["[Content_Types].xml"] =
      head + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.bin\" ContentType=\"application/vnd.ms-excel.sheet.binary.macroEnabled.main\"/>" +
      overrides + "</Types>";
  parts["_rels/.rels"] = head +
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"" + types + "officeDocument\" Target=\"xl/workbook.bin\"/>"
                         "</Relationships>";
  parts["xl/_rels/workbook.bin.rels"] =
      head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + rels +
      "</Relationships>";
  // Applied last so that a given part wins over the generated one of the same name. An added part
  // gets no relationship or content type entry of its own; a test that needs them must replace
  // those parts too.
  for (const auto& [name, bytes] : replaced_) parts[name] = bytes;
  return parts;
}

void XlsbBuilder::Save(const std::string& path) const { WriteZip(path, Parts()); }

}  // namespace testsupport

/*
 * Builds an .xlsx package in memory and writes it as a zip archive. The chained calls only record
 * sheets, flags and part changes; Parts turns them into a map from part name to bytes, and Save
 * hands that map to WriteZip. Shared strings are collected while the sheets are rendered, so their
 * part is written after the sheet loop. Replaced and removed parts are applied last, to the
 * finished map. ZipEntry works on its own and reads one entry back from an archive.
 */
#include "support/workbook_builder.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

// relationshipTypes ends in a slash, because Parts appends a kind such as "worksheet" straight to
// it.
struct Namespaces {
  std::string main, relationships, relationshipTypes;
};

Namespaces NamespacesFor(bool strict) {
  if (strict)
    return {"http://purl.oclc.org/ooxml/spreadsheetml/main", "http://purl.oclc.org/ooxml/officeDocument/relationships",
            "http://purl.oclc.org/ooxml/officeDocument/relationships/"};
  return {"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
          "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
          "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"};
}

// to_chars writes the shortest text that reads back as the same double, with a decimal point in
// any locale; 64 characters are ample for that.
std::string NumberXml(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// A kind not listed here, "xlMacrosheet" among them, falls through to the macro sheets' folder.
std::string Folder(const std::string& kind) {
  if (kind == "worksheet") return "worksheets";
  if (kind == "chartsheet") return "chartsheets";
  if (kind == "dialogsheet") return "dialogsheets";
  return "macrosheets";
}

}  // namespace

BookCell BookCell::Error(std::string text) {
  BookCell cell;
  cell.form = Form::Error;
  cell.text = std::move(text);
  return cell;
}

BookCell BookCell::Raw(std::string xml) {
  BookCell cell;
  cell.form = Form::Raw;
  cell.text = std::move(xml);
  return cell;
}

std::string XmlText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // The cast keeps UTF-8 bytes from 0x80 up, which are negative where char is signed, out of
        // this branch. A carriage return becomes _x000D_, whose 7 characters and terminator just
        // fill the buffer.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
          char escape[8];
          std::snprintf(escape, sizeof escape, "_x%04X_", static_cast<unsigned>(c));
          out += escape;
        } else if (c == '_' && i + 1 < text.size() && text[i + 1] == 'x') {
          // A literal _x0041_ would be read back as "A"; written as _x005F_x0041_ it comes back as
          // it was.
          out += "_x005F_";
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string CellName(int row, int column) {
  std::string letters;
  // Base 26 without a zero digit, hence the c - 1. Column 28 gives "B" first, then (28 - 1) / 26 =
  // 1 gives "A" before it: "AB".
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

std::string WorkbookBuilder::SheetPart(int n) { return "xl/worksheets/sheet" + std::to_string(n) + ".xml"; }

WorkbookBuilder& WorkbookBuilder::Sheet(std::string name, std::vector<BookRow> rows, std::string state) {
  sheets_.push_back({std::move(name), "worksheet", std::move(state), "", std::move(rows)});
  return *this;
}

WorkbookBuilder& WorkbookBuilder::SheetXml(std::string name, std::string sheetData, std::string state) {
  sheets_.push_back({std::move(name), "worksheet", std::move(state), std::move(sheetData), {}});
  return *this;
}

WorkbookBuilder& WorkbookBuilder::OtherSheet(std::string name, std::string kind) {
  sheets_.push_back({std::move(name), std::move(kind), "", "", {}});
  return *this;
}

WorkbookBuilder& WorkbookBuilder::Date1904() { date1904_ = true; return *this; }

WorkbookBuilder& WorkbookBuilder::ActiveTab(int tab) {
  activeTab_ = tab;
  return *this;
}
WorkbookBuilder& WorkbookBuilder::Strict() { strict_ = true; return *this; }
WorkbookBuilder& WorkbookBuilder::AbsoluteTargets() { absolute_ = true; return *this; }

// The name is the key Parts uses, without a leading slash, as in "xl/workbook.xml". A second call
// for the same name overwrites the first.
WorkbookBuilder& WorkbookBuilder::Part(std::string name, std::string bytes) {
  replaced_[std::move(name)] = std::move(bytes);
  return *this;
}

WorkbookBuilder& WorkbookBuilder::WithoutPart(std::string name) {
  removed_.push_back(std::move(name));
  return *this;
}

// Only Save uses these names; Parts returns the bytes unencrypted, and a name that matches no part
// has no effect.
WorkbookBuilder& WorkbookBuilder::Encrypted(std::string name) {
  encrypted_.push_back(std::move(name));
  return *this;
}

// Renders everything anew from the recorded state and changes none of it, so the builder can be
// extended and saved again.
std::map<std::string, std::string> WorkbookBuilder::Parts() const {
  const Namespaces ns = NamespacesFor(strict_);
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  std::map<std::string, std::string> parts;

  // Texts of table cells become shared strings, each once.
  std::vector<std::string> strings;
  // Appends to the strings list of the enclosing method, so the indexes run across all sheets of
  // the workbook and the list is complete only after the last sheet.
  const auto tableXml = [&](const std::vector<BookRow>& rows) {
    std::string xml;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      std::string cells;
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        const BookCell& cell = rows[r][c];
        const std::string ref = "<c r=\"" + CellName(static_cast<int>(r + 1), static_cast<int>(c + 1)) + "\"";
        switch (cell.form) {
          // An empty cell writes nothing but still takes up its column: {1, BookCell(), 2} fills
          // A1 and C1.
          case BookCell::Form::None: break;
          case BookCell::Form::Number: cells += ref + "><v>" + NumberXml(cell.number) + "</v></c>"; break;
          case BookCell::Form::Text: {
            auto found = std::find(strings.begin(), strings.end(), cell.text);
            // The iterator is taken anew because insert may move the list. The texts a, b, a get
            // the indexes 0, 1, 0.
            if (found == strings.end()) found = strings.insert(strings.end(), cell.text);
            cells += ref + " t=\"s\"><v>" + std::to_string(found - strings.begin()) + "</v></c>";
            break;
          }
          case BookCell::Form::Bool: cells += ref + " t=\"b\"><v>" + (cell.number != 0 ? "1" : "0") + "</v></c>"; break;
          case BookCell::Form::Error: cells += ref + " t=\"e\"><v>" + XmlText(cell.text) + "</v></c>"; break;
          // The text goes in unescaped and must itself close the start tag that ref left open.
          case BookCell::Form::Raw: cells += ref + " " + cell.text + "</c>"; break;
        }
      }
      // A row without cells is left out, yet later rows keep their numbers, since these come from
      // the position in the table.
      if (!cells.empty()) xml += "<row r=\"" + std::to_string(r + 1) + "\">" + cells + "</row>";
    }
    return xml;
  };

  std::string sheetList, rels, overrides;
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    const SheetDef& s = sheets_[i];
    // One count over all kinds serves as file number, sheetId and relationship id: a chartsheet
    // added second is chartsheets/sheet2.xml, and a worksheet after it worksheets/sheet3.xml.
    const std::string n = std::to_string(i + 1);
    const std::string part = "xl/" + Folder(s.kind) + "/sheet" + n + ".xml";
    // Relative targets are resolved from the workbook part's folder, so the three characters "xl/"
    // are dropped.
    const std::string target = absolute_ ? "/" + part : part.substr(3);
    sheetList += "<sheet name=\"" + XmlText(s.name) + "\" sheetId=\"" + n + "\"" +
                 (s.state.empty() ? "" : " state=\"" + s.state + "\"") + " r:id=\"rId" + n + "\"/>";
    rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + ns.relationshipTypes + s.kind + "\" Target=\"" + target + "\"/>";
    overrides += "<Override PartName=\"/" + part + "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml." +
                 (s.kind == "worksheet" ? "worksheet" : s.kind) + "+xml\"/>";
    // The dimension says A1 whatever the rows hold, so it does not tell the sheet's real extent.
    // Sheet leaves sheetData empty and SheetXml leaves the rows empty, so only one of the two adds
    // content.
    parts[part] = head + "<" + s.kind + " xmlns=\"" + ns.main + "\" xmlns:r=\"" + ns.relationships + "\">" +
                  (s.kind == "worksheet" ? "<dimension ref=\"A1\"/><sheetData>" + s.sheetData + tableXml(s.rows) + "</sheetData>" : "") +
                  "</" + s.kind + ">";
  }
  // Without text cells the part, its relationship and its content type are all left out together.
  // The id rIdS cannot clash with the numbered ids of the sheets.
  if (!strings.empty()) {
    std::string sst = head + "<sst xmlns=\"" + ns.main + "\" count=\"" + std::to_string(strings.size()) + "\" uniqueCount=\"" +
                      std::to_string(strings.size()) + "\">";
    // Without xml:space a reader may drop blanks at either end of the text.
    for (const auto& text : strings) sst += "<si><t xml:space=\"preserve\">" + XmlText(text) + "</t></si>";
    parts["xl/sharedStrings.xml"] = sst + "</sst>";
    rels += "<Relationship Id=\"rIdS\" Type=\"" + ns.relationshipTypes + "sharedStrings\" Target=\"" +
            std::string(absolute_ ? "/xl/" : "") + "sharedStrings.xml\"/>";
    overrides += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
  }
  parts["[Content_Types].xml"] =
      head + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>" +
      overrides + "</Types>";
  parts["_rels/.rels"] = head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                "<Relationship Id=\"rId1\" Type=\"" + ns.relationshipTypes +
                         "officeDocument\" Target=\"" + (absolute_ ? "/" : "") + "xl/workbook.xml\"/></Relationships>";
  // The schema fixes the order of these children: workbookPr, bookViews, sheets.
  parts["xl/workbook.xml"] = head + "<workbook xmlns=\"" + ns.main + "\" xmlns:r=\"" + ns.relationships + "\">" +
                             (date1904_ ? "<workbookPr date1904=\"" + std::string(strict_ ? "true" : "1") + "\"/>" : "") +
                             (activeTab_ < 0 ? std::string()
                                             : "<bookViews><workbookView activeTab=\"" + std::to_string(activeTab_) +
                                                   "\"/></bookViews>") +
                             "<sheets>" + sheetList + "</sheets></workbook>";
  parts["xl/_rels/workbook.xml.rels"] =
      head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + rels + "</Relationships>";

  // Removal comes after replacement, so a name given to both Part and WithoutPart ends up missing.
  // Neither step adjusts the relationships or content types that mention the part.
  for (const auto& [name, bytes] : replaced_) parts[name] = bytes;
  for (const auto& name : removed_) parts.erase(name);
  return parts;
}

void WorkbookBuilder::Save(const std::string& path) const { WriteZip(path, Parts(), encrypted_); }

void WriteZip(const std::string& path, const std::map<std::string, std::string>& parts,
              const std::vector<std::string>& encrypted) {
  int code = 0;
  // An existing file is replaced, not added to.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("cannot create " + path);
  for (const auto& [name, bytes] : parts) {
    // The final 0 leaves the bytes owned by the map, and libzip reads them only in zip_close, so
    // the map must live unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("cannot add " + name);
    // Whether AES is available depends on how libzip was built, so a refusal raises instead of
    // leaving the entry readable.
    if (std::find(encrypted.begin(), encrypted.end(), name) != encrypted.end() &&
        zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, "x") != 0)
      throw std::runtime_error("libzip cannot encrypt " + name);
  }
  // The archive is actually written here, so a full disk or an unwritable folder may show up only
  // now.
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

// An archive that cannot be opened gives an empty result too, the same as a missing or an empty
// entry.
std::string ZipEntry(const std::string& path, const std::string& name) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) return {};
  std::string bytes;
  if (zip_file_t* file = zip_fopen(archive, name.c_str(), 0)) {
    char block[4096];
    for (zip_int64_t n; (n = zip_fread(file, block, sizeof block)) > 0;) bytes.append(block, static_cast<std::size_t>(n));
    zip_fclose(file);
  }
  // Nothing was changed, so the archive is dropped without the writing step of zip_close.
  zip_discard(archive);
  return bytes;
}

}  // namespace testsupport

/*
 * Opens a workbook package, finds its main part, lists its worksheets and reads one of them on
 * request. The constructor settles whether the parts are XML or binary and pairs each listed sheet
 * with its part; Read later uses both to choose the reader. Each part is opened through OpenStream
 * with a byte budget, and Counted then records what was read, which narrows the budget of parts
 * opened later.
 */
#include "platform/workbook/xlsx_workbook.h"

#include "platform/workbook/sheet_builder.h"
#include "platform/workbook/xlsb_parts.h"
#include "platform/workbook/xlsx_package.h"
#include "platform/workbook/xlsx_parts.h"

namespace workbook {

namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

XlsxWorkbook::XlsxWorkbook(const std::string& path, const Limits& limits) : Workbook(path, limits), archive_(path) {
  if (archive_.EntryCount() > limits.entries)
    throw TooLarge(path, "more than " + std::to_string(limits.entries) + " entries in its archive");
  // Looks at every entry before any part is opened, so one encrypted entry refuses the whole
  // workbook.
  for (std::uint64_t entry = 0; entry < archive_.EntryCount(); ++entry)
    if (archive_.Encrypted(entry)) throw CannotRead(path, "it is encrypted");

  const std::string packageRels = RelationshipsPartOf("");
  if (!archive_.Find(packageRels)) throw CannotRead(path, "it holds no workbook (no " + packageRels + ")");
  std::string document;
  {
    auto part = OpenPart(packageRels);
    // If several relationships qualify, the last one is taken.
    for (const auto& r : ReadRelationships(*part, ""))
      if (r.kind == "officeDocument" && !r.external) document = r.target;
    Counted(part->Name(), part->BytesRead());
  }
  if (document.empty()) throw CannotRead(path, "it holds no workbook (no main document)");
  // The name of the main part decides, not that of the file. It must be set before
  // ReadWorkbookPart, which branches on it.
  binary_ = EndsWith(Lower(document), ".bin");
  ReadWorkbookPart(document);
}

WorkbookList XlsxWorkbook::ReadWorkbookXml(const std::string& name) {
  WorkbookList list;
  auto part = OpenPart(name);
  bool first = true;
  for (auto token = part->Next(); token != QXmlStreamReader::EndDocument; token = part->Next()) {
    if (token != QXmlStreamReader::StartElement) continue;
    const auto& xml = part->Xml();
    // Only the first element, the root, is tested.
    if (first && xml.name() != u"workbook") throw CannotRead(path_, "it holds no workbook (" + name + ")");
    first = false;
    if (xml.name() == u"workbookView" && list.activeTab < 0) {
      // A view without the attribute gives 0, the first tab, because toInt of an empty text is 0.
      // Later views are then passed over.
      list.activeTab = Attribute(xml, u"activeTab").toInt();
    } else if (xml.name() == u"workbookPr") {
      const QStringView date1904 = Attribute(xml, u"date1904");
      list.date1904 = date1904 == u"1" || date1904 == u"true";
    } else if (xml.name() == u"sheet") {
      SheetEntry entry;
      entry.name = Attribute(xml, u"name").toString().toStdString();
      const QStringView state = Attribute(xml, u"state");
      entry.hidden = state == u"hidden" || state == u"veryHidden";
      // Accepts an id from any namespace, since strict and transitional files use different ones,
      // but not a plain id without one.
      for (const auto& attribute : xml.attributes())
        if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
          entry.relationshipId = attribute.value().toString().toStdString();
      list.sheets.push_back(std::move(entry));
    }
  }
  Counted(part->Name(), part->BytesRead());
  return list;
}

void XlsxWorkbook::ReadWorkbookPart(const std::string& name) {
  WorkbookList list;
  if (binary_) {
    auto part = OpenBinaryPart(name);
    list = ReadBinaryWorkbook(*part);
    Counted(part->Name(), part->BytesRead());
  } else {
    list = ReadWorkbookXml(name);
  }
  date1904_ = list.date1904;

  std::vector<Relationship> relationships;
  const std::string rels = RelationshipsPartOf(name);
  // The relationships part is XML in a binary workbook too, hence OpenPart in both cases.
  if (archive_.Find(rels)) {
    auto part = OpenPart(rels);
    relationships = ReadRelationships(*part, name);
    Counted(part->Name(), part->BytesRead());
  }
  // When the part is not in the archive the name stays empty, and SharedStrings then gives an
  // empty pool.
  for (const auto& r : relationships)
    if (r.kind == "sharedStrings" && !r.external && archive_.Find(r.target)) sharedStringsPart_ = r.target;

  for (size_t tab = 0; tab < list.sheets.size(); ++tab) {
    const SheetEntry& entry = list.sheets[tab];
    const Relationship* found = nullptr;
    for (const auto& r : relationships)
      if (r.id == entry.relationshipId) found = &r;
    if (!found) throw CannotRead(path_, "the part of sheet " + entry.name + " is missing");
    // Comes before the check of the target, so a chart sheet whose part is absent does not stop
    // the workbook from opening.
    if (found->kind != "worksheet") continue;  // chart, dialog and macro sheets
    if (found->external || !archive_.Find(found->target))
      throw CannotRead(path_, "the part " + found->target + " of sheet " + entry.name + " is missing");
    // activeTab counts every kind of sheet, activeSheet_ only the worksheets kept: with the tabs
    // chart, A, B and activeTab 2, B is pushed second and activeSheet_ becomes 1.
    if (static_cast<int>(tab) == list.activeTab) activeSheet_ = static_cast<int>(sheets_.size());
    // sheets_ and sheetParts_ grow together, so that one index serves both.
    sheets_.push_back({entry.name, entry.hidden});
    sheetParts_.push_back(found->target);
  }
}

std::unique_ptr<ZipEntryStream> XlsxWorkbook::OpenStream(const std::string& name) {
  const auto entry = archive_.Find(name);
  if (!entry) throw CannotRead(path_, "the part " + name + " is missing");
  const auto previous = inflated_.find(name);
  // What this part gave before is taken out, so that reading it again is not charged twice. With a
  // workbook limit of 100 and a total of 90, 30 of them from this part, the others hold 60 and 40
  // are left.
  const std::uint64_t others = inflatedTotal_ - (previous == inflated_.end() ? 0 : previous->second);
  const std::uint64_t left = limits_.workbookBytes > others ? limits_.workbookBytes - others : 0;
  std::uint64_t budget = limits_.partBytes;
  std::string overBudget = "the part " + name + " inflates to more than " + ByteSizeText(limits_.partBytes);
  // The tighter limit sets both the budget and the message, so the error names the limit that was
  // hit.
  if (left < budget) {
    budget = left;
    overBudget = "its parts inflate to more than " + ByteSizeText(limits_.workbookBytes) + " in all";
  }
  return std::make_unique<ZipEntryStream>(archive_, *entry, name, budget, overBudget);
}

std::unique_ptr<XmlPart> XlsxWorkbook::OpenPart(const std::string& name) {
  return std::make_unique<XmlPart>(OpenStream(name), name, path_);
}

std::unique_ptr<xlsb::BinaryPart> XlsxWorkbook::OpenBinaryPart(const std::string& name) {
  return std::make_unique<xlsb::BinaryPart>(OpenStream(name), name, path_);
}

// Adds only what exceeds the part's highest count so far. A first-row read of 10 bytes and then a
// full read of 50 add 10 and 40, and the total is 50.
void XlsxWorkbook::Counted(const std::string& part, std::uint64_t bytesRead) {
  std::uint64_t& most = inflated_[part];
  if (bytesRead > most) {
    inflatedTotal_ += bytesRead - most;
    most = bytesRead;
  }
}

std::shared_ptr<const StringPool> XlsxWorkbook::SharedStrings() {
  // Read at the first request and kept, so later sheets share the same pool.
  if (!sharedStrings_) {
    if (sharedStringsPart_.empty()) {
      sharedStrings_ = std::make_shared<StringPool>();
    } else if (binary_) {
      auto part = OpenBinaryPart(sharedStringsPart_);
      sharedStrings_ = ReadBinarySharedStrings(*part);
      Counted(part->Name(), part->BytesRead());
    } else {
      auto part = OpenPart(sharedStringsPart_);
      sharedStrings_ = ReadSharedStrings(*part);
      Counted(part->Name(), part->BytesRead());
    }
  }
  return sharedStrings_;
}

Sheet XlsxWorkbook::Read(int index, bool firstRowOnly, const CancelQuery& cancelled) {
  const SheetInfo& info = SheetAt(index);
  // The shared strings are loaded before the sheet's part is opened, so their bytes already count
  // when its budget is set.
  SheetBuilder builder(SharedStrings(), limits_.cells, path_);
  const std::string& name = sheetParts_[static_cast<std::size_t>(index)];
  const WorksheetRead how{path_, info.name, date1904_, firstRowOnly, &cancelled};
  if (binary_) {
    auto part = OpenBinaryPart(name);
    ReadBinaryWorksheet(*part, builder, how);
    Counted(part->Name(), part->BytesRead());
  } else {
    auto part = OpenPart(name);
    ReadWorksheet(*part, builder, how);
    Counted(part->Name(), part->BytesRead());
  }
  return builder.Finish();
}

Sheet XlsxWorkbook::ReadSheet(int index, const CancelQuery& cancelled) { return Read(index, false, cancelled); }

// Passes an empty query, which the XML worksheet reader tests for before calling.
Sheet XlsxWorkbook::ReadFirstRow(int index) { return Read(index, true, {}); }

}  // namespace workbook

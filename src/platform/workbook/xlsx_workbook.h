#pragma once
// An .xlsx, .xlsm or .xlsb workbook read from its zip package with libzip: the XML parts with
// QXmlStreamReader, the binary parts of an .xlsb record by record.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/workbook/workbook.h"
#include "platform/workbook/xlsb_records.h"
#include "platform/workbook/xlsx_parts.h"
#include "platform/workbook/xml_part.h"
#include "platform/workbook/zip_archive.h"

namespace workbook {

class XlsxWorkbook : public Workbook {
 public:
  XlsxWorkbook(const std::string& path, const Limits& limits);

  Sheet ReadSheet(int index, const CancelQuery& cancelled) override;
  Sheet ReadFirstRow(int index) override;

 private:
  // The part inflating within what the limits leave it. Raises CannotRead when it is missing.
  std::unique_ptr<ZipEntryStream> OpenStream(const std::string& name);
  std::unique_ptr<XmlPart> OpenPart(const std::string& name);
  std::unique_ptr<xlsb::BinaryPart> OpenBinaryPart(const std::string& name);
  void Counted(const std::string& part, std::uint64_t bytesRead);
  WorkbookList ReadWorkbookXml(const std::string& name);
  void ReadWorkbookPart(const std::string& name);
  std::shared_ptr<const StringPool> SharedStrings();
  Sheet Read(int index, bool firstRowOnly, const CancelQuery& cancelled);

  ZipArchive archive_;
  bool binary_ = false;  // an .xlsb: its parts are records, not XML
  std::vector<std::string> sheetParts_;
  std::string sharedStringsPart_;
  std::shared_ptr<const StringPool> sharedStrings_;
  std::map<std::string, std::uint64_t> inflated_;  // the most each part has given
  std::uint64_t inflatedTotal_ = 0;
};

}  // namespace workbook

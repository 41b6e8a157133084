#pragma once
// One XML part of a zip package read through QXmlStreamReader, fed a block at a time as the part
// inflates, so that a part is never held whole in memory.

#include <QXmlStreamReader>
#include <memory>
#include <string>

#include "platform/workbook/zip_archive.h"

namespace workbook {

class XmlPart {
 public:
  XmlPart(std::unique_ptr<ZipEntryStream> stream, std::string name, std::string path);

  // The next token; EndDocument at the end. Malformed or cut XML raises CannotRead naming the part.
  QXmlStreamReader::TokenType Next();
  QXmlStreamReader& Xml() { return xml_; }
  const std::string& Name() const { return name_; }
  std::uint64_t BytesRead() const { return stream_->BytesRead(); }
  // Skips to the end of the element just started.
  void SkipElement();

 private:
  std::unique_ptr<ZipEntryStream> stream_;
  std::string name_;
  std::string path_;
  QXmlStreamReader xml_;
  bool atEnd_ = false;
};

// The local name's text of an attribute of the current start element, empty when it has none.
QStringView Attribute(const QXmlStreamReader& xml, QStringView localName);

}  // namespace workbook

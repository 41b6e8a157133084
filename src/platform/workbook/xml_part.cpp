/*
 * Feeds an XML part to Qt's stream reader block by block as it inflates, so callers pull tokens
 * without the whole part in memory.
 */
#include "platform/workbook/xml_part.h"

#include "platform/workbook/errors.h"

namespace workbook {

namespace {
constexpr qsizetype kBlock = 1 << 16;
}

XmlPart::XmlPart(std::unique_ptr<ZipEntryStream> stream, std::string name, std::string path)
    : stream_(std::move(stream)), name_(std::move(name)), path_(std::move(path)) {}

QXmlStreamReader::TokenType XmlPart::Next() {
  for (;;) {
    const auto token = xml_.readNext();
    if (token != QXmlStreamReader::Invalid) return token;
    // Running out of data is an error only once the stream has ended; before that it means the
    // parser needs the next block and can resume.
    if (xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError || atEnd_)
      throw CannotRead(path_, "the part " + name_ + " is damaged (" + xml_.errorString().toStdString() + ")");
    QByteArray block(kBlock, Qt::Uninitialized);
    const std::size_t n = stream_->Read(block.data(), static_cast<std::size_t>(block.size()));
    block.truncate(static_cast<qsizetype>(n));
    if (n == 0)
      atEnd_ = true;
    else
      xml_.addData(block);
  }
}

// Call it right after a start tag, which is the 1 in depth; it returns with the matching end tag
// as the current token.
void XmlPart::SkipElement() {
  int depth = 1;
  while (depth > 0) {
    const auto token = Next();
    if (token == QXmlStreamReader::StartElement) ++depth;
    else if (token == QXmlStreamReader::EndElement) --depth;
    else if (token == QXmlStreamReader::EndDocument) return;
  }
}

QStringView Attribute(const QXmlStreamReader& xml, QStringView localName) {
  // Prefixes are ignored. A missing attribute gives an empty view, just as an empty value does.
  for (const auto& attribute : xml.attributes())
    if (attribute.name() == localName) return attribute.value();
  return {};
}

}  // namespace workbook

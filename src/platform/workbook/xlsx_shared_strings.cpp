/*
 * Builds the pool of shared strings in file order, with one Add at each closing <si>, empty ones
 * included, because cells refer to the items by position.
 */
#include "platform/workbook/xlsx_parts.h"
#include "platform/workbook/xlsx_text.h"

namespace workbook {

std::shared_ptr<const StringPool> ReadSharedStrings(XmlPart& part) {
  auto pool = std::make_shared<StringPool>();
  QString text;
  bool inText = false;
  for (auto token = part.Next(); token != QXmlStreamReader::EndDocument; token = part.Next()) {
    const auto& xml = part.Xml();
    switch (token) {
      case QXmlStreamReader::StartElement:
        // SkipElement also consumes the closing rPh, so a phonetic <t> never sets inText.
        if (xml.name() == u"si") text.clear();
        else if (xml.name() == u"t") inText = true;
        else if (xml.name() == u"rPh") part.SkipElement();
        break;
      case QXmlStreamReader::Characters:
        // Appends, since an item may hold several runs and one text may arrive in pieces.
        if (inText) text.append(xml.text());
        break;
      case QXmlStreamReader::EndElement:
        if (xml.name() == u"t") inText = false;
        else if (xml.name() == u"si") pool->Add(DecodeText(text));
        break;
      default: break;
    }
  }
  return pool;
}

}  // namespace workbook

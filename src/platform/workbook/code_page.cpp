/*
 * Chooses a decoder for a page number and turns bytes into UTF-8 with it. A CodePage without a
 * decoder uses the Windows-1252 table of the BIFF reader, and copies of a CodePage share one
 * decoder.
 */
#include "platform/workbook/code_page.h"

#include "platform/workbook/biff_records.h"

namespace workbook {

namespace {

// The decoder's name of a page whose number does not say it as "windows-<n>" or "ibm-<n>".
const char* KnownName(std::uint16_t number) {
  switch (number) {
    case 932: return "windows-31j";
    case 10000:
    case 32768: return "macintosh";
    case 10001: return "Shift_JIS";
    case 10002: return "Big5";
    case 10003: return "EUC-KR";
    case 10006: return "x-mac-greek";
    case 10007: return "x-mac-cyrillic";
    case 10008: return "GB2312";
    case 10029: return "x-mac-centraleurroman";
    case 10081: return "x-mac-turkish";
    default: return nullptr;
  }
}

}  // namespace

std::optional<CodePage> CodePage::Numbered(std::uint16_t number) {
  if (number == 1252 || number == 32769) return CodePage();
  std::vector<std::string> names;
  // Page 437 has no known name, so windows-437 is tried and then ibm-437, and the first valid
  // decoder wins. An unlisted number from 10000 up yields no names and ends in nullopt.
  if (const char* name = KnownName(number)) names.emplace_back(name);
  else if (number < 10000) names = {"windows-" + std::to_string(number), "ibm-" + std::to_string(number)};
  for (const std::string& name : names) {
    // Stateless, so an incomplete character at the end of one text does not spill into the next.
    auto decoder = std::make_shared<QStringDecoder>(name.c_str(), QStringDecoder::Flag::Stateless);
    if (!decoder->isValid()) continue;
    CodePage page;
    page.decoder_ = std::move(decoder);
    return page;
  }
  return std::nullopt;
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
  if (decoder_) {
    const QString text = decoder_->decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
  }
  std::string text;
  for (const char byte : bytes) biff::AppendUtf8(text, biff::FromWindows1252(static_cast<unsigned char>(byte)));
  return text;
}

}  // namespace workbook

#pragma once
// The code page of the texts of an Excel 5 workbook, which holds them as bytes of the page its
// CODEPAGE record names: Windows-1252 by default, other pages through Qt's decoders.

#include <QStringDecoder>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace workbook {

class CodePage {
 public:
  // Windows-1252: the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, unused there, keep their value.
  CodePage() = default;
  // The page a CODEPAGE record names (1250-1258, 874, 932, 936, 949, 950, the Mac pages
  // 10000-10081 and 32768, the OEM pages); nullopt when no decoder here knows it.
  static std::optional<CodePage> Numbered(std::uint16_t number);

  std::string ToUtf8(std::string_view bytes) const;

 private:
  std::shared_ptr<QStringDecoder> decoder_;  // stateless: each text decoded on its own
};

}  // namespace workbook

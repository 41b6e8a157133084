/*
 * Parses cell references and undoes the character escapes of texts. Both work on UTF-16 views; a
 * bad reference is reported by the return value, while a bad escape is simply kept as text.
 */
#include "platform/workbook/xlsx_text.h"

#include <QString>

namespace workbook {

ReferenceRead ReadCellReference(QStringView text, std::uint32_t& row, std::uint32_t& column) {
  qsizetype i = 0;
  std::uint64_t letters = 0, digits = 0;
  while (i < text.size() && text[i] >= u'A' && text[i] <= u'Z') {
    letters = letters * 26 + (text[i].unicode() - u'A' + 1);
    // Checked at each letter, so the sum cannot overflow. XFD runs 24, 630, 16384 and just fits.
    if (letters > kMaxColumns) return ReferenceRead::OutsideSheet;
    ++i;
  }
  const qsizetype letterCount = i;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
    digits = digits * 10 + (text[i].unicode() - u'0');
    if (digits > kMaxRows) return ReferenceRead::OutsideSheet;
    ++i;
  }
  if (i != text.size() || i == 0) return ReferenceRead::Malformed;
  // A missing part leaves its output untouched, so callers preset it to tell whether it was there.
  if (letterCount > 0) column = static_cast<std::uint32_t>(letters);
  if (i > letterCount) {
    if (digits == 0) return ReferenceRead::OutsideSheet;
    row = static_cast<std::uint32_t>(digits);
  }
  return ReferenceRead::Ok;
}

namespace {
int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}
}  // namespace

std::string DecodeText(QStringView text) {
  if (!text.contains(u"_x")) return text.toString().toStdString();
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
      int code = 0;
      bool hex = true;
      for (int k = 2; k < 6 && hex; ++k) {
        const int d = HexDigit(text[i + k]);
        hex = d >= 0;
        code = code * 16 + d;
      }
      // If a digit is not hexadecimal, only the underscore is copied and the scan goes on right
      // after it.
      if (hex) {
        // Appended as a UTF-16 unit, so two escapes that form a surrogate pair join in the final
        // conversion.
        out.append(QChar(static_cast<char16_t>(code)));
        // With the loop's own step this passes all seven characters, and the decoded one is not
        // scanned again.
        i += 6;
        continue;
      }
    }
    out.append(text[i]);
  }
  return out.toStdString();
}

}  // namespace workbook

#pragma once
// Small pieces of the .xlsx text forms: cell references and the _xHHHH_ escapes of texts.

#include <QStringView>
#include <cstdint>
#include <string>

namespace workbook {

inline constexpr std::uint32_t kMaxRows = 1048576;
inline constexpr std::uint32_t kMaxColumns = 16384;  // XFD

enum class ReferenceRead { Ok, Malformed, OutsideSheet };

// "B7" gives row 7, column 2. Either part may be missing from a reference that has the other:
// a row's r holds digits alone.
ReferenceRead ReadCellReference(QStringView text, std::uint32_t& row, std::uint32_t& column);

// The text in UTF-8 with every _xHHHH_ escape replaced by its character; _x005F_ stands for a
// literal underscore, so that "_x005F_x0041_" reads "_x0041_".
std::string DecodeText(QStringView text);

}  // namespace workbook

/*
 * Decodes packed numbers and error codes, keeping no state.
 */
#include "platform/workbook/cell_codes.h"

#include <bit>

namespace workbook {

// Bit 1 marks a signed integer and bit 0 a division by 100: 0x0000C0E7 holds 12345 and gives
// 123.45, 0x3FF00000 gives 1.
double FromRk(std::uint32_t rk) {
  double value = (rk & 2) ? static_cast<double>(static_cast<std::int32_t>(rk) >> 2)
                          : std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32);
  return (rk & 1) ? value / 100 : value;
}

const char* ErrorText(std::uint8_t code) {
  switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return nullptr;
  }
}

}  // namespace workbook

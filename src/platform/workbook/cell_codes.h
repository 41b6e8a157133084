#pragma once
// The binary forms of cell values that the .xls and .xlsb records share: RK numbers and the codes
// of error values.

#include <cstdint>

namespace workbook {

// An RK number: 30 bits of an integer or of a double's high bits, the whole perhaps times 100.
double FromRk(std::uint32_t rk);

// "#N/A" and the others by their code; nullptr for a code no error value has.
const char* ErrorText(std::uint8_t code);

}  // namespace workbook

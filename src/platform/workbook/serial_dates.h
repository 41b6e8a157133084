#pragma once
// Dates and times as worksheet serial numbers: days since the workbook's base date, the time as
// the fraction of a day. The 1900 date system counts the 29 February 1900 that never was, so its
// serials from 1 March 1900 on are one more than the days since 31 December 1899.

#include <optional>
#include <string_view>

#include "platform/dao/value.h"

namespace workbook {

// "YYYY-MM-DD", optionally followed by "T" or a blank and "HH:MM", ":SS", ".fff" and "Z"; or a
// time alone ("HH:MM[:SS]"). Nothing else reads.
std::optional<double> SerialFromDateText(std::string_view text, bool date1904);

// The date and time of a serial number, to the nearest second.
dao::DateTime DateFromSerial(double serial, bool date1904);

}  // namespace workbook

/*
 * Converts between date text and worksheet serial numbers by way of a day count from 1970-01-01.
 * Text is consumed from the front by a Scanner, so each accepted piece is gone before the next is
 * tried, and anything left over refuses the whole text. DaysFromCivil and CivilFromDays undo each
 * other, and the base dates of both date systems go through the former. The 1900 system alone
 * needs a correction for its extra day, applied in opposite directions by the two public
 * functions.
 */
#include "platform/workbook/serial_dates.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace workbook {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, so a leap day is the last day of its
  // shifted year and moves no later month.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0 this gives the days before the month: April (1) gives 155 / 5 = 31, May
  // (2) gives 308 / 5 = 61.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The civil date of the days from 1970-01-01.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  // Integer division truncates toward zero, so a negative z is shifted first to round down; the
  // remainder then stays within 0 to 146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The leap days are taken out before dividing by 365. The last day of an era, 146096, gives
  // (146096 - 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  // Takes exactly `digits` characters or none: the conversion must end where the window ends, so
  // "7:" is refused as a two-digit number and stays in the text.
  bool Number(int digits, int& value) {
    if (text_.size() < static_cast<std::size_t>(digits)) return false;
    const auto [end, ec] = std::from_chars(text_.data(), text_.data() + digits, value);
    if (ec != std::errc() || end != text_.data() + digits) return false;
    text_.remove_prefix(digits);
    return true;
  }
  bool Take(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  // Adds to `value`, so the caller starts it at 0: "25" gives 2 * 0.1 + 5 * 0.01. False without a
  // digit, which refuses a time that ends in its point.
  bool Fraction(double& value) {  // the digits after a decimal point
    double scale = 0.1;
    bool any = false;
    while (!text_.empty() && text_.front() >= '0' && text_.front() <= '9') {
      value += (text_.front() - '0') * scale;
      scale /= 10;
      text_.remove_prefix(1);
      any = true;
    }
    return any;
  }
  bool AtEnd() const { return text_.empty(); }
  bool Peek(char c) const { return !text_.empty() && text_.front() == c; }

 private:
  std::string_view text_;
};

// "HH:MM[:SS[.fff]]" as a fraction of a day.
bool ReadTime(Scanner& in, double& fraction) {
  int hours = 0, minutes = 0, seconds = 0;
  double part = 0;
  if (!in.Number(2, hours) || !in.Take(':') || !in.Number(2, minutes)) return false;
  if (in.Take(':')) {
    if (!in.Number(2, seconds)) return false;
    if (in.Take('.') && !in.Fraction(part)) return false;
  }
  if (hours > 24 || minutes > 59 || seconds > 60) return false;
  fraction = (hours * 3600.0 + minutes * 60.0 + seconds + part) / 86400.0;
  return true;
}

}  // namespace

std::optional<double> SerialFromDateText(std::string_view text, bool date1904) {
  Scanner in(text);
  double time = 0;
  // A colon in third place can only be a time alone, as a date still has a digit of its year
  // there. The result is the bare fraction of a day, the same in both date systems.
  if (text.size() >= 3 && text[2] == ':') {
    if (!ReadTime(in, time) || !in.AtEnd()) return std::nullopt;
    return time;
  }
  int year = 0, month = 0, day = 0;
  if (!in.Number(4, year) || !in.Take('-') || !in.Number(2, month) || !in.Take('-') || !in.Number(2, day))
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (in.Take('T') || in.Take(' '))
    if (!ReadTime(in, time)) return std::nullopt;
  in.Take('Z');
  if (!in.AtEnd()) return std::nullopt;

  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t serial;
  if (date1904) {
    serial = days - DaysFromCivil(1904, 1, 1);
  } else {
    // This base makes 1 January 1900 serial 1 and 28 February 59. 1 March is 60 days after the
    // base and is raised to 61, which leaves 60 to the extra day.
    serial = days - DaysFromCivil(1899, 12, 31);
    if (days >= DaysFromCivil(1900, 3, 1)) ++serial;
  }
  return static_cast<double>(serial) + time;
}

dao::DateTime DateFromSerial(double serial, bool date1904) {
  // Rounding to whole seconds comes before the split, so that it carries into the day: 1.999999
  // becomes 172800 seconds, which is day 2 at 00:00:00 and not day 1 at 23:59:60.
  const auto seconds = static_cast<std::int64_t>(std::llround(serial * 86400.0));
  std::int64_t serialDay = seconds / 86400, second = seconds % 86400;
  // The remainder of a negative serial is negative too: -0.25 is -21600 seconds, which becomes day
  // -1 at 64800 seconds, or 18:00.
  if (second < 0) {
    second += 86400;
    --serialDay;
  }
  std::int64_t days = (date1904 ? DaysFromCivil(1904, 1, 1) : DaysFromCivil(1899, 12, 31)) + serialDay;
  // Serial 60 itself is not shifted, so 60 and 61 both give 1 March 1900.
  if (!date1904 && serialDay > 60) --days;  // the 29 February 1900 that never was
  dao::DateTime date;
  CivilFromDays(days, date.year, date.month, date.day);
  date.hour = static_cast<int>(second / 3600);
  date.minute = static_cast<int>(second / 60 % 60);
  date.second = static_cast<int>(second % 60);
  return date;
}

}  // namespace workbook

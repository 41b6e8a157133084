/*
 * Compares GeneralNumberText with the standard library's general form at 15 significant digits.
 * Chosen values cover both zeros, the change between fixed and exponent notation and the limits of
 * double; random values follow. The generator has a fixed seed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "core/number_text.h"

namespace {

// The general form with 15 significant digits as the standard library writes it, E capitalised.
std::string Reference(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  // to_chars writes no terminating null, so the text is bounded by the returned end.
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

TEST(GeneralNumberText, ReadsAsTheFifteenDigitGeneralForm) {
  for (const double value : {0.0, -0.0, 1.0, 0.1, 1e-4, 1e-5, 1.5e-7, 31.536, -2.25, 1e14, 1e15, 99999999999999.0,
                             123456789012345.0, 1234567890123456.0, 0.30000000000000004, 1e21, -1e20, 5e-324,
                             2.2250738585072014e-308, 1.7976931348623157e308})
    EXPECT_EQ(core::GeneralNumberText(value), Reference(value)) << value;
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> around(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) {
    // Random bits read as a double reach every magnitude, but also infinities and NaN, which
    // isfinite filters out.
    const std::uint64_t bits = random();
    double any = 0;
    std::memcpy(&any, &bits, sizeof any);
    for (const double value : {any, around(random), std::round(around(random) * 100) / 100, around(random) * 1e-9})
      if (std::isfinite(value)) ASSERT_EQ(core::GeneralNumberText(value), Reference(value)) << value;
  }
}

}  // namespace

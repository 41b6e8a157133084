#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>

#include "core/gams_value.h"
#include "support/temp_dir.h"

namespace {

using dao::Value;

struct Case {
  Value value;
  Value expected;
};

const Case kCases[] = {
    {Value::Null(), Value("F")},
    {Value(0.0), Value("EPS")},
    {Value(0), Value("EPS")},
    {Value(1234.5), Value(" 1234.5")},
    {Value(123456.789012345), Value(" 123456.7890123")},
    {Value(-123456.789012345), Value("-123456.7890123")},
    {Value(250000000000000.0), Value(" 99999999999999")},
    {Value(99999999999999.0), Value(" 99999999999999")},
    {Value(99999999999999.5), Value(" 99999999999999")},
    {Value(0.000000123456789012345), Value(" 1.23456789E-07")},
    {Value(0.00000015), Value(" 1.5E-07")},
    {Value(-1e20), Value("-1E+20")},
    {Value(-1.23456789012345e-200), Value("-1.23456789E-200")},
    {Value(42), Value(" 42")},
    {Value("7.25"), Value(" 7.25")},
    {Value(0.5), Value(" 0.5")},
};

void ExpectAllCases() {
  for (const auto& c : kCases)
    EXPECT_EQ(ListUtils::FormatGamsValue(c.value, Value("F"), 15), c.expected) << dao::DebugText(c.value);
}

TEST(FormatGamsValue, WorkedExamples) { ExpectAllCases(); }

TEST(FormatGamsValue, NullAndZeroIgnoreTheWidth) {
  EXPECT_EQ(ListUtils::FormatGamsValue(Value::Null(), Value("fallback"), 2), Value("fallback"));
  EXPECT_EQ(ListUtils::FormatGamsValue(Value::Null(), Value(3.5), 2), Value(3.5));
  EXPECT_EQ(ListUtils::FormatGamsValue(Value(0.0), Value(), 2), Value("EPS"));
  EXPECT_EQ(ListUtils::FormatGamsValue(Value(1234.5), Value(), 4), Value(" 123"));
}

// Makes the German locale the C library's and the C++ library's, compiling it into a temporary
// folder when the machine has it only as a source definition.
class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    previousC_ = std::setlocale(LC_ALL, nullptr);
    if (!SetGerman()) {
      const std::string command = "localedef -i de_DE -f UTF-8 " + dir_.File("de_DE.UTF-8") + " >/dev/null 2>&1";
      if (std::system(command.c_str()) == 0) {
        setenv("LOCPATH", dir_.Path().c_str(), 1);
        SetGerman();
      }
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    if (std::string(buffer) != "1,5") GTEST_SKIP() << "no German locale on this machine";
    previousCpp_ = std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
  }
  void TearDown() override {
    std::locale::global(previousCpp_);
    std::setlocale(LC_ALL, previousC_.c_str());
    unsetenv("LOCPATH");
  }

 private:
  static bool SetGerman() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
      if (std::setlocale(LC_ALL, name)) return true;
    return false;
  }

  testsupport::TempDir dir_;
  std::string previousC_;
  std::locale previousCpp_;
};

TEST_F(GermanLocale, NumbersKeepThePeriod) { ExpectAllCases(); }

}  // namespace

#pragma once
// A test whose C and C++ libraries use the German locale (a decimal comma), compiled into a
// temporary folder when the machine has it only as a source definition; the test is skipped when
// the machine cannot give it. Numbers the program writes into files must not follow it.

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "support/temp_dir.h"

namespace testsupport {

class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  TempDir dir_;
  std::string previousC_;
  std::locale previousCpp_;
};

}  // namespace testsupport

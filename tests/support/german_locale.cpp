/*
 * Switches the C and C++ locales to German for one test and puts both back afterwards, building
 * the locale first if needed.
 */
#include "support/german_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

namespace {

bool SetGerman() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
    if (std::setlocale(LC_ALL, name)) return true;
  return false;
}

}  // namespace

void GermanLocale::SetUp() {
  // Copied to a string, since later setlocale calls may overwrite the returned text.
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
  // Tests the effect itself: 1.5 must print as "1,5".
  if (std::string(buffer) != "1,5") GTEST_SKIP() << "no German locale on this machine";
  previousCpp_ = std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
}

void GermanLocale::TearDown() {
  // Setting the global C++ locale can change the C one too, so the C locale is restored after it.
  std::locale::global(previousCpp_);
  std::setlocale(LC_ALL, previousC_.c_str());
  unsetenv("LOCPATH");
}

}  // namespace testsupport

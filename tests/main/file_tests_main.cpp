// The main of a test folder's program: runs its tests as Google Test does, or, given
// --test_file=NAME, only the tests defined in the source file of that name, so that each file of
// the folder is a ctest entry of its own. A --gtest_filter given as well names the tests itself
// (as in the process a death test starts).

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kFileOption = "--test_file=";

std::string_view FileName(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A filter naming every test defined in the file, empty when it defines none.
std::string FilterOfFile(std::string_view file) {
  std::string filter;
  const auto& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const auto& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const auto& test = *suite.GetTestInfo(j);
      if (FileName(test.file()) != file) continue;
      if (!filter.empty()) filter += ':';
      filter += std::string(suite.name()) + '.' + test.name();
    }
  }
  return filter;
}

// The first test suite whose tests stand in more than one file, empty when there is none: the
// files of a folder share one program, so a suite name must be unique within the folder.
std::string SuiteOfTwoFiles() {
  const auto& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const auto& suite = *unit.GetTestSuite(i);
    for (int j = 1; j < suite.total_test_count(); ++j)
      if (FileName(suite.GetTestInfo(j)->file()) != FileName(suite.GetTestInfo(0)->file()))
        return std::string(suite.name()) + " (" + std::string(FileName(suite.GetTestInfo(0)->file())) + ", " +
               std::string(FileName(suite.GetTestInfo(j)->file())) + ")";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string_view file;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kFileOption)) {
      file = argument.substr(kFileOption.size());
    } else {
      std::cerr << "Unknown argument: " << argument << "\n";
      return 2;
    }
  }
  if (const std::string suite = SuiteOfTwoFiles(); !suite.empty()) {
    std::cerr << "A test suite of two files: " << suite << ". Give each file's suites names of their own.\n";
    return 1;
  }
  if (!file.empty() && GTEST_FLAG_GET(filter) == "*") {
    const std::string filter = FilterOfFile(file);
    if (filter.empty()) {
      std::cerr << "No test is defined in " << file << ".\n";
      return 1;
    }
    GTEST_FLAG_SET(filter, filter);
  }
  return RUN_ALL_TESTS();
}

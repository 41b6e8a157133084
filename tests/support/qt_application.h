#pragma once
// Include in a test file whose tests need widgets: a QApplication (offscreen under ctest) exists
// from before the first test until after the last.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace testsupport {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "zorvel-test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace testsupport

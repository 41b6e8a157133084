// Tests that set members of the open model without opening a database find an empty one: each
// test starts with the model the test before left open, or with an empty one when none is.

#include <gtest/gtest.h>

#include <memory>

#include "database/current_model.h"

namespace {

class EmptyModelWhenNoneIsOpen : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    if (!database::CurrentModel()) database::SetCurrentModel(std::make_unique<database::OpenModel>());
  }
};

const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyModelWhenNoneIsOpen);
  return true;
}();

}  // namespace

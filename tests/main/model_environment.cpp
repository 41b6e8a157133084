// Tests that set members of the open model without opening a database find an empty one: each
// test starts with the model the test before left open, or with an empty one when none is. With
// ZORVEL_TESTS_OPEN_THEIR_MODEL set, the tests run as the program does: no model is open unless a
// test opens one (the way every test goes once each opens the model it needs).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "database/current_model.h"

namespace {

class EmptyModelWhenNoneIsOpen : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    if (!database::CurrentModel() && !std::getenv("ZORVEL_TESTS_OPEN_THEIR_MODEL"))
      database::SetCurrentModel(std::make_unique<database::OpenModel>());
  }
};

const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyModelWhenNoneIsOpen);
  return true;
}();

}  // namespace

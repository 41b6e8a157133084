#pragma once
// The scripted prompt as tests use it: a dialog without a scripted reply fails the test where it
// appears, and replies still queued when the prompt goes out of scope fail it too (a question the
// test expected was never asked).

#include <gtest/gtest.h>

#include "platform/prompt/scripted_prompt.h"

namespace testsupport {

class StrictPrompt : public ui::ScriptedPrompt {
 public:
  StrictPrompt() {
    OnUnexpected([](const std::string& what) { ADD_FAILURE() << "Unexpected dialog: " << what; });
  }
  ~StrictPrompt() override {
    if (PendingReplies() > 0) ADD_FAILURE() << PendingReplies() << " scripted replies were never used";
  }
};

}  // namespace testsupport

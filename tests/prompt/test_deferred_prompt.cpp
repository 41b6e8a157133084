#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/prompt/deferred_prompt.h"
#include "support/strict_prompt.h"

namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

// Messages and beeps are kept as shown, with their title and icon, and told later in their order;
// nothing can be asked ahead.
TEST(DeferredPrompt, KeepsMessagesInOrderAndRefusesQuestions) {
  ui::DeferredPrompt deferred;
  EXPECT_EQ(deferred.Say("first", Buttons::OK, Icon::Exclamation, "Warning"), Answer::OK);
  deferred.SetBusy(true);
  deferred.Beep();
  EXPECT_EQ(deferred.Say("second"), Answer::OK);
  EXPECT_THROW(deferred.Say("Overwrite?", Buttons::YesNo), std::logic_error);
  EXPECT_THROW(deferred.Input("Name:", "New", ""), std::logic_error);
  ui::FileDialog saveAs;
  saveAs.title = "Save As";
  EXPECT_THROW(deferred.SaveFile(saveAs), std::logic_error);

  testsupport::StrictPrompt prompt;
  prompt.Press(Answer::OK).Press(Answer::OK);
  deferred.ShowThrough(prompt);
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(prompt.BeepCount(), 1);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].title, "Warning");
  EXPECT_EQ(prompt.Messages()[0].icon, Icon::Exclamation);
}

}  // namespace

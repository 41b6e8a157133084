/*
 * Checks the prompt that stands in for a user: replies are queued ahead by chained calls, a dialog
 * takes the next reply if its kind fits, and what was shown is recorded for later inspection. A
 * dialog without a fitting reply gets a fallback answer and is reported as unexpected, through a
 * list or a handler. The strict variant turns unexpected dialogs and leftover replies into test
 * failures. Replies must therefore be queued before the dialog opens and be used up before a
 * strict prompt goes out of scope.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/prompt/scripted_prompt.h"
#include "support/strict_prompt.h"

namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

TEST(ScriptedPrompt, AnswersInOrderAndRecordsWhatWasShown) {
  testsupport::StrictPrompt prompt;
  // Text replies serve both the input box and the file dialog, in the order queued. The empty one
  // stands for a dialog that the user cancels.
  prompt.Press(Answer::No).Text("Region2").Text(std::nullopt).Colour(0x00FF0000u).Print(true);

  EXPECT_EQ(prompt.Say("Delete?", Buttons::YesNo, Icon::Question, "Confirm", 2), Answer::No);
  EXPECT_EQ(prompt.Input("Name of the region:", "New Region", "REG"), "Region2");
  EXPECT_EQ(prompt.OpenFile({"Open ZORVEL Database", "/data", "", {"Access Database (*.mdb)|*.mdb"}, "mdb"}),
            std::nullopt);
  EXPECT_EQ(prompt.ChooseColour(0), 0x00FF0000u);
  EXPECT_TRUE(prompt.ChoosePrinter());

  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Confirm");
  EXPECT_EQ(prompt.Messages()[0].icon, Icon::Question);
  // Message texts and input questions share this list in the order shown. File, colour and printer
  // dialogs add nothing to it.
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Delete?", "Name of the region:"}));
  ASSERT_EQ(prompt.Inputs().size(), 1u);
  EXPECT_EQ(prompt.Inputs()[0].title, "New Region");
  EXPECT_EQ(prompt.Inputs()[0].defaultText, "REG");
  ASSERT_EQ(prompt.FileDialogs().size(), 1u);
  EXPECT_EQ(prompt.FileDialogs()[0].filters[0], "Access Database (*.mdb)|*.mdb");
  EXPECT_EQ(prompt.PendingReplies(), 0u);
}

// A prompt that offers only the one-file dialog, as the console prompts of the tools do.
class OneFilePrompt : public ui::ScriptedPrompt {
 public:
  // Goes back to the base class, which gets its answer from the one-file dialog. That is why a
  // Text reply, not a Files reply, feeds it below.
  std::optional<std::vector<std::string>> OpenFiles(const ui::FileDialog& dialog) override {
    return ui::Prompt::OpenFiles(dialog);
  }
};

TEST(ScriptedPrompt, SeveralFilesComeInTheOrderChosen) {
  testsupport::StrictPrompt prompt;
  // Deliberately not in alphabetical order, so a prompt that sorted the files would fail.
  const std::vector<std::string> chosen = {"/data/b.xlsx", "/data/a.xlsx"};
  prompt.Files(chosen).Files(std::nullopt);
  EXPECT_EQ(prompt.OpenFiles({.title = "Select Excel Files"}), chosen);
  EXPECT_EQ(prompt.OpenFiles({.title = "Select Excel Files"}), std::nullopt);
  EXPECT_EQ(prompt.FileDialogs().size(), 2u);

  OneFilePrompt oneFile;
  oneFile.Text("/data/c.xls").Text(std::nullopt);
  EXPECT_EQ(oneFile.OpenFiles({}), std::vector<std::string>{"/data/c.xls"});
  // Cancelling gives no value at all, which a caller can tell apart from an empty list of files.
  EXPECT_EQ(oneFile.OpenFiles({}), std::nullopt);
}

// The default button counts from 1 in the order of the box's buttons: 3 in AbortRetryIgnore is
// Ignore, and 2 in YesNo is No. Both 0 and a number past the last button count as 1.
TEST(ScriptedPrompt, UnscriptedMessageBoxPressesItsDefaultButton) {
  struct Case {
    Buttons buttons;
    int defaultButton;
    Answer expected;
  } cases[] = {
      {Buttons::OK, 1, Answer::OK},           {Buttons::OKCancel, 2, Answer::Cancel},
      {Buttons::AbortRetryIgnore, 3, Answer::Ignore}, {Buttons::YesNoCancel, 1, Answer::Yes},
      {Buttons::YesNoCancel, 3, Answer::Cancel},      {Buttons::YesNo, 2, Answer::No},
      {Buttons::RetryCancel, 1, Answer::Retry},
      // A default beyond the box's buttons falls back to the first button.
      {Buttons::YesNo, 3, Answer::Yes},       {Buttons::OKCancel, 0, Answer::OK},
  };
  for (const auto& c : cases) {
    // The plain prompt is used because the strict one would fail the test at the unscripted
    // message. A new one for each case keeps the list of unexpected dialogs at one entry.
    ui::ScriptedPrompt prompt;
    EXPECT_EQ(prompt.Say("?", c.buttons, Icon::None, "", c.defaultButton), c.expected)
        << static_cast<int>(c.buttons) << " default " << c.defaultButton;
    EXPECT_EQ(prompt.Unexpected(), std::vector<std::string>{"message: ?"});
  }
}

TEST(ScriptedPrompt, ReplyOfAnotherKindIsKeptAndTheDialogReported) {
  ui::ScriptedPrompt prompt;
  std::vector<std::string> reported;
  prompt.OnUnexpected([&](const std::string& what) { reported.push_back(what); });
  prompt.Press(Answer::Yes);

  EXPECT_EQ(prompt.Input("Scenario name:", "", ""), std::nullopt);
  EXPECT_EQ(prompt.ChooseFolder("GAMS Work Folder", "/x"), std::nullopt);
  EXPECT_EQ(reported, (std::vector<std::string>{"input: Scenario name:", "folder: GAMS Work Folder"}));
  // The queued Yes fits neither the input box nor the folder dialog, so both are answered as
  // cancelled and the reply waits for the message box below.
  EXPECT_EQ(prompt.PendingReplies(), 1u);
  EXPECT_EQ(prompt.Say("Go on?", Buttons::YesNo), Answer::Yes);
}

TEST(ScriptedPrompt, NestsTheBusyCursor) {
  ui::ScriptedPrompt prompt;
  {
    ui::BusyCursor busy(prompt);
    {
      ui::BusyCursor again(prompt);
      EXPECT_EQ(prompt.BusyDepth(), 2);
    }
    EXPECT_EQ(prompt.BusyDepth(), 1);
    // The outer guard is still alive here, so the first call takes the depth from 1 to 0 and the
    // second finds nothing to undo.
    prompt.SetBusy(false);
    prompt.SetBusy(false);  // an unmatched "off" must not leave the count below zero
    EXPECT_EQ(prompt.BusyDepth(), 0);
    prompt.SetBusy(true);
    EXPECT_EQ(prompt.BusyDepth(), 1);
    prompt.SetBusy(false);
    prompt.SetBusy(true);  // balanced by `busy` going out of scope
  }
  EXPECT_EQ(prompt.BusyDepth(), 0);
}

// The strict prompt lives inside the checked block because unused replies are reported when it is
// destroyed. Declared outside, it would fail after the expectation had ended. The macro also wants
// exactly one failure in the block.
TEST(StrictPrompt, FailsTheTestOnAnUnexpectedDialogAndOnUnusedReplies) {
  EXPECT_NONFATAL_FAILURE(
      {
        testsupport::StrictPrompt prompt;
        prompt.Say("Surprise");
      },
      "Unexpected dialog: message: Surprise");
  EXPECT_NONFATAL_FAILURE(
      {
        testsupport::StrictPrompt prompt;
        prompt.Press(Answer::OK);
      },
      "1 scripted replies were never used");
}

}  // namespace

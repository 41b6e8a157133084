/*
 * Fixes the exact wording of the error texts, down to the full stops and line breaks, and then
 * checks that a warning reaches the user through the prompt. The text builders return strings and
 * show nothing; ShowWarning is the step that displays one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/error_text.h"
#include "platform/dao/db_error.h"
#include "support/strict_prompt.h"

namespace {

using core::ContactNote;

TEST(ErrorText, BuildsTheMessagesOfTheConventions) {
  // The third argument, the SQL statement, appears nowhere in the expected text.
  const dao::DbError duplicate(3022, "The record already exists.", "INSERT INTO tblItems ...");
  // An error can come as number and description, as a DbError that carries both, or as another
  // exception, which is reported with number 0. AfterDescription supplies the full stop itself,
  // turning "Field too small" into "Field too small. Contact ...", whereas OwnLine leaves the
  // description as it is and starts a new line. The logic error text ends in a full stop and the
  // serious one does not.
  const std::pair<std::string, std::string> cases[] = {
      {core::UnexpectedErrorText("modDatabase::AddIndexToField", 3078, "Table not found."),
       "Unexpected error in modDatabase::AddIndexToField: 3078 Table not found."},
      {core::UnexpectedErrorText("modDatabase::EnsureProcPCGInEachInternalRegion", duplicate, ContactNote::OwnLine),
       "Unexpected error in modDatabase::EnsureProcPCGInEachInternalRegion: 3022 The record already exists.\n"
       "Please contact Veltrane!"},
      {core::UnexpectedErrorText("modDatabase::AddRowToTblUniversal", 3163, "Field too small", ContactNote::AfterDescription),
       "Unexpected error in modDatabase::AddRowToTblUniversal: 3163 Field too small. Contact Veltrane!"},
      {core::UnexpectedErrorText("basGlob::OpenRecordsets", std::runtime_error("disk full")),
       "Unexpected error in basGlob::OpenRecordsets: 0 disk full"},
      {core::LogicErrorText("CSelector::ChangeGroup"), "Logic error in CSelector::ChangeGroup."},
      {core::SeriousLogicErrorText("CTable::ChangeData"), "Serious logic error in CTable::ChangeData"},
      {core::BadValueText("frmSelectRegions", "BeforeShow", "Mode", "7"),
       "Error in frmSelectRegions.BeforeShow: bad value for Mode - 7"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(ErrorText, WarningGoesThroughThePrompt) {
  testsupport::StrictPrompt prompt;
  // The answer is set up before the call that shows the box.
  prompt.Press(ui::Answer::OK);
  core::ShowWarning(prompt, core::LogicErrorText("modX::Y"));
  // ASSERT stops the test here if no message came, before Messages()[0] is read.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Logic error in modX::Y.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::OK);
}

}  // namespace

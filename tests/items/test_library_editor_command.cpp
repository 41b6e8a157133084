// The item selector's command that opens the library parameter editor, in a main window on the
// demonstration model, with the editor's window scripted.

#include <gtest/gtest.h>

#include <string>

#include "items/forms/library_editor_command.h"
#include "items/item_commands_test.h"
#include "library/editor/library_editor.h"
#include "library/library_dialogs.h"

namespace {

class LibraryEditorCommand : public itemstest::ItemCommandsTest, public library::LibraryDialogs {
 protected:
  LibraryEditorCommand() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs();
    prompt.Clear();  // the database's status, told at its first opening
  }
  // The editor's window: records what it was shown on and saves as the test says.
  void ShowLibraryEditor(library::LibraryEditor& editor) override {
    ++shown;
    seen = std::to_string(editor.EditLibTechParamMode) + " " + editor.ItemSelected + " " + editor.RegionSelected;
    editor.DataUpdated = saves;
  }
  void ShowCheckLibrary(library::LibraryCheck&) override { ADD_FAILURE() << "no check is shown here"; }

  library::LibraryEditor editor;
  int shown = 0;
  std::string seen;
  bool saves = false;
};

TEST_F(LibraryEditorCommand, RefusesSeveralOrNoItemsAndReloadsAfterASave) {
  CSelector& processes = ShowTab("T");
  processes.SelectAllItems(false);
  prompt.Press(ui::Answer::OK);
  items::EditLibTechParams(prompt, *this, editor, processes);
  EXPECT_EQ(prompt.Messages().back().title, "Too Many Items Selected");
  EXPECT_EQ(prompt.Texts().back(),
            "You cannot select multiple items before attempting to Edit Library Technology Parameter(s).");

  ShowItem("T", "PPCOAL!REGION1");
  processes.msItemRegion.clear();
  prompt.Press(ui::Answer::OK);
  items::EditLibTechParams(prompt, *this, editor, processes);
  EXPECT_EQ(prompt.Messages().back().title, "No Item Selected");
  EXPECT_EQ(shown, 0);

  // A technology in its region; the tab reloads only after a save.
  ShowItem("T", "PPCOAL!REGION1");
  reloads = 0;
  items::EditLibTechParams(prompt, *this, editor, processes);
  EXPECT_EQ(seen, "0 PPCOAL REGION1");
  EXPECT_EQ(reloads, 0);
  saves = true;
  items::EditLibTechParams(prompt, *this, editor, processes);
  EXPECT_GT(reloads, 0);

  // Any other tab: the item as a parameter.
  CSelector& commodities = ShowItem("E", "ELC!REGION1");
  items::EditLibTechParams(prompt, *this, editor, commodities);
  EXPECT_EQ(seen.rfind("1 ELC ", 0), 0u) << seen;
}

}  // namespace

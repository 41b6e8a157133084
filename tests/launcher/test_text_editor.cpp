/*
 * Checks the order in which a text editor is chosen, on made-up facts instead of the machine's own
 * desktop, variables and programs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/launcher/text_editor.h"

namespace {

using launcher::ChooseTextEditor;
using launcher::TextEditorFacts;

TextEditorFacts EditorFacts(bool desktopOpensText, std::set<std::string> programs, std::string visual = {},
                            std::string editor = {}) {
  return {desktopOpensText, std::move(visual), std::move(editor),
          [programs](const std::string& name) { return programs.contains(name); }};
}

// An empty result stands both for leaving the file to the desktop's default and for finding no
// editor. For "code --wait" only the first word is looked up, yet the whole text is returned. With
// mousepad and kate both present, kate is preferred.
TEST(TextEditor, TheDesktopsDefaultElseVisualElseEditorElseADesktopEditorFound) {
  const struct {
    const char* name;
    TextEditorFacts facts;
    std::string chosen;
  } cases[] = {
      {"the desktop opens text files", EditorFacts(true, {"code", "gedit"}, "code --wait"), ""},
      {"$VISUAL with its words", EditorFacts(false, {"code", "nano", "gedit"}, "code --wait", "nano"), "code --wait"},
      {"$VISUAL not a program", EditorFacts(false, {"nano", "gedit"}, "nothere", "nano"), "nano"},
      {"a blank $VISUAL", EditorFacts(false, {"nano"}, " ", "nano"), "nano"},
      {"a desktop editor found", EditorFacts(false, {"mousepad", "kate"}), "kate"},
      {"nothing found", EditorFacts(false, {}, "nothere", "nothere"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseTextEditor(c.facts), c.chosen) << c.name;
}

}  // namespace

// The GEN file editor: the decision about the run it is left with, and the files it reads and writes.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/folders/program_folders.h"
#include "runs/forms/frm_editor.h"
#include "support/files.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "ui_frmEditor.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Ends with a line break, so the loaded text has an empty last line and appended text becomes a
// third line: typing "x" and saving gives kGen followed by "x\r\n".
constexpr const char* kGen = "* run control\r\n$SET RUN POLICY_RUN\r\n";
constexpr const char* kSaveQuestion = "The file has been modified, do you wish to save changes?";

// Gives each test its own program folder holding one GEN file, and a prompt whose answers are
// queued before the command that asks for them.
class GenEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    folders::SetProgramRoot(root.Path().string());
    gen = root.File("Gams_WrkTI/POLICY_RUN.GEN");
    fs::create_directories(root.Path() / "Gams_WrkTI");
    WriteFile(gen, kGen);
  }
  // The program root is set through a free function and outlives the fixture, so it is reset here,
  // before the members are destroyed and the temporary folder goes.
  void TearDown() override { folders::SetProgramRoot({}); }

  // Moves the cursor to the end first, so the text lands after what was loaded. An insertion marks
  // the document as modified, which is what makes the editor ask about saving.
  static void Type(frmEditor& editor, const char* text) {
    editor.Controls().txtEdit->moveCursor(QTextCursor::End);
    editor.Controls().txtEdit->insertPlainText(text);
  }
  // Qt gives line breaks as "\n" here whatever the file holds, so expected texts use LF while
  // expected file bytes use CR LF.
  static std::string Text(frmEditor& editor) { return editor.Controls().txtEdit->toPlainText().toStdString(); }

  testsupport::TempDir root;
  std::string gen;
  testsupport::StrictPrompt prompt;
};

// Holds both flags together, so that one comparison checks the whole decision.
struct Decision {
  bool abort;
  bool doNotRun;
  bool operator==(const Decision&) const = default;
};

// GoogleTest finds this function by the argument's namespace and prints named flags instead of raw
// bytes when a comparison fails.
void PrintTo(const Decision& d, std::ostream* os) { *os << "{abort " << d.abort << ", doNotRun " << d.doNotRun << "}"; }

// Start clears the caller's do-not-run flag and the do-not-run command sets it, while Abort and
// the close box pass it on unchanged: a caller's true with Abort gives {true, true}. An abort that
// is cancelled leaves no trace in the later decision.
TEST_F(GenEditor, EachWayOfLeavingGivesItsDecision) {
  enum class Leave { Start, DoNotRun, Abort, CloseBox, AbortCancelThenStart, AbortCancelThenCloseBox };
  struct Case {
    bool callersDoNotRun;
    Leave leave;
    Decision decision;
  };
  const Case cases[] = {
      {false, Leave::Start, {false, false}},
      {true, Leave::Start, {false, false}},
      {false, Leave::DoNotRun, {false, true}},
      {true, Leave::DoNotRun, {false, true}},
      {false, Leave::Abort, {true, false}},
      {true, Leave::Abort, {true, true}},
      {false, Leave::CloseBox, {false, false}},
      {true, Leave::CloseBox, {false, true}},
      {false, Leave::AbortCancelThenStart, {false, false}},
      {true, Leave::AbortCancelThenStart, {false, false}},
      {false, Leave::AbortCancelThenCloseBox, {false, false}},
      {true, Leave::AbortCancelThenCloseBox, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "caller " << c.callersDoNotRun << ", leave " << static_cast<int>(c.leave));
    frmEditor editor(prompt);
    editor.EditMacro(gen, c.callersDoNotRun);
    switch (c.leave) {
      // The index picks the File menu command. In these tests 0 is New, 1 Open, 2 Save, 3 Save As,
      // 5 starts the run and 6 leaves without running.
      case Leave::Start: editor.mnuFileItem_Click(5); break;
      case Leave::DoNotRun: editor.mnuFileItem_Click(6); break;
      case Leave::Abort: editor.mnuFileAbort_Click(); break;
      case Leave::CloseBox: editor.close(); break;
      case Leave::AbortCancelThenStart:
      case Leave::AbortCancelThenCloseBox:
        // Without a change the abort would not ask, and there would be nothing to cancel.
        Type(editor, "x");
        // Cancel answers the abort and keeps the window open. No answers the same question when
        // the window is left for good, so the "x" is never written.
        prompt.Press(ui::Answer::Cancel).Press(ui::Answer::No);
        editor.mnuFileAbort_Click();
        EXPECT_TRUE(editor.isVisible());
        // Both branches of the conditional must have the same type. close() returns bool, so its
        // result is cast to void to match the menu call.
        c.leave == Leave::AbortCancelThenStart ? editor.mnuFileItem_Click(5) : (void)editor.close();
        break;
    }
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ((Decision{editor.Abort(), editor.DoNotRun()}), c.decision);
  }
  // The abandoned "x" of the cancelled aborts must not have reached the file either.
  EXPECT_EQ(ReadFile(gen), kGen);

  // A later showing does not inherit the earlier one's decision.
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  editor.mnuFileItem_Click(6);
  // The same editor is shown again after a do-not-run decision. With a caller's false and the
  // close box, both flags must be false again.
  editor.EditMacro(gen, false);
  editor.close();
  EXPECT_EQ((Decision{editor.Abort(), editor.DoNotRun()}), (Decision{false, false}));
}

TEST_F(GenEditor, AModalShowingReturnsWithTheDecision) {
  frmEditor editor(prompt);
  // Queued before the showing because EditMacro, given 1 as its third argument, does not return
  // until the window is left. The timer can only fire from the event loop that runs inside that
  // call.
  QTimer::singleShot(0, &editor, [&] { editor.mnuFileAbort_Click(); });
  editor.EditMacro(gen, true, 1);
  EXPECT_TRUE(editor.Abort());
  EXPECT_EQ(editor.windowTitle().toStdString(), "Editing " + gen);
}

TEST_F(GenEditor, EverySaveWritesTheGenFileAsRunFilesAreWritten) {
  WriteFile(gen, "caf\xE9\nline 2\n");  // Windows-1252, LF line ends
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  // The single byte E9 was decoded on loading. The expected string holds the same letter in UTF-8,
  // which is what toStdString returns.
  EXPECT_EQ(Text(editor), "caf\u00E9\nline 2\n");
  // The loaded text ends with a line break, so "first" forms a line of its own.
  Type(editor, "first");
  editor.mnuFileItem_Click(2);
  // Saving encodes the letter back to one byte, turns each LF into CR LF and adds a line end after
  // the last line.
  EXPECT_EQ(ReadFile(gen), "caf\xE9\r\nline 2\r\nfirst\r\n");
  // The line end added by the save is not put into the editor's text. The break must be typed
  // here, or the line would read "firstsecond".
  Type(editor, "\nsecond");
  editor.mnuFileItem_Click(2);
  EXPECT_EQ(ReadFile(gen), "caf\xE9\r\nline 2\r\nfirst\r\nsecond\r\n");
  EXPECT_EQ(editor.CurrentFileName(), gen);

  Type(editor, "\nthird");
  prompt.Press(ui::Answer::Yes);
  editor.close();
  EXPECT_EQ(ReadFile(gen), "caf\xE9\r\nline 2\r\nfirst\r\nsecond\r\nthird\r\n");
  // The question is the first message recorded, so the two saves before it showed none.
  EXPECT_EQ(prompt.Messages().at(0).title, "Editing " + gen);
  EXPECT_EQ(prompt.Messages().at(0).buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(prompt.Messages().at(0).icon, ui::Icon::Question);
  // Exact folder contents, so a temporary or backup file left behind by a save would fail here.
  EXPECT_EQ(testsupport::FilesIn(root.Path() / "Gams_WrkTI"), std::set<std::string>{"POLICY_RUN.GEN"});
  EXPECT_EQ(testsupport::FilesIn(root.Path()), std::set<std::string>{"Gams_WrkTI"});
}

// The line end is added without looking at how the text ends. The loaded text already ends with a
// break, so the saved file ends with "\r\n\r\n", even though nothing was typed.
TEST_F(GenEditor, ALoadedFinalLineBreakGetsOneMoreLineEnd) {
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  editor.mnuFileItem_Click(2);
  EXPECT_EQ(ReadFile(gen), std::string(kGen) + "\r\n");
}

// Yes saves and goes on, No goes on without saving, and Cancel does neither. Each of the three
// commands is tried with each answer.
TEST_F(GenEditor, TheSaveQuestionGuardsNewOpenAndTheCloseBox) {
  const std::string other = root.File("other.gen");
  WriteFile(other, "other\r\n");
  enum class Command { New, Open, CloseBox };
  struct Case {
    Command command;
    ui::Answer answer;
    std::string genAfter;      // the GEN file's bytes afterwards
    bool goesOn;               // the command went on after the question
  };
  const std::string edited = std::string(kGen) + "x\r\n";
  const Case cases[] = {
      {Command::New, ui::Answer::Yes, edited, true},        {Command::New, ui::Answer::No, kGen, true},
      {Command::New, ui::Answer::Cancel, kGen, false},      {Command::Open, ui::Answer::Yes, edited, true},
      {Command::Open, ui::Answer::No, kGen, true},          {Command::Open, ui::Answer::Cancel, kGen, false},
      {Command::CloseBox, ui::Answer::Yes, edited, true},   {Command::CloseBox, ui::Answer::No, kGen, true},
      {Command::CloseBox, ui::Answer::Cancel, kGen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.command) << " " << static_cast<int>(c.answer));
    // An earlier Yes has changed the file, so every case starts from the same bytes.
    WriteFile(gen, kGen);
    frmEditor editor(prompt);
    editor.EditMacro(gen, false);
    Type(editor, "x");
    // The prompt is shared by the cases; clearing it leaves only this case's question to compare
    // below.
    prompt.Clear();
    prompt.Press(c.answer);
    // The file dialog comes after the question, and only if the command goes on. After Cancel a
    // queued path would stay unused.
    if (c.command == Command::Open && c.goesOn) prompt.Text(other);
    switch (c.command) {
      case Command::New: editor.mnuFileItem_Click(0); break;
      case Command::Open: editor.mnuFileItem_Click(1); break;
      case Command::CloseBox: editor.close(); break;
    }
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kSaveQuestion});
    EXPECT_EQ(ReadFile(gen), c.genAfter);
    switch (c.command) {
      // Comparing with goesOn checks both directions: the text must be empty when New went on, and
      // must not be when it was cancelled.
      case Command::New: EXPECT_EQ(Text(editor) == "", c.goesOn); break;
      case Command::Open: EXPECT_EQ(Text(editor) == "other\n", c.goesOn); break;
      case Command::CloseBox: EXPECT_EQ(editor.isVisible(), !c.goesOn); break;
    }
    // Hidden rather than closed, because after a Cancel the text is still modified and closing
    // would ask again with no answer queued.
    editor.hide();
  }
}

TEST_F(GenEditor, NewGivesAnEmptyUntitledTextThatSavesInTheProgramFolder) {
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  // Nothing has been typed yet, so New asks no question and no answer is queued.
  editor.mnuFileItem_Click(0);
  EXPECT_EQ(Text(editor), "");
  EXPECT_EQ(editor.CurrentFileName(), "Untitled.gen");
  EXPECT_EQ(editor.windowTitle(), "Editing Untitled.gen");
  Type(editor, "new");
  editor.mnuFileItem_Click(2);
  // The current name has no folder in it, and the save puts the file in the program root set by
  // SetUp, not next to the GEN file.
  EXPECT_EQ(ReadFile(root.Path() / "Untitled.gen"), "new\r\n");
  editor.close();  // nothing left to save: no question
  EXPECT_TRUE(prompt.Messages().empty());
}

// Choosing the file that is already being edited does not read it again, so even after No to
// saving, the typed text stays in the editor.
TEST_F(GenEditor, OpeningTheFileTheCaptionNamesKeepsTheChanges) {
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  Type(editor, "kept");
  // Queued in the order of use: No for the save question, then the path for the file dialog.
  prompt.Press(ui::Answer::No).Text(gen);
  editor.mnuFileItem_Click(1);
  EXPECT_EQ(Text(editor), "* run control\n$SET RUN POLICY_RUN\nkept");
  ASSERT_EQ(prompt.FileDialogs().size(), 1u);
  EXPECT_EQ(prompt.FileDialogs()[0].filters,
            (std::vector<std::string>{"GAMS GEN Files (*.gen)|*.gen", "All Files (*)|*"}));
  // The text kept above is still unsaved, so closing asks once more.
  prompt.Press(ui::Answer::No);
  editor.close();
}

TEST_F(GenEditor, SaveAsAsksBeforeOverwritingAndCancelledDialogsChangeNothing) {
  const std::string existing = root.File("existing.gen");
  const std::string fresh = root.File("fresh.gen");
  WriteFile(existing, "old\r\n");
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  Type(editor, "x");

  // The first empty result cancels the Save As dialog. No then lets Open past the save question,
  // and the second empty result cancels its dialog.
  prompt.Text(std::nullopt).Press(ui::Answer::No).Text(std::nullopt);
  editor.mnuFileItem_Click(3);
  editor.mnuFileItem_Click(1);
  // Answering No does not discard the text by itself; it would be replaced only once another file
  // is read.
  EXPECT_EQ(Text(editor), "* run control\n$SET RUN POLICY_RUN\nx");
  EXPECT_EQ(editor.CurrentFileName(), gen);
  EXPECT_EQ(ReadFile(gen), kGen);

  // The file does not exist yet, so the path alone is enough and no overwrite answer is queued.
  prompt.Text(fresh);
  editor.mnuFileItem_Click(3);
  EXPECT_EQ(ReadFile(fresh), std::string(kGen) + "x\r\n");
  EXPECT_EQ(editor.CurrentFileName(), fresh);

  prompt.Text(existing).Press(ui::Answer::No);
  editor.mnuFileItem_Click(3);
  EXPECT_EQ(ReadFile(existing), "old\r\n");
  // A refused overwrite also leaves the current name alone, so a later plain save would still go
  // to the fresh file.
  EXPECT_EQ(editor.CurrentFileName(), fresh);
  prompt.Text(existing).Press(ui::Answer::Yes);
  editor.mnuFileItem_Click(3);
  EXPECT_EQ(ReadFile(existing), std::string(kGen) + "x\r\n");
  EXPECT_EQ(editor.CurrentFileName(), existing);

  std::vector<std::string> overwrites;
  // The recorded messages also include Open's save question, so the overwrite questions are picked
  // out by their text.
  for (const ui::Message& m : prompt.Messages())
    if (m.text == "Overwrite existing file?") {
      overwrites.push_back(m.text);
      EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
      EXPECT_EQ(m.defaultButton, 2);
    }
  // One for the refused and one for the accepted overwrite; saving to the fresh name adds none.
  EXPECT_EQ(overwrites.size(), 2u);
  // The last Save As wrote the text, so there is no question and no answer is queued.
  editor.close();
}

TEST_F(GenEditor, AnUnreadableFileIsReportedAndTheTextKept) {
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  Type(editor, "x");
  // No passes the save question, the path names a file that was never created, and OK dismisses
  // the error message.
  prompt.Press(ui::Answer::No).Text(root.File("missing.gen")).Press(ui::Answer::OK);
  editor.mnuFileItem_Click(1);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[1].text, "Error encountered while trying to open file, please retry.");
  EXPECT_EQ(prompt.Messages()[1].title, "Text Editor");
  EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Exclamation);
  EXPECT_EQ(Text(editor), "* run control\n$SET RUN POLICY_RUN\nx");
  // The name stays with the kept text; if it changed to the missing file, the next save would go
  // there.
  EXPECT_EQ(editor.CurrentFileName(), gen);
  EXPECT_EQ(editor.windowTitle().toStdString(), "Editing " + gen);
  prompt.Press(ui::Answer::No);
  editor.close();
}

// Makes a folder that not even the superuser may write to, when the file system allows it.
class ReadOnlyFolder {
 public:
  // Permission bits do not stop the superuser, so for that user the folder is also made immutable,
  // which the kernel enforces for everyone. The bits are changed first, since an immutable folder
  // refuses a change of mode.
  explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() == 0) SetImmutable(true);
  }
  // Undone in reverse order: while the folder is immutable the mode cannot be changed, and an
  // exception from permissions would end the program in a destructor.
  ~ReadOnlyFolder() {
    if (immutable_) SetImmutable(false);
    fs::permissions(folder_, fs::perms::owner_all);
  }
  // Tries to create a file instead of relying on the settings above, because the file system may
  // not support the flag. A probe that does get created is removed again, so that it does not show
  // up in folder listings.
  bool Holds() const {
    const fs::path probe = folder_ / "probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) return true;
    ::close(fd);
    fs::remove(probe);
    return false;
  }

 private:
  // Reads the present flags and changes one bit, so the folder's other flags are kept. Failures
  // are silent here; the caller learns of them through Holds.
  void SetImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      // Recorded only when the change succeeded, so the destructor clears the flag only if this
      // object set it.
      if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_ = on;
    }
    ::close(fd);
  }

  fs::path folder_;
  bool immutable_ = false;
};

// A read-only folder still lets an existing writable file be rewritten in place. The save fails
// because it needs a new entry in the folder, and that is why the old file stays whole.
TEST_F(GenEditor, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  Type(editor, "x");
  {
    // The inner scope ends the lock, so that the last save can succeed and the temporary folder
    // can be removed. A skip leaves through the destructor as well.
    ReadOnlyFolder readOnly(root.Path() / "Gams_WrkTI");
    if (!readOnly.Holds()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    prompt.Press(ui::Answer::OK);
    editor.mnuFileItem_Click(2);
    // The close check's Yes fails the same way and keeps the window open.
    prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
    editor.mnuFileItem_Click(5);
    EXPECT_TRUE(editor.isVisible());
  }
  // The failed save gives an error, then leaving gives the save question and a second error.
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[0].text, "Error occurred while trying to close file, please retry.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[2].text, "Error occurred while trying to close file, please retry.");
  EXPECT_EQ(ReadFile(gen), kGen);
  EXPECT_EQ(testsupport::FilesIn(root.Path() / "Gams_WrkTI"), std::set<std::string>{"POLICY_RUN.GEN"});
  // The failed saves left the text modified, so starting asks again, and this time Yes writes the
  // file and lets the window close.
  prompt.Press(ui::Answer::Yes);
  editor.mnuFileItem_Click(5);
  EXPECT_EQ(ReadFile(gen), std::string(kGen) + "x\r\n");
  EXPECT_FALSE(editor.DoNotRun());
}

TEST_F(GenEditor, TheMenusFollowTheSelectionAndTheChosenFontSize) {
  frmEditor editor(prompt);
  editor.EditMacro(gen, false);
  Ui::frmEditor& c = editor.Controls();
  // Emitted by hand because no menu is opened in the test; the editor sets the enabled state of
  // the Edit items when this signal arrives.
  emit c.mnuEdit->aboutToShow();
  EXPECT_FALSE(c.mnuEditItem_0->isEnabled());
  EXPECT_FALSE(c.mnuEditItem_1->isEnabled());
  EXPECT_TRUE(c.mnuEditItem_2->isEnabled());
  c.txtEdit->selectAll();
  emit c.mnuEdit->aboutToShow();
  EXPECT_TRUE(c.mnuEditItem_0->isEnabled());
  EXPECT_TRUE(c.mnuEditItem_1->isEnabled());
  EXPECT_NE(editor.findChild<QAction*>("mnuFileItem(0)"), nullptr);

  // The first size item starts out checked while the font is still 8.25 points; 12 is named only
  // after that item is triggered.
  EXPECT_TRUE(c.mnuFontSizesItem_0->isChecked());
  EXPECT_DOUBLE_EQ(c.txtEdit->font().pointSizeF(), 8.25);
  EXPECT_TRUE(c.txtEdit->font().bold());
  c.mnuFontSizesItem_1->trigger();
  EXPECT_EQ(c.mnuFontSizes->title(), "&Font Size 24");
  EXPECT_TRUE(c.mnuFontSizesItem_1->isChecked());
  EXPECT_FALSE(c.mnuFontSizesItem_0->isChecked());
  EXPECT_EQ(c.txtEdit->font().pointSize(), 24);
  c.mnuFontSizesItem_0->trigger();
  EXPECT_EQ(c.mnuFontSizes->title(), "&Font Size 12");

  c.mnuDarkBlueItem_0->trigger();
  EXPECT_EQ(c.txtEdit->palette().color(QPalette::Text), QColor(0, 50, 175));
  // No answer is queued: a new font size or colour does not count as a change to save.
  editor.close();
  editor.EditMacro(gen, false);  // a new showing starts from the design
  EXPECT_EQ(c.mnuFontSizes->title(), "&Font Sizes");
  EXPECT_NE(c.txtEdit->palette().color(QPalette::Text), QColor(0, 50, 175));
  editor.close();
}

}  // namespace

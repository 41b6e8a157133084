/*
 * Checks what the PDF and text viewers ask of the launcher and what they tell the user when it
 * fails. A scripted launcher records the requests and returns the result queued with Answer(), and
 * the prompt takes the button queued with Press(), so no program starts and no window opens. Both
 * must be queued before the viewer is called; afterwards the tests compare the recorded requests
 * and messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/external_viewers.h"
#include "platform/launcher/scripted_launcher.h"
#include "services/services.h"
#include "support/strict_prompt.h"

namespace {

using launcher::Failure;
using launcher::ScriptedLauncher;
using Request = ScriptedLauncher::Request;
using Kind = ScriptedLauncher::Kind;

const std::string kManual = "/home/m/ZorvelTIMES/UserManuals/Guide.pdf";

// Starts with a blank because the editor's path goes in front of it: "Text editor /opt/ed not
// found!". With no editor given, two blanks stand before "not".
const std::string kEditorNotFound =
    " not found! Use File Locations on the Tools menu to specify a text editor. \n\n"
    "On Linux, a desktop text editor is usually found in /usr/bin, such as /usr/bin/gedit, /usr/bin/kate or "
    "/usr/bin/mousepad. \n"
    "While none is specified, the program takes at its start the editor that VISUAL or EDITOR names, else a desktop "
    "text editor it finds, unless the desktop opens text files itself.";

// The two kinds of missing path have a title and their own sentence, without number or icon.
// Another failure falls back to the general text, which carries the launcher's number and
// description, an empty title and an exclamation icon.
TEST(DisplayPDFReader, MissingFileOrFolderIsNamedInItsOwnBox) {
  struct Case {
    Failure failure;
    int number;
    std::string title;
    std::string text;
  } cases[] = {
      {Failure::FileNotFound, 2, "File not found", "Unable to find the file '" + kManual + "'."},
      {Failure::PathNotFound, 3, "Path not found", "Unable to find the path for file '" + kManual + "'."},
      {Failure::Other, 5, "",
       "Unexpected error in modFormUtilities::DisplayPDFReader\nError No. 5 - Access denied\nPlease contact Veltrane!"},
  };
  // A new prompt and launcher per case keep the counts of messages and requests from adding up.
  for (const auto& c : cases) {
    testsupport::StrictPrompt prompt;
    ScriptedLauncher launcher;
    launcher.Answer({c.failure, c.number, "Access denied"});
    prompt.Press(ui::Answer::OK);
    modFormUtilities::DisplayPDFReader(prompt, launcher, kManual);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].icon, c.failure == Failure::Other ? ui::Icon::Exclamation : ui::Icon::None);
    // A single request shows that a failed document is not tried again.
    EXPECT_EQ(launcher.Requests(), (std::vector<Request>{{Kind::Document, kManual}}));
  }
}

// Both answers get the same question; what differs is whether a second request, for the download
// page, follows the one for the document.
TEST(DisplayPDFReader, WithoutAReaderOffersTheDownloadPage) {
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    testsupport::StrictPrompt prompt;
    ScriptedLauncher launcher;
    launcher.Answer({Failure::NoProgram, 31, ""});
    prompt.Press(answer);
    modFormUtilities::DisplayPDFReader(prompt, launcher, kManual);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const ui::Message& question = prompt.Messages()[0];
    EXPECT_EQ(question.text,
              "It appears that you do not have a PDF reader installed. Do you want to download Adobe Reader now?");
    EXPECT_EQ(question.title, "Download Adobe Reader?");
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.icon, ui::Icon::Question);
    std::vector<Request> expected = {{Kind::Document, kManual}};
    if (answer == ui::Answer::Yes) expected.push_back({Kind::Url, modFormUtilities::kPdfReaderDownloadPage});
    EXPECT_EQ(launcher.Requests(), expected);
  }
}

// Neither a result nor a button is queued, since the viewer should return before it needs either.
TEST(DisplayPDFReader, EmptyPathDoesNothing) {
  testsupport::StrictPrompt prompt;
  ScriptedLauncher launcher;
  modFormUtilities::DisplayPDFReader(prompt, launcher, "");
  EXPECT_TRUE(launcher.Requests().empty());
}

// The editor setting is passed on as a command, so its path stays unquoted even with a blank in
// it, while the file is quoted because its name may contain blanks. Leaving out the file still
// adds an empty pair of quotes.
TEST(DisplayTextEditor, StartsTheEditorCommandWithOnlyTheFileQuoted) {
  testsupport::StrictPrompt prompt;
  ScriptedLauncher launcher;
  const std::string editor = "/opt/My Editor/edit";
  modFormUtilities::DisplayTextEditor(prompt, launcher, editor, "/w/Zor_WrkTI/Topology Check.log");
  modFormUtilities::DisplayTextEditor(prompt, launcher, editor);
  EXPECT_EQ(launcher.Requests(),
            (std::vector<Request>{{Kind::Program, "/opt/My Editor/edit \"/w/Zor_WrkTI/Topology Check.log\""},
                                  {Kind::Program, "/opt/My Editor/edit \"\""}}));
}

TEST(DisplayTextEditor, WithoutAnEditorUsesTheDesktopsProgramForTheFile) {
  testsupport::StrictPrompt prompt;
  ScriptedLauncher launcher;
  modFormUtilities::DisplayTextEditor(prompt, launcher, "", "/w/run.log");
  EXPECT_EQ(launcher.Requests(), (std::vector<Request>{{Kind::Document, "/w/run.log"}}));
}

// Which text appears depends on the failure together with the editor. FileNotFound with "/opt/ed"
// means the editor is missing and gives the long advice; FileNotFound with no editor gives the
// plain error, as there was no editor to miss. NoProgram without an editor gives the advice again,
// with nothing where the path would be.
TEST(DisplayTextEditor, FailuresGiveTheEditorMessageOrThePlainError) {
  struct Case {
    std::string editor;
    launcher::Result result;
    std::string text;
    ui::Icon icon;
  } cases[] = {
      {"/opt/ed", {Failure::FileNotFound, 53, "File not found"}, "Text editor /opt/ed" + kEditorNotFound,
       ui::Icon::Exclamation},
      {"", {Failure::NoProgram, 31, "No program"}, "Text editor " + kEditorNotFound, ui::Icon::Exclamation},
      {"/opt/ed", {Failure::Other, 75, "Unable to start /opt/ed"},
       "Error in modFormUtilities::DisplayTextEditor: 75 Unable to start /opt/ed", ui::Icon::None},
      {"", {Failure::FileNotFound, 2, "File not found"}, "Error in modFormUtilities::DisplayTextEditor: 2 File not found",
       ui::Icon::None},
  };
  for (const auto& c : cases) {
    testsupport::StrictPrompt prompt;
    ScriptedLauncher launcher;
    launcher.Answer(c.result);
    prompt.Press(ui::Answer::OK);
    modFormUtilities::DisplayTextEditor(prompt, launcher, c.editor, "/w/run.log");
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    EXPECT_EQ(prompt.Messages()[0].icon, c.icon);
  }
}

// A tool provides no launcher: a viewer reached through its services raises naming the launcher,
// having said nothing, instead of answering as if the program had started.
TEST(NoLauncher, TheViewersRaiseNamingIt) {
  testsupport::StrictPrompt prompt;
  // Only the prompt is set, so the other services keep their defaults.
  const services::Services tool{.prompt = &prompt};
  // Wrapping the calls delays tool.Launcher() until view() runs inside the try block; called
  // directly in this list, it would raise before the loop began.
  const std::function<void()> views[] = {
      [&] { modFormUtilities::DisplayTextEditor(tool.Prompt(), tool.Launcher(), "/opt/ed", "/w/check.log"); },
      [&] { modFormUtilities::DisplayTextEditor(tool.Prompt(), tool.Launcher(), "", "/w/check.log"); },
      [&] { modFormUtilities::DisplayPDFReader(tool.Prompt(), tool.Launcher(), kManual); },
  };
  for (const auto& view : views) {
    try {
      view();
      // ADD_FAILURE records the failure and goes on, so the remaining viewers are still tried.
      ADD_FAILURE() << "a viewer without a launcher went on";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "No Launcher is provided");
    }
  }
  // Checked once after the loop, which covers the three calls because they share one prompt.
  EXPECT_TRUE(prompt.Messages().empty());
}

}  // namespace

/*
 * Checks the Qt side of the prompt without a user: message boxes are built but not shown, so their
 * buttons, texts and answers can be read directly. The dialog values are tested as plain
 * conversions, and the busy state through the application's override cursor. That cursor and the
 * application's display name are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPushButton>

#include "platform/qtprompt/dialog_values.h"
#include "platform/qtprompt/message_box.h"
#include "platform/qtprompt/qt_prompt.h"
#include "support/qt_application.h"

namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using SB = QMessageBox::StandardButton;

// Escape means Cancel where the box has it, otherwise No, Abort or the single OK, whatever the
// default button is. The last case asks for button 3 of two, so the default falls back to Yes
// while Escape stays No.
TEST(QtMessageBox, ButtonsIconDefaultAndEscapeFollowTheMessage) {
  struct Case {
    Buttons buttons;
    Icon icon;
    int defaultButton;
    QMessageBox::StandardButtons expectedButtons;
    QMessageBox::Icon expectedIcon;
    SB expectedDefault;
    SB expectedEscape;
  } cases[] = {
      {Buttons::OK, Icon::None, 1, SB::Ok, QMessageBox::NoIcon, SB::Ok, SB::Ok},
      {Buttons::OKCancel, Icon::Exclamation, 2, SB::Ok | SB::Cancel, QMessageBox::Warning, SB::Cancel, SB::Cancel},
      {Buttons::AbortRetryIgnore, Icon::Critical, 2, SB::Abort | SB::Retry | SB::Ignore, QMessageBox::Critical, SB::Retry,
       SB::Abort},
      {Buttons::YesNoCancel, Icon::Question, 3, SB::Yes | SB::No | SB::Cancel, QMessageBox::Question, SB::Cancel,
       SB::Cancel},
      {Buttons::YesNo, Icon::Question, 2, SB::Yes | SB::No, QMessageBox::Question, SB::No, SB::No},
      {Buttons::RetryCancel, Icon::Information, 1, SB::Retry | SB::Cancel, QMessageBox::Information, SB::Retry,
       SB::Cancel},
      {Buttons::YesNo, Icon::None, 3, SB::Yes | SB::No, QMessageBox::NoIcon, SB::Yes, SB::No},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    auto box = ui::BuildMessageBox({"text", "title", c.buttons, c.icon, c.defaultButton});
    EXPECT_EQ(box->standardButtons(), c.expectedButtons);
    EXPECT_EQ(box->icon(), c.expectedIcon);
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.expectedDefault);
    EXPECT_EQ(box->standardButton(box->escapeButton()), c.expectedEscape);
  }
}

TEST(QtMessageBox, ShowsTextAsPlainTextUnderTheTitleOrTheApplicationName) {
  // Set before the boxes are built, since a box with an empty title takes this name.
  QGuiApplication::setApplicationDisplayName("ZORVEL-TIMES");
  // The part in angle brackets looks like a tag and would vanish from the message if Qt took the
  // text as rich text.
  auto titled = ui::BuildMessageBox({"Item <ProcPCG> missing.\nPlease contact Veltrane!", "Logic Error"});
  EXPECT_EQ(titled->textFormat(), Qt::PlainText);
  EXPECT_EQ(titled->text(), "Item <ProcPCG> missing.\nPlease contact Veltrane!");
  EXPECT_EQ(titled->windowTitle(), "Logic Error");
  EXPECT_EQ(ui::BuildMessageBox({"x", ""})->windowTitle(), "ZORVEL-TIMES");
}

TEST(QtMessageBox, AnswerIsTheClickedButtonElseTheEscapeButton) {
  auto box = ui::BuildMessageBox({"Save changes?", "", Buttons::YesNoCancel});
  // Nothing has been clicked yet, which is also the state after the box is closed without a
  // choice, so the escape button counts.
  EXPECT_EQ(ui::AnswerOf(*box), Answer::Cancel);
  const std::pair<SB, Answer> clicks[] = {{SB::Yes, Answer::Yes}, {SB::No, Answer::No}, {SB::Cancel, Answer::Cancel}};
  for (const auto& [button, answer] : clicks) {
    // Clicking works on a box that was never shown, and each click replaces the answer of the one
    // before.
    box->button(button)->click();
    EXPECT_EQ(ui::AnswerOf(*box), answer);
  }
  auto retry = ui::BuildMessageBox({"Database in use.", "", Buttons::AbortRetryIgnore});
  retry->button(SB::Ignore)->click();
  EXPECT_EQ(ui::AnswerOf(*retry), Answer::Ignore);
}

// A pattern after the bar is added in parentheses, with blanks for semicolons, unless the
// description already shows it. Colours hold red in the lowest byte: 0x00C0FFFF is red FF, green
// FF and blue C0, which gives (255, 255, 192).
TEST(QtDialogValues, FileFiltersAndColours) {
  EXPECT_EQ(ui::NameFilters({"Access Database (*.mdb)|*.mdb", "Workbooks|*.xls;*.xlsx", "All Files (*.*)"}),
            (QStringList{"Access Database (*.mdb)", "Workbooks (*.xls *.xlsx)", "All Files (*.*)"}));
  EXPECT_EQ(ui::ColourOf(0x000000FFu), QColor(255, 0, 0));
  EXPECT_EQ(ui::ColourOf(0x00C0FFFFu), QColor(255, 255, 192));
  EXPECT_EQ(ui::ColourValue(QColor(0x80, 0x40, 0x20)), 0x00204080u);
}

TEST(QtPrompt, BusyCursorNests) {
  ui::QtPrompt prompt;
  {
    ui::BusyCursor outer(prompt);
    {
      ui::BusyCursor inner(prompt);
    }
    // The inner guard has ended but the outer one still holds, so the wait cursor must remain. The
    // check stops the test on null because the next line uses the pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    prompt.SetBusy(false);
    prompt.SetBusy(false);  // unmatched: nothing more to restore
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Gives the outer guard something to undo when it goes out of scope.
    prompt.SetBusy(true);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace

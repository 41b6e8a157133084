/*
 * Checks the rules that keep, change or drop a typed character, first as plain functions on a key
 * code and then as filters installed on real boxes. A rule gets the code by reference and sets it
 * to 0 to drop the key; beeps and messages go to a scripted prompt, where the tests count them.
 * The box tests send key, paste, drop, input-method and menu events, since text can enter by each
 * of these ways. Typed text is judged key by key, whereas inserted text is cleaned as a whole and
 * beeps once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/prompt/scripted_prompt.h"
#include "support/qt_application.h"
#include "widgets/key_filters.h"
#include "widgets/key_press.h"

namespace {

constexpr int kBackspace = 8, kTab = 9, kEnter = 13, kControl = 1;
const std::string kItemMessage = "Name for an Item must begin with an alphabetic character.";

// What one key press leads to: the code after the rule, where 0 means dropped, with the beeps and
// message texts it caused. The default comparison checks all three together.
struct Outcome {
  int code;
  int beeps;
  std::vector<std::string> messages;
  bool operator==(const Outcome&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it the outcome would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "code " << o.code << ", beeps " << o.beeps;
  for (const auto& m : o.messages) out << ", \"" << m << "\"";
  return out;
}

// Runs a rule on its own copy of the code, which the rule changes in place, and gathers the result
// afterwards. Each call has a new prompt, so beeps do not add up from one table row to the next.
template <class Rule>
Outcome Press(int code, Rule rule) {
  ui::ScriptedPrompt prompt;
  rule(prompt, code);
  return {code, prompt.BeepCount(), prompt.Texts()};
}

TEST(ItemNameKeyPress, FirstCharacterLetterThenNameCharacters) {
  // At caret 0 only a letter or Backspace gets through; other keys there, Enter and Tab included,
  // bring a beep and the message. Further on, a refused key is dropped in silence. For component
  // "@" the signs "&" and "." are refused, while "-" and "_" pass.
  const struct {
    int code;
    int caret;
    const char* component;
    Outcome expected;
  } cases[] = {
      {'e', 0, "E", {'E', 0, {}}},
      {'E', 0, "E", {'E', 0, {}}},
      {'1', 0, "E", {0, 1, {kItemMessage}}},
      {kEnter, 0, "E", {0, 1, {kItemMessage}}},
      {kTab, 0, "E", {0, 1, {kItemMessage}}},
      {kBackspace, 0, "E", {kBackspace, 0, {}}},
      {'c', 3, "E", {'C', 0, {}}},
      {'1', 3, "E", {'1', 0, {}}},
      {kEnter, 3, "E", {0, 0, {}}},
      {kTab, 3, "E", {0, 0, {}}},
      {' ', 3, "E", {0, 0, {}}},
      {kControl, 3, "E", {0, 0, {}}},
      {'\'', 3, "E", {0, 0, {}}},
      {'-', 3, "E", {'-', 0, {}}},
      {'_', 3, "E", {'_', 0, {}}},
      {'&', 3, "E", {'&', 0, {}}},
      {'.', 3, "E", {'.', 0, {}}},
      {'-', 3, "@", {'-', 0, {}}},
      {'_', 3, "@", {'_', 0, {}}},
      {'&', 3, "@", {0, 0, {}}},
      {'.', 3, "@", {0, 0, {}}},
      {'.', 3, "W", {'.', 0, {}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Press(c.code, [&](ui::Prompt& p, int& k) { basGlob::ItemNameKeyPress(p, k, c.caret, c.component); }),
              c.expected)
        << c.code << " at " << c.caret << " in " << c.component;

  EXPECT_EQ(Press('1', [](ui::Prompt& p, int& k) { basGlob::ItemNameKeyPress(p, k, 0, "@", "a Region"); }),
            (Outcome{0, 1, {"Name for a Region must begin with an alphabetic character."}}));

  // The other family's time slices.
  for (int sign : {'-', '_', '&', '.'})
    EXPECT_EQ(Press(sign, [](ui::Prompt& p, int& k) { basGlob::ItemNameKeyPress(p, k, 2, "W", "an Item", true); }).code,
              0)
        << sign;
  // The last argument narrows the signs for "W" only: "-" still passes for "E", and for "W" when
  // the argument is left out.
  EXPECT_EQ(Press('-', [](ui::Prompt& p, int& k) { basGlob::ItemNameKeyPress(p, k, 2, "E", "an Item", true); }).code,
            '-');
  EXPECT_EQ(Press('-', [](ui::Prompt& p, int& k) { basGlob::ItemNameKeyPress(p, k, 2, "W"); }).code, '-');
}

TEST(KeyPressRules, EachFilterKeepsReplacesOrDrops) {
  using Rule = std::function<void(ui::Prompt&, int&)>;
  // The lambdas bring rules with different parameters to one signature; a std::function cannot
  // fill in default arguments, such as the one that makes an identifier a folder name.
  const Rule digits = [](ui::Prompt& p, int& k) { modFormUtilities::DigitsOnlyKeyPress(p, k); };
  const Rule number = [](ui::Prompt& p, int& k) { modFormUtilities::NumberKeyPress(p, k); };
  const Rule identifier = [](ui::Prompt& p, int& k) { basGlob::IdentifierKeyPress(p, k); };
  const Rule folderName = [](ui::Prompt& p, int& k) { basGlob::IdentifierKeyPress(p, k, true); };
  // This rule is given no prompt, so it cannot beep; it changes letters and lets other codes
  // through.
  const Rule lower = [](ui::Prompt&, int& k) { basGlob::LowerCaseKeyPress(k); };
  const Rule noQuotes = basGlob::NoQuotesKeyPress;
  const Rule fileName = basGlob::NameWithSpacesKeyPress;
  // The rows hold references to the Rule objects above, which must therefore outlive the table.
  const struct {
    const char* filter;
    const Rule& rule;
    int code;
    int result;  // the beep goes with a dropped key, except for Enter in a digits box
  } cases[] = {
      {"digits", digits, '7', '7'},          {"digits", digits, kTab, kTab},
      {"digits", digits, kBackspace, kBackspace}, {"digits", digits, '.', 0},
      {"digits", digits, kControl, 0},
      {"number", number, '-', '-'},          {"number", number, '.', '.'},
      {"number", number, kEnter, kEnter},    {"number", number, 'e', 0},
      {"number", number, kControl, 0},
      {"identifier", identifier, 's', 'S'},  {"identifier", identifier, '_', '_'},
      {"identifier", identifier, '-', '-'},  {"identifier", identifier, ' ', 0},
      {"identifier", identifier, kEnter, 0}, {"identifier", identifier, kTab, 0},
      {"identifier", identifier, '.', 0},    {"identifier", identifier, kControl, 0},
      {"folder name", folderName, 's', 's'},
      {"lower case", lower, 'G', 'g'},       {"lower case", lower, '*', '*'},
      {"lower case", lower, kControl, kControl},
      {"no quotes", noQuotes, '"', 0},       {"no quotes", noQuotes, '\'', 0},
      {"no quotes", noQuotes, kControl, kControl}, {"no quotes", noQuotes, '<', '<'},
      {"file name", fileName, 'a', 'a'},     {"file name", fileName, ' ', ' '},
      {"file name", fileName, '&', '&'},     {"file name", fileName, '*', 0},
      {"file name", fileName, kControl, 0},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Press(c.code, c.rule);
    EXPECT_EQ(outcome.code, c.result) << c.filter << " " << c.code;
    EXPECT_EQ(outcome.beeps, c.result == 0 ? 1 : 0) << c.filter << " " << c.code;
    EXPECT_TRUE(outcome.messages.empty()) << c.filter << " " << c.code;
  }
  // Enter in a digits box is dropped without a beep, so it stands outside the table, where a
  // result of 0 demands one.
  EXPECT_EQ(Press(kEnter, digits), (Outcome{0, 0, {}}));
}

// Boxes in a shown window, typed into with real key events.
class TypedBox : public ::testing::Test {
 protected:
  void SetUp() override {
      layout_->addWidget(edit_);
    layout_->addWidget(next_);
    layout_->addWidget(combo_);
    combo_->setEditable(true);
    window_.show();
    window_.activateWindow();
    // Focus and key events need an active window; ASSERT ends the test here instead of letting
    // each later check fail for that reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->setFocus();
  }
  std::string Text() const { return edit_->text().toStdString(); }

  // Members are destroyed in reverse order, so the prompt handed to the filters outlives the
  // window and its boxes.
  ui::ScriptedPrompt prompt_;
  QWidget window_;
  // The window must be declared before its layout, which takes its address. Once added to the
  // layout, the boxes belong to the window and are deleted with it.
  QVBoxLayout* layout_ = new QVBoxLayout(&window_);
  QLineEdit* edit_ = new QLineEdit;
  QLineEdit* next_ = new QLineEdit;
  QComboBox* combo_ = new QComboBox;
};

TEST_F(TypedBox, ItemNamesAreUpperCaseAndBeginWithALetter) {
  widgets::InstallItemNameFilter(prompt_, edit_, "E");
  QTest::keyClicks(edit_, "elc-1.x");
  EXPECT_EQ(Text(), "ELC-1.X");
  EXPECT_TRUE(prompt_.Texts().empty());

  edit_->selectAll();  // typing over the whole name starts it anew
  // The answer is queued before the key that raises the message, so that the prompt has one ready.
  prompt_.Press(ui::Answer::OK);
  QTest::keyClicks(edit_, "1");
  EXPECT_EQ(Text(), "ELC-1.X");
  EXPECT_EQ(prompt_.Texts(), std::vector<std::string>{kItemMessage});
  EXPECT_EQ(prompt_.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(prompt_.BeepCount(), 1);
  // The refused "1" left the whole name selected, so the first letter typed now replaces it.
  QTest::keyClicks(edit_, "gas");
  EXPECT_EQ(Text(), "GAS");
  QTest::keyClick(edit_, Qt::Key_Backspace);
  EXPECT_EQ(Text(), "GA");
}

TEST_F(TypedBox, DescriptionsRefuseQuotes) {
  widgets::InstallNoQuotesFilter(prompt_, edit_);
  QTest::keyClicks(edit_, "Tom's \"best\" plant");
  EXPECT_EQ(Text(), "Toms best plant");
  // One beep for each refused key: the apostrophe and the two double quotes.
  EXPECT_EQ(prompt_.BeepCount(), 3);
}

TEST_F(TypedBox, ScenarioComboStopsAtSixteenCharacters) {
  widgets::InstallComboItemNameFilter(prompt_, combo_);
  combo_->setFocus();
  QTest::keyClicks(combo_, "scenario_number_twenty");
  EXPECT_EQ(combo_->currentText().toStdString(), "SCENARIO_NUMBER_");
  // The text has 22 characters and 16 fit, so the last six keys are refused with a beep each.
  EXPECT_EQ(prompt_.BeepCount(), 6);

  combo_->lineEdit()->setSelection(0, 8);  // with a selection the name may be typed over
  // The eight selected characters give way to "X", so the full box takes the key again.
  QTest::keyClicks(combo_, "x");
  EXPECT_EQ(combo_->currentText().toStdString(), "X_NUMBER_");
}

TEST_F(TypedBox, PastedDroppedAndComposedTextFollowsTheRulesWithOneBeep) {
  // The character takes two UTF-16 units, so a filter that looks at one unit at a time has to
  // refuse both halves.
  const QString wide = QString::fromUcs4(U"\U0001D400", 1);  // a letter outside the basic plane
  widgets::InstallItemNameFilter(prompt_, edit_, "E");
  QTest::keyClicks(edit_, "elc");
  QGuiApplication::clipboard()->setText("o'hara x;");
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(), "ELCOHARAX");
  // The apostrophe, the blank and the semicolon are all dropped from the paste, yet there is a
  // single beep.
  EXPECT_EQ(prompt_.BeepCount(), 1);

  QInputMethodEvent composed;
  composed.setCommitString("-2 b\"" + wide);
  QCoreApplication::sendEvent(edit_, &composed);
  EXPECT_EQ(Text(), "ELCOHARAX-2B");
  EXPECT_EQ(prompt_.BeepCount(), 2);

  QKeyEvent typedWide(QEvent::KeyPress, 0, Qt::NoModifier, wide);
  QCoreApplication::sendEvent(edit_, &typedWide);
  EXPECT_EQ(Text(), "ELCOHARAX-2B");
  EXPECT_EQ(prompt_.BeepCount(), 3);

  // Pasted over the whole name, the text must begin with a letter as typing would.
  edit_->selectAll();
  QGuiApplication::clipboard()->setText("1gas");
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(), "GAS");
  EXPECT_EQ(prompt_.BeepCount(), 4);

  QMimeData dragged;
  dragged.setText("x;y");
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  // The drop point lies at the left edge, so the cleaned "XY" lands before "GAS".
  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit_, &enter);
  QCoreApplication::sendEvent(edit_, &drop);
  EXPECT_EQ(Text(), "XYGAS");
  EXPECT_EQ(prompt_.BeepCount(), 5);

  edit_->end(false);
  QGuiApplication::clipboard()->setText(" oil");
  // The timer has to be started before the menu is asked for: the text is checked as soon as the
  // request returns, so the paste must happen while the menu is open. Closing the menu then lets
  // the request end.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions())
      if (action->text().startsWith("&Paste")) action->trigger();
    menu->close();
  });
  QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(1, 1), edit_->mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(edit_, &menuRequest);
  EXPECT_EQ(Text(), "XYGASOIL");
  EXPECT_EQ(prompt_.BeepCount(), 6);
  EXPECT_TRUE(prompt_.Texts().empty());  // no first-character message for pasted text
}

TEST_F(TypedBox, PastedTextMeetsEachFiltersRules) {
  widgets::InstallNoQuotesFilter(prompt_, edit_);
  QGuiApplication::clipboard()->setText("Tom's \"best\"\nplant");
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  // The line break is dropped along with the quotes, which joins "best" and "plant".
  EXPECT_EQ(Text(), "Toms bestplant");
  EXPECT_EQ(prompt_.BeepCount(), 1);

  widgets::InstallComboItemNameFilter(prompt_, combo_);
  combo_->setFocus();
  QGuiApplication::clipboard()->setText("scenario_number_twenty");
  QTest::keyClick(combo_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(combo_->currentText().toStdString(), "SCENARIO_NUMBER_");
  EXPECT_EQ(prompt_.BeepCount(), 2);
}

TEST_F(TypedBox, EnterInADigitsBoxMovesToTheNextControl) {
  widgets::InstallDigitsOnlyFilter(prompt_, edit_, next_);
  QTest::keyClicks(edit_, "20x50");
  EXPECT_EQ(Text(), "2050");
  EXPECT_EQ(prompt_.BeepCount(), 1);
  // The filter was given next_ as its target, so Enter moves the focus there and leaves the digits
  // alone.
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_TRUE(next_->hasFocus());
  EXPECT_EQ(Text(), "2050");
}

TEST_F(TypedBox, ShortcutsAndNavigationAreNotTyping) {
  widgets::InstallIdentifierFilter(prompt_, edit_);
  QTest::keyClicks(edit_, "case 1");
  EXPECT_EQ(Text(), "CASE1");
  QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);  // select all
  QTest::keyClick(edit_, Qt::Key_Delete);
  EXPECT_EQ(Text(), "");
  // The identifier rule itself drops Tab with a beep, as the table above shows; the filter has to
  // let the key through as navigation before that rule sees it. The one beep counted below comes
  // from the blank in "case 1".
  QTest::keyClick(edit_, Qt::Key_Tab);
  EXPECT_TRUE(next_->hasFocus());
  EXPECT_EQ(prompt_.BeepCount(), 1);
}

TEST(DialogBox, EnterPressesTheDefaultButtonWhenThereIsOne) {
  // Both rounds share this prompt, so the single beep expected at the end must come from the round
  // without a default button.
  ui::ScriptedPrompt prompt;
  for (const bool withDefault : {true, false}) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* name = new QLineEdit;
    auto* ok = new QPushButton("OK");
    layout->addWidget(name);
    layout->addWidget(ok);
    // A push button in a dialog is an auto-default button unless told otherwise, and Enter could
    // then press it even in the round without a default.
    ok->setAutoDefault(false);
    ok->setDefault(withDefault);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    widgets::InstallIdentifierFilter(prompt, name);
    dialog.show();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), withDefault ? QDialog::Accepted : QDialog::Rejected) << withDefault;
  }
  EXPECT_EQ(prompt.BeepCount(), 1);  // without a default button the identifier box refuses Enter
}

}  // namespace

// Only what is typed after the last slash is lowered. Text set by the program is not filtered, so
// "Ann" and "Models" keep their capitals.
TEST_F(TypedBox, PathBoxesLowerOnlyTheFileName) {
  widgets::InstallFileNameLowerCaseFilter(prompt_, edit_);
  edit_->setText("/home/Ann/Models/");
  edit_->end(false);
  QTest::keyClicks(edit_, "MyRun.GDX");
  EXPECT_EQ(Text(), "/home/Ann/Models/myrun.gdx");
  // Seven characters, "/home/A", stand before the cursor, so the capital "B" goes in after the "A"
  // and stays as typed.
  edit_->setCursorPosition(7);  // in the folder name "Ann"
  QTest::keyClicks(edit_, "B");
  EXPECT_EQ(Text(), "/home/ABnn/Models/myrun.gdx");
  EXPECT_EQ(prompt_.BeepCount(), 0);
}

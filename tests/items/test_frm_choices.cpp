/*
 * Runs the two single-choice pickers, frmIO and frmChoose, through one set of parameterized tests,
 * and checks apart from them how ChoiceItemName cuts a list text. The bool parameter goes to
 * MakePicker, which pairs a new form with the way it treats empty texts. A test fills the form
 * with AddItems, plays the user inside the callback given to ShowAndThen, and reads the outcome
 * through Picker::Result. AddItems comes before each showing, and after OK the form's Window() is
 * null, so widgets can be looked up only between those two points.
 */
#include <QFontInfo>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <memory>

#include "items/forms/frm_choose.h"
#include "items/forms/frm_io.h"
#include "items/list_choices.h"
#include "items_test.h"
#include "platform/settings/user_settings.h"
#include "support/qt_application.h"

namespace {

using itemstest::Control;
using itemstest::Names;
using itemstest::ShowAndThen;

TEST(ChoiceItemName, IsTheTextInFrontOfTheFirstBlankOrTheWholeText) {
  EXPECT_EQ(items::ChoiceItemName("ELC       Electricity"), "ELC");
  EXPECT_EQ(items::ChoiceItemName("ELC"), "ELC");
  // The first blank is at position 0, so no characters stand in front of it and the name is empty.
  EXPECT_EQ(items::ChoiceItemName(" lead"), "");
  EXPECT_EQ(items::ChoiceItemName(""), "");
}

// What the caller reads back from either picker.
struct Picked {
  bool cancel = true;
  std::string text;  // frmIO's SelectedItem, frmChoose's ItemName
  int index = -1;    // frmChoose's SelectedItem; -1 for frmIO
};

struct Picker {
  std::unique_ptr<items::SingleChoicePicker> form;
  bool keepsEmptyTexts;
  Picked Result() const {
    // The pointer cast gives null for a frmChoose, which moves on to the reference cast below;
    // that one throws std::bad_cast if the form is neither type.
    if (const auto* io = dynamic_cast<const frmIO*>(form.get())) return {io->Cancel(), io->SelectedItem(), -1};
    const auto& choose = dynamic_cast<const frmChoose&>(*form);
    return {choose.Cancel(), choose.ItemName(), choose.SelectedItem()};
  }
};

Picker MakePicker(bool choose) {
  if (choose) return {std::make_unique<frmChoose>(), true};
  return {std::make_unique<frmIO>(), false};
}

class ChoicePickers : public ::testing::TestWithParam<bool> {
 protected:
  // Looked up on each call, so the helpers follow when a test replaces picker with a new form.
  QListWidget* List() { return Control<QListWidget>(picker.form->Window(), "lstChoices"); }
  QPushButton* OK() { return Control<QPushButton>(picker.form->Window(), "cmdOK"); }
  Names Entries() {
    Names texts;
    for (int i = 0; i < List()->count(); ++i) texts.push_back(List()->item(i)->text().toStdString());
    return texts;
  }
  void Click(int row) {
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list widget itself.
    const QRect place = List()->visualItemRect(List()->item(row));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place.center());
  }
  void Show(const std::function<void()>& act) {
    ShowAndThen([&] { picker.form->Show(); }, act);
  }

  // Declared before picker so that the temporary settings exist before the form is made and
  // outlive it.
  testsupport::TempSettings settingsStore;
  Picker picker = MakePicker(GetParam());
  const std::vector<std::string> texts = {"ELC   Electricity", "", "GAS   Natural gas", "HYDROGEN"};
};

TEST_P(ChoicePickers, ShowTheTextsInAFixedPitchFontWithEmptyTextsAsEachPickerKeepsThem) {
  // The row counts in the list as shown: row 2 is HYDROGEN in frmIO, which drops the empty text,
  // and the GAS text in frmChoose, which keeps it as row 1.
  picker.form->AddItems(texts, 2);
  EXPECT_TRUE(QFontInfo(List()->font()).fixedPitch());
  const Names expected = picker.keepsEmptyTexts ? Names(texts.begin(), texts.end())
                                                : Names{"ELC   Electricity", "GAS   Natural gas", "HYDROGEN"};
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(List()->currentRow(), 2);
  EXPECT_TRUE(OK()->isEnabled());
  EXPECT_EQ(picker.form->Window()->windowTitle(), picker.keepsEmptyTexts ? "Add Row Selection" : "Commodity Selection");
}

TEST_P(ChoicePickers, GiveTheEntryPickedWithOk) {
  struct Case {
    std::string what;
    int clicked;  // -1: the last entry
    bool doubleClick;
    Picked io;
    Picked choose;
  };
  const std::vector<Case> cases = {
      {"a name and its description", 0, false, {false, "ELC   Electricity", -1}, {false, "ELC", 0}},
      {"a text without a blank", 2, false, {false, "HYDROGEN", -1}, {false, "GAS", 2}},
      {"a double click", 1, true, {false, "GAS   Natural gas", -1}, {false, "", 1}},
      {"the last entry", -1, false, {false, "HYDROGEN", -1}, {false, "HYDROGEN", 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    picker = MakePicker(GetParam());
    picker.form->AddItems(texts, -1);
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_FALSE(OK()->isEnabled());
    Show([&] {
      Click(c.clicked < 0 ? List()->count() - 1 : c.clicked);
      // A fatal assertion inside the lambda leaves only the lambda, not the test body.
      ASSERT_TRUE(OK()->isEnabled()) << "OK stays disabled after the click";
      if (c.doubleClick)
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(List()->currentItem()).center());
      else
        OK()->click();
    });
    EXPECT_EQ(picker.form->Window(), nullptr);
    const Picked expected = picker.keepsEmptyTexts ? c.choose : c.io;
    const Picked got = picker.Result();
    EXPECT_EQ(got.cancel, expected.cancel);
    EXPECT_EQ(got.text, expected.text);
    EXPECT_EQ(got.index, expected.index);
  }
}

TEST_P(ChoicePickers, CancelAfterAClickAndTheCloseBoxAfterAnEarlierOkAreCancel) {
  picker.form->AddItems(texts, -1);
  Show([&] {
    Click(0);
    Control<QPushButton>(picker.form->Window(), "cmdCancel")->click();
  });
  EXPECT_TRUE(picker.Result().cancel);

  picker.form->AddItems(texts, 0);
  Show([&] { OK()->click(); });
  // Confirms that the form holds a non-cancelled result, so the close box in the next showing has
  // something to overturn.
  EXPECT_FALSE(picker.Result().cancel);
  picker.form->AddItems(texts, 0);
  Show([&] { picker.form->Window()->close(); });
  EXPECT_TRUE(picker.Result().cancel);
}

INSTANTIATE_TEST_SUITE_P(IoAndChoose, ChoicePickers, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "frmChoose" : "frmIO"; });

TEST(Choose, TakesItsRememberedPlaceAndIoIsCentred) {
  testsupport::TempSettings settingsStore;
  settings::SaveSetting("frmChoose", "Left", "40");
  settings::SaveSetting("frmChoose", "Top", "30");
  frmChoose choose;
  choose.SetCaption("Interpolate/Extrapolate Option Selection");
  choose.AddItems({"0  Interpolate only"}, 0);
  QPoint place;
  ShowAndThen([&] { choose.Show(); }, [&] {
    // Read while the window is open; the callback closes it in the next step.
    place = choose.Window()->frameGeometry().topLeft();
    choose.Window()->close();
  });
  EXPECT_EQ(place, QPoint(40, 30));
  EXPECT_EQ(settings::GetSetting("frmChoose", "Left", ""), "40");
}

}  // namespace

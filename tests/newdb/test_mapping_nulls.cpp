// "Mapping of Nulls to GAMS DD": stored texts to options and back, the options each family offers,
// and what OK, Cancel and the close box leave in the program's mappings.

#include <gtest/gtest.h>

#include <QRadioButton>

#include "core/settings.h"
#include "database/model_family.h"
#include "newdb/forms/frm_mapping_nulls_in_dd.h"
#include "newdb/forms/mapping_nulls_command.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "ui_frmMappingNullsInDD.h"

namespace {

using Texts = newdb::NullMappingTexts;

// The arrays of four used here run in the order not bound, lower, fixed, upper. Option 1 stands
// for a blank, 2 for " 0", and 3 for EPS in the first two frames and +INF in the other two.
class MappingNulls : public ::testing::Test {
 protected:
  void SetUp() override { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }

  // The checked option of each frame, 1 to 3 (0: none), and its objects by their indexed names.
  static std::array<int, 4> Checked(frmMappingNullsInDD& dialog) {
    std::array<int, 4> checked{};
    for (int frame = 0; frame < 4; ++frame)
      for (int option = 1; option <= 3; ++option) {
        // Option2(3) is the object name for option 2 of frame 3, the button that a later test
        // reaches as Option2_3.
        const QString name = QString("Option%1(%2)").arg(option).arg(frame);
        auto* button = dialog.findChild<QRadioButton*>(name);
        if (button == nullptr) ADD_FAILURE() << name.toStdString();
        else if (button->isChecked()) checked[frame] = option;
      }
    return checked;
  }
  static std::array<std::array<bool, 3>, 4> Enabled(frmMappingNullsInDD& dialog) {
    std::array<std::array<bool, 3>, 4> enabled{};
    for (int frame = 0; frame < 4; ++frame)
      for (int option = 1; option <= 3; ++option)
        enabled[frame][option - 1] =
            dialog.findChild<QRadioButton*>(QString("Option%1(%2)").arg(option).arg(frame))->isEnabled();
    return enabled;
  }
  static void Load(frmMappingNullsInDD& dialog, const Texts& texts) {
    // The texts go in before Form_Load, which picks the checked options from them.
    dialog.SetNullNotBound(texts[0]);
    dialog.SetNullLowerBound(texts[1]);
    dialog.SetNullFixedBound(texts[2]);
    dialog.SetNullUpperBound(texts[3]);
    dialog.Form_Load();
  }
  static Texts Stored(frmMappingNullsInDD& dialog) {
    return {dialog.NullNotBound(), dialog.NullLowerBound(), dialog.NullFixedBound(), dialog.NullUpperBound()};
  }

  core::Settings settings;
  testsupport::StrictPrompt prompt;
};

TEST_F(MappingNulls, StoredTextsSelectTheirOptionsAndOKStoresThemBack) {
  struct Case {
    Texts stored;
    std::array<int, 4> checked;
    std::vector<std::string> messages;
    Texts afterOK;
  };
  // A stored text that does not fit its frame falls back to option 1, and OK then stores a blank
  // in its place. +INF as lower bound and EPS as fixed bound give error 2; 0 without its leading
  // blank gives error 1. EPS and +INF select option 3 even though this family has it disabled.
  const Case cases[] = {
      {{" ", " 0", " ", " 0"}, {1, 2, 1, 2}, {}, {" ", " 0", " ", " 0"}},
      {{"EPS", "EPS", "+INF", "+INF"}, {3, 3, 3, 3}, {}, {"EPS", "EPS", "+INF", "+INF"}},
      {{" ", "+INF", " ", " "}, {1, 1, 1, 1}, {"Logic error 2 in frmMappingNullsInDD:UpdateForm"}, {" ", " ", " ", " "}},
      {{" ", " ", "EPS", "0"},
       {1, 1, 1, 1},
       {"Logic error 2 in frmMappingNullsInDD:UpdateForm", "Logic error 1 in frmMappingNullsInDD:UpdateForm"},
       {" ", " ", " ", " "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored[0] + "|" + c.stored[1] + "|" + c.stored[2] + "|" + c.stored[3]);
    // The prompt is shared by the cases, so the messages of the previous one are dropped first.
    // One OK is then queued for each message expected while the form loads.
    prompt.Clear();
    for (size_t i = 0; i < c.messages.size(); ++i) prompt.Press(ui::Answer::OK);
    frmMappingNullsInDD dialog(prompt, core::IsTimesFamily(settings.Family));
    Load(dialog, c.stored);
    EXPECT_EQ(Checked(dialog), c.checked);
    EXPECT_EQ(prompt.Texts(), c.messages);
    for (const ui::Message& message : prompt.Messages()) EXPECT_EQ(message.icon, ui::Icon::None);
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.Cancel());
    EXPECT_EQ(Stored(dialog), c.afterOK);
  }
}

// One family offers options 1 and 2 in each frame. The other offers all three for not bound and
// lower, but leaves out option 2, the zero, for fixed and upper.
TEST_F(MappingNulls, EachFamilyOffersItsOwnOptions) {
  using Row = std::array<bool, 3>;
  {
    frmMappingNullsInDD dialog(prompt, core::IsTimesFamily(settings.Family));
    Load(dialog, {" ", " ", " ", " "});
    EXPECT_EQ(Enabled(dialog), (std::array<Row, 4>{Row{true, true, false}, Row{true, true, false},
                                                   Row{true, true, false}, Row{true, true, false}}));
  }
  // The family is switched before the second dialog is built, since the dialog takes it as a
  // constructor argument.
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  frmMappingNullsInDD dialog(prompt, core::IsTimesFamily(settings.Family));
  Load(dialog, {" ", "EPS", "+INF", "+INF"});
  EXPECT_EQ(Checked(dialog), (std::array<int, 4>{1, 3, 3, 3}));
  EXPECT_EQ(Enabled(dialog), (std::array<Row, 4>{Row{true, true, true}, Row{true, true, true},
                                                 Row{true, false, true}, Row{true, false, true}}));
}

TEST_F(MappingNulls, NoOptionSelectedIsALogicErrorThatStoresABlank) {
  std::vector<std::string> messages;
  // The indices count from 0 within a frame's tags, and -1 means no selection. So -1 gives error 1
  // and a blank, 1 gives " 0", 2 gives +INF, and the last 1 hits the unknown tag odd, which gives
  // error 2 and a blank.
  const newdb::NullMappingTags tags = {{{"space", "zero", "EPS"}, {"space", "zero", "EPS"},
                                        {"space", "zero", "+INF"}, {"space", "odd", "+INF"}}};
  EXPECT_EQ(newdb::NullMappingTextsOf(tags, {-1, 1, 2, 1}, messages), (Texts{" ", " 0", "+INF", " "}));
  EXPECT_EQ(messages, (std::vector<std::string>{"Logic error 1 in frmMappingNullsInDD:UpdateProperties",
                                                "Logic error 2 in frmMappingNullsInDD:UpdateProperties"}));
}

TEST_F(MappingNulls, OKCopiesTheChoicesAndCancelOrTheCloseBoxKeepTheMappings) {
  const core::NullMappings start{" ", " ", " ", " "};
  core::NullMappings mappings = start;
  // The handler is set up first because the command shows the dialog modally and returns only once
  // it is closed.
  testsupport::WhenModalShows<frmMappingNullsInDD>([](frmMappingNullsInDD& dialog) {
    // Buttons in different frames do not exclude each other, so both choices hold.
    dialog.Controls().Option2_3->setChecked(true);
    dialog.Controls().Option2_1->setChecked(true);
    dialog.Controls().cmdOK->click();
  });
  EXPECT_TRUE(newdb::ShowMappingNullsInDD(prompt, settings.Family, mappings));
  EXPECT_EQ(mappings.UpperBound, " 0");
  EXPECT_EQ(mappings.LowerBound, " 0");
  EXPECT_EQ(mappings.NotBound, " ");
  EXPECT_EQ(mappings.FixedBound, " ");

  for (bool closeBox : {false, true}) {
    core::NullMappings kept = start;
    testsupport::WhenModalShows<frmMappingNullsInDD>([closeBox](frmMappingNullsInDD& dialog) {
      dialog.Controls().Option2_0->setChecked(true);
      // The cast gives both branches the type void, as click() returns nothing and close() a bool.
      closeBox ? (void)dialog.close() : dialog.Controls().cmdCancel->click();
    });
    EXPECT_FALSE(newdb::ShowMappingNullsInDD(prompt, settings.Family, kept));
    EXPECT_EQ(kept.NotBound, " ") << closeBox;
  }
}

}  // namespace

// The Run menu's mode, version and naming options over program starts: what a start reads, what
// each click says, and what is stored when.

#include <gtest/gtest.h>

#include <QAction>

#include "platform/settings/user_settings.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"

namespace {

// Handed to GetSetting as the default, so a key that was never written can be told from one stored
// as a blank.
constexpr const char* kAbsent = "<absent>";
constexpr const char* kBatMessage =
    "BAT mode requires GAMS 20.5 or earlier to be installed on your PC.\n"
    "If GAMS 20.6 or higher is installed, use menu option 'Run, Mode (BAT or CMD)' to select CMD mode.";

// What the Run menu shows of the three options.
struct Shown {
  // True needs the BAT entry ticked and the CMD entry not ticked, so a menu with both or neither
  // ticked reads as false.
  bool bat;
  std::string modeCaption;
  bool versionNew;
  bool namingNew;
  bool operator==(const Shown&) const = default;
};

// Googletest finds this by the namespace of Shown, so it must stay beside the type; without it a
// failed comparison would not show the fields in readable form.
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{bat " << s.bat << ", \"" << s.modeCaption << "\", version new " << s.versionNew << ", naming new "
      << s.namingNew << "}";
}

class RunMenuOptions : public shelltest::ShellTest {
 protected:
  static Shown Of(frmHome& home) {
    return {home.MenuEntry("mnuBATfiles")->isChecked() && !home.MenuEntry("mnuCMDfiles")->isChecked(),
            home.MenuEntry("mnuRunMode")->text().toStdString(), home.MenuEntry("mnuRunVersionNew")->isChecked(),
            home.MenuEntry("mnuRunNameModelVariantsNew")->isChecked()};
  }
  static std::string Stored(const char* section, const char* key) { return settings::GetSetting(section, key, kAbsent); }
};

TEST_F(RunMenuOptions, StartsReadWhatTheLastShutDownStored) {
  const std::string cmd = "M&ode (BAT or CMD) - current mode CMD";
  const std::string bat = "M&ode (BAT or CMD) - current mode BAT";
  {
    // With nothing stored yet the start shows CMD mode, the new version and the old naming, and
    // says nothing.
    shelltest::ProgramHome home(prompt);
    EXPECT_EQ(Of(home), (Shown{false, cmd, true, false}));
    EXPECT_FALSE(home.ProgramSettings().RunFiles.RunModeIsBat);
    EXPECT_TRUE(prompt.Messages().empty());

    // The answers are queued before the clicks that use them up, one for each of the three
    // triggers below.
    prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
    home.MenuEntry("mnuBATfiles")->trigger();
    home.MenuEntry("mnuRunVersionOld")->trigger();
    home.MenuEntry("mnuRunNameModelVariantsNew")->trigger();
    EXPECT_EQ(Stored("Run Mode", "IsBAT"), kAbsent);  // the mode waits for the shut-down
    EXPECT_EQ(Stored("Run Version", "IsNew"), "False");
    EXPECT_EQ(Stored("NameModelVariants", "IsNew"), "True");
    // Closing the window is what writes the mode and the four null mappings; the version and the
    // naming were stored by their clicks.
    home.close();
  }
  EXPECT_EQ(Stored("Run Mode", "IsBAT"), "True");
  EXPECT_EQ(Stored("Run Version", "IsNew"), "False");
  for (const char* key : {"Not Bound", "Lower Bound", "Fixed Bound", "Upper Bound"})
    EXPECT_EQ(Stored("Mapping Nulls", key), " ") << key;

  // Drops the messages of the first start, so that the checks below count from none.
  prompt.Clear();
  shelltest::ProgramHome again(prompt);
  EXPECT_EQ(Of(again), (Shown{true, bat, true, true}));  // the old version is forgotten
  EXPECT_TRUE(again.ProgramSettings().RunFiles.RunModeIsBat);
  EXPECT_TRUE(again.ProgramSettings().RunFiles.RunVersionIsNew);
  // The second start itself has put True over the False that the click stored.
  EXPECT_EQ(Stored("Run Version", "IsNew"), "True");
  EXPECT_TRUE(prompt.Messages().empty());

  // The ticked mode clicked again says its message again and changes nothing.
  prompt.Press(ui::Answer::OK);
  again.MenuEntry("mnuBATfiles")->trigger();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kBatMessage});
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(Of(again), (Shown{true, bat, true, true}));
}

TEST_F(RunMenuOptions, NullMappingsChangedDuringTheRunAreStoredAtShutDown) {
  {
    shelltest::ProgramHome home(prompt);
    // The order is Not Bound, Upper, Fixed, Lower, as the checks at the end show. The four values
    // differ, so a mix-up of two bounds would be noticed.
    home.ProgramSettings().NullMaps = {" 0", "+INF", " ", "EPS"};
    // The change lives in memory until the window closes.
    EXPECT_EQ(Stored("Mapping Nulls", "Upper Bound"), kAbsent);
    home.close();
  }
  EXPECT_EQ(Stored("Mapping Nulls", "Not Bound"), " 0");
  EXPECT_EQ(Stored("Mapping Nulls", "Upper Bound"), "+INF");
  EXPECT_EQ(Stored("Mapping Nulls", "Fixed Bound"), " ");
  EXPECT_EQ(Stored("Mapping Nulls", "Lower Bound"), "EPS");
}

}  // namespace

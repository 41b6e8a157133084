/*
 * Checks which terminal command is chosen to run a program in, and how the facts behind that
 * choice are read from the session. The choice is tested on made-up facts, so it does not depend
 * on the machine; the reading is tested by setting environment variables around each call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/launcher/run_terminal.h"
#include "support/scoped_environment.h"

namespace {

using launcher::ChooseRunTerminal;
using launcher::TerminalFacts;
using testsupport::ScopedEnvironment;

// The lambda copies the set, so the facts stay valid after this call returns.
TerminalFacts Facts(bool desktop, std::set<std::string> programs, std::string terminalVariable = {}) {
  return {desktop, std::move(terminalVariable),
          [programs](const std::string& name) { return programs.contains(name); }};
}

// A setting that is not blank is returned word for word, even without a desktop. A terminal found
// instead gets " -e" added, and $TERMINAL counts only as a single word naming a program.
TEST(RunTerminal, TheSettingWinsElseTheDesktopsTerminalElseNone) {
  const std::set<std::string> both = {"x-terminal-emulator", "kitty"};
  const struct {
    const char* name;
    std::string setting;
    TerminalFacts facts;
    std::string chosen;
  } cases[] = {
      {"the setting, on a desktop", "xterm -hold -e", Facts(true, both), "xterm -hold -e"},
      {"the setting, without a desktop", "xterm -e", Facts(false, {}), "xterm -e"},
      {"a blank setting is none", "  ", Facts(true, both), "x-terminal-emulator -e"},
      {"x-terminal-emulator before $TERMINAL", "", Facts(true, both, "kitty"), "x-terminal-emulator -e"},
      {"$TERMINAL", "", Facts(true, {"kitty"}, "kitty"), "kitty -e"},
      {"$TERMINAL not a program", "", Facts(true, {}, "kitty"), ""},
      {"$TERMINAL with words", "", Facts(true, {"kitty --x"}, "kitty --x"), ""},
      {"a desktop without a terminal", "", Facts(true, {}), ""},
      {"no desktop", "", Facts(false, both, "kitty"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseRunTerminal(c.setting, c.facts), c.chosen) << c.name;
}

TEST(RunTerminal, ADesktopIsADisplayThatWindowsShowOn) {
  using Text = std::optional<std::string>;
  const struct {
    // An unset variable and an empty one both mean no display. A platform without windows
    // overrules DISPLAY, also with options after its colon.
    Text display, wayland, platform;
    bool desktop;
  } cases[] = {
      {":0", {}, {}, true},
      {{}, "wayland-0", {}, true},
      {":0", {}, "xcb", true},
      {":0", {}, "offscreen", false},
      {":0", {}, "minimal:enable_fonts", false},
      {{}, {}, {}, false},
      {"", "", {}, false},
  };
  for (const auto& c : cases) {
    // Set anew for each case and gone at the end of its iteration.
    ScopedEnvironment display("DISPLAY", c.display), wayland("WAYLAND_DISPLAY", c.wayland),
        platform("QT_QPA_PLATFORM", c.platform);
    EXPECT_EQ(launcher::SessionTerminalFacts().desktop, c.desktop)
        << c.display.value_or("-") << " " << c.wayland.value_or("-") << " " << c.platform.value_or("-");
  }
  // A fixed PATH makes the bare name findable; a full path is accepted too.
  ScopedEnvironment path("PATH", "/bin:/usr/bin");
  EXPECT_TRUE(launcher::SessionTerminalFacts().isProgram("sh"));
  EXPECT_TRUE(launcher::SessionTerminalFacts().isProgram("/bin/sh"));
  EXPECT_FALSE(launcher::SessionTerminalFacts().isProgram("no-such-program-here"));
}

}  // namespace

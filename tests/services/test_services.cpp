/*
 * Holds Services to its contract: an accessor gives the object that was provided or raises
 * std::logic_error naming the member. One table pairs the names with the accessors, and the tests
 * compare Missing(), the error texts and the size of the struct with it, so the order of its rows
 * matters. The later tests cover RequireProvided(), nested ScopedMember objects and the services
 * that TestServices puts together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/launcher/scripted_launcher.h"
#include "platform/launcher/scripted_run_starter.h"
#include "services/services.h"
#include "support/test_services.h"

namespace {

// The call's result is dropped, since only whether the accessor raises counts.
struct Member {
  std::string_view name;
  std::function<void(const services::Services&)> reach;
};

// Every member by its accessor, in declaration order.
const std::vector<Member>& Members() {
  // Built on the first call and shared from then on. The names view string literals, so they stay
  // valid for the whole run.
  static const std::vector<Member> members = {
      {"Prompt", [](const services::Services& s) { s.Prompt(); }},
      {"Launcher", [](const services::Services& s) { s.Launcher(); }},
      {"RunStarter", [](const services::Services& s) { s.RunStarter(); }},
      {"Session", [](const services::Services& s) { s.Session(); }},
      {"HomePage", [](const services::Services& s) { s.HomePage(); }},
      {"DataPage", [](const services::Services& s) { s.DataPage(); }},
      {"GridPage", [](const services::Services& s) { s.GridPage(); }},
      {"Charts", [](const services::Services& s) { s.Charts(); }},
      {"DiagramHost", [](const services::Services& s) { s.DiagramHost(); }},
      {"RunWatcher", [](const services::Services& s) { s.RunWatcher(); }},
      {"ScenarioDialogs", [](const services::Services& s) { s.ScenarioDialogs(); }},
      {"CaseDialogs", [](const services::Services& s) { s.CaseDialogs(); }},
      {"FilterDialogs", [](const services::Services& s) { s.FilterDialogs(); }},
      {"GridDialogs", [](const services::Services& s) { s.GridDialogs(); }},
      {"ItemDialogs", [](const services::Services& s) { s.ItemDialogs(); }},
      {"ItemPopup", [](const services::Services& s) { s.ItemPopup(); }},
      {"CopyDialogs", [](const services::Services& s) { s.CopyDialogs(); }},
      {"LibraryDialogs", [](const services::Services& s) { s.LibraryDialogs(); }},
  };
  return members;
}

// A member added to Services without a row above fails here: it holds pointers only.
TEST(Services, TheTableNamesEveryMember) {
  // With 18 rows and 8-byte pointers the struct has to measure 144 bytes; one more pointer makes
  // it 152. The size says nothing of names or order, which the next test compares.
  EXPECT_EQ(sizeof(services::Services), Members().size() * sizeof(void*));
}

TEST(Services, NothingProvidedIsMissingWholeInDeclarationOrder) {
  std::vector<std::string_view> names;
  for (const Member& member : Members()) names.push_back(member.name);
  // Comparing the vectors checks the order as well as the names, so a row moved in the table fails
  // here.
  EXPECT_EQ(services::Missing(services::Services{}), names);
}

TEST(Services, AMemberNotProvidedRaisesNamingItself) {
  const services::Services none;
  for (const Member& member : Members()) {
    try {
      member.reach(none);
      // Runs only when the accessor returns. Without it a member that raises nothing would pass
      // unnoticed; being non-fatal, it lets the loop go on to the other members.
      ADD_FAILURE() << member.name << " was reached without being provided";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(error.what(), "No " + std::string(member.name) + " is provided");
    }
  }
}

TEST(Services, AProvidedMemberIsNotMissingAndItsAccessorGivesIt) {
  launcher::ScriptedLauncher launcher;
  launcher::ScriptedRunStarter runStarter;
  const services::Services provided{.launcher = &launcher, .runStarter = &runStarter};
  EXPECT_EQ(&provided.Launcher(), &launcher);
  EXPECT_EQ(&provided.RunStarter(), &runStarter);
  const std::vector<std::string_view> missing = services::Missing(provided);
  // The members left out of the initializer stay empty, so 18 less 2 leaves 16.
  EXPECT_EQ(missing.size(), Members().size() - 2);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "Launcher"), 0);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "RunStarter"), 0);
}

// A tool names the members it provides: the first of them left out raises as its accessor would,
// and one it does not name may stay empty.
TEST(Services, AToolsCheckRaisesForAMemberItProvidesAndLeavesTheOthers) {
  launcher::ScriptedLauncher launcher;
  const services::Services tool{.launcher = &launcher};
  EXPECT_NO_THROW(services::RequireProvided(tool, {"Launcher"}));
  // An empty list demands nothing, although 17 members of the tool are empty.
  EXPECT_NO_THROW(services::RequireProvided(tool, {}));
  struct Case {
    // The list does not own its elements. They live as long as the cases array because the braces
    // below initialize this member directly; a Case returned from a function would be left
    // pointing at elements that are gone.
    std::initializer_list<std::string_view> members;
    std::string message;
  } cases[] = {
      {{"Launcher", "HomePage"}, "No HomePage is provided"},
      {{"DiagramHost", "Prompt"}, "No Prompt is provided"},  // in declaration order
      {{"Launcher", "Homepage"}, "Services has no member Homepage"},
  };
  // Launcher is filled, so the first row gets past it and stops at HomePage. The second lists
  // DiagramHost first, yet Prompt is reported because it is declared earlier. The third differs
  // from a real member only in the case of one letter.
  for (const Case& c : cases) {
    try {
      services::RequireProvided(tool, c.members);
      ADD_FAILURE() << c.message << " was not raised";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// A member filled for one scope holds what held it before once the scope ends.
TEST(Services, AScopedMemberIsGivenBackAsItWas) {
  launcher::ScriptedLauncher first;
  launcher::ScriptedLauncher second;
  services::Services tool;
  {
    // The guard needs a name: an unnamed temporary would end with its own statement and give the
    // member back before the check.
    const services::ScopedMember scoped(tool.launcher, first);
    EXPECT_EQ(&tool.Launcher(), &first);
    {
      const services::ScopedMember inner(tool.launcher, second);
      EXPECT_EQ(&tool.Launcher(), &second);
    }
    // The inner guard gives back the first launcher and not an empty member, so guards can be
    // nested.
    EXPECT_EQ(&tool.Launcher(), &first);
  }
  // Reads the pointer itself, since the accessor raises on an empty member.
  EXPECT_EQ(tool.launcher, nullptr);
}

// A test's services: the scripted three of its own, and a member the test did not set raises where
// its code reaches it.
TEST(Services, ATestsServicesHoldItsScriptedPromptLauncherAndRunStarterAndNothingElse) {
  testsupport::TestServices test;
  const services::Services& services = test.Services();
  EXPECT_EQ(&services.Prompt(), &test.Prompt());
  EXPECT_EQ(&services.Launcher(), &test.Launcher());
  EXPECT_EQ(&services.RunStarter(), &test.RunStarter());
  EXPECT_EQ(services::Missing(services).size(), Members().size() - 3);
  EXPECT_THROW(services.HomePage(), std::logic_error);
}

}  // namespace

#pragma once
// The program's services as a test hands them to the code under test: a strict prompt, a scripted
// launcher and a scripted run starter of its own (the prompt, as it does anywhere, is also the
// program's current one while it lives), and no other member. The test sets the members its code
// uses, its own fakes or a window's parts; any other member raises where the code reaches it,
// naming itself.
//
//   testsupport::TestServices test;
//   HomePageDouble page;
//   test.Services().homePage = &page;
//   scenarios::DoSomething(test.Services(), model.Model());

#include "platform/launcher/scripted_launcher.h"
#include "platform/launcher/scripted_run_starter.h"
#include "services/services.h"
#include "support/strict_prompt.h"

namespace testsupport {

class TestServices {
 public:
  services::Services& Services() { return services_; }
  StrictPrompt& Prompt() { return prompt_; }
  launcher::ScriptedLauncher& Launcher() { return launcher_; }
  launcher::ScriptedRunStarter& RunStarter() { return runStarter_; }

 private:
  StrictPrompt prompt_;
  launcher::ScriptedLauncher launcher_;
  launcher::ScriptedRunStarter runStarter_;
  services::Services services_{.prompt = &prompt_, .launcher = &launcher_, .runStarter = &runStarter_};
};

}  // namespace testsupport

// A libFuzzer program for one xchg fuzz target (XCHG_FUZZ_TARGET). The model database is a copy of
// the file that ZORVEL_FUZZ_DATABASE names, opened once as the program opens one.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/settings.h"
#include "xchg/answers_prompt.h"
#include "xchg/driver.h"
#include "xchg/fuzz.h"
#include "xchg/tool_session.h"

namespace {

// The settings, the prompt of the open and the session that owns the model, kept for the program's
// life.
struct FuzzProgram {
  core::Settings settings;
  xchg::AnswersPrompt prompt;
  xchg::ToolSession session{prompt, settings};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* file = std::getenv("ZORVEL_FUZZ_DATABASE");
  const auto work = std::filesystem::temp_directory_path() / ("xchg-libfuzzer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(work);
  static FuzzProgram program;
  database::OpenModel* model =
      file ? xchg::OpenModel(program.session.Session(), file, false, work.string(), std::cerr) : nullptr;
  if (!model) {
    std::cerr << "set ZORVEL_FUZZ_DATABASE to a model database\n";
    std::exit(2);
  }
  xchg::SetFuzzModel(model);
  xchg::SetFuzzSettings(&program.settings);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const xchg::FuzzTarget target = xchg::FindFuzzTarget(XCHG_FUZZ_TARGET);
  return target(data, size);
}

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "../exchange/engine_test.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "xchg/fuzz.h"

namespace exchangetest {
namespace {

int CrashOnByte(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] == 0xAB) std::abort();
  return 0;
}

int HangOnByte(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    while (data[i] == 0xAB) ::pause();
  return 0;
}

class Fuzz : public ProgramEngineTest {
 protected:
  Fuzz() { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }

  xchg::FuzzOptions Options(const std::string& target) {
    xchg::FuzzOptions options;
    options.target = target;
    options.seed = 1;
    options.runs = 120;
    options.maxBytes = 2000;
    options.outFolder = logFolder.Path().string();
    return options;
  }

  core::Settings settings;
};

TEST_F(Fuzz, BuiltInTargetsOnAFixedSeed) {
  for (const std::string target : {"sections", "records", "import-scenario", "workbook"}) {
    std::ostringstream out;
    EXPECT_EQ(xchg::RunFuzz(TheModel(), settings, Options(target), out), 0) << out.str();
    EXPECT_EQ(Db().TransactionDepth(), 0);
  }
}

TEST_F(Fuzz, AnInputPastTheTimeLimitIsKeptAsAHang) {
  xchg::RegisterFuzzTarget("hang-on-byte", HangOnByte);
  xchg::FuzzOptions options = Options("hang-on-byte");
  options.timeLimit = 1;
  EXPECT_EXIT(
      {
        std::ostringstream out;
        xchg::RunFuzz(TheModel(), settings, options, out);
        std::exit(0);
      },
      ::testing::ExitedWithCode(128 + SIGALRM), "the time limit");
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(logFolder.Path()))
    if (entry.path().filename().string().starts_with("fuzz-hang-on-byte-1-")) kept.push_back(entry.path().string());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_FALSE(kept.front().ends_with("current.bin"));
}

TEST_F(Fuzz, ACrashingInputIsKeptAndReplaysTheSame) {
  xchg::RegisterFuzzTarget("crash-on-byte", CrashOnByte);
  const xchg::FuzzOptions options = Options("crash-on-byte");
  EXPECT_EXIT(
      {
        std::ostringstream out;
        xchg::RunFuzz(TheModel(), settings, options, out);
        std::exit(0);
      },
      ::testing::ExitedWithCode(128 + SIGABRT), "");
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(logFolder.Path()))
    if (entry.path().filename().string().starts_with("fuzz-crash-on-byte-1-")) kept.push_back(entry.path().string());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_FALSE(kept.front().ends_with("current.bin"));
  xchg::FuzzOptions replay = options;
  replay.replay = kept.front();
  EXPECT_DEATH(
      {
        std::ostringstream out;
        xchg::RunFuzz(TheModel(), settings, replay, out);
      },
      "");
}

}  // namespace
}  // namespace exchangetest

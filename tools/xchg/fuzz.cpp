#include "xchg/fuzz.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "scengen/generator.h"
#include "scengen/random.h"

namespace xchg {

namespace {

std::map<std::string, FuzzTarget>& Targets() {
  static std::map<std::string, FuzzTarget> targets;
  return targets;
}

dao::Database* fuzzDatabase = nullptr;

// Names the signal handler renames, prepared before each input runs.
char currentPath[4096];
char failedPath[4096];

extern "C" void OnCrash(int signal) {
  std::rename(currentPath, failedPath);
  ::_exit(128 + signal);
}

void CatchCrashes() {
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnCrash);
}

void ReleaseCrashes() {
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, SIG_DFL);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string RandomBytes(scengen::Random& random, std::size_t maxBytes) {
  std::string bytes(random.Below(maxBytes + 1), '\0');
  for (char& c : bytes) c = static_cast<char>(random.Below(256));
  return bytes;
}

// A few edits of a valid file, of the kinds that break readers.
std::string Mutate(scengen::Random& random, std::string bytes, std::size_t maxBytes) {
  static constexpr std::string_view kInserts[] = {"\t", "\r", "\n", "\"", "{", "}", "{/n}", "\r\n"};
  const auto edits = 1 + random.Below(4);
  for (std::uint64_t e = 0; e < edits && !bytes.empty(); ++e) {
    const std::size_t at = random.Below(bytes.size());
    switch (random.Below(5)) {
      case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.Below(8))); break;
      case 1: bytes.insert(at, kInserts[random.Below(std::size(kInserts))]); break;
      case 2: {  // drop a line
        const std::size_t end = bytes.find('\n', at);
        bytes.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
        break;
      }
      case 3: {  // double a line
        const std::size_t start = bytes.rfind('\n', at);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        const std::size_t end = bytes.find('\n', at);
        const std::string line = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
        bytes.insert(from, line);
        break;
      }
      default: bytes.resize(at);  // cut short
    }
  }
  if (bytes.size() > maxBytes) bytes.resize(maxBytes);
  return bytes;
}

// Generated valid inputs of both layouts to mutate: scenario files, or workbooks for the targets
// that read workbooks.
std::vector<std::string> ValidInputs(dao::Database& db, std::uint64_t seed, bool workbooks) {
  std::vector<std::string> valid;
  for (const bool oldLayout : {false, true}) {
    scengen::Options generated;
    generated.oldLayout = oldLayout;
    generated.items = 2;
    generated.ts = 4;
    generated.tid = 4;
    generated.trade = 2;
    generated.comments = 0.5;
    generated.libop = true;
    generated.nulls = 0.2;
    generated.seed = seed;
    if (workbooks) generated.workbook = oldLayout ? "old" : "new";
    const scengen::Output output = scengen::Generate(scengen::ModelFacts::Read(db), generated);
    if (!output.error.empty()) continue;
    if (!workbooks) {
      valid.push_back(output.file);
      continue;
    }
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("xchg-fuzz-seed-" + std::to_string(::getpid()) + ".xlsx"))
                                 .string();
    if (scengen::WriteWorkbook(path, output.sheets).empty()) {
      std::ifstream in(path, std::ios::binary);
      valid.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path.c_str());
  }
  return valid;
}

// Runs the target on one input; the failure's text, empty when it passed.
std::string RunOne(FuzzTarget target, const std::string& bytes) {
  try {
    target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of unknown type";
  }
  return {};
}

}  // namespace

void RegisterFuzzTarget(const std::string& name, FuzzTarget target) { Targets()[name] = target; }

dao::Database& FuzzDatabase() { return *fuzzDatabase; }
void SetFuzzDatabase(dao::Database* db) { fuzzDatabase = db; }

FuzzTarget FindFuzzTarget(const std::string& name) {
  RegisterBuiltInFuzzTargets();
  const auto found = Targets().find(name);
  return found == Targets().end() ? nullptr : found->second;
}

int RunFuzz(dao::Database& db, const FuzzOptions& options, std::ostream& out) {
  const FuzzTarget target = FindFuzzTarget(options.target);
  if (!target) {
    out << "reason: no fuzz target " << options.target << "\n";
    return 2;
  }
  fuzzDatabase = &db;
  if (!options.replay.empty()) {
    std::ifstream in(options.replay, std::ios::binary);
    if (!in) {
      out << "reason: cannot read " << options.replay << "\n";
      return 2;
    }
    const std::string failure = RunOne(target, {std::istreambuf_iterator<char>(in), {}});
    out << "outcome: " << (failure.empty() ? "passed" : "failed") << "\n";
    if (!failure.empty()) out << "reason: " << failure << "\n";
    return failure.empty() ? 0 : 1;
  }

  const bool workbooks = options.target == "workbook" || options.target == "excel";
  const std::vector<std::string> valid = ValidInputs(db, options.seed, workbooks);
  // A workbook cut to the random inputs' size would lose its archive's directory every time.
  std::size_t mutatedBytes = options.maxBytes;
  for (const std::string& input : valid) mutatedBytes = std::max(mutatedBytes, input.size());
  const std::string stem = (std::filesystem::path(options.outFolder) /
                            ("fuzz-" + options.target + "-" + std::to_string(options.seed) + "-"))
                               .string();
  std::snprintf(currentPath, sizeof currentPath, "%scurrent.bin", stem.c_str());
  scengen::Random random(options.seed);
  CatchCrashes();
  int result = 0;
  for (long i = 0; i < options.runs; ++i) {
    const std::string bytes = valid.empty() || random.Chance(0.5)
                                  ? RandomBytes(random, options.maxBytes)
                                  : Mutate(random, valid[random.Below(valid.size())], mutatedBytes);
    std::snprintf(failedPath, sizeof failedPath, "%s%ld.bin", stem.c_str(), i);
    WriteBytes(currentPath, bytes);
    const std::string failure = RunOne(target, bytes);
    if (failure.empty()) continue;
    std::rename(currentPath, failedPath);
    out << "outcome: failed\nreason: input " << i << ": " << failure << "\nsaved: " << failedPath << "\n";
    result = 1;
    break;
  }
  ReleaseCrashes();
  std::remove(currentPath);
  if (result == 0) out << "outcome: passed\nruns: " << options.runs << "\n";
  fuzzDatabase = nullptr;
  return result;
}

}  // namespace xchg

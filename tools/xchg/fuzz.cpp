/*
 * Feeds registered targets with random bytes and with mutations of valid inputs, and turns a
 * target's first failure into a saved file and an exit code. RunFuzz publishes the model and
 * settings through file-level pointers, then hands each chosen target to RunTarget, which draws
 * its choices from one seeded generator. An input reaches the disk before its target runs; an
 * exception is then handled in the loop, a crash or a timeout in the signal handler, both by
 * renaming that file. The pointers and path buffers are shared by the whole process, so one loop
 * can run at a time.
 */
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

#include "platform/folders/file_writer.h"
#include "scengen/generator.h"
#include "scengen/random.h"
#include "xchg/fuzz_checks.h"

namespace xchg {

namespace {

struct Registered {
  FuzzTarget target;
  FuzzSeeds seeds;
};

// Built on first call, so a registration made during static initialisation elsewhere would still
// find the map ready. Its key order is the order in which "all" runs the targets.
std::map<std::string, Registered>& Targets() {
  static std::map<std::string, Registered> targets;
  return targets;
}

// Set by RunFuzz for the length of its loop and null again afterwards; FuzzModel and FuzzDatabase
// dereference it, so it has to be set before they are called.
database::OpenModel* fuzzModel = nullptr;
const core::Settings* fuzzSettings = nullptr;

// Names the signal handler renames, prepared before each input runs.
char currentPath[4096];
// Carries the index of the input about to run, formatted in the loop so that the handler need not
// do it.
char failedPath[4096];

// Uses only calls that POSIX allows in a signal handler (rename, write and _exit), with no
// allocation and no streams, since the crash may have struck inside either. The exit status
// follows the shell's convention: SIGABRT, signal 6, ends as 134.
extern "C" void OnCrash(int signal) {
  std::rename(currentPath, failedPath);
  if (signal == SIGALRM) {
    static constexpr char kHang[] = "xchg fuzz: an input ran past the time limit\n";
    [[maybe_unused]] const auto written = ::write(2, kHang, sizeof kHang - 1);
  }
  ::_exit(128 + signal);
}

// SIGALRM ends an input that runs past the time limit.
void CatchCrashes() {
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGALRM}) std::signal(signal, OnCrash);
}

// The alarm is cancelled first: a SIGALRM arriving after the default action is back would end the
// process.
void ReleaseCrashes() {
  ::alarm(0);
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGALRM}) std::signal(signal, SIG_DFL);
}

std::string RandomBytes(scengen::Random& random, std::size_t maxBytes) {
  // Below gives a value under its bound, so the added 1 lets the length reach maxBytes; a length
  // of 0 is possible too and tries the empty input.
  std::string bytes(random.Below(maxBytes + 1), '\0');
  for (char& c : bytes) c = static_cast<char>(random.Below(256));
  return bytes;
}

// The longest field a mutation writes: beyond the 255 characters of a text field and the 64 KB of
// a memo.
constexpr std::size_t kLongField = 70000;

// A number at `at` (or inserted there) replaced by one that its field cannot hold.
void PutNumberOutOfRange(scengen::Random& random, std::string& bytes, std::size_t at) {
  static constexpr std::string_view kNumbers[] = {"1e999",   "-1e999", "1e-400", "99999999999999999999999",
                                                  "-2147483649", "NaN", "inf",   "1.#INF",
                                                  "-0",      "0x7fffffff", "1e308", "4294967296"};
  const auto numeric = [&](std::size_t i) {
    const char c = bytes[i];
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
  };
  // Widens the offset to the whole run of number characters around it. In "x=12.5;" offset 3 grows
  // to the range 2 to 6, and the result may be "x=NaN;". With no such character on either side the
  // range stays empty and the replacement is a plain insertion.
  std::size_t from = at, to = at;
  while (from > 0 && numeric(from - 1)) --from;
  while (to < bytes.size() && numeric(to)) ++to;
  bytes.replace(from, to - from, kNumbers[random.Below(std::size(kNumbers))]);
}

// The bytes, or a part of them, in another encoding than the UTF-8 they were written in.
void PutOtherEncoding(scengen::Random& random, std::string& bytes, std::size_t at) {
  static constexpr std::string_view kBytes[] = {"\xEF\xBB\xBF", "\xE9", "\xC3\x28", "\xE2\x82", "\xFF\xFE", "\x80", "\xF0\x9F\x98"};
  switch (random.Below(3)) {
    case 0: {  // UTF-16 little endian, as a text editor saves "Unicode"
      std::string wide = "\xFF\xFE";
      // Each byte is widened by itself, so "A" becomes FF FE 41 00, while a multi-byte UTF-8
      // character turns into several unrelated ones.
      for (const char c : bytes) wide.append({c, '\0'});
      bytes = std::move(wide);
      break;
    }
    case 1: bytes.insert(0, "\xEF\xBB\xBF"); break;
    default: bytes.insert(at, kBytes[random.Below(std::size(kBytes))]);
  }
}

// A few edits of a valid file, of the kinds that break readers.
std::string Mutate(scengen::Random& random, std::string bytes, std::size_t maxBytes) {
  static constexpr std::string_view kInserts[] = {"\t", "\r", "\n", "\"", "'", "{", "}", "{/n}", "\r\n", ",", ";", "/"};
  const auto edits = 1 + random.Below(4);
  // A cut at offset 0 empties the bytes; the loop then stops, because an offset can only be drawn
  // below a size of at least 1.
  for (std::uint64_t e = 0; e < edits && !bytes.empty(); ++e) {
    const std::size_t at = random.Below(bytes.size());
    switch (random.Below(8)) {
      case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.Below(8))); break;
      case 1: bytes.insert(at, kInserts[random.Below(std::size(kInserts))]); break;
      case 2: {  // drop a line
        // Erases from the offset, not from the line's start, and takes the newline along: "ab\ncd"
        // at offset 1 becomes "acd".
        const std::size_t end = bytes.find('\n', at);
        bytes.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
        break;
      }
      case 3: {  // double a line
        // With the offset on a newline, from lies one past end, the length comes to 0 and nothing
        // is doubled. A last line without a newline is repeated in place, "ab" giving "abab".
        const std::size_t start = bytes.rfind('\n', at);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        const std::size_t end = bytes.find('\n', at);
        const std::string line = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
        bytes.insert(from, line);
        break;
      }
      // A repeated newline would give many empty lines instead of one long field, hence the W.
      case 4: bytes.insert(at, std::string(1 + random.Below(kLongField), bytes[at] == '\n' ? 'W' : bytes[at])); break;
      case 5: PutNumberOutOfRange(random, bytes, at); break;
      case 6: PutOtherEncoding(random, bytes, at); break;
      default: bytes.resize(at);  // cut short
    }
  }
  if (bytes.size() > maxBytes) bytes.resize(maxBytes);
  return bytes;
}

// Generated valid inputs of both layouts: scenario files, or workbooks.
std::vector<std::string> GeneratedInputs(dao::Database& db, std::uint64_t seed, bool workbooks) {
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
    // A layout that cannot be generated is left out, so the result may be empty; RunTarget then
    // uses random bytes alone.
    if (!output.error.empty()) continue;
    if (!workbooks) {
      valid.push_back(output.file);
      continue;
    }
    // The process id keeps two fuzzers running side by side from overwriting each other's file.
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
    // The target's return value plays no part; an escaping exception is what counts as a failure
    // here.
    target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of unknown type";
  }
  return {};
}

int RunTarget(dao::Database& db, const FuzzOptions& options, const Registered& registered, std::ostream& out) {
  const FuzzTarget target = registered.target;
  if (!options.replay.empty()) {
    // A replay returns before the handlers and the alarm are set, so a crash takes the signal's
    // default action, which a debugger or a core dump can show.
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

  const std::vector<std::string> valid =
      registered.seeds ? registered.seeds(db, options.seed) : GeneratedScenarioFiles(db, options.seed);
  // A workbook cut to the random inputs' size would lose its archive's directory every time.
  std::size_t mutatedBytes = options.maxBytes;
  // A seed of 10000 bytes raises a limit of 4096 to 80000, room for the whole seed and one longest
  // field.
  for (const std::string& input : valid) mutatedBytes = std::max(mutatedBytes, input.size() + kLongField);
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
    // Written before the target starts, since the handler can only rename a file that already
    // exists.
    if (std::string error; !folders::WriteWholeFile(currentPath, bytes, error)) {
      out << "outcome: failed\nreason: " << error << "\n";
      result = 1;
      break;
    }
    ::alarm(options.timeLimit);
    const std::string failure = RunOne(target, bytes);
    ::alarm(0);
    if (failure.empty()) continue;
    std::rename(currentPath, failedPath);
    out << "outcome: failed\nreason: input " << i << ": " << failure << "\nsaved: " << failedPath << "\n";
    result = 1;
    break;
  }
  ReleaseCrashes();
  // Removes the last passing input; a failing one has already been renamed, and the call then
  // finds nothing.
  std::remove(currentPath);
  if (result != 0) return result;
  if (const std::string damage = DatabaseDamage(db); !damage.empty()) {
    out << "outcome: failed\nreason: the database is damaged: " << damage << "\n";
    return 1;
  }
  out << "outcome: passed\nruns: " << options.runs << "\n";
  return 0;
}

}  // namespace

// Registering a name again replaces the earlier entry, which is why the built-in targets can be
// registered on every lookup.
void RegisterFuzzTarget(const std::string& name, FuzzTarget target, FuzzSeeds seeds) {
  Targets()[name] = {target, seeds};
}

std::vector<std::string> FuzzTargetNames() {
  RegisterBuiltInFuzzTargets();
  std::vector<std::string> names;
  for (const auto& [name, registered] : Targets()) names.push_back(name);
  return names;
}

std::vector<std::string> GeneratedScenarioFiles(dao::Database& db, std::uint64_t seed) {
  return GeneratedInputs(db, seed, false);
}

std::vector<std::string> GeneratedWorkbooks(dao::Database& db, std::uint64_t seed) {
  return GeneratedInputs(db, seed, true);
}

database::OpenModel& FuzzModel() { return *fuzzModel; }
dao::Database& FuzzDatabase() { return database::DatabaseOf(*fuzzModel); }
void SetFuzzModel(database::OpenModel* model) { fuzzModel = model; }
const core::Settings& FuzzSettings() { return *fuzzSettings; }
void SetFuzzSettings(const core::Settings* settings) { fuzzSettings = settings; }

FuzzTarget FindFuzzTarget(const std::string& name) {
  RegisterBuiltInFuzzTargets();
  const auto found = Targets().find(name);
  return found == Targets().end() ? nullptr : found->second.target;
}

int RunFuzz(database::OpenModel& model, const core::Settings& settings, const FuzzOptions& options, std::ostream& out) {
  RegisterBuiltInFuzzTargets();
  std::vector<std::string> names{options.target};
  if (options.target == "all") names = FuzzTargetNames();
  else if (!Targets().contains(options.target)) {
    out << "reason: no fuzz target " << options.target << "\n";
    return 2;
  }
  fuzzModel = &model;
  fuzzSettings = &settings;
  int result = 0;
  for (const std::string& name : names) {
    // The copy carries the single target's name, which RunTarget puts into its file names; with
    // "all" they would otherwise collide.
    FuzzOptions one = options;
    one.target = name;
    if (names.size() > 1) out << "target: " << name << "\n";
    // Keeps the worst code, so a failing target does not stop those after it and a later pass
    // cannot hide it. A crash is different: the handler ends the whole process.
    result = std::max(result, RunTarget(database::DatabaseOf(model), one, Targets()[name], out));
  }
  fuzzModel = nullptr;
  fuzzSettings = nullptr;
  RemoveFuzzScratchFolder();
  return result;
}

}  // namespace xchg

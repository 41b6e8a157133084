#include "options.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>

namespace zotgen {

const char* const kUsage =
    "usage: zotgen (--case NAME | --stem NAME --sow S) [options]\n"
    "Writes the results file <NAME>.ZOT of a run and beside it mapping.sql (tblGAMSTOZORVEL rows),\n"
    "case.sql (regions, cases, milestone years) and manifest.json (counts and sums).\n"
    "  --out FOLDER              where the files go (default .)\n"
    "  --years FIRST:STEP:COUNT  milestone years (default 2010:10:3; COUNT at most 99)\n"
    "  --ts-params N             time-series parameters (default 3)\n"
    "  --tid-params N            time-independent parameters (default 2)\n"
    "  --numargs MIN:MAX         highest index position per parameter, 0 to 6 (default 1:3)\n"
    "  --total-frac F            share of time-series parameters with a total word (default 0)\n"
    "  --regions N               region names, at most 9999 (default 2)\n"
    "  --items N                 item names (default 10)\n"
    "  --global-frac F           share of lines with the region word - (default 0)\n"
    "  --lines N                 data lines (default 100)\n"
    "  --comment-lines N         *, ***, TABLE and blank lines among them (default 0)\n"
    "  --values plain|mixed      mixed adds EPS, -, negatives, exponents and zeros (default plain)\n"
    "  --reject-frac F           share of data lines the import rejects (default 0)\n"
    "  --reject-kinds LIST       of unknown,count,duplicate (default all three)\n"
    "  --eol crlf|lf             line ends (default crlf)\n"
    "  --seed N                  (default 1)\n";

namespace {

constexpr std::int64_t kMaxRegions = 9999;

// A bound as the user would write it: 0 and 1, not 0.000000 and 1.000000.
template <class Number>
std::string NumberText(Number value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

template <class Number>
Number ParseNumber(const std::string& option, const std::string& text, Number low, Number high) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw UsageError(option + ": not a number: " + text);
  if (!(value >= low && value <= high))  // so that a NaN is outside too
    throw UsageError(option + ": " + text + " is outside " + NumberText(low) + " to " + NumberText(high));
  return value;
}

// The parts of a text separated by the character.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::vector<std::string> Parts(const std::string& option, const std::string& text, size_t count) {
  std::vector<std::string> parts = Split(text, ':');
  if (parts.size() != count) throw UsageError(option + ": expected " + std::to_string(count) + " numbers joined by ':'");
  return parts;
}

// Case names and stems as the run dialog admits them.
std::string Name(const std::string& option, const std::string& text, size_t width) {
  if (text.empty() || text.size() > width)
    throw UsageError(option + ": the name must have 1 to " + std::to_string(width) + " characters");
  for (const unsigned char c : text)
    if (!std::isalnum(c) && c != '_' && c != '-') throw UsageError(option + ": letters, digits, _ and - only: " + text);
  return text;
}

std::vector<RejectKind> Kinds(const std::string& option, const std::string& text) {
  static const std::map<std::string, RejectKind> kNames = {
      {"unknown", RejectKind::Unknown}, {"count", RejectKind::Count}, {"duplicate", RejectKind::Duplicate}};
  std::vector<RejectKind> kinds;
  for (const std::string& name : Split(text, ',')) {
    const auto found = kNames.find(name);
    if (found == kNames.end()) throw UsageError(option + ": unknown kind " + name);
    kinds.push_back(found->second);
  }
  return kinds;
}

std::string Choice(const std::string& option, const std::string& text, const std::string& first,
                   const std::string& second) {
  if (text != first && text != second) throw UsageError(option + ": " + first + " or " + second + ", not " + text);
  return text;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options o;
  using Setter = std::function<void(const std::string&, const std::string&)>;
  const std::map<std::string, Setter> setters = {
      {"--case", [&](auto& n, auto& v) { o.caseName = Name(n, v, 12); }},
      {"--stem", [&](auto& n, auto& v) { o.stem = Name(n, v, 8); }},
      {"--sow", [&](auto& n, auto& v) { o.statesOfWorld = ParseNumber(n, v, 1, 999); }},
      {"--years",
       [&](auto& n, auto& v) {
         const auto parts = Parts(n, v, 3);
         o.firstYear = ParseNumber(n, parts[0], 1000, 9999);
         o.yearStep = ParseNumber(n, parts[1], 1, 1000);
         o.yearCount = ParseNumber(n, parts[2], 1, 99);
         if (o.firstYear + o.yearStep * (o.yearCount - 1) > 9999) throw UsageError(n + ": the last year passes 9999");
       }},
      {"--ts-params", [&](auto& n, auto& v) { o.tsParams = ParseNumber(n, v, 0, 9999); }},
      {"--tid-params", [&](auto& n, auto& v) { o.tidParams = ParseNumber(n, v, 0, 9999); }},
      {"--numargs",
       [&](auto& n, auto& v) {
         const auto parts = Parts(n, v, 2);
         o.minArgs = ParseNumber(n, parts[0], 0, 6);
         o.maxArgs = ParseNumber(n, parts[1], o.minArgs, 6);
       }},
      {"--total-frac", [&](auto& n, auto& v) { o.totalFraction = ParseNumber(n, v, 0.0, 1.0); }},
      // Every region is a row of case.sql: a bound that keeps the file small.
      {"--regions", [&](auto& n, auto& v) { o.regions = ParseNumber<std::int64_t>(n, v, 1, kMaxRegions); }},
      {"--items", [&](auto& n, auto& v) { o.items = ParseNumber<std::int64_t>(n, v, 1, 999999999); }},
      {"--global-frac", [&](auto& n, auto& v) { o.globalFraction = ParseNumber(n, v, 0.0, 1.0); }},
      {"--lines", [&](auto& n, auto& v) { o.lines = ParseNumber<std::int64_t>(n, v, 0, INT64_MAX / 4); }},
      {"--comment-lines", [&](auto& n, auto& v) { o.commentLines = ParseNumber<std::int64_t>(n, v, 0, INT64_MAX / 4); }},
      {"--values", [&](auto& n, auto& v) { o.mixedValues = Choice(n, v, "plain", "mixed") == "mixed"; }},
      {"--reject-frac", [&](auto& n, auto& v) { o.rejectFraction = ParseNumber(n, v, 0.0, 1.0); }},
      {"--reject-kinds", [&](auto& n, auto& v) { o.rejectKinds = Kinds(n, v); }},
      {"--eol", [&](auto& n, auto& v) { o.crlf = Choice(n, v, "crlf", "lf") == "crlf"; }},
      {"--seed", [&](auto& n, auto& v) { o.seed = ParseNumber<std::uint64_t>(n, v, 0, UINT64_MAX); }},
      {"--out", [&](auto& n, auto& v) { o.outFolder = v; }},
  };
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const auto setter = setters.find(arguments[i]);
    if (setter == setters.end()) throw UsageError("unknown option " + arguments[i]);
    if (i + 1 == arguments.size()) throw UsageError(arguments[i] + ": value missing");
    setter->second(arguments[i], arguments[i + 1]);
  }
  if (o.caseName.empty() == o.stem.empty()) throw UsageError("give either --case or --stem");
  if (o.Stochastic() != (o.statesOfWorld > 0)) throw UsageError("--sow goes with --stem");
  if (o.lines > 0 && o.tsParams + o.tidParams == 0) throw UsageError("give at least one parameter");
  if (o.Stochastic() && o.minArgs < 1)
    throw UsageError("--numargs: a stochastic run's lines begin with the state of the world, so MIN must be at least 1");
  return o;
}

}  // namespace zotgen

// scengen DATABASE OUT.imp [options]    a scenario file and OUT.imp.expect.json
// scengen DATABASE OUT.xlsx --workbook old|new|v2 [--home-sheet]
//                                       a workbook of that format and OUT.xlsx.expect.json; v2 is
//                                       the second new format (--items N commodities and processes,
//                                       --columns N data columns per data sheet)
// scengen DATABASE OUT.unt --units      a units settings file of the database's unit tables
//
// Options: --layout old|new, --regions A,B, --select A,B (the regions the import will select),
// --items N, --ts N, --tid N, --trade N, --comments FRAC,
// --nulls FRAC, --libop, --ie (default) / --no-ie, --years N, --eol crlf|lf, --encoding utf8|cp1252,
// --seed N, --variant NAME (--variant list names them). The database is only read.
// Exit 0 written, 1 a failure, 2 usage.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections.h"
#include "platform/folders/file_writer.h"
#include "scengen/generator.h"
#include "scengen/v2_workbook.h"

namespace {

int Usage() {
  std::cerr << "usage: scengen DATABASE OUT [--units] [--layout old|new] [--regions A,B] [--select A,B] [--items N] [--ts N] "
               "[--tid N] [--trade N] [--comments FRAC] [--nulls FRAC] [--libop] [--no-ie] [--years N] "
               "[--eol crlf|lf] [--encoding utf8|cp1252] [--seed N] [--variant NAME|list] [--workbook old|new|v2] [--home-sheet] [--columns N]\n";
  return 2;
}

// The option's whole number, at least `least`; else a usage error naming the option and the text.
template <typename Number>
Number WholeNumber(const std::string& option, const std::string& text, Number least) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least)
    throw std::invalid_argument(option + ": " + text + " is not a whole number from " + std::to_string(least) + " up");
  return value;
}

// The option's share, a number from 0 to 1; else a usage error.
double Share(const std::string& option, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !(value >= 0 && value <= 1))
    throw std::invalid_argument(option + ": " + text + " is not a share from 0 to 1");
  return value;
}

// The option's list of names, none of them empty; else a usage error.
std::vector<std::string> Names(const std::string& option, const std::string& text) {
  std::vector<std::string> names = ListUtils::CommaListToCollection(text);
  if (names.empty() || std::find(names.begin(), names.end(), "") != names.end())
    throw std::invalid_argument(option + ": the list '" + text + "' is empty or holds an empty name");
  return names;
}

// Writes the file, or tells why not on the standard error: False then.
bool WriteWhole(const std::string& path, const std::string& bytes, const std::vector<folders::FileInUse>& kept) {
  std::string error;
  if (folders::WriteWholeFile(path, bytes, error, kept)) return true;
  std::cerr << "scengen: " << error << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  scengen::Options options;
  bool units = false;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string argument = argv[i];
      const auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(argument);
        return argv[++i];
      };
      // True for the first of an option's two values, false for the second; any other is a usage error.
      const auto first = [&](const char* one, const char* other) {
        const std::string given = value();
        if (given != one && given != other) throw std::invalid_argument(argument);
        return given == one;
      };
      if (argument == "--units") units = true;
      else if (argument == "--layout") options.oldLayout = first("old", "new");
      else if (argument == "--regions") options.regions = Names(argument, value());
      else if (argument == "--select") options.select = Names(argument, value());
      else if (argument == "--items") options.items = WholeNumber(argument, value(), 0);
      else if (argument == "--ts") options.ts = WholeNumber(argument, value(), 0);
      else if (argument == "--tid") options.tid = WholeNumber(argument, value(), 0);
      else if (argument == "--trade") options.trade = WholeNumber(argument, value(), 0);
      else if (argument == "--comments") options.comments = Share(argument, value());
      else if (argument == "--nulls") options.nulls = Share(argument, value());
      else if (argument == "--libop") options.libop = true;
      else if (argument == "--ie") options.ie = true;
      else if (argument == "--no-ie") options.ie = false;
      else if (argument == "--years") options.years = WholeNumber(argument, value(), 0);
      else if (argument == "--eol") options.crlf = first("crlf", "lf");
      else if (argument == "--encoding") options.cp1252 = first("cp1252", "utf8");
      else if (argument == "--seed") options.seed = WholeNumber<std::uint64_t>(argument, value(), 0);
      else if (argument == "--variant") options.variant = value();
      else if (argument == "--workbook") options.workbook = value();
      else if (argument == "--home-sheet") options.homeSheet = true;
      else if (argument == "--columns") options.columns = WholeNumber(argument, value(), 1);
      else if (!argument.starts_with("--")) positional.push_back(argument);
      else return Usage();
    }
  } catch (const std::exception& error) {
    std::cerr << "scengen: " << error.what() << "\n";
    return Usage();
  }
  if (options.variant == "list") {
    for (const std::string& variant : options.workbook == "v2" ? scengen::V2Variants() : scengen::Variants())
      std::cout << variant << "\n";
    return 0;
  }
  if (positional.size() != 2) return Usage();
  // Neither the output nor its sidecar may replace the database, whatever its name.
  const std::string sidecar = positional[1] + ".expect.json";
  const std::vector<folders::FileInUse> kept{{positional[0], "the database"}};
  for (const std::string& path : {positional[1], sidecar}) {
    if (const auto refused = folders::WriteRefusal(path, kept)) {
      std::cerr << "scengen: " << *refused << "\n";
      return 1;
    }
  }
  try {
    auto db = dao::Database::Open(positional[0], dao::OpenMode::ReadOnly);
    if (units) return WriteWhole(positional[1], scengen::GenerateUnits(*db, options.crlf), kept) ? 0 : 1;
    const scengen::Output output = scengen::Generate(scengen::ModelFacts::Read(*db), options);
    if (!output.error.empty()) {
      std::cerr << "scengen: " << output.error << "\n";
      return 1;
    }
    if (!options.workbook.empty()) {
      if (const std::string error = scengen::WriteWorkbook(positional[1], output.sheets); !error.empty()) {
        std::cerr << "scengen: " << error << "\n";
        return 1;
      }
    } else if (!WriteWhole(positional[1], output.file, kept)) {
      return 1;
    }
    if (!WriteWhole(sidecar, output.sidecar, kept)) return 1;
  } catch (const std::exception& error) {
    std::cerr << "scengen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

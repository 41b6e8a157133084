#pragma once
// The scenario-file generator of the exchange test bench. From a seed and the facts of a model
// database it writes a scenario file of either layout that is valid by construction (items
// declared in their region before data names them, set lists that are leaves of the set trees,
// data items that meet their parameters' set masks, unique keys, the limits of the format), or
// valid but for one named fault (a variant), with a sidecar saying what importing it must give.
// The same options give the same bytes with any compiler: the numbers come from the generator's
// own random source and are written in the C locale.
//
// Counting rules of the sidecar (what an import run counts for a valid file):
//   good: SCENARIO 2, plus the old layout's comment lines (an empty comment is one empty line);
//         REGIONS 4 plus the comment lines of each old-layout group, 1 per new-layout line;
//         ITEMS 3 per item written, plus its comment lines when an old-layout comment row is added;
//         data and trade: 1 per record written, plus the lines of its old-layout comment block;
//   bad:  1 per logged problem, 1 per skipped group, the lines of a comment block after a rejected
//         record, 1 per warning (a truncated description, a missing unit default, a value that is
//         not wholly a number). Skipped sections and regions count nothing.
// A workbook counts the same, but for the SCENARIO section, which it does not have.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "scengen/model_facts.h"

namespace scengen {

struct Options {
  bool oldLayout = false;
  std::vector<std::string> regions;  // empty: every region of the database but _GLOBAL
  std::vector<std::string> select;   // the regions the import selects; empty: all of the file's
  int items = 3;                     // declared items per component (E, T, C) and region
  int ts = 5;                        // time-series records per region
  int tid = 5;                       // time-independent records per region
  int trade = 0;                     // trade records of each kind (with two regions or more)
  double comments = 0.2;             // share of items and records with a comment
  double nulls = 0.1;                // share of values written "null"
  bool libop = false;                // records carry a library operator
  bool ie = true;                    // time-series records carry the I/E code the database keeps
  int years = 0;                     // periods written, from the first (0: all)
  bool crlf = true;
  bool cp1252 = false;
  std::uint64_t seed = 1;
  std::string variant;  // "" for a valid file; else one of Variants()
  std::string scenario = "GENSCEN";
  // "old" or "new": a valid workbook of that format instead of a text file, laid out as the
  // scenario export lays out a workbook: a sheet per section under the export's names (no
  // SCENARIO section), a row per line, a cell per field, numbers as numbers and "null" an empty
  // cell; all periods, the database's I/E column, no library operators. "v2": the second new
  // format (v2_workbook.h).
  std::string workbook;
  bool homeSheet = false;  // a workbook with a home sheet, and six more header rows where it counts
  int columns = 12;        // "v2": data columns per data sheet, about
};

// One worksheet of a generated workbook: rows of fields as the text file's lines would hold them.
struct GeneratedSheet {
  std::string name;
  std::vector<std::vector<std::string>> rows;
  bool textNull = false;  // "null" stays a text cell; else it is an empty cell
};

struct Output {
  std::string file;     // the scenario file's bytes
  std::vector<GeneratedSheet> sheets;  // instead, a workbook's sheets
  std::string sidecar;  // <file>.expect.json
  std::string error;    // why nothing was generated
};

// The named faults the generator can plant.
const std::vector<std::string>& Variants();

Output Generate(const ModelFacts& facts, const Options& options);
// Writes the sheets as an .xlsx workbook; the same sheets give the same bytes. The reason when
// it could not be written, else "".
std::string WriteWorkbook(const std::string& path, const std::vector<GeneratedSheet>& sheets);
// A units settings file of the database's unit tables.
std::string GenerateUnits(dao::Database& db, bool crlf);

}  // namespace scengen

#pragma once
// Data dictionary files read as GAMS compiles them after the TIMES declarations: every statement's
// symbol must be declared by TIMES and written as its kind (a SET for a set; a PARAMETER, TABLE or
// SCALAR for a parameter), every entry must have as many labels as the symbol has indexes (a
// TABLE's column label is its last index), no label may be empty or a placeholder ("<ProcPCG>"), a
// label at a year index must be a year and a label at an index of a set whose members the data
// files give (PRC, COM, COM_GRP, ALL_TS, CUR, UC_N, REG, ...; a set statement's own domain too) a
// member of that set as the files read so far declare them, or one that TIMES gives it itself; a
// label at an index of a set whose members TIMES fixes (LIM, BD, SIDE, TSLVL, IMPEXP, the numbered
// sets J, AGE, ALLSOW, ...) one of those. No entry may be given twice in one statement, nor a parameter's entry two values in the
// files of one scenario (<scenario>+<region>.DD and its trade file): a later scenario's file may
// give it another. Labels are kept in the order written: nothing is reordered or forgiven.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fake_gams/times_declarations.h"
#include "newdb/dd_reader.h"

namespace gamscheck {

// What GAMS would refuse: the file as named, its 1-based line, the symbol ("" for a syntax error)
// and what is wrong.
struct Violation {
  std::string file;
  int line = 0;
  std::string symbol;
  std::string what;
  // "<file> line <n>: <what>".
  std::string Text() const;
};

class GamsReading {
 public:
  explicit GamsReading(const TimesDeclarations& declarations) : declarations_(declarations) {}

  // Reads the file, named `name` in the violations; a syntax error ends its read as a violation.
  void ReadFile(const std::string& path, const std::string& name);
  // Reads the text, named `name` in the violations.
  void ReadText(const std::string& text, const std::string& name);

  // Every entry read, in the order written (a later entry of the same tuple replaces the value).
  const newdb::dd::Data& Data() const { return data_; }
  const std::vector<Violation>& Violations() const { return violations_; }

 private:
  class Listener;
  const TimesDeclarations& declarations_;
  newdb::dd::Data data_;
  std::vector<Violation> violations_;
  std::map<std::string, std::set<std::string>> memberSets_;  // the sets of one index, as read so far
  struct GivenValue {
    std::string scenario;  // of the file, see Listener
    newdb::dd::Value value;
    std::string file;
    int line = 0;
  };
  std::map<std::string, GivenValue> given_;  // the last value of each parameter entry, by "NAME(tuple)"
};

// The files that the $INCLUDE lines of the run control file name (the keyword in any letter case),
// in their order, as written.
std::vector<std::string> IncludedFiles(const std::string& runControlFile);

}  // namespace gamscheck

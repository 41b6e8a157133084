// Bad and tricky inputs to the other tools: scengen's and zotgen's numbers, shares, choices and lists out of range and
// outputs that are the model or cannot be made; files that are no data dictionary given to each mode of zor_ddimport,
// and the helpers' operands missing or wrong; files that are no database given to dbinfo (input_battery.h judges them).

#include <string>
#include <vector>

#include "input_battery.h"

namespace inputbattery {
namespace {

// The inputs of scengen, zotgen, zor_ddimport and dbinfo, crossed from small tables.
std::vector<Input> OtherToolInputs() {
  std::vector<Input> battery;
  const auto add = [&](Input input) { battery.push_back(std::move(input)); };
  // scengen: numbers, shares, choices and lists out of range; databases and outputs that are none.
  for (const char* option : {"--items", "--ts", "--tid", "--trade", "--years", "--seed", "--columns"})
    for (const char* value : {"-1", "x", "99999999999999999999999", "3.5"})
      add({"scengen", "WORK/model.mdb WORK/g.imp " + std::string(option) + " " + value});
  for (const char* option : {"--comments", "--nulls"})
    for (const char* value : {"nan", "-0.1", "1.1", "x", "inf", "''", "-nan", "1e400"})
      add({"scengen", "WORK/model.mdb WORK/g.imp " + std::string(option) + " " + value});
  for (const char* option : {"--layout", "--eol", "--encoding", "--workbook", "--variant", "--regions", "--select"})
    for (const char* value : {"bogus", "''", "','", "REGION1,,REGION2"})
      add({"scengen", "WORK/model.mdb WORK/g.imp " + std::string(option) + " " + value});
  for (const char* option : {"--items", "--regions", "--layout", "--seed"})
    add({"scengen", "WORK/model.mdb WORK/g.imp " + std::string(option)});
  for (const std::string& target : RefusedTargets()) {
    add({"scengen", "WORK/model.mdb " + target});
    add({"scengen", "WORK/model.mdb " + target + " --units"});
  }
  for (const char* database : {"WORK/junk.mdb", "WORK/adir", "WORK/nothere", "WORK/v.imp", "''", "WORK/empty.txt"})
    add({"scengen", std::string(database) + " WORK/g.imp"});
  for (const char* words :
       {"", "WORK/model.mdb", "WORK/model.mdb WORK/g.imp WORK/h.imp", "WORK/model.mdb WORK/g.imp --bogus",
        "WORK/model.mdb WORK/g.imp --select NOPE", "WORK/model.mdb WORK/g.imp --regions NOPE",
        "WORK/model.mdb WORK/g.imp --workbook v2 --variant bogus"})
    add({"scengen", words});
  // Tricky but sound: each writes the file and its sidecar.
  for (const char* options : {"--years 0", "--items 0", "--comments 1 --nulls 1", "--regions _GLOBAL",
                              "--select region1", "--eol lf --encoding cp1252", "--units"})
    add({"scengen", "WORK/model.mdb 'WORK/g h.imp' " + std::string(options)});

  // zotgen: each option's values out of range, and folders that cannot be made or written.
  const char* const zotgenValues[] = {"-1", "x", "nan", "99999999999999999999999"};
  for (const char* option :
       {"--years", "--ts-params", "--tid-params", "--numargs", "--total-frac", "--regions", "--items", "--global-frac",
        "--lines", "--comment-lines", "--values", "--reject-frac", "--reject-kinds", "--eol", "--seed", "--sow"})
    for (const char* value : zotgenValues)
      add({"zotgen", "--case C1 --out WORK/z " + std::string(option) + " " + value});
  for (const char* words :
       {"", "--case", "--case '' --out WORK/z", "--case ABCDEFGHIJKLMNOP --out WORK/z", "--case 'a/b' --out WORK/z",
        "--stem S --out WORK/z", "--case C1 --stem S --sow 1 --out WORK/z", "--case C1 --out WORK/junk.mdb",
        "--case C1 --out WORK/junk.mdb/z", "--case C1 --out ''", "--case C1 --out WORK/z --bogus",
        "--case C1 --years 2010:0:3 --out WORK/z", "--case C1 --years 2010:10:100 --out WORK/z",
        "--case C1 --numargs 3:1 --out WORK/z", "--case C1 --numargs 0:7 --out WORK/z",
        "--case C1 --regions 10000 --out WORK/z", "--case C1 --reject-kinds unknown,,count --out WORK/z"})
    add({"zotgen", words});
  add({"zotgen", "--case MODEL --out WORK/zm"});

  // zor_ddimport: files that are no data dictionary, converted and made into a database; the helper runs with their
  // operands missing or wrong.
  const char* const badDds[] = {"WORK/nothere.dd",  "WORK/adir",        "WORK/empty.txt", "WORK/junk.mdb",
                                "WORK/u16.zot",     "WORK/nul.txt",     "WORK/cut.dd",    "WORK/year.dd",
                                "WORK/longname.dd", "WORK/quote.dd",    "WORK/bom.txt",   "WORK/model.mdb",
                                "WORK/v.imp",       "WORK/comments.dd", "/dev/null"};
  for (const std::string dd : badDds) {
    add({"zor_ddimport", "convert " + dd + " WORK/c.imp"});
    add({"zor_ddimport", "newdb WORK/n.mdb " + dd});
    add({"zor_ddimport", "convert WORK/dd/base.dd WORK/c.imp --with " + dd});
  }
  for (const char* words : {"",
                            "bogus",
                            "convert",
                            "convert WORK/dd/base.dd",
                            "convert WORK/dd/base.dd WORK/c.imp --digits x",
                            "convert WORK/dd/base.dd WORK/c.imp --digits -1",
                            "convert WORK/dd/base.dd WORK/c.imp --with",
                            "convert WORK/dd/base.dd WORK/c.imp --scenario ''",
                            "convert WORK/dd/base.dd WORK/c.imp --bogus",
                            "convert WORK/dd/base.dd WORK/adir",
                            "convert WORK/dd/base.dd WORK/nowhere/c.imp",
                            "convert WORK/dd/base.dd WORK/model.mdb",
                            "convert WORK/dd/base.dd WORK/link.mdb",
                            "newdb",
                            "newdb WORK/n.mdb",
                            "newdb WORK/n.mdb WORK/dd/base.dd --with",
                            "newdb WORK/n.mdb WORK/dd/base.dd --bogus",
                            "newdb WORK/model.mdb WORK/dd/base.dd",
                            "newdb WORK/adir WORK/dd/base.dd --replace",
                            "newdb WORK/nowhere/n.mdb WORK/dd/base.dd",
                            "newdb WORK/n.mdb WORK/adir",
                            "newdb WORK/dd/base.dd WORK/dd/base.dd --replace"})
    add({"zor_ddimport", words});
  // The helpers write their listing, check and marker files in the current folder whatever happens.
  for (const char* words :
       {"run1", "run1 WORK/nothere.dd", "run1 WORK/adir", "run1 WORK/junk.mdb", "run1 WORK/year.dd", "run2",
        "run2 WORK/dd/base.dd", "run2 WORK/dd/base.dd H NO YES x", "run2 WORK/dd/base.dd H NO YES -1",
        "run2 WORK/nothere.dd H NO YES 17", "run2 WORK/junk.mdb H NO YES 17",
        "run2 WORK/dd/base.dd WORK/adir NO YES 17", "run2 WORK/dd/base.dd WORK/nowhere/H NO YES 17"})
    add({"zor_ddimport", words});
  // dbinfo with each file that is no database.
  for (const char* file : {"WORK/nothere", "WORK/adir", "WORK/empty.txt", "WORK/junk.mdb", "WORK/v.imp", "WORK/wb.xlsx",
                           "WORK/dangle", "''"}) {
    add({"dbinfo", file});
    add({"dbinfo", "--in-place " + std::string(file)});
  }
  return battery;
}

class OtherToolBattery : public InputBattery {};

TEST_F(OtherToolBattery, NoOtherToolDestroysAFileChangesRowsOnARefusalOrSucceedsForNothing) {
  Judge(OtherToolInputs());
}

}  // namespace
}  // namespace inputbattery

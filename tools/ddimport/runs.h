#pragma once
// The three modes of zor_ddimport.
//
// run1 <DD file> <GAMS source folder> <DD folder>: in the current (work) folder, reads the DD and
//   MILESTONYR.ZOR and writes MAXITEMLEN.TXT ("MAXITEMLEN=<n>;"), DATAYEAR.TXT and MILESTONYR.TXT
//   ("SET DATAYEAR / 2005,2010 /;"), DDCHECK.TXT, the listing RUNIMPDD1.LST and, last, the marker
//   END_IMPDD1.TXT.
// run2 <DD file> <IMP name> <YES|NO target BASE> <YES|NO sparse> <digits> <GAMS source folder>
//   <DD folder>: writes <IMP name>.IMP and <IMP name>.UNT, the listing RUNIMPDD2.LST and, last,
//   END_IMPDD2.TXT. ALL_TS.ZOR orders the time slices; MILESTONYR.ZOR gives a dense import its years.
// convert <DD file> <IMP file> [--dense] [--digits N] [--with FILE]... [--merge-values]
//   [--scenario NAME]: run 2's conversion of one file; the units file is written beside the IMP
//   file and the account goes to standard output.
//
// A run makes its files in a folder of its own and puts them in the work folder only when it
// succeeded, MAXITEMLEN.TXT or the IMP file last; a file is never written over one of the run's
// inputs. A run that fails writes its listing with the reason and its marker, and removes no file:
// a success file of an earlier run is the caller's to remove before it starts the run.

#include <ostream>
#include <string>
#include <vector>

#include "ddimport/conversion.h"

namespace ddimport {

struct Installation {
  std::string templatePath;  // the template database the definitions come from
  std::string version;       // the program's version
};

// Each returns the exit code: 0 when the run succeeded.
int Run1(const std::vector<std::string>& arguments, const std::string& workFolder, const Installation& installation);
int Run2(const std::vector<std::string>& arguments, const std::string& workFolder, const Installation& installation);
int ConvertCommand(const std::vector<std::string>& arguments, const Installation& installation, std::ostream& out,
                   std::ostream& errors);

// Writes the files `convert --scenario <scenario>` writes for a conversion of `ddPath` already made
// (the scenario file at `impPath`, the units file beside it); returns the account. Raises on failure.
std::string WriteConvertedFiles(const Conversion& conversion, const std::string& ddPath, const std::string& impPath,
                                const std::string& scenario, const Installation& installation);

}  // namespace ddimport

#pragma once
// zor_ddimport newdb <new database> <DD file or model folder>... [--with FILE]...: a model database
// made from TIMES DD files without the window, as the import dialog makes it. The first file's
// names, currencies and periods decide: a model whose names are too long or that uses several
// currencies is refused before any file is made; else the database is made from the template of
// the model's item width (16, or 24 when a name is longer) with its data and milestone years, and
// every file is converted and imported into BASE in the order given, the files named by --with
// (the RUN file's sets: ALL_TS, MILESTONYR) read beside each. A folder stands for its base.dd and
// syssettings.dd with its ts.dd and milestonyr.dd beside them.
//
// Prints per file and parameter the entries read, written and not held, the import's counts, and
// per parameter the rows of BASE. Questions are answered Yes. Exit 0 when every file was imported.

#include <ostream>
#include <string>
#include <vector>

#include "ddimport/runs.h"

namespace ddimport {

int NewDatabaseCommand(const std::vector<std::string>& arguments, const Installation& installation,
                       std::ostream& out, std::ostream& errors);

}  // namespace ddimport

#pragma once
// zor_ddimport newdb <new database> <DD file or model folder>... [--with FILE]... [--replace]: a
// model database made from TIMES DD files without the window, as the import dialog makes it, all or
// nothing. Every file is read and converted first: a file that is no data dictionary, a name too
// long for the widest template or several currencies refuse the model before anything is made.
// The database is made from the template of the model's item width (16, or 24 when a name is
// longer) with its data and milestone years under a temporary name beside the final one, every
// file is imported, and only then is it renamed to its final name. A folder gives its base.dd and
// syssettings.dd into BASE, with its ts.dd and milestonyr.dd (the RUN file's sets) read beside each
// file, and each of its other .dd files into a new scenario named after it; each of its files is
// converted with all the others as context, so that an item any file declares is known to all.
// Named files go into BASE in the order given, each with the files before it as context. A file
// at the final name is refused unless --replace.
//
// Prints per file its scenario, per symbol the entries read, written and not held, the records
// read, imported and refused (with the import's log when any was refused), and at the end the
// rows per scenario and parameter. Questions are answered Yes, but a partial import is declined.
// Exit 0 when the database was made; 1 when not, and then nothing is at the final name.

#include <ostream>
#include <string>
#include <vector>

#include "ddimport/runs.h"

namespace ddimport {

int NewDatabaseCommand(const std::vector<std::string>& arguments, const Installation& installation,
                       std::ostream& out, std::ostream& errors);

}  // namespace ddimport

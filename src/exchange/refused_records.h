#pragma once
// The user's decision at the end of an import that refused some records: whether to see the log,
// then whether to keep the records that can be imported.

#include <string>

#include "exchange/import_run.h"

namespace exchange {

// Asks "<good> <records> can be imported, but <bad> records cannot be imported." whether to see
// the log first (Yes opens it in the text editor), then "Proceed with <import>?" (No the default).
// True when the user proceeds.
bool ProceedDespiteRefusedRecords(const ImportRun& run, const std::string& records, const std::string& import);

}  // namespace exchange

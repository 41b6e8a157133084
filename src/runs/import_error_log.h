#pragma once
// The import's error file <case>.ERR: the rejected lines with their reasons, for the user to read.

#include <string>
#include <vector>

#include "platform/folders/files_in_use.h"
#include "platform/prompt/prompt.h"

namespace runs {

// Writes the text and one line end as the file, whole: under a temporary name first, so that an
// older file stays complete until the new one replaces it. A failure shows "Error creating the
// error log : <number> <description>" with Retry and Cancel; Cancel gives the file up (False). A
// name that is one of `kept` (the model's files, the results file) is told once and never written.
bool WriteImportErrorLog(ui::Prompt& prompt, const std::string& fileName, const std::string& text,
                         const std::vector<folders::FileInUse>& kept);

}  // namespace runs

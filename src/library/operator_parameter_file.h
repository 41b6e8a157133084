#pragma once
// The operator-parameter file "OperatorParams.opp" of the work folder, which carries the
// operator-parameter definitions of one database to another (never their data rows), and the
// printout of the map rows. The file has two sections, each a keyword line followed by one line
// per row: "PARAM-OPERATOR-PARAMS" with every field of tblParamOperatorParams (the field order of
// tblParamData), and "MAP-OPERATOR-PARAMS-TO-MARKAL-PARAMS" with the six fields of
// tblMapOperatorParamsToTIMESParams. Fields are joined by TAB, written as their text (numbers in
// the C locale, Yes/No as "True" or "False"), neither quoted nor escaped; every field but the
// first is written "null" when it is Null or empty. Written in UTF-8 with LF, read in UTF-8 or
// Windows-1252 with CR LF or LF. All three work on the model database they are given.

#include <QDateTime>

#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}

namespace modOperatorParameter {

inline constexpr const char* kParamOperatorParamsSection = "PARAM-OPERATOR-PARAMS";
inline constexpr const char* kMapOperatorParamsSection = "MAP-OPERATOR-PARAMS-TO-MARKAL-PARAMS";

// The note that operator parameters are only relevant to a database with the library region, shown
// before a command on them goes on without it.
ui::Message NoLibraryRegionNoteMessage();

// Writes the file under a temporary name and puts it under `path` once complete, then confirms
// it. A failure is shown in place of the confirmation.
void ExportOperatorParameters(ui::Prompt& prompt, dao::Database& db, const std::string& path);

// Reads the file into both definition tables and the map table in one transaction. Rejected lines
// go to the log at `logPath` with their line numbers, and the user decides whether the good ones
// stay. A record named like a model parameter that is no operator parameter is refused. Whatever
// is not committed leaves the database as it was. The log opens in `textEditor`, which `launcher`
// starts, when the user asks.
void ImportOperatorParameters(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                              const std::string& path, const std::string& logPath, const std::string& textEditor);

// "OperatorParameterDetails.prt" in the work folder of `settings`, dated `now`, shown in their text
// editor, which `launcher` starts.
void PrintOperatorParameterDetails(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                                   const core::Settings& settings, const QDateTime& now);
void PrintOperatorParameterDetails(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                                   const core::Settings& settings);

}  // namespace modOperatorParameter

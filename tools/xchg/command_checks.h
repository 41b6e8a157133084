#pragma once
// What a command checks of its command line before it does anything, so that what a window never
// lets through is refused with its cause and nothing is written: the names given for a list that a
// dialog fills, the target scenario of an import, and the files the command reads. What it writes
// is checked by the writer (folders::WriteRefusal).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"

namespace xchg {

// The layout code of `--layout old|new`; any other value is a usage error of the command
// (std::invalid_argument), never taken for a layout.
int LayoutCode(const std::string& command, const std::string& value);

// True when a row of the table holds the value in the field.
bool TableHolds(dao::Database& db, const char* table, const char* field, const std::string& value);

// Why the names given in `list`, the text of `option`, cannot be chosen from what the dialog offers,
// or nothing, each name then spelt as the offered one it names (names are compared as the database
// compares them, letter case ignored): "the list of <option> is empty", "the list <list> holds an
// empty name", "<name> is named twice", or, for a name that is not offered, what `notOffered` tells.
std::optional<std::string> ChoiceRefusal(const std::string& option, const std::string& list,
                                         std::vector<std::string>& names, const std::vector<std::string>& offered,
                                         const std::function<std::string(const std::string& name)>& notOffered);

// Why the import dialogs would not import into the scenario, or nothing, the name then spelt as the
// database has it. Their drop-down offers every scenario but _DELETED and _TMPSCEN, letter case
// ignored: "the scenario <S> is never imported into" for those two. The name of no scenario is
// refused as the scenario dialog's name box refuses it (ScenarioNameRefusal) when the command
// creates the scenario (`creates`); else the import itself refuses it before it reads anything.
std::optional<std::string> TargetScenarioRefusal(database::OpenModel& model, std::string& scenario, bool creates);

// Why the file cannot be read: "<path> is a folder, not a file" or "Could not open the file <path>:
// <reason>"; nothing when it can.
std::optional<std::string> InputFileRefusal(const std::string& path);

}  // namespace xchg

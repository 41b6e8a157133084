#pragma once
// The two tables in which the Excel import dialog remembers its settings per scenario, added to
// a database that lacks them. Their definitions are the template database's, with the scenario
// names as wide as the model's.

#include <string>

#include "database/open_model.h"

namespace ui {
class Prompt;
}

namespace modNewImportExcel {

// Creates whichever of the two tables is missing, both in one transaction, and tells the user the
// outcome. Sets the model's Flags.ExcelImportSettings to the result: True when both exist.
bool UpdateDatabaseForRememberSettingsByScenario(ui::Prompt& prompt, database::OpenModel& model);

// Each leaves an existing table of its name as it is and reports ok; on a failure ok is False and
// errorText says why.
void CreateTblImportFromExcelFiles(const database::OpenModel& model, bool& ok, std::string& errorText);
void CreateTblImportFromExcelSettings(const database::OpenModel& model, bool& ok, std::string& errorText);

}  // namespace modNewImportExcel

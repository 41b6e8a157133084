#pragma once
// The version upgrade of an older model database from the template database installed with the
// program: every structure change and row copy, the widening of the set descriptions and the new
// DbValue run inside one transaction, committed only when all of them succeeded.

#include <string>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// The template the upgrade reads: TemplateTIMESMultiV6-Library.mdb for a database with the
// library-region tables (`libraryRegionDatabase`), else TemplateTIMESMultiV6.mdb, in the program's
// install folder.
std::string UpgradeTemplatePath(bool libraryRegionDatabase);

// Upgrades the model's database to `targetVersion` from its template, which must exist and hold
// that DbValue. True after the commit; False, with the file unchanged, when the template is
// missing or of another version, a step fails or an unexpected error occurs (each told here or by
// the failing step). The model's TemplateDatabase is open only while this runs.
bool UpdateDatabaseSystemTablesFromTemplateDatabase(ui::Prompt& prompt, database::OpenModel& model,
                                                    const std::string& targetVersion);

// The DbValue of another open database (the template): the empty text when it has none, and,
// after a warning, when it has no tblUniversal or cannot be read.
std::string GetDbValueForTemplateDatabase(ui::Prompt& prompt, dao::Database& database);

}  // namespace modDatabase

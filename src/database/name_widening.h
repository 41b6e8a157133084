#pragma once
// Widening every scenario-name and case-name column of a model database to a new length, in one
// transaction: committed when both passes succeed, rolled back otherwise. The columns are widened
// through the database layer, which keeps every relation of a table it changes exactly as it was
// (fields and cascade rules), however many there are.

#include <functional>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Shows each progress text as the work reaches it (the caller's label); may be empty.
using ProgressLabel = std::function<void(const std::string&)>;

// `newDatabase`: the caller is making a new database from a template and goes on whatever the
// result; no success message is shown then, and a failure says what the new database keeps.
bool IncreaseScenarioAndCaseNameLength(ui::Prompt& prompt, dao::Database& db, int length, const ProgressLabel& label,
                                       bool newDatabase);

// The scenario pass: tblScenarios.ScenarioName, the field joined to it in every table related to
// tblScenarios (relations named with "TechnologyLibrary" aside), the scenario names of the three
// comment tables whose relation from their data table exists, and of the fixed work and settings
// tables (the process topology work tables among them). False with `errorText` set when anything fails (a table it must
// alter that is missing included); nothing is committed or rolled back here.
bool IncreaseScenarioNameMaxLen(dao::Database& db, int length, std::string& errorText, const ProgressLabel& label);

// The case pass: tblCases.CaseName, the field joined to it in every table related to tblCases,
// and the case names of the fixed batch, milestone, filter and results work tables.
bool IncreaseCaseNameMaxLen(dao::Database& db, int length, std::string& errorText, const ProgressLabel& label);

}  // namespace modDatabase

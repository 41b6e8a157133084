#pragma once
// The four work tables of the derived emission records: emission factors of commodities (ENV_ENT,
// ENV_MAT) joined with the commodity flows of processes. "Detailed" tables hold a row per process,
// emission and commodity followed by the sum row of the process and emission (Item3 "-");
// "Summary" tables hold the sum rows only. Input tables take the input parameters, output tables
// the output parameters with their sign turned.

#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"

namespace modEnv_EntUtils {

// "tblTDataENV_ENT" & "Detailed"/"Summary" & "Input"/"Output" & "Temp".
std::string TblTDataENV_ENTTempName(bool detailed, bool input);

// Creates the table in the model's database, with its indexes, the model's name widths and its year
// columns, unless it exists. A table is made whole or not at all; a failure is shown as a warning
// and goes no further.
void CreateTblTDataENV_ENTTemp(ui::Prompt& prompt, const database::OpenModel& model, bool detailed, bool input);
// Creates each of the four tables that is missing: DetailedInput, DetailedOutput, SummaryInput,
// SummaryOutput. A table that fails does not keep the next from being made.
void CreateAllTblTDataENV_ENTTemp(ui::Prompt& prompt, const database::OpenModel& model);

// The scenario whose derived emissions are filled and shown: the selection's editable scenario,
// BASE when none is editable. The selection is left as it is.
std::string DerivedEmissionsScenario(const scenarios::Selection& selection);

}  // namespace modEnv_EntUtils

namespace ListUtils {

// Refills one table of the model for the regions, in one transaction: every row of those regions
// goes (of any scenario), then the rows of the derived emissions scenario of the selection are
// written, activity-based parameters scaled by the family's capacity parameter. inputOutput is
// "INPUT", "OUTPUT" or "INPUT-OUTPUT" (the input table, filled from both lists); any other text, a
// missing table or no region does nothing. A database error reaches the caller with the table
// unchanged.
void FillTblTDataENV_ENTTemp(const database::OpenModel& model, const core::Settings& settings,
                             const scenarios::Selection& selection, bool detailed, const std::string& inputOutput,
                             const std::vector<std::string>& regions);
// The input table, then the output table.
void FillTblTDataENV_ENTTempInputAndOutput(const database::OpenModel& model, const core::Settings& settings,
                                           const scenarios::Selection& selection, bool detailed,
                                           const std::vector<std::string>& regions);

}  // namespace ListUtils

#pragma once
// The version upgrade of the case table tblCases from its old layout, in which the model variant
// of a case was given by two flags, to the layout with a model name, its description and the
// model settings, in the model database given. Each returns True on success and False after
// showing its own message.

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// When tblCases still has both LumpyInvestFlag and CollapseFlag, sets every case's ModelName from
// them and reports `restructured`; otherwise changes nothing.
bool RestructureTblCases1(ui::Prompt& prompt, dao::Database& db, bool& restructured);

// Drops the old fields, widens ModelName to 255, adds ModelDesc (indexed) and the model setting
// fields that are missing and puts the fields in their fixed order, keeping every case.
bool RestructureTblCases2(ui::Prompt& prompt, dao::Database& db);

// Fills ModelDesc from ModelName, ObjSetting with "AUTO" and DiscountSetting with "0" in every
// case; a case of an unknown model is told and reset to the standard model.
bool QuickUpdateFieldsInTblCases(ui::Prompt& prompt, dao::Database& db);

}  // namespace modDatabase

#pragma once
// A model database as an older version of the program left it, made from a template copy by
// taking away what the version upgrade adds: the four newest tblPARAMDATA fields, the Item index
// of tblSETS, the variant and topology work tables, the case-default keys, the case table's model
// fields (the old flag fields instead) and the wider set descriptions; tblModelVariants, which the
// upgrade removes, is there with a relation from it. Rows already in the database stay.

#include <string>

#include "platform/dao/database.h"

namespace databasetest {

void MakeOlder(dao::Database& db, const std::string& version = "6.9.10");

// Older still: tblGROUPS without the sets' second names (NewGroup and its index), which the
// upgrade of the set rows from NewTblGroups.mdb adds.
void DropSetSecondNames(dao::Database& db);

// The tables that MakeOlder drops and the upgrade makes again.
inline constexpr const char* kTablesTheUpgradeAdds[] = {"tblSingleVariants", "tblUnsupportedVariantCombinations",
                                                        "tblProcessesTemp", "tblProcessIOCommOrPCGTemp",
                                                        "tblProcessTrueCGTemp"};

}  // namespace databasetest

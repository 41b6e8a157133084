#pragma once
// File, Import, GAMS DD: the data dictionary import dialog, shown modally.

namespace newdb {

void ShowImportTIMESGAMSDD();

}  // namespace newdb

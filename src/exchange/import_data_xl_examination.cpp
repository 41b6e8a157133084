// The examination of the listed workbooks for the regions they name. Until it is built it finds
// nothing, so Regions... offers no regions.

#include "exchange/import_data_xl_dialog.h"

namespace exchange {

bool ImportDataXLDialog::ExamineExcelFiles() { return false; }

}  // namespace exchange

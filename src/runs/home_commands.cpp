#include "runs/home_commands.h"

namespace runs {

void cmdHomeRunModel_Click() {}
void cmdHomeBatchRun_Click() {}
void cmdViewLst_Click() {}
void cmdViewQC_Click() {}
void mnuViewCaseFile_Click() {}

}  // namespace runs

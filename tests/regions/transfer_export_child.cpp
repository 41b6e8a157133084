// transfer_export_child OPEN OTHER REGION TARGET: exports REGION of the model database OPEN into
// region TARGET of the model database OTHER, as the transfer dialog does, and tells the test
// "fifth" when the fifth table copy begins, then waits there to be killed.

#include <string>

#include "database/open_model.h"
#include "database/period_columns.h"
#include "regions/region_transfer.h"
#include "support/child_main.h"
#include "support/handed_model.h"
#include "support/killed_child.h"

namespace {

class FifthTableKill : public core::Progress {
 public:
  void Show(const std::string& text, double) override {
    if (text == "6 tables remaining...") testsupport::TellPhaseAndWait("fifth");
  }
  bool CancelRequested() override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  return testsupport::RunChild(argv[0], [&] {
    testsupport::HandedModel model(dao::Database::Open(argv[1], dao::OpenMode::Exclusive));
    database::OpenModel& state = model.Model();
    dao::Database& open = *state.ModelDatabase;
    state.Periods = database::LoadPeriodColumns(open, open.FieldExists("tblTDATA", "IEOptCode"), true);
    auto other = dao::Database::Open(argv[2], dao::OpenMode::Shared);
    FifthTableKill progress;
    regions::TransferRegionData(open, *other, state.Periods.PeriodColumnNames, argv[3], argv[4], {}, &progress);
    return 0;
  });
}

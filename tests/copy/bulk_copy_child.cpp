// The child program of the bulk copy's kill test: copies every process of REGION1 of the database
// (with the commodities they use) into REGION2, REGION3 and REGION4, as "Copy Item(s) from Region
// to Region(s)..." does, and tells "begin" before the copy. Exit code 0 when the copy committed
// without a message.
//
//   bulk_copy_child DATABASE

#include <string>

#include "copy/bulk_copy.h"
#include "core/component_lookups.h"
#include "core/open_recordsets.h"
#include "core/program_state.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  return testsupport::RunChild(argv[0], [&] {
    core::ProgramState& state = core::State();
    state.Family.ModelFamilyName = core::kTimesFamilyName;
    state.ModelDatabase = dao::Database::Open(argv[1]);
    state.Flags.IEColumn = true;
    state.Flags.IsGlobalParam = true;
    state.Periods.PeriodColumnNames = {"T2005", "T2010"};
    basGlob::OpenRecordsets();
    basGlob::LoadComponentLookups();
    ui::ScriptedPrompt prompt;
    dao::Database& db = core::ModelDatabase();
    copyitems::BulkCopyRequest request{.mode = 4, .tab = {"T", 31, "1"}, .commodityTab = {"E", 11, "2"}};
    request.chosen = {.OKPressed = true,
                      .OriginScenarioSelected = "BASE",
                      .OriginRegionSelected = "REGION1",
                      .DestinationScenarioSelected = "BASE",
                      .RegionsSelected = {"REGION2", "REGION3", "REGION4"}};
    for (dao::Reader rows = db.OpenReader("SELECT Item FROM tblITEMS WHERE Region = 'REGION1' AND Component = 'T'");
         rows.Next();)
      request.chosen.ItemList.push_back(rows.Get(0).TextOr());
    request.chosen.NoItemsInList = static_cast<std::int32_t>(request.chosen.ItemList.size());
    testsupport::TellPhase("begin");
    copyitems::CopyLog log;
    const copyitems::BulkCopyResult result =
        copyitems::RunBulkCopy(db, request, log, copyitems::SteadyCopyClock(), nullptr);
    basGlob::CloseRecordsets();
    return result.outcome == copyitems::BulkCopyOutcome::Committed && prompt.Messages().empty() ? 0 : 1;
  });
}

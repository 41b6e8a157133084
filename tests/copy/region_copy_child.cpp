// The child program of the kill test of the region copy dialog's other work: "Move Item(s) across
// Scenarios..." of a library-region database (every process of REGION1 from BASE into S1), or
// "Copy Item(s) from Library Region to Region(s)..." (every process of _LIBRARY into REGION1 and
// REGION2), as OK of the dialog starts them. It tells "begin" before the work. Exit code 0 when the
// work committed without a message.
//
//   region_copy_child DATABASE move|library

#include <string>

#include "copy/bulk_copy.h"
#include "core/component_lookups.h"
#include "core/open_recordsets.h"
#include "core/program_state.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string work = argv[2];
  if (work != "move" && work != "library") return 2;
  return testsupport::RunChild(argv[0], [&] {
    core::ProgramState& state = core::State();
    state.Family.ModelFamilyName = core::kTimesFamilyName;
    state.ModelDatabase = dao::Database::Open(argv[1]);
    state.LibraryRegionDatabase = true;
    state.Flags.IEColumn = true;
    state.Flags.IsGlobalParam = true;
    state.Periods.PeriodColumnNames = {"T2005", "T2010"};
    basGlob::OpenRecordsets();
    basGlob::LoadComponentLookups();
    ui::ScriptedPrompt prompt;
    dao::Database& db = core::ModelDatabase();
    const bool move = work == "move";
    copyitems::BulkCopyRequest request{.mode = move ? 1 : 2, .tab = {"T", 31, "1"}, .commodityTab = {"E", 11, "2"}};
    request.chosen = {.OKPressed = true,
                      .OriginScenarioSelected = "BASE",
                      .OriginRegionSelected = move ? "REGION1" : "_LIBRARY",
                      .DestinationScenarioSelected = move ? "S1" : "BASE",
                      .RegionsSelected = move ? std::vector<std::string>{"REGION1"}
                                              : std::vector<std::string>{"REGION1", "REGION2"}};
    for (dao::Reader rows = db.OpenReader("SELECT Item FROM tblITEMS WHERE Region = ? AND Component = 'T'",
                                          {dao::Value(request.chosen.OriginRegionSelected)});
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

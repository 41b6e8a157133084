// The child program of the kill test of the region copy dialog's other work: "Move Item(s) across
// Scenarios..." of a library-region database (every process of REGION1 from BASE into S1), or
// "Copy Item(s) from Library Region to Region(s)..." (every process of _LIBRARY into REGION1 and
// REGION2), as OK of the dialog starts them. It tells "begin" before the work. Exit code 0 when the
// work committed without a message.
//
//   region_copy_child DATABASE move|library

#include <memory>
#include <string>

#include "copy_child.h"
#include "support/child_main.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string work = argv[2];
  if (work != "move" && work != "library") return 2;
  return testsupport::RunChild(argv[0], [&] {
    ui::ScriptedPrompt prompt;
    const std::unique_ptr<database::OpenModel> model = copytest::OpenForCopy(prompt, argv[1], true);
    const bool move = work == "move";
    copyitems::BulkCopyRequest request{.mode = move ? 1 : 2, .tab = {"T", 31, "1"}, .commodityTab = {"E", 11, "2"}};
    request.chosen = {.OKPressed = true,
                      .OriginScenarioSelected = "BASE",
                      .OriginRegionSelected = move ? "REGION1" : "_LIBRARY",
                      .DestinationScenarioSelected = move ? "S1" : "BASE",
                      .RegionsSelected = move ? std::vector<std::string>{"REGION1"}
                                              : std::vector<std::string>{"REGION1", "REGION2"}};
    return copytest::RunCopyOfEveryProcess(*model, request, prompt);
  });
}

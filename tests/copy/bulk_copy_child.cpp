// The child program of the bulk copy's kill test: copies every process of REGION1 of the database
// (with the commodities they use) into REGION2, REGION3 and REGION4, as "Copy Item(s) from Region
// to Region(s)..." does, and tells "begin" before the copy. Exit code 0 when the copy committed
// without a message.
//
//   bulk_copy_child DATABASE

#include <memory>
#include <string>

#include "copy_child.h"
#include "support/child_main.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  return testsupport::RunChild(argv[0], [&] {
    ui::ScriptedPrompt prompt;
    const std::unique_ptr<database::OpenModel> model = copytest::OpenForCopy(prompt, argv[1], false);
    copyitems::BulkCopyRequest request{.mode = 4, .tab = {"T", 31, "1"}, .commodityTab = {"E", 11, "2"}};
    request.chosen = {.OKPressed = true,
                      .OriginScenarioSelected = "BASE",
                      .OriginRegionSelected = "REGION1",
                      .DestinationScenarioSelected = "BASE",
                      .RegionsSelected = {"REGION2", "REGION3", "REGION4"}};
    return copytest::RunCopyOfEveryProcess(*model, request, prompt);
  });
}

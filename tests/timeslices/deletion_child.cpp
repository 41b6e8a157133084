// The child program of the kill test of time-slice deletion in every region: deletes the time
// slice W in every region, as the TimeSlice tab's Delete does in a database whose regions hold the
// same time slices, the user confirming. It tells "begin" before the deletion. Exit code 0 when the
// deletion committed with no message but the question.
//
//   time_slice_deletion_child DATABASE

#include "platform/dao/database.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/killed_child.h"
#include "timeslices/deletion_confirmations.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  return testsupport::RunChild(argv[0], [&] {
    auto db = dao::Database::Open(argv[1]);
    ui::ScriptedPrompt prompt;
    prompt.Press(ui::Answer::OK);
    testsupport::TellPhase("begin");
    const bool deleted =
        modNewTimeSliceTIMES::ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(prompt, *db, {{"R1", {"W"}}});
    return deleted && prompt.Messages().size() == 1 ? 0 : 1;
  });
}

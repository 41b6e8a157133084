// The child program of the kill test: imports a results file for the case C1 over its earlier
// results and tells the test when the deletes, or the inserts, are under way; then waits for the kill.
//
//   results_import_child DATABASE RESULTS_FILE delete|insert

#include <string>

#include "platform/dao/database.h"
#include "runs/results_import.h"
#include "support/child_main.h"
#include "support/killed_child.h"

namespace {

class PhaseProgress : public core::Progress {
 public:
  explicit PhaseProgress(std::string phase) : phase_(std::move(phase)) {}
  void Show(const std::string& text, double) override {
    const bool deleting = text.starts_with("Deleting") && !text.ends_with(" = 0");
    const bool inserting = text.starts_with("Importing") && text.find("Records imported = 0,") == std::string::npos;
    if ((phase_ == "delete" && deleting) || (phase_ == "insert" && inserting)) testsupport::TellPhaseAndWait(phase_);
  }
  bool CancelRequested() override { return false; }

 private:
  std::string phase_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  return testsupport::RunChild(argv[0], [&] {
    auto db = dao::Database::Open(argv[1]);
    PhaseProgress progress(argv[3]);
    runs::ImportResults(*db, argv[2], runs::ImportTarget{"C1", {}},
                        {"201020052015", "202020162025", "203020262035", "990100000000"}, &progress);
    return 0;
  });
}

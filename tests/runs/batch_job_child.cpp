// The child program of the batch job's kill test: runs the job with "Generate Files, Do Not Run"
// on the batch C1, C2, C3 and STEM-001 of a copy of the batch model, its program root in a folder
// of its own. It tells "begin" before the job; with a phase it also tells that phase and waits for
// the kill there: "recreate" once the first two entries are stored again, "files" when the
// data-dictionary files are being written, "committed" after the job.
//
//   batch_job_child DATABASE FOLDER [recreate|files|committed]

#include <cstdlib>
#include <string>

#include "batch_test_model.h"
#include "platform/prompt/scripted_prompt.h"
#include "runs/batch_job.h"
#include "scenarios/home_page_double.h"
#include "support/child_main.h"
#include "support/killed_child.h"
#include "support/run_root.h"
#include "support/temp_settings.h"

namespace {

class PhaseProgress : public core::Progress {
 public:
  explicit PhaseProgress(std::string phase) : phase_(std::move(phase)) {}
  void Show(const std::string& text, double) override {
    if (phase_ == "recreate" && text.ends_with("Adding records for new Case C3")) testsupport::TellPhaseAndWait(phase_);
    if (phase_ == "files" && recreated_ && !text.starts_with("Please wait: Adding")) testsupport::TellPhaseAndWait(phase_);
    if (text.ends_with("Adding records for new Case STEM-001")) recreated_ = true;
  }
  bool CancelRequested() override { return false; }

 private:
  std::string phase_;
  bool recreated_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  return testsupport::RunChild(argv[0], [&] {
    const std::string phase = argc > 3 ? argv[3] : "";
    setenv("TMPDIR", argv[2], 1);
    // The stand-in GAMS and its run control template come from the source tree, also when the
    // child is started by hand rather than by ctest.
    setenv("ZORVEL_SOURCE_DIR", ZORVEL_SOURCE_TREE, 0);
    testsupport::TempSettings settingsStore;
    testsupport::RunRoot root;
    const core::Settings settings = ddtest::RunSettings(root);
    testsupport::CopyTestRunTemplate(root);
    testsupport::HandedModel model(dao::Database::Open(argv[1], dao::OpenMode::Exclusive));
    ui::ScriptedPrompt prompt;
    runstest::SetUpBatchModel(prompt, model.Model());
    scenariotest::HomePageDouble home;
    std::vector<runs::BatchCaseEntry> batchCases;
    const services::Services services{.prompt = &prompt, .homePage = &home};
    runs::AddCasesToBatchList(prompt, model.Model(), batchCases, settings, {"C1", "C2", "C3", "STEM-001"},
                              std::nullopt);
    PhaseProgress progress(phase);
    testsupport::TellPhase("begin");
    const bool written = runs::CreateAndSubmitBatchJob(services, model.Model(), batchCases, settings, model.Selection(), true,
                                                       progress);
    if (phase == "committed") testsupport::TellPhaseAndWait(phase);
    return written && prompt.Messages().empty() ? 0 : 1;
  });
}

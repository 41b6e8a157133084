#pragma once
// The case dialog (frmCase) without its window: the case's name, description and comment, its run
// attributes and model variant, its scenarios in run order, regions and milestone years, in one of
// three modes (1 New, 4 Edit of a case, 5 Copy of a case). OK checks the input in a fixed order
// and stores the case in one transaction: a failed step is told, everything is rolled back and the
// dialog stays open as typed.

#include <optional>
#include <string>
#include <vector>

#include "cases/case_rows.h"
#include "cases/case_dialogs.h"
#include "cases/case_scenario_list.h"
#include "cases/model_variant_spec.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}

namespace cases {

inline constexpr int kNewCaseMode = 1;
inline constexpr int kEditCaseMode = 4;
inline constexpr int kCopyCaseMode = 5;

// What the window does after a refused OK.
enum class CaseCheckAction { FocusName, FocusNameAtEnd, FocusDescription, SpecifyMilestoneYears, SpecifyRegions };

struct CaseRefusal {
  std::string text;
  ui::Icon icon = ui::Icon::Information;
  CaseCheckAction action = CaseCheckAction::FocusName;
};

class CaseDialogState {
 public:
  // The refusals and failures are told through `prompt`.
  explicit CaseDialogState(ui::Prompt& prompt) : prompt_(prompt) {}

  // Preparation for the mode and case (empty for New) on the model, with the milestone years the
  // window read (the database's defaults for New, the case's otherwise). False when the case cannot
  // be edited here (a stochastic case, told) or could not be read (told): the dialog stays
  // cancelled.
  bool BeforeShow(const database::OpenModel& model, int mode, const std::string& caseName,
                  std::vector<std::string> milestoneYears);

  int Mode() const { return mode_; }
  const std::string& GivenName() const { return givenName_; }
  std::string Caption() const;  // "New Case", "Edit Case", "Copy Case"
  const std::string& Title() const { return title_; }
  // The calling mode of the milestone-year and model-variant dialogs: 1 New, 3 Edit, 2 Copy.
  int SubDialogMode() const;

  // The three boxes as typed.
  std::string Name, Description, Comment;
  ModelVariantValues Variant;  // the model variant and its run attributes
  std::vector<std::string> MilestoneYears;
  std::vector<std::string> Regions;
  std::vector<std::string> OfferedRegions;  // the internal regions but _LIBRARY
  modCaseAndRunModelUtils::CaseScenarioList Scenarios;

  // "Specify Model Variant...": opens the dialog on the case's values; OK's values replace them,
  // and the objective and discounting settings it corrected are taken also after Cancel.
  void SpecifyModelVariant(CaseDialogs& dialogs);

  // OK's checks, after the boxes are trimmed, by the rules of the family given; the refusal has
  // been shown.
  std::optional<CaseRefusal> CheckInput(const database::OpenModel& model, bool timesFamily);
  // Stores the case in one transaction with `now` as an edited case's CreateDate; false after a
  // failure was told, with nothing stored.
  bool Store(const database::OpenModel& model, bool timesFamily, const dao::DateTime& now);
  // Trims, checks and stores: the refusal of a check, or nothing once stored (SelectedCase set)
  // or after a failed store (`stored` false).
  std::optional<CaseRefusal> cmdOK_Click(const database::OpenModel& model, bool timesFamily, const dao::DateTime& now,
                                         bool& stored);

  bool mbCancelled = true;
  std::string SelectedCase;

 private:
  void FillScenarios(dao::Database& db);
  bool NameChanged() const;
  void StoreNew(const database::OpenModel& model, bool stochastic);
  void StoreEdit(dao::Database& db, bool timesFamily, bool stochastic, const dao::DateTime& now);

  ui::Prompt& prompt_;
  int mode_ = kNewCaseMode;
  std::string givenName_;
  std::string title_;
  std::string stateOfWorld_;
  scenarios::CaseStatus status_ = scenarios::CaseStatus::RememberedCaseDefn;
  // Edit: what the case had when the dialog was prepared.
  std::vector<std::string> storedMilestoneYears_;
  std::vector<std::string> storedScenarioOrder_;
  std::vector<std::string> storedRegions_;
};

}  // namespace cases

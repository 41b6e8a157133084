/*
 * Holds what the case dialog shows and carries it between the database and the window. BeforeShow
 * must come first: it sets the mode, loads the boxes and, for an edit, keeps copies of the stored
 * lists. On OK the boxes are trimmed and checked, then a new or edited case is written in one
 * transaction; an edit compares the current lists with those copies and replaces only the ones
 * that differ. Steps that report failure by returning False are turned into an exception, so every
 * failure leaves the transaction by the same route.
 */
#include "cases/case_dialog.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "cases/batch_store.h"
#include "cases/run_names.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "regions/case_files.h"
#include "regions/region_lists.h"
#include "scenarios/case_deletion.h"
#include "scenarios/case_records.h"

namespace cases {

namespace {

// Raised once a failing step has told its failure, so that the transaction unwinds quietly.
struct AlreadyTold {};

// Turns the False of a procedure that has already warned into an exception, which skips the
// remaining steps and leaves the transaction uncommitted.
void Step(bool succeeded) {
  if (!succeeded) throw AlreadyTold{};
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The same entries, in any order.
bool SameEntries(std::vector<std::string> a, std::vector<std::string> b) {
  // Both lists are copies, so sorting leaves the caller's order alone. Duplicates count: A, A, B
  // differs from A, B, B.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

}  // namespace

std::string CaseDialogState::Caption() const {
  switch (mode_) {
    case kEditCaseMode:
      return "Edit Case";
    case kCopyCaseMode:
      return "Copy Case";
    default:
      return "New Case";
  }
}

// The sub-dialogs number their modes differently from this dialog: 4 (Edit) becomes 3 and 5 (Copy)
// becomes 2.
int CaseDialogState::SubDialogMode() const {
  switch (mode_) {
    case kEditCaseMode:
      return kEditCaseVariantMode;
    case kCopyCaseMode:
      return kCopyCaseVariantMode;
    default:
      return kNewCaseVariantMode;
  }
}

// The attributes are read before any box is filled, so a refusal leaves the boxes as they were,
// though mode and given name have already changed. Each early exit sets mbCancelled again.
bool CaseDialogState::BeforeShow(const database::OpenModel& model, int mode, const std::string& caseName,
                                 std::vector<std::string> milestoneYears) {
  dao::Database& db = database::DatabaseOf(model);
  mode_ = mode;
  mbCancelled = false;
  // New ignores the name passed in. The empty name matches no stored case, which makes
  // GetCaseAttributes answer with the database's defaults, and it also selects the BASE scenario
  // and all offered regions further down.
  givenName_ = mode == kNewCaseMode ? std::string() : caseName;
  const std::optional<modCaseAndRunModelUtils::CaseAttributes> attributes =
      modCaseAndRunModelUtils::GetCaseAttributes(prompt_, db, givenName_);
  if (!attributes) {
    mbCancelled = true;
    return false;
  }
  // A filled StateOfWorld is what marks a stochastic case here; copying such a case is not
  // refused.
  if (mode == kEditCaseMode && !attributes->StateOfWorld.empty()) {
    prompt_.Say("Right now, Edit Case cannot be applied to a Stochastic Case. Instead use Run Model.", ui::Buttons::OK,
                ui::Icon::Information, "Cannot do Edit Case for a Stochastic Case");
    mbCancelled = true;
    return false;
  }
  switch (mode) {
    case kEditCaseMode:
      title_ = "Edit Name or Description or Run Model attributes for Case\r\n" + givenName_ + ": " +
               attributes->Description;
      break;
    case kCopyCaseMode:
      title_ = "Enter New Name, New Description and modify the Run Model attributes for Copy of Case\r\n" + givenName_ +
               ": " + attributes->Description;
      break;
    default:
      title_ = "Specify Name, Description, Run Model attributes for the New Case";
      break;
  }
  Name = givenName_;
  Description = attributes->Description;
  Comment = attributes->Comment;
  Variant = {.ModelName = attributes->ModelName,
             .ModelDesc = attributes->ModelDesc,
             .FIXBOH = attributes->FIXBOH,
             .FIXBOHRestartFile = attributes->FIXBOHRestartFile,
             .TimeStep = attributes->TimeStep,
             .Overlap = attributes->Overlap,
             .ObjSetting = attributes->ObjSetting,
             .DiscountSetting = attributes->DiscountSetting,
             .ModelOptimizer = {}};
  stateOfWorld_ = attributes->StateOfWorld;
  status_ = attributes->Status;
  MilestoneYears = std::move(milestoneYears);
  OfferedRegions = modMultiRegion::GetInternalRegions(model, true);
  // A new case starts with every offered region, an existing one with its own.
  if (givenName_.empty()) {
    Regions = OfferedRegions;
  } else {
    bool multiRegion = false;
    Regions = modMultiRegion::GetCaseRegions(db, givenName_, false, multiRegion);
  }
  // Cleared first because the object may be prepared again for another case. The copies are filled
  // for Edit only, as StoreEdit is their one reader.
  storedMilestoneYears_.clear();
  storedScenarioOrder_.clear();
  storedRegions_.clear();
  if (mode == kEditCaseMode) {
    storedMilestoneYears_ = MilestoneYears;
    storedScenarioOrder_ = modCaseAndRunModelUtils::BuildScenarioOrderCollection(prompt_, db, givenName_);
    storedRegions_ = Regions;
  }
  FillScenarios(db);
  return true;
}

// Fills the list in run order. A read error is told but does not stop the dialog from opening; the
// rows appended before it stay in the list.
void CaseDialogState::FillScenarios(dao::Database& db) {
  Scenarios = {};
  try {
    dao::Recordset rows =
        givenName_.empty()
            ? db.OpenSnapshot("SELECT ScenarioName, Description, ModifyDate FROM tblScenarios WHERE ScenarioName = 'BASE'")
            : db.OpenSnapshot(
                  "SELECT tblScenarios.ScenarioName AS ScenarioName, Description, ModifyDate FROM tblScenarios "
                  "INNER JOIN tblCasesScenarios ON tblScenarios.ScenarioName = tblCasesScenarios.ScenarioName "
                  "WHERE CaseName = ? ORDER BY ScenarioOrder",
                  {givenName_});
    for (; !rows.Eof(); rows.MoveNext()) {
      const std::string name = rows.Get(0).TextOr();
      // The icon test ignores letter case, so "Base" gets the base icon too.
      Scenarios.Append({name, rows.Get(1).TextOr(), dao::FormatValue(rows.Get(2), "yyyy/mm/dd hh:nn"),
                        Upper(name) == "BASE" ? modCaseAndRunModelUtils::kBaseScenarioIcon
                                              : modCaseAndRunModelUtils::kScenarioIcon});
    }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(
        prompt_, "Error in frmCase.PopulateCaseScenarios: " + std::to_string(info.number) + " " + info.description);
  }
  Scenarios.SetCurrent(std::nullopt);
}

// The request carries a copy of the values, which the dialog may correct in place. The two
// settings are taken from it first, so they survive a Cancel; after OK the chosen values then
// replace the whole variant.
void CaseDialogState::SpecifyModelVariant(CaseDialogs& dialogs) {
  ModelVariantSpecRequest request{.CallingMode = SubDialogMode(),
                                  .CaseName = givenName_,
                                  .Values = Variant,
                                  .DatabaseDefaultMode = false,
                                  .SetBasisRestartOptionButtonAndTextBox = {}};
  const std::optional<ModelVariantValues> chosen = dialogs.ShowModelVariantSpec(request);
  Variant.ObjSetting = request.Values.ObjSetting;
  Variant.DiscountSetting = request.Values.DiscountSetting;
  if (chosen) Variant = *chosen;
}

// A change of letter case alone is no rename: "Ref" to "REF" gives False, so the name is not
// checked against other cases and child rows are still addressed by the given name.
bool CaseDialogState::NameChanged() const { return mode_ == kEditCaseMode && Upper(Name) != Upper(givenName_); }

// The checks form one chain, so the user hears of the first problem only, and the database is
// asked for the name last. Nothing here trims; cmdOK_Click does that beforehand, which is how a
// name of blanks counts as empty. For a stochastic variant "Ref-001" passes and "Ref-01" is
// refused. The search for a used name is skipped for an edit that keeps its name, since it would
// find the case itself.
std::optional<CaseRefusal> CaseDialogState::CheckInput(const database::OpenModel& model, bool timesFamily) {
  dao::Database& db = database::DatabaseOf(model);
  std::optional<CaseRefusal> refusal;
  if (Name.empty())
    refusal = CaseRefusal{"Please specify a Case Name.", ui::Icon::Information, CaseCheckAction::FocusName};
  else if (IsNumericRunName(Name))
    refusal = CaseRefusal{"A Case Name that comprises only numeric characters is not allowed! Please change the Case Name.",
                          ui::Icon::Exclamation, CaseCheckAction::FocusName};
  else if (Description.empty())
    refusal = CaseRefusal{"Please specify a Case Description.", ui::Icon::Information, CaseCheckAction::FocusDescription};
  else if (timesFamily && model.CaseMilestoneYearsInUse && MilestoneYears.empty())
    refusal = CaseRefusal{"You must have Milestone Years, and associated B and E specified!", ui::Icon::Exclamation,
                          CaseCheckAction::SpecifyMilestoneYears};
  else if (Regions.empty())
    refusal = CaseRefusal{"You must have at least one internal region specified!", ui::Icon::Exclamation,
                          CaseCheckAction::SpecifyRegions};
  else if (modRunModelUtils::IsStochasticModelDesc(Variant.ModelDesc) &&
           !(Name.size() >= 4 && Name.compare(Name.size() - 4, 4, "-001") == 0))
    refusal = CaseRefusal{"ZORVEL requires Name for a stochastic run end to with '-001'.", ui::Icon::Information,
                          CaseCheckAction::FocusNameAtEnd};
  else if ((mode_ != kEditCaseMode || NameChanged()) &&
           db.Scalar("SELECT Count(*) FROM tblCases WHERE CaseName = ?", {Name}).ToLong() > 0)
    refusal = CaseRefusal{"This Case Name is already being used.\r\nPlease enter another Name.", ui::Icon::Information,
                          CaseCheckAction::FocusName};
  if (refusal) prompt_.Say(refusal->text, ui::Buttons::OK, refusal->icon);
  return refusal;
}

// The case row is added before its scenarios and regions; the milestone years go along with
// AddNewCase.
void CaseDialogState::StoreNew(const database::OpenModel& model, bool stochastic) {
  dao::Database& db = database::DatabaseOf(model);
  ListUtils::CaseRecord record{Description, Comment, Variant.ModelName, Variant.ModelDesc, Variant.FIXBOH,
                               Variant.FIXBOHRestartFile, Variant.TimeStep, Variant.Overlap, Variant.ObjSetting,
                               Variant.DiscountSetting, scenarios::CaseStatus::RememberedCaseDefn};
  dao::DateTime created{};
  Step(ListUtils::AddNewCase(prompt_, model, {Name}, record, MilestoneYears, stochastic, created));
  Step(modCaseAndRunModelUtils::AddNewCaseScenarios(prompt_, db, Scenarios, {Name}));
  ListUtils::AddNewCaseRegions(db, {Name}, Regions);
}

// Runs inside Store's transaction, and the order matters. The lists are compared first, the rows
// under the old name are dealt with next, then the case row is edited, and only after that are
// child rows replaced, under the name the case has by then.
void CaseDialogState::StoreEdit(dao::Database& db, bool timesFamily, bool stochastic, const dao::DateTime& now) {
  const bool milestonesChanged = !SameEntries(MilestoneYears, storedMilestoneYears_);
  const bool regionsChanged = !SameEntries(Regions, storedRegions_);
  // Entries carry their position, so a changed order shows even though SameEntries sorts. BASE, X
  // gives "BASE!1", "X!2"; swapped it gives "X!1", "BASE!2", which is a different set.
  const bool orderChanged =
      !SameEntries(modCaseAndRunModelUtils::BuildScenarioOrderCollectionFromListview(Scenarios), storedScenarioOrder_);
  scenarios::CaseStatus status = scenarios::CaseStatus::Imported;
  // An imported case keeps its status and skips this deletion. Any other status ends as
  // RememberedCaseDefn. The deletion uses the old name, so it has to precede EditCase.
  if (status_ != scenarios::CaseStatus::Imported) {
    scenarios::DeleteCaseRows(db, timesFamily, givenName_, true, nullptr);
    status = scenarios::CaseStatus::RememberedCaseDefn;
  }
  const bool renamed = NameChanged();
  const ListUtils::CaseRecord record{Description, Comment, Variant.ModelName, Variant.ModelDesc, Variant.FIXBOH,
                                     Variant.FIXBOHRestartFile, Variant.TimeStep, Variant.Overlap, Variant.ObjSetting,
                                     Variant.DiscountSetting, status};
  Step(ListUtils::EditCase(prompt_, db, renamed, givenName_, {Name}, record, stochastic, now));
  // The child rows followed a rename through the template's cascades: every changed set is
  // replaced under the case's present name.
  const std::string caseName = renamed ? Name : givenName_;
  // The old rows go before the new ones are written, so the stored set ends up equal to the
  // dialog's list. The same pattern serves regions and scenarios below.
  if (milestonesChanged) {
    Step(modCaseAndRunModelUtils::DeleteCaseMileStoneYears(prompt_, db, caseName));
    ListUtils::AddNewCaseMilestoneYears(db, {caseName}, MilestoneYears);
  }
  if (regionsChanged) {
    Step(modCaseAndRunModelUtils::DeleteCaseRegions(prompt_, db, {caseName}));
    ListUtils::AddNewCaseRegions(db, {caseName}, Regions);
  }
  if (orderChanged) {
    Step(modCaseAndRunModelUtils::DeleteCaseScenarios(prompt_, db, {caseName}));
    Step(modCaseAndRunModelUtils::AddNewCaseScenarios(prompt_, db, Scenarios, {caseName}));
  }
  // Batches refer to cases by name only, so no cascade reaches them. The table test is needed
  // because UpdateTblBatchesCases gives False without the table, and Step would then undo the
  // whole edit.
  if (renamed && db.TableExists("tblBatchesCases"))
    Step(modBatchManagement::UpdateTblBatchesCases(prompt_, db, givenName_, Name));
}

// The guard lives inside the try block, so an exception destroys it uncommitted before a handler
// runs. AlreadyTold is swallowed silently because its step has warned; any other standard
// exception is told here.
bool CaseDialogState::Store(const database::OpenModel& model, bool timesFamily, const dao::DateTime& now) {
  dao::Database& db = database::DatabaseOf(model);
  const bool stochastic = modRunModelUtils::IsStochasticModelDesc(Variant.ModelDesc);
  try {
    dao::TransactionGuard transaction(db);
    if (mode_ == kEditCaseMode)
      StoreEdit(db, timesFamily, stochastic, now);
    else
      StoreNew(model, stochastic);
    transaction.Commit();
    return true;
  } catch (const AlreadyTold&) {
  } catch (const std::exception& error) {
    core::ShowWarning(prompt_, core::UnexpectedErrorText("frmCase::cmdOK_Click", error));
  }
  return false;
}

// An empty result has two meanings, so callers must look at `stored`: True means the case was
// saved, False that saving failed. A returned refusal always comes with `stored` False.
std::optional<CaseRefusal> CaseDialogState::cmdOK_Click(const database::OpenModel& model, bool timesFamily,
                                                        const dao::DateTime& now, bool& stored) {
  stored = false;
  Name = modUtilities::TrimBlanks(Name);
  Description = modUtilities::TrimBlanks(Description);
  Comment = modUtilities::TrimBlanks(Comment);
  if (std::optional<CaseRefusal> refusal = CheckInput(model, timesFamily)) return refusal;
  // On failure SelectedCase and mbCancelled keep their values, and the trimmed boxes stay for
  // another try.
  if (!Store(model, timesFamily, now)) return std::nullopt;
  stored = true;
  SelectedCase = Name;
  mbCancelled = false;
  return std::nullopt;
}

}  // namespace cases

#pragma once
// What the run dialog holds for one showing: the case it proposes (name, texts, model settings,
// scenarios in run order, milestone years, regions) and the basis file choices and run options.
// The window shows this state and writes the user's changes into it; OK hands it to the launch.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "cases/case_scenario_list.h"
#include "runs/milestone_years.h"

namespace runs {

// The model settings the dialog holds without showing them: the tblCases fields of these names.
struct RunModelSettings {
  std::string ModelName;
  std::string FIXBOH;
  std::string FIXBOHRestartFile;  // base name of the FIXBOH restart GDX file: no folder, no extension
  std::string TimeStep;
  std::string Overlap;
  std::string ObjSetting;
  std::string DiscountSetting;
  bool operator==(const RunModelSettings&) const = default;
};

// The remembered run options: the seven with a check box, then the one held False without one.
enum class RunOption : std::size_t {
  RegenerateBaseDD,
  RegenerateNonBaseDDs,
  RegenerateRuleBasedDDs,
  ImportResultsIntoZorvel,
  SuppressPureZeroTSResults,
  ImportResultsAutomatically,
  AutoRepairAndCompact,
  DerivedEmissionsInDDFile,
};
inline constexpr std::size_t kRunOptionCount = 8;
inline constexpr std::size_t kRunOptionBoxCount = 7;  // the options before DerivedEmissionsInDDFile

struct CheckBoxState {
  bool ticked = false;
  bool enabled = true;
  bool operator==(const CheckBoxState&) const = default;
};

// A basis file box; its "Modify..." button is enabled with the user-specified choice only.
struct BasisFileBox {
  std::string text;
  bool enabled = false;
};

// BasisRestartMode: 0 solve from scratch, 1 the default restart file, 2 a user-specified one.
// BasisSaveMode: 0 no save file, 1 the default save file, 2 a user-specified one.
inline constexpr int kNoBasisFile = 0;
inline constexpr int kDefaultBasisFile = 1;
inline constexpr int kUserBasisFile = 2;

struct RunDialogState {
  std::string Scenario;  // the scenario the dialog was opened for

  std::string Name;  // the run (case) name as typed
  std::string Description;
  std::string Comment;
  std::string ModelDesc;  // the chosen model variants' descriptions joined by "+"
  RunModelSettings Model;
  modCaseAndRunModelUtils::CaseScenarioList Scenarios;
  modRunModelUtils::MilestoneYearList RunMilestoneYears;
  std::vector<std::string> OfferedRegions;  // the regions a run may use, built once at load
  std::vector<std::string> RunRegions;

  // The GAMS save folder of this machine, where the basis files are; set at load.
  std::string SavePath;
  int BasisRestartMode = kNoBasisFile;
  int BasisSaveMode = kNoBasisFile;
  BasisFileBox RestartFile;
  BasisFileBox SaveFile;
  // While on, a text put into the restart box is not taken as the FIXBOH restart file.
  bool RestartFileGuard = false;

  std::array<CheckBoxState, kRunOptionBoxCount> OptionBoxes{};
  std::array<bool, kRunOptionCount> OptionFlags{};  // each box's flag, held in step with its clicks

  bool EditGams = false;       // open the run control file in the editor before the run
  bool EditRunRptInc = false;  // the other family's report directives file; never in this family
  bool DoNotRun = false;       // write the run files without starting the run

  CheckBoxState& Box(RunOption option) { return OptionBoxes[static_cast<std::size_t>(option)]; }
  const CheckBoxState& Box(RunOption option) const { return OptionBoxes[static_cast<std::size_t>(option)]; }
  bool& Flag(RunOption option) { return OptionFlags[static_cast<std::size_t>(option)]; }
  bool Flag(RunOption option) const { return OptionFlags[static_cast<std::size_t>(option)]; }
};

}  // namespace runs

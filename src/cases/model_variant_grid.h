#pragma once
// What the model-variant dialog ("Model Variant and Objective Function Specification") does,
// without its window. Its variant choices are built at every preparation from tblSingleVariants on
// a grid of ten rows of four choices; the selected choices make the model name, description and
// optimizer, and a combination that tblUnsupportedVariantCombinations refuses disables OK. Row 8
// (FIXBOH) and row 9 (time-stepped solve) carry input boxes that OK checks.
//
// The window (forms/frm_model_variant_spec.h) shows this state after every event and hands each
// click and typed text to it. One object serves the whole program: CallingMode, CaseName and the
// results keep their last values between showings.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cases/model_variant_spec.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}

namespace cases {

inline constexpr int mnAdditionalVariantFrames = 9;   // the highest row number
inline constexpr int mnAdditionalVariantChoices = 3;  // the highest choice position
inline constexpr int kVariantRowCount = mnAdditionalVariantFrames + 1;
inline constexpr int kVariantPositionCount = mnAdditionalVariantChoices + 1;
inline constexpr int kVariantChoiceCount = kVariantRowCount * kVariantPositionCount;
inline constexpr int kFixbohVariantRow = 8;
inline constexpr int kTimeSteppedVariantRow = 9;
inline constexpr int kObjectiveButtonCount = 5;
inline constexpr int kDiscountingButtonCount = 3;

// The tags of the objective formulation buttons (optOBJ) and of the discounting buttons (optDISC).
inline constexpr std::array<const char*, kObjectiveButtonCount> kObjectiveTags = {"AUTO", "STD", "MOD", "ALT", "LIN"};
inline constexpr std::array<const char*, kDiscountingButtonCount> kDiscountingTags = {"0", "0.5", "1.0"};

inline constexpr const char* kDesignedOptimizerText = "LP + MIP + NLP";
inline constexpr const char* kDesignedDescriptionText =
    "Model Variant Description, possibly requiring two lines to fit in all of the Extensions that the user has "
    "selected.";
inline constexpr std::int32_t kWhiteBackColour = 0xFFFFFF;

// One row of tblSingleVariants as the dialog reads it (rows with VariantNo >= 0, in VariantNo,
// VariantPos order).
struct SingleVariantRecord {
  int VariantNo = 0;
  int VariantPos = 0;
  std::string VariantName;
  std::string VariantDesc;
  std::string VariantFormDesc;
  dao::Value VariantRowType;  // read where a row's type is taken: at its position-1 record
  bool Available = false;
};

// How the build laid out a row: as designed (no position-1 record, or a refused type), an option
// row (choice 0 as wide as a wide choice), or a check-box row whose box stands where choice 0
// begins, as wide as a wide choice (type 1) or with its designed width (types 2 and 3).
enum class VariantRowLayout { AsDesigned, OptionRow, WideCheckBox, DesignedCheckBox };

struct VariantChoice {
  std::string Caption;
  std::string Tag;  // the record's VariantName
  bool Enabled = true;
  bool Visible = true;
  bool Selected = false;
};

struct VariantCheckBox {
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  bool Ticked = false;
};

// The input boxes of rows 8 and 9.
enum class VariantBox { FIXBOH, FIXBOHRestartFile, TimeStep, Overlap };
inline constexpr int kVariantBoxCount = 4;

// Why OK was refused, and the box to fill.
struct VariantInputRefusal {
  std::string message;
  VariantBox box;
};

// Mode 0's link to the run dialog's restart option: whether a FIXBOH restart file is given, and
// its name.
using RestartOptionPort = std::function<void(bool specified, const std::string& restartFile)>;

class ModelVariantGrid {
 public:
  // The refusals, the file box and the failures go through `prompt`.
  explicit ModelVariantGrid(ui::Prompt& prompt);

  // --- Set by the caller before BeforeShow ---
  int CallingMode = kRunDialogVariantMode;
  std::string CaseName;

  // What loading sets from the calling mode: the title line, the window caption and, in mode 4,
  // a dialog whose inputs are disabled, without OK and with Cancel captioned "Close".
  std::string TitleLine() const;
  std::string WindowCaption() const;
  bool BrowseOnly() const { return CallingMode == kBrowseVariantMode; }
  std::string CancelCaption() const { return BrowseOnly() ? "Close" : "Cancel"; }

  // Prepares the dialog on the model from the held values: reads the variant rows, builds the grid,
  // selects
  // the choices that the model description names, fills the boxes, refreshes and selects the
  // objective and discounting options. ObjSetting and DiscountSetting of `values` are corrected in
  // place when they match no option; the rest is only read. False when the build met a record
  // outside the grid (after its message): the dialog stays partly built. Database errors reach
  // the caller. The model's defaults stand for an empty choice; `problemColour` marks a refused
  // combination.
  bool BeforeShow(const database::OpenModel& model, std::int32_t problemColour, ModelVariantValues& values);

  // --- The controls' state ---
  const VariantChoice& Choice(int number) const { return choices_.at(static_cast<size_t>(number)); }
  const VariantCheckBox& CheckBox(int row) const { return checkBoxes_.at(static_cast<size_t>(row)); }
  int RowType(int row) const { return rowTypes_.at(static_cast<size_t>(row)); }
  VariantRowLayout RowLayout(int row) const { return layouts_.at(static_cast<size_t>(row)); }
  std::optional<int> SelectedObjective() const { return objective_; }
  std::optional<int> SelectedDiscounting() const { return discounting_; }
  const std::string& BoxText(VariantBox box) const { return boxes_.at(static_cast<size_t>(box)); }
  const std::string& OptimizerText() const { return optimizerText_; }
  const std::string& DescriptionText() const { return descriptionText_; }
  std::int32_t DescriptionBackColour() const { return descriptionBackColour_; }
  bool OKEnabled() const { return okEnabled_; }
  bool Preparing() const { return preparing_; }

  // --- Events ---
  // A choice becomes selected (by the user or by the dialog): its row's check box follows it, and
  // the model name, description and optimizer are refreshed unless the dialog is being prepared.
  void SelectChoice(int number);
  // A check box is ticked (choice 1 of its row selected) or unticked (choice 0; row 8 empties its
  // year and restart boxes, row 9 its time-step and overlap boxes).
  void SetCheckBox(int row, bool ticked);
  void SelectObjective(int button);
  void SelectDiscounting(int button);
  // A box's text changed; its result follows it.
  void SetBoxText(VariantBox box, const std::string& text);
  // "Browse...": the open dialog for a restart file, starting in the GAMS save folder; the chosen
  // file's base name (cut at its first ".") in lower case becomes the restart box's text. Cancel,
  // or a failure, changes nothing.
  void cmdMoreFiles_Click(const std::string& gamsSaveFolder);
  // OK: the FIXBOH check, then the time-stepped check. A refusal is shown (information icon) and
  // returned, so that the window puts the focus on its box; otherwise OKPressed becomes True and,
  // in mode 0, the run dialog's restart option is told whether row 8 is ticked, with the file.
  std::optional<VariantInputRefusal> cmdOK_Click(const RestartOptionPort& restartOption);

  // The checks of OK, in their order. Row 8 ticked: the year box and the restart box (lower case)
  // are trimmed and must not be empty; unticked, both are emptied. Row 9 ticked: the time step and
  // the overlap must not be empty (untrimmed); unticked, both are emptied.
  std::optional<VariantInputRefusal> CheckFIXBOHInput();
  std::optional<VariantInputRefusal> CheckTimeSteppedInput();

  // True when no pair of tblUnsupportedVariantCombinations is contained in the "+"-joined model
  // name: both names of a pair found between "+" signs, letter case counting. An error reading the
  // table is shown and counts as supported.
  bool SupportedCombinationOfVariants(const std::string& modelName);
  // The results from the selected choices, the description and optimizer boxes and OK's state.
  void RefreshModelVariantDescription();

  // --- Results, valid after the dialog has closed ---
  bool OKPressed() const { return okPressed_; }
  const ModelVariantValues& Results() const { return results_; }

 private:
  void ResetToDesign();
  void ReadVariantRows(dao::Database& db);
  bool BuildVariantFrames();
  void SelectVariantsFromModelDesc(const std::string& modelDesc);
  void SelectObjectiveAndDiscountOptions(std::string& objSetting, std::string& discountSetting);
  void SetRowCheckBox(int row, bool ticked);
  void EmptyRowInputs(int row);
  const SingleVariantRecord* FindRecord(const std::string& name, int row) const;
  std::string JoinedOptimizers(const std::vector<std::string>& tags) const;
  std::string& Box(VariantBox box) { return boxes_[static_cast<size_t>(box)]; }
  dao::Database& Db() const;  // the database of the last preparation

  ui::Prompt& prompt_;
  const database::OpenModel* model_ = nullptr;
  std::int32_t problemColour_ = 0;
  std::vector<SingleVariantRecord> records_;
  std::array<VariantChoice, kVariantChoiceCount> choices_;
  std::array<VariantCheckBox, kVariantRowCount> checkBoxes_;
  std::array<int, kVariantRowCount> rowTypes_{};
  std::array<VariantRowLayout, kVariantRowCount> layouts_{};
  std::optional<int> objective_;
  std::optional<int> discounting_;
  std::array<std::string, kVariantBoxCount> boxes_;
  std::string optimizerText_;
  std::string descriptionText_;
  std::int32_t descriptionBackColour_ = kWhiteBackColour;
  bool okEnabled_ = true;
  bool preparing_ = false;
  bool okPressed_ = false;
  ModelVariantValues results_;
};

}  // namespace cases

/*
 * Holds the state behind the variant dialog and composes the model name, description and optimizer
 * from it. BeforeShow must run first: it sets the model pointer, reads the variant records, lays
 * out the rows and selects the choices that the stored description names. After that, a change of
 * choice passes through SelectChoice, which ends in RefreshModelVariantDescription; this writes
 * the results and decides whether OK is enabled. Input boxes and the objective and discounting
 * options write their results directly. cmdOK_Click checks the inputs of the FIXBOH and time-step
 * rows before it accepts.
 */
#include "cases/model_variant_grid.h"

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace cases {

namespace {

constexpr const char* kDesignedCaption = "Model Variant and Objective Function Specification";
constexpr const char* kTitleStart = "TIMES Model Variants and Objective Function Options for ";
constexpr const char* kNoExtension = "-";

// Choices are numbered row by row. With four positions to a row, choice 33 is row 33 / 4 = 8 and
// position 33 % 4 = 1, and ChoiceNumber(8, 1) gives 8 * 4 + 1 = 33 again.
int RowOf(int choice) { return choice / kVariantPositionCount; }
int PositionOf(int choice) { return choice % kVariantPositionCount; }
int ChoiceNumber(int row, int position) { return row * kVariantPositionCount + position; }

// Row type 0 shows option buttons and types 1 to 3 show a single check box; other values are
// reported as illegal.
bool IsCheckBoxRowType(int type) { return type >= 1 && type <= 3; }

void ShowIllegalRowType(ui::Prompt& prompt, int type) {
  prompt.Say("tblSingleVariants construction error: Illegal VariantRowType = " + std::to_string(type));
}

std::string ConstructionErrorText(int variantNo, int variantPos) {
  return "tblSingleVariants construction error for record with VariantNo = " + std::to_string(variantNo) +
         ", VariantPos = " + std::to_string(variantPos) + ".\nEither VariantNo exceeds mnAdditionalVariantFrames = " +
         std::to_string(mnAdditionalVariantFrames) +
         ", or VariantPos exceeds mnAdditionalVariantChoices = " + std::to_string(mnAdditionalVariantChoices) + ".";
}

}  // namespace

ModelVariantGrid::ModelVariantGrid(ui::Prompt& prompt) : prompt_(prompt) { ResetToDesign(); }

std::string ModelVariantGrid::TitleLine() const {
  const std::string forCase = "Case '" + CaseName + "'";
  // kTitleStart is a plain character pointer, so one operand of the first + in each sum must be a
  // std::string; two literals cannot be added.
  switch (CallingMode) {
    case kRunDialogVariantMode:
    case kEditCaseVariantMode:
      return kTitleStart + forCase + " are displayed in Edit mode.";
    case kNewCaseVariantMode:
      return std::string(kTitleStart) + "the New Case are displayed in Edit mode.";
    case kCopyCaseVariantMode:
      return kTitleStart + ("the Copy of " + forCase) + " are displayed in Edit mode.";
    case kBrowseVariantMode:
      return kTitleStart + forCase +
             " are displayed in Browse mode. The only action available is clicking on [Close] to exit.";
    case kDefaultsVariantMode:
      return "Default TIMES Model Variants and Objective Function Options stored in Database are displayed in Edit "
             "mode.";
    default:
      return std::string(kTitleStart) +
             "case <CaseName> are displayed in Edit/Browse mode. Some combinations of Model Variants are not "
             "permitted.";
  }
}

std::string ModelVariantGrid::WindowCaption() const {
  return CallingMode == kDefaultsVariantMode ? std::string("Default ") + kDesignedCaption : kDesignedCaption;
}

// The controls as the window is designed, before any preparation.
void ModelVariantGrid::ResetToDesign() {
  // Clears what an earlier showing left behind, because the same grid can be prepared repeatedly.
  // results_ is not touched here, so it keeps its former values if the preparation then stops at a
  // bad record.
  choices_.fill(VariantChoice{});
  checkBoxes_.fill(VariantCheckBox{});
  checkBoxes_[kFixbohVariantRow].Caption = "Fix Initial Periods (FIXBOH)";
  checkBoxes_[kTimeSteppedVariantRow].Caption = "Time-Stepped Solve";
  rowTypes_.fill(0);
  layouts_.fill(VariantRowLayout::AsDesigned);
  objective_.reset();
  discounting_.reset();
  boxes_.fill({});
  optimizerText_ = kDesignedOptimizerText;
  descriptionText_ = kDesignedDescriptionText;
  descriptionBackColour_ = kWhiteBackColour;
  okEnabled_ = true;
}

dao::Database& ModelVariantGrid::Db() const { return database::DatabaseOf(*model_); }

bool ModelVariantGrid::BeforeShow(const database::OpenModel& model, std::int32_t problemColour,
                                  ModelVariantValues& values) {
  ResetToDesign();
  model_ = &model;
  problemColour_ = problemColour;
  ReadVariantRows(database::DatabaseOf(model));
  okPressed_ = false;
  // While this is set, SelectChoice does not recompose the description. Otherwise each row
  // selected below would run the database queries again on a half-selected grid; one refresh
  // follows once all rows are set.
  preparing_ = true;
  if (!BuildVariantFrames()) return false;
  SelectVariantsFromModelDesc(values.ModelDesc);
  preparing_ = false;
  // The boxes are filled after the choices, since a check box that becomes unticked during the
  // selection empties the inputs of its row.
  SetBoxText(VariantBox::FIXBOH, values.FIXBOH);
  SetBoxText(VariantBox::FIXBOHRestartFile, modUtilities::LowerCase(values.FIXBOHRestartFile));
  SetBoxText(VariantBox::TimeStep, values.TimeStep);
  SetBoxText(VariantBox::Overlap, values.Overlap);
  RefreshModelVariantDescription();
  // This may replace an unknown setting in the caller's values with the first tag.
  SelectObjectiveAndDiscountOptions(values.ObjSetting, values.DiscountSetting);
  return true;
}

void ModelVariantGrid::ReadVariantRows(dao::Database& db) {
  records_.clear();
  // The order matters to the searches through records_: when several records match, the one with
  // the lowest row and position is found first.
  dao::Recordset rows = db.OpenSnapshot(
      "SELECT VariantNo, VariantPos, VariantName, VariantDesc, VariantFormDesc, VariantRowType, Available "
      "FROM tblSingleVariants WHERE VariantNo >= 0 ORDER BY VariantNo, VariantPos");
  for (; !rows.Eof(); rows.MoveNext())
    records_.push_back({.VariantNo = rows.Get("VariantNo").ToInt32(),
                        .VariantPos = rows.Get("VariantPos").ToInt32(),
                        .VariantName = rows.Get("VariantName").ToText(),
                        .VariantDesc = rows.Get("VariantDesc").ToText(),
                        .VariantFormDesc = rows.Get("VariantFormDesc").ToText(),
                        .VariantRowType = rows.Get("VariantRowType"),
                        .Available = rows.Get("Available").ToBool()});
}

bool ModelVariantGrid::BuildVariantFrames() {
  // The captions are emptied first so that the sweep at the end can recognise, by a caption still
  // empty, the controls that no record filled.
  for (VariantChoice& choice : choices_) choice.Caption.clear();
  for (VariantCheckBox& box : checkBoxes_) box.Caption.clear();
  rowTypes_.fill(0);
  for (const SingleVariantRecord& record : records_) {
    const int row = record.VariantNo, position = record.VariantPos;
    // The range is checked before the array is indexed. A record outside it ends the preparation,
    // and BeforeShow then answers false.
    if (row < 0 || row > mnAdditionalVariantFrames || position < 0 || position > mnAdditionalVariantChoices) {
      prompt_.Say(ConstructionErrorText(row, position));
      return false;
    }
    VariantChoice& choice = choices_[static_cast<size_t>(ChoiceNumber(row, position))];
    choice.Caption = record.VariantFormDesc;
    choice.Tag = record.VariantName;
    choice.Enabled = record.Available;
    // Only the record at position 1 decides the type of its row and supplies the check box
    // caption. A row without such a record stays type 0.
    if (position != 1) continue;
    const int type = record.VariantRowType.ToInt32();
    const auto r = static_cast<size_t>(row);
    rowTypes_[r] = type;
    VariantCheckBox& box = checkBoxes_[r];
    if (type == 0) {
      layouts_[r] = VariantRowLayout::OptionRow;
      box.Visible = false;
    } else if (IsCheckBoxRowType(type)) {
      layouts_[r] = type == 1 ? VariantRowLayout::WideCheckBox : VariantRowLayout::DesignedCheckBox;
      box.Caption = record.VariantFormDesc;
      box.Enabled = record.Available;
      // All choices of a check box row are hidden but remain in use: position 0 stands for
      // unticked and position 1 for ticked, and the description is still composed from the
      // selected one.
      for (int p = 0; p < kVariantPositionCount; ++p) choices_[static_cast<size_t>(ChoiceNumber(row, p))].Visible = false;
    } else {
      // The illegal type stays in rowTypes_, so SelectChoice reports it again whenever a choice of
      // this row is selected. The box has no caption and is hidden below.
      ShowIllegalRowType(prompt_, type);
    }
  }
  for (VariantChoice& choice : choices_)
    if (choice.Caption.empty()) choice.Visible = false;
  for (VariantCheckBox& box : checkBoxes_)
    if (box.Caption.empty()) box.Visible = false;
  return true;
}

// The pieces of the description, between its "+" signs, select their choices; every row that no
// piece names takes its choice 0.
void ModelVariantGrid::SelectVariantsFromModelDesc(const std::string& modelDesc) {
  std::array<bool, kVariantRowCount> rowSet{};
  const std::string& defaultDescription = model_->DefaultModelDescription;
  if (!modelDesc.empty()) {
    // This reverses the joining done in RefreshModelVariantDescription: "A + B" splits into "A "
    // and " B", and trimming gives the two descriptions to look up.
    for (const std::string& rawPiece : modUtilities::SplitAt(modelDesc, '+')) {
      const std::string piece = modUtilities::TrimBlanks(rawPiece);
      // The default description stands for a model without extensions, so it is passed over
      // without a warning and leaves the rows to their choice 0.
      if (piece == defaultDescription) continue;
      const SingleVariantRecord* found = nullptr;
      for (const SingleVariantRecord& record : records_)
        if (dao::EqualsNoCase(record.VariantDesc, piece)) {
          found = &record;
          break;
        }
      if (!found) {
        prompt_.Say("Corrupt Variant Description of '" + piece +
                        "' will be ignored. Please respecify the Model Variants for this Case!",
                    ui::Buttons::OK, ui::Icon::Exclamation);
        continue;
      }
      // If two pieces belong to the same row, the later one wins, because SelectChoice deselects
      // the other positions of the row.
      SelectChoice(ChoiceNumber(found->VariantNo, found->VariantPos));
      rowSet[static_cast<size_t>(found->VariantNo)] = true;
    }
  }
  for (int row = 0; row < kVariantRowCount; ++row)
    if (!rowSet[static_cast<size_t>(row)]) SelectChoice(ChoiceNumber(row, 0));
}

void ModelVariantGrid::SelectObjectiveAndDiscountOptions(std::string& objSetting, std::string& discountSetting) {
  // The comparison is exact. A setting that matches no tag is overwritten with the first one
  // through the reference, so the caller's value and the selected button agree.
  const auto select = [](const auto& tags, std::string& setting) {
    for (size_t i = 0; i < tags.size(); ++i)
      if (setting == tags[i]) return static_cast<int>(i);
    setting = tags[0];
    return 0;
  };
  SelectObjective(select(kObjectiveTags, objSetting));
  SelectDiscounting(select(kDiscountingTags, discountSetting));
}

void ModelVariantGrid::SelectChoice(int number) {
  const int row = RowOf(number), position = PositionOf(number);
  // Setting every position of the row keeps exactly one of them selected.
  for (int p = 0; p < kVariantPositionCount; ++p)
    choices_[static_cast<size_t>(ChoiceNumber(row, p))].Selected = p == position;
  const int type = rowTypes_[static_cast<size_t>(row)];
  if (IsCheckBoxRowType(type)) {
    // Positions 2 and 3 have no counterpart in a check box, so selecting one leaves the tick as it
    // is.
    if (position <= 1) SetRowCheckBox(row, position == 1);
  } else if (type != 0) {
    ShowIllegalRowType(prompt_, type);
  }
  if (!preparing_) RefreshModelVariantDescription();
}

void ModelVariantGrid::SetCheckBox(int row, bool ticked) {
  // The tick is set before the choice is selected, so SetRowCheckBox finds nothing to change and
  // returns early. That is why the row's inputs are emptied here explicitly when the box is
  // cleared.
  checkBoxes_[static_cast<size_t>(row)].Ticked = ticked;
  SelectChoice(ChoiceNumber(row, ticked ? 1 : 0));
  if (!ticked) EmptyRowInputs(row);
}

// The row's check box follows its selected choice; a box that becomes unticked empties the inputs
// beside it, as a click on it does.
void ModelVariantGrid::SetRowCheckBox(int row, bool ticked) {
  VariantCheckBox& box = checkBoxes_[static_cast<size_t>(row)];
  // Without a change of state nothing is emptied, so selecting choice 0 again does not count as
  // another untick.
  if (box.Ticked == ticked) return;
  box.Ticked = ticked;
  if (!ticked) EmptyRowInputs(row);
}

void ModelVariantGrid::EmptyRowInputs(int row) {
  // Only these two rows have inputs; for other rows this does nothing. Going through SetBoxText
  // empties the results together with the boxes.
  if (row == kFixbohVariantRow) {
    SetBoxText(VariantBox::FIXBOH, "");
    SetBoxText(VariantBox::FIXBOHRestartFile, "");
  } else if (row == kTimeSteppedVariantRow) {
    SetBoxText(VariantBox::TimeStep, "");
    SetBoxText(VariantBox::Overlap, "");
  }
}

void ModelVariantGrid::SelectObjective(int button) {
  objective_ = button;
  results_.ObjSetting = kObjectiveTags[static_cast<size_t>(button)];
}

void ModelVariantGrid::SelectDiscounting(int button) {
  discounting_ = button;
  results_.DiscountSetting = kDiscountingTags[static_cast<size_t>(button)];
}

void ModelVariantGrid::SetBoxText(VariantBox box, const std::string& text) {
  // The box keeps the text exactly as given, while the result may be normalised: " Run1 " stays so
  // in the restart file box but becomes "run1" in the results. TimeStep and Overlap are passed on
  // unchanged.
  Box(box) = text;
  switch (box) {
    case VariantBox::FIXBOH:
      results_.FIXBOH = modUtilities::TrimBlanks(text);
      break;
    case VariantBox::FIXBOHRestartFile:
      results_.FIXBOHRestartFile = modUtilities::LowerCase(modUtilities::TrimBlanks(text));
      break;
    case VariantBox::TimeStep:
      results_.TimeStep = text;
      break;
    case VariantBox::Overlap:
      results_.Overlap = text;
      break;
  }
}

void ModelVariantGrid::cmdMoreFiles_Click(const std::string& gamsSaveFolder) {
  const ui::FileDialog dialog{
      .title = "Select GAMS Restart GDX File",
      .folder = gamsSaveFolder,
      .fileName = BoxText(VariantBox::FIXBOHRestartFile),
      .filters = {"Restart GDX Files (*.gdx)|*.gdx", "All Files (*.*)|*.*"},
      .defaultExtension = {},
      .refuseReadOnly = true,
      .confirmCreate = false,
  };
  try {
    // An empty answer leaves the box alone; otherwise the chosen path is reduced to its lower-case
    // base name before it is stored.
    if (const std::optional<std::string> chosen = prompt_.OpenFile(dialog))
      SetBoxText(VariantBox::FIXBOHRestartFile, modUtilities::LowerCase(folders::GetFileBaseNameToFirstDot(*chosen)));
  } catch (const std::exception&) {
    // The box keeps its text; the user may browse again.
  }
}

std::optional<VariantInputRefusal> ModelVariantGrid::cmdOK_Click(const RestartOptionPort& restartOption) {
  // The second check runs only if the first one passes, so at most one message appears. The
  // returned refusal also names the box concerned.
  std::optional<VariantInputRefusal> refusal = CheckFIXBOHInput();
  if (!refusal) refusal = CheckTimeSteppedInput();
  if (refusal) {
    prompt_.Say(refusal->message, ui::Buttons::OK, ui::Icon::Information);
    return refusal;
  }
  // Told only once both checks have passed, so that a refused OK followed by Cancel leaves the run
  // dialog's restart option as it was.
  if (CallingMode == kRunDialogVariantMode && restartOption)
    restartOption(CheckBox(kFixbohVariantRow).Ticked, BoxText(VariantBox::FIXBOHRestartFile));
  okPressed_ = true;
  return std::nullopt;
}

std::optional<VariantInputRefusal> ModelVariantGrid::CheckFIXBOHInput() {
  if (!CheckBox(kFixbohVariantRow).Ticked) {
    // Inputs of a variant that is not chosen are discarded, so no leftover text reaches the
    // results.
    EmptyRowInputs(kFixbohVariantRow);
    return std::nullopt;
  }
  // The box texts themselves are trimmed before the tests below, so an entry of blanks alone
  // counts as missing.
  SetBoxText(VariantBox::FIXBOH, modUtilities::TrimBlanks(BoxText(VariantBox::FIXBOH)));
  SetBoxText(VariantBox::FIXBOHRestartFile,
             modUtilities::LowerCase(modUtilities::TrimBlanks(BoxText(VariantBox::FIXBOHRestartFile))));
  if (BoxText(VariantBox::FIXBOH).empty())
    return VariantInputRefusal{"If FIXBOH model variant is selected, then 'Fix Up To' value must be specified.",
                               VariantBox::FIXBOH};
  if (BoxText(VariantBox::FIXBOHRestartFile).empty())
    return VariantInputRefusal{"If FIXBOH model variant is selected, then 'Restart GDX File' must be specified.",
                               VariantBox::FIXBOHRestartFile};
  return std::nullopt;
}

std::optional<VariantInputRefusal> ModelVariantGrid::CheckTimeSteppedInput() {
  // As with FIXBOH, an unticked row loses its inputs and passes; a ticked one needs both values.
  if (!CheckBox(kTimeSteppedVariantRow).Ticked) {
    EmptyRowInputs(kTimeSteppedVariantRow);
    return std::nullopt;
  }
  if (BoxText(VariantBox::TimeStep).empty())
    return VariantInputRefusal{"If Time-Stepped model variant is selected, then TimeStep must be specified.",
                               VariantBox::TimeStep};
  if (BoxText(VariantBox::Overlap).empty())
    return VariantInputRefusal{"If Time-Stepped model variant is selected, then Overlap must be specified.",
                               VariantBox::Overlap};
  return std::nullopt;
}

bool ModelVariantGrid::SupportedCombinationOfVariants(const std::string& modelName) {
  try {
    // The added plus signs make the search match whole names only. For "ABC+D" the text is
    // "+ABC+D+", which contains "+ABC+" and "+D+" but not "+AB+". This relies on the name being
    // joined without blanks, unlike the description.
    const std::string wrapped = "+" + modelName + "+";
    const auto contains = [&wrapped](const std::string& name) {
      return wrapped.find("+" + name + "+") != std::string::npos;
    };
    dao::Recordset pairs = Db().OpenSnapshot("SELECT VariantName1, VariantName2 FROM tblUnsupportedVariantCombinations");
    // A pair rules the model out only when both of its names occur, in whichever order.
    for (; !pairs.Eof(); pairs.MoveNext())
      if (contains(pairs.Get("VariantName1").ToText()) && contains(pairs.Get("VariantName2").ToText())) return false;
    return true;
  } catch (const std::exception& error) {
    // A failed query is reported and then counts as supported, so OK stays enabled.
    prompt_.Say(core::UnexpectedErrorText("frmModelVariantSpec::SupportedCombinationOfVariants", error));
    return true;
  }
}

const SingleVariantRecord* ModelVariantGrid::FindRecord(const std::string& name, int row) const {
  // The row is compared as well as the name, so a variant name that occurs in several rows yields
  // the record of the row asked for.
  for (const SingleVariantRecord& record : records_)
    if (record.VariantNo == row && dao::EqualsNoCase(record.VariantName, name)) return &record;
  return nullptr;
}

// The optimizers that the named variants need, each once, in ascending order, joined by " + ".
std::string ModelVariantGrid::JoinedOptimizers(const std::vector<std::string>& tags) const {
  // An empty list would produce "IN ()", which is not valid SQL.
  if (tags.empty()) return {};
  dao::Params params;
  const std::string list = dao::BindInList(tags, params);
  dao::Recordset optimizers = Db().OpenSnapshot(
      "SELECT DISTINCT Optimizer FROM tblSingleVariants WHERE VariantName IN (" + list + ") ORDER BY Optimizer",
      params);
  std::string joined;
  for (; !optimizers.Eof(); optimizers.MoveNext()) {
    // A record without an optimizer gives an empty text, which is skipped so that no stray " + "
    // appears.
    const std::string optimizer = optimizers.Get(0).TextOr();
    if (optimizer.empty()) continue;
    joined += (joined.empty() ? "" : " + ") + optimizer;
  }
  return joined;
}

void ModelVariantGrid::RefreshModelVariantDescription() {
  std::vector<std::string> tags;
  std::string name, description;
  for (int row = 0; row < kVariantRowCount; ++row) {
    // The tag is the variant name of the row's selected choice, and it stays empty if none is
    // selected.
    std::string tag;
    for (int p = 0; p < kVariantPositionCount; ++p)
      if (const VariantChoice& choice = Choice(ChoiceNumber(row, p)); choice.Selected) {
        tag = choice.Tag;
        break;
      }
    // A "-" as name marks a choice that adds nothing, so it is kept out of the optimizer query; a
    // "-" as description likewise keeps the record out of the name and description.
    if (tag != kNoExtension) tags.push_back(tag);
    const SingleVariantRecord* record = FindRecord(tag, row);
    if (!record || record->VariantDesc == kNoExtension) continue;
    // Name and description grow together but with different separators: variants X and Y described
    // as "A" and "B" give the name "X+Y" and the description "A + B".
    if (description.empty()) {
      name = record->VariantName;
      description = record->VariantDesc;
    } else {
      name += "+" + record->VariantName;
      description += " + " + record->VariantDesc;
    }
  }
  // No row contributed an extension, so the model is the default one and takes all three of its
  // default values.
  if (description.empty()) {
    name = model_->DefaultModelName;
    description = model_->DefaultModelDescription;
    results_.ModelOptimizer = model_->DefaultModelOptimizer;
  }
  results_.ModelName = name;
  results_.ModelDesc = description;

  // An unsupported combination is still stored in the results; what stops it is the disabled OK,
  // along with the problem colour and the added text. The added text goes only into the displayed
  // description, not into results_.ModelDesc.
  const bool supported = SupportedCombinationOfVariants(name);
  descriptionBackColour_ = supported ? kWhiteBackColour : problemColour_;
  descriptionText_ = supported ? description : description + ": Combination of Model Variants not allowed.";
  okEnabled_ = supported;

  std::string optimizer = JoinedOptimizers(tags);
  // For the default model, an empty answer from the query leaves the default optimizer assigned
  // above in force.
  if (optimizer.empty()) optimizer = results_.ModelOptimizer;
  optimizerText_ = optimizer;
  results_.ModelOptimizer = optimizer;
}

}  // namespace cases

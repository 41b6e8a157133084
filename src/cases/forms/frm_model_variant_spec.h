#pragma once
// "Model Variant and Objective Function Specification": the modal dialog in which the user chooses
// the TIMES model variants and the objective-function options of a run, a case or the database
// defaults. The logic is cases::ModelVariantGrid; the window shows its state after every event:
// ten variant rows (fraAddVariant_0 .. _9) of four choices each (optAdditionalVariant_0 .. _39)
// with one check box per row (chkAdditionalVariant_0 .. _9), the objective (optOBJ_0 .. _4) and
// discounting (optDISC_0 .. _2) options, the FIXBOH and time-step boxes of rows 8 and 9, and the
// composed optimizer and description.
//
// The program keeps one dialog (made by the main window), so CallingMode, CaseName and the results
// keep their last values. The close box is Cancel.

#include <QDialog>
#include <QRect>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "cases/model_variant_grid.h"
#include "cases/model_variant_spec.h"
#include "core/settings.h"

namespace Ui {
class frmModelVariantSpec;
}
class QCheckBox;
class QLineEdit;
class QRadioButton;

class frmModelVariantSpec : public QDialog {
  Q_OBJECT

 public:
  // "More Files..." browses the settings' GAMS save folder; the dialog speaks through `prompt`.
  frmModelVariantSpec(ui::Prompt& prompt, const core::Settings& settings, QWidget* parent = nullptr);
  ~frmModelVariantSpec() override;

  // The whole use, as cases::CaseDialogs::ShowModelVariantSpec asks for it: prepares the dialog
  // from the request (writing the corrected objective and discounting settings back into it), shows it
  // modally and answers the results after OK. A preparation that stopped at a record outside the
  // grid answers Cancel without showing; a database error is told as "Unexpected error in
  // frmModelVariantSpec::BeforeShow: " with its number and description and answers Cancel.
  std::optional<cases::ModelVariantValues> Show(const database::OpenModel& model, std::int32_t problemColour,
                                                cases::ModelVariantSpecRequest& request);

  int CallingMode() const { return model_.CallingMode; }
  void SetCallingMode(int mode) { model_.CallingMode = mode; }
  void SetCaseName(std::string caseName) { model_.CaseName = std::move(caseName); }
  // Preparation on the model, then the state shown (see ModelVariantGrid::BeforeShow).
  bool BeforeShow(const database::OpenModel& model, std::int32_t problemColour, cases::ModelVariantValues& values);

  const cases::ModelVariantGrid& Model() const { return model_; }
  Ui::frmModelVariantSpec& Controls() { return *ui_; }

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdMoreFiles_Click();

 protected:
  // Opens centred over the window it belongs to, every time.
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectControls();
  // Runs one event of the dialog (a failure told as an unexpected error of the procedure), then
  // shows the state.
  template <class Change>
  void Apply(const char* procedure, Change change);
  void ShowState();
  void ShowRows();
  void PlaceRow(int row);
  QLineEdit* Box(cases::VariantBox box) const;

  ui::Prompt& prompt_;
  const core::Settings& settings_;
  std::unique_ptr<Ui::frmModelVariantSpec> ui_;
  cases::ModelVariantGrid model_;
  cases::RestartOptionPort restartOption_;
  std::array<QRadioButton*, cases::kVariantChoiceCount> choices_{};
  std::array<QCheckBox*, cases::kVariantRowCount> checkBoxes_{};
  std::array<QWidget*, cases::kVariantRowCount> rowFrames_{};
  std::array<QRadioButton*, cases::kObjectiveButtonCount> objectiveButtons_{};
  std::array<QRadioButton*, cases::kDiscountingButtonCount> discountingButtons_{};
  std::array<QRect, cases::kVariantRowCount> designedChoiceZero_{};
  std::array<QRect, cases::kVariantRowCount> designedCheckBox_{};
  bool showing_ = false;  // while the state is written into the controls, their signals are no events
};

#pragma once
// "Mapping of Nulls to GAMS DD": the four texts the data-dictionary files carry for empty values,
// one per kind of parameter, chosen among the options the model family offers.

#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "newdb/null_mapping_options.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmMappingNullsInDD;
}
class QRadioButton;

class frmMappingNullsInDD : public QDialog {
  Q_OBJECT

 public:
  // The options a bound type may map to follow the model family; logic errors are said through
  // `prompt`.
  frmMappingNullsInDD(ui::Prompt& prompt, bool timesFamily, QWidget* parent = nullptr);
  ~frmMappingNullsInDD() override;

  // Set before the dialog shows, read after it has closed.
  const std::string& NullNotBound() const { return texts_[0]; }
  void SetNullNotBound(const std::string& text) { texts_[0] = text; }
  const std::string& NullLowerBound() const { return texts_[1]; }
  void SetNullLowerBound(const std::string& text) { texts_[1] = text; }
  const std::string& NullFixedBound() const { return texts_[2]; }
  void SetNullFixedBound(const std::string& text) { texts_[2] = text; }
  const std::string& NullUpperBound() const { return texts_[3]; }
  void SetNullUpperBound(const std::string& text) { texts_[3] = text; }
  // True unless the dialog was left with OK.
  bool Cancel() const { return cancel_; }

  // Centres the dialog and selects the options of the four texts; run when the dialog shows.
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();

  Ui::frmMappingNullsInDD& Controls() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QRadioButton* Option(int frame, int option) const;
  newdb::NullMappingTags Tags() const;
  void UpdateForm();
  void UpdateProperties();

  ui::Prompt& prompt_;
  const bool timesFamily_;
  std::unique_ptr<Ui::frmMappingNullsInDD> ui_;
  newdb::NullMappingTexts texts_{" ", " ", " ", " "};
  bool cancel_ = true;
};

#pragma once
// The "Edit Parameter Properties" dialog of a parameter tab: it moves the properties of one
// parameter's definition row between its properties and its boxes; the caller writes them back
// when Cancel is False. Which boxes can be changed follows the data mode and whether the parameter
// is time-independent. It opens centred on the screen at its designed size.

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/prompt/prompt.h"

namespace Ui {
class frmEditParam;
}

class frmEditParam : public QDialog {
  Q_OBJECT

 public:
  // The boxes' key rules beep through `prompt`.
  explicit frmEditParam(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmEditParam() override;

  std::string ShortName;
  std::string Description;
  std::int16_t DecimalPlaces = 0;
  std::optional<double> DefaultValue;  // nullopt: no default (Null)
  std::string IEOptcodeDefault;         // digits, or empty for none
  bool Compulsory = false;
  bool TID = false;  // time-independent
  int DataMode = 0;  // the data page's mode: 1 Edit Data, 2 Browse Data, 3 Results
  int DescriptionWidth = 0;  // the longest description tblPARAMDATA holds; 0 or less: no limit
  // True unless the dialog was closed with OK.
  bool Cancel = true;

  Ui::frmEditParam& Controls() { return *ui_; }
  void cmdOK_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Fills and enables the boxes from the properties, each time the dialog is shown.
  void Load();
  void txtDescription_Change();

  std::unique_ptr<Ui::frmEditParam> ui_;
};

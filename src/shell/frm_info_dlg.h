#pragma once
// The information dialog: two long read-only texts, one above the other, under a title line.
// Resizable; its place and size are kept between uses in the settings section "frmInfoDlg".

#include <QDialog>

#include <memory>
#include <string>

#include "platform/prompt/prompt.h"
#include "selector/parameter_information.h"

namespace Ui {
class frmInfoDlg;
}

class frmInfoDlg : public QDialog {
  Q_OBJECT

 public:
  // Typing in the texts beeps through the prompt.
  explicit frmInfoDlg(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmInfoDlg() override;

  // Each property acts on its control directly.
  std::string FormCaption() const;
  void SetFormCaption(const std::string& text);
  std::string Title() const;
  void SetTitle(const std::string& text);
  std::string TitleTS() const;
  void SetTitleTS(const std::string& text);
  std::string TextTS() const;
  void SetTextTS(const std::string& text);
  std::string TitleTID() const;
  void SetTitleTID(const std::string& text);
  std::string TextTID() const;
  void SetTextTID(const std::string& text);

  void Form_Resize();
  void cmdClose_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmInfoDlg> ui_;
  bool placed_ = false;
};

namespace shell {

// "?" and Tools, "&Parameter Information": the current tab's parameter information in the dialog,
// over `parent`.
void ShowParameterInformation(ui::Prompt& prompt, QWidget* parent, const selector::ParameterInformation& info);

}  // namespace shell

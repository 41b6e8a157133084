#pragma once
// The "Parameter Details" dialog of a data row: the attributes text the grid builds, and the row's
// comment, which the user may edit when the row can be edited. The caller sets the properties,
// shows it modally and then reads Cancel and Comment; storing the comment is the caller's work.
// Its position is kept in section "frmParameterInfo".

#include <QDialog>

#include <memory>
#include <string>

#include "platform/prompt/prompt.h"

namespace Ui {
class frmParameterInfo;
}

class frmParameterInfo : public QDialog {
  Q_OBJECT

 public:
  // A typed character beeps through `prompt`.
  explicit frmParameterInfo(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmParameterInfo() override;

  void SetMessage(const std::string& text);
  // Remembers the comment given and shows it.
  void SetComment(const std::string& text);
  // The comment given, or the box's text when the dialog was closed with OK.
  const std::string& Comment() const { return comment_; }
  // False: the comment can be read but not changed, OK is hidden and Cancel reads "Close".
  void SetEditAllowed(bool allowed);
  // True when the dialog was closed in any way but OK.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }

  Ui::frmParameterInfo& Controls() { return *ui_; }
  void cmdOK_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmParameterInfo> ui_;
  std::string comment_;
  bool cancel_ = true;
};

namespace selector {

struct ParameterDetailsAnswer {
  bool cancel = true;
  std::string comment;
};

// Shows "Parameter Details" for a data row as the grid asks for it: the attributes text, the
// row's comment, and whether the comment may be edited. The answer's comment is the one to keep
// when `cancel` is False.
ParameterDetailsAnswer ShowParameterDetails(ui::Prompt& prompt, const std::string& message, const std::string& comment,
                                            bool editAllowed);

}  // namespace selector

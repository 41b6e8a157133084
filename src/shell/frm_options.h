#pragma once
// The Options dialog: the grid colours, the grids' text tips, the two selection limits and the
// automatic repair and compaction of the open database. It edits a copy of the values it is given
// and touches neither the settings store nor the database; the caller takes the values back when
// Cancel() is false.

#include <QDialog>

#include <memory>
#include <optional>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "shell/options_checks.h"

class QLineEdit;

namespace Ui {
class frmOptions;
}

class frmOptions : public QDialog {
  Q_OBJECT

 public:
  explicit frmOptions(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmOptions() override;

  // Fills the dialog from the values, as each opening does; Cancel() is true until OK passes. The
  // run model timing log is offered in the MARKAL family only.
  void BeforeShow(const core::ProgramOptions& options, const database::AutoCompactSettings& perDatabase,
                  const core::FamilyConstants& family);

  // The values, changed by OK and by the colour dialog.
  const core::ProgramOptions& Options() const { return options_; }
  const database::AutoCompactSettings& PerDatabase() const { return perDatabase_; }
  bool Cancel() const { return cancel_; }

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdModifyColor_Click();
  void cboControlPart_Click();
  void chkShowSpreadTextTips_Click();
  // The check run when the focus leaves one of the boxes for any control but Cancel: false, with
  // the message shown and the focus back in the box, when the text is refused.
  bool LeaveBox(shell::OptionsBox box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* BoxOf(shell::OptionsBox box) const;
  bool RunPendingLeaveCheck();
  std::int32_t& ColourOfPart(int position);

  ui::Prompt& prompt_;
  core::ProgramOptions options_;
  database::AutoCompactSettings perDatabase_;
  bool cancel_ = true;
  std::optional<shell::OptionsBox> pendingLeaveCheck_;

  std::unique_ptr<Ui::frmOptions> ui_;
};

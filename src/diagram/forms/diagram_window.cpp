/*
 * Keeps at most one diagram window and reuses it: each show says which data to draw before it
 * hands over the item.
 */
#include "diagram/forms/diagram_window.h"

#include <QAction>

#include "diagram/diagram_host.h"
#include "diagram/forms/frm_res.h"
#include "services/services.h"

namespace diagram {

DiagramWindow::DiagramWindow(QWidget& owner, QAction& entry) : owner_(owner), entry_(entry) {}

void DiagramWindow::ShowRESForCurrentItem(const services::CommandContext& window, bool forData) {
  entry_.setChecked(true);
  if (!res_)
    res_ = new frmRES(window.services.Prompt(), window.model(), window.settings, window.selection,
                      window.services.DiagramHost(), &owner_);
  res_->SetRESforData(forData);
  res_->BeforeShow();
  res_->show();
  res_->raise();
  res_->SetItem(window.services.DiagramHost().CurrentItem());
}

void DiagramWindow::UnloadRES() {
  if (res_) res_->close();
  // Cleared at once because a QPointer empties itself only on deletion, and a show before then
  // would reuse the closed window.
  res_ = nullptr;  // the window is deleted later
}

void DiagramWindow::DiagramClosed() {
  entry_.setChecked(false);
  res_ = nullptr;
}

}  // namespace diagram

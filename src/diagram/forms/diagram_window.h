#pragma once
// The energy system diagram window beside the main window: made at its first show, kept while it is
// open, and forgotten when it closes; View's "RES &Graphics" entry is checked while it shows.

#include <QPointer>

#include "services/command_table.h"

class QAction;
class QWidget;
class frmRES;

namespace diagram {

class DiagramWindow {
 public:
  // `owner` is the main window, `entry` its View "RES &Graphics".
  DiagramWindow(QWidget& owner, QAction& entry);

  // View, "RES &Graphics" and the "RES" button: the diagram window, shown modeless beside the main
  // window, draws the host's current item from the selected scenarios (`forData`), or else, in
  // Results, from the selected cases.
  void ShowRESForCurrentItem(const services::CommandContext& window, bool forData);
  // Closes the diagram window when it is open; the next show makes a new one.
  void UnloadRES();
  // The diagram window has closed: the entry's check mark goes.
  void DiagramClosed();

 private:
  QWidget& owner_;
  QAction& entry_;
  QPointer<frmRES> res_;  // the diagram window while it is open
};

}  // namespace diagram

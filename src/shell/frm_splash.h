#pragma once
// The splash window: shown over everything while the program starts, it closes itself after four
// seconds and shows the main window. A Ctrl-click in its top-left corner holds it, a second one
// closes it at once.

#include <QWidget>

#include "platform/prompt/prompt.h"

class QLabel;
class QTimer;

class frmSplash : public QWidget {
  Q_OBJECT

 public:
  // mainWindow is shown when the splash closes; the summary names the family. The corner click
  // beeps through the prompt.
  frmSplash(ui::Prompt& prompt, QWidget* mainWindow, bool timesFamily);

  // Clicks: a button, the keys held, and the place in twips inside the window.
  void Form_MouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x, int y);
  void tmrUnload_Timer();

  QTimer* tmrUnload() const { return tmrUnload_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Form_Load(bool timesFamily);

  ui::Prompt& prompt_;
  QWidget* mainWindow_;
  QLabel* lblZorvelProductSummary_;
  QLabel* lblVersion_;
  QTimer* tmrUnload_;
};

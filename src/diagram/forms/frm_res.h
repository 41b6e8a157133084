#pragma once
// frmRES: the reference energy system diagram window, modeless beside the main window that owns
// it. picTest shows a picture that the diagram draws on a pixmap outside any paint event; the
// messages raised while drawing are shown after the drawing. The two scroll bars scroll the left
// and right columns, a click walks to the item under the pointer, and the popup menu switches the
// background and contrast, refreshes, synchronizes with the main window, prints and closes.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "diagram/res_diagram.h"

class QAction;
class QMenu;
namespace Ui {
class frmRES;
}
namespace ui {
class Prompt;
}

class frmRES : public QWidget {
  Q_OBJECT

 public:
  // A window of its own on the model, owned by `owner` (the main window), deleted when it closes.
  // It draws the scenarios that the selection holds; the settings serve the derived emissions.
  // The host (the main window) gives the item to synchronize with, selects the items walked to and
  // hears of the close. Constructing it is the window's load: its place comes from its settings
  // section. Its messages go through `prompt`.
  frmRES(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
         const scenarios::Selection& selection, diagram::DiagramHost& host, QWidget* owner = nullptr);
  ~frmRES() override;

  // Reads the types, settings and colours again and forgets the item on show.
  void BeforeShow();
  // Draws the item of an item-region key; Item() is the key of the item last drawn.
  void SetItem(const std::string& key);
  const std::string& Item() const { return res_->Item(); }
  bool RESforData() const { return res_->RESforData(); }
  void SetRESforData(bool forData) { res_->SetRESforData(forData); }
  const std::string& ItemForBrowseEmissions() const { return res_->ItemForBrowseEmissions(); }
  const std::string& ComponentForBrowseEmissions() const { return res_->ComponentForBrowseEmissions(); }

  diagram::ResDiagram& Diagram() { return *res_; }
  Ui::frmRES& Controls() { return *ui_; }
  QMenu& Popup() { return *popup_; }
  // The popup entry of that name.
  QAction* Entry(const char* name) const;

  void mnuPopupPrint_Click();
  void mnuPopupRefresh_Click();
  void mnuPopupSync_Click();
  // A press on picTest, at a point in twips of picTest.
  void picTest_MouseDown(Qt::MouseButton button, double x, double y);
  // Where on picTest a click walks to the drawn label `text`, in its pixels; (-1, -1) when none
  // is drawn. A script that stands in for the user clicks there.
  Q_INVOKABLE QPoint PointOf(const QString& text) const;

  // The twips of one pixel of picTest, across and down.
  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPopup();
  QAction* AddEntry(const char* name, const char* caption, const std::function<void()>& action,
                    bool checkable = false);
  void ShowSettings();
  void Toggle(diagram::DisplaySetting setting);
  // Draws on a new picture of picTest's size, shows it and then the queued messages.
  void Draw(const std::function<void(diagram::DrawSurface&)>& draw);
  void ApplyScrollBars();
  void ShowMessages();
  void VScroll(bool left);
  void Navigate(const std::string& name, bool process);

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const core::Settings& settings_;
  const scenarios::Selection& selection_;
  diagram::DiagramHost& host_;
  std::unique_ptr<Ui::frmRES> ui_;
  std::unique_ptr<diagram::ResDiagram> res_;
  QMenu* popup_ = nullptr;
  QString backgroundCaption_;
  // Set while the window is put back to its normal state to be stored; no redraw then.
  bool restoringToSave_ = false;
  bool captionFitted_ = false;  // the window has widened to its first caption
};

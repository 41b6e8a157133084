#pragma once
// What every item dialog's window does alike around its own steps. A showing activates the window
// once, after it is shown (the window's Form_Activate); Cancel, Escape and the close box end it as a
// rejection, which the window's model takes as its Cancel; and every end keeps the window's place
// on the screen for the next showing.

#include <QDialog>

#include <initializer_list>

#include "items/item_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace processes {

// The boxes of the item that the process, trade-process and general item dialogs guard alike; a
// dialog without a comment box leaves it null.
struct ItemBoxes {
  QLineEdit* txtName;
  QLineEdit* txtDescription;
  QLineEdit* txtCapUnitValue;
  QPlainTextEdit* txtComment = nullptr;
};
// No quotes in the description and only a number in the capacity value; entering the name or the
// description puts the caret at the end, entering the comment selects all of it.
void GuardItemBoxes(ui::Prompt& prompt, const ItemBoxes& boxes);
// tblITEMS in the model's DescriptionWidths, and the width a description box takes where the model
// has none.
constexpr int kItemDescriptionWidth = 2;
constexpr int kSmallestDescriptionWidth = 100;
// The longest description the model's items take: its width of tblITEMS descriptions, or
// kSmallestDescriptionWidth where it has none.
int ItemDescriptionWidth(const database::OpenModel& model);
// Combos whose entries are columns show them in a font of fixed pitch.
void UseFixedPitch(std::initializer_list<QComboBox*> combos);

class ItemDialogWindow : public QDialog, public items::ItemDialog {
  Q_OBJECT

 public:
  // A dialog with a title and a close box and no other frame buttons.
  explicit ItemDialogWindow(QWidget* parent);

  void ShowModal() override { exec(); }
  // What the model reports, kept until the next call.
  const items::ItemDialogResult& Result() const final;
  void cmdCancel_Click() { reject(); }
  // Runs when the window is shown; the window's steps run at the first activation of a showing.
  virtual void Form_Activate() = 0;

 protected:
  // The model's Cancel, at the end of a showing that was not accepted.
  virtual void Cancelled() = 0;
  // True at the first activation of a showing, false at every later one.
  bool FirstActivation();
  // The focus goes to the first of `boxes` that is enabled; without one to Cancel where it shows,
  // else to OK; where the one chosen cannot take it, nothing has it.
  void SetFocusOnFirst(std::initializer_list<QWidget*> boxes, QWidget* cmdCancel, QWidget* cmdOK);
  // The window's fixed width widened, within the screen, until each of `boxes` shows its text
  // whole: a scenario list shows each scenario with its description.
  void WidenToTexts(std::initializer_list<const QWidget*> boxes);

  void showEvent(QShowEvent* event) override;
  void done(int result) override;

  bool activated_ = false;  // the showing has been activated

 private:
  // The model's result, which Result keeps.
  virtual items::ItemDialogResult ModelResult() const = 0;

  mutable items::ItemDialogResult result_;
};

// The window of a dialog whose model takes its Cancel (cmdCancel_Click) and gives its Result. The
// window hands its own model, a member it declares, to this base.
template <typename DialogModel>
class ItemDialogWindowOf : public ItemDialogWindow {
 public:
  DialogModel& Model() { return model_; }

 protected:
  ItemDialogWindowOf(QWidget* parent, DialogModel& model) : ItemDialogWindow(parent), model_(model) {}

 private:
  void Cancelled() override { model_.cmdCancel_Click(); }
  items::ItemDialogResult ModelResult() const override { return model_.Result(); }

  DialogModel& model_;
};

}  // namespace processes

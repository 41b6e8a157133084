#pragma once
// "Edit Global TimeSlice Order by TimeSlice Level": the Seasonal, Weekly and Day-Night time slices
// in their global order, each moved within its list by Up and Dn. It writes nothing: OK hands the
// three orders back (Cancel and the close box nothing), and the main window stores them.

#include <QDialog>

#include <array>

#include <memory>
#include <optional>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "timeslices/global_order_lists.h"

namespace Ui {
class frmEditGlobalTSOrder;
}

class frmEditGlobalTSOrder : public QDialog {
  Q_OBJECT

 public:
  // A dialog on the model's database.
  frmEditGlobalTSOrder(ui::Prompt& prompt, dao::Database& db, QWidget* parent = nullptr);
  ~frmEditGlobalTSOrder() override;

  // True while the dialog is open and after Cancel or the close box; false only after OK.
  bool Cancel() const { return cancel_; }
  // After OK: the three lists top to bottom.
  const timeslices::GlobalTimeSliceOrder& TSOrder() const { return order_; }

  Ui::frmEditGlobalTSOrder& Controls() { return *ui_; }
  const timeslices::GlobalOrderLists& Lists() const { return lists_; }

  void Form_Load();
  void cmdMoveUp_Click(int index);
  void cmdMoveDown_Click(int index);
  void cmdOK_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ShowList(int index);

  ui::Prompt& prompt_;
  dao::Database& db_;
  std::unique_ptr<Ui::frmEditGlobalTSOrder> ui_;
  timeslices::GlobalOrderLists lists_;
  timeslices::GlobalTimeSliceOrder order_;
  bool cancel_ = true;
  bool activated_ = false;
};

namespace timeslices {

// Shows the dialog on the model's database over the main window: the orders chosen, nothing when
// cancelled.
std::optional<GlobalTimeSliceOrder> ShowEditGlobalTSOrder(ui::Prompt& prompt, dao::Database& db);

}  // namespace timeslices

/*
 * Reads the commodities on offer into choices_, lists them in a window and, at OK, turns the
 * selected rows into the result collections. Each row refers to its choice by position in that
 * vector, so BeforeShow refills the vector and the list together. The window is built on first
 * need and deleted by Show, while the choices, the results and the cancel flag stay with the
 * picker. Cancelling leaves the earlier results in place.
 */
#include "items/forms/frm_select_items.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>

#include <algorithm>

#include "ui_frm_select_items.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

namespace {

constexpr int kChoiceRole = Qt::UserRole + 2;  // the row's position in the choices read
constexpr int kNameTwips = 1625;
constexpr int kTypeTwips = 1500;
constexpr int kScrollBarAndBorderTwips = 250 + 60;
constexpr int kRowIcon = 16;

}  // namespace

class frmSelectItems::View : public QDialog {
 public:
  explicit View(frmSelectItems& picker) : picker_(picker) {
    ui.setupUi(this);
    ui.lvItems->installEventFilter(this);
    ui.lvItems->header()->setSectionsClickable(true);
    connect(ui.lvItems->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListUtils::SortListViewByColumn(ui.lvItems, column, sortColumn_, sortOrder_); });
    connect(ui.lvItems, &QTreeWidget::itemClicked, this, [this] { ui.cmdOK->setEnabled(true); });
    connect(ui.cmdOK, &QPushButton::clicked, this, [this] { OK(); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] {
      picker_.cancel_ = true;
      reject();
    });
  }

  void ShowChoices() {
    ui.lvItems->clear();
    for (size_t i = 0; i < picker_.choices_.size(); ++i) {
      const items::CommodityChoice& choice = picker_.choices_[i];
      auto* row = new QTreeWidgetItem(ui.lvItems, {QString::fromStdString(choice.name),
                                                   QString::fromStdString(choice.description),
                                                   QString::fromStdString(choice.type)});
      // Sorting moves rows but not choices_, so each row carries its position along: choice 4
      // sorted to the top still says 4.
      row->setData(0, kChoiceRole, static_cast<qulonglong>(i));
      ListUtils::SetItemIcon(row, kRowIcon);
    }
    SizeColumns();
    // Only an empty list changes OK here. After that, a click on a row or OkEnable(true) is needed
    // to enable it again.
    if (picker_.choices_.empty()) ui.cmdOK->setEnabled(false);
  }

  Ui::frmSelectItems ui;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == ui.lvItems && event->type() == QEvent::Resize) SizeColumns();
    return QDialog::eventFilter(watched, event);
  }

 private:
  void SizeColumns() {
    // The description gets what the fixed columns leave: a list 6000 twips wide gives 6000 - 1625
    // - 1500 - 310 = 2565, while one of 3000 gives -435, which is raised to 0 below.
    const int description = widgets::Twips(ui.lvItems->width()) - kNameTwips - kTypeTwips - kScrollBarAndBorderTwips;
    ui.lvItems->setColumnWidth(0, widgets::Pixels(kNameTwips));
    ui.lvItems->setColumnWidth(1, widgets::Pixels(std::max(description, 0)));
    ui.lvItems->setColumnWidth(2, widgets::Pixels(kTypeTwips));
  }

  void OK() {
    std::vector<items::CommodityChoice> picked;
    for (int i = 0; i < ui.lvItems->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = ui.lvItems->topLevelItem(i);
      // The row number can't serve as the index once the list has been sorted, so the stored
      // position finds the choice.
      if (row->isSelected()) picked.push_back(picker_.choices_[row->data(0, kChoiceRole).toULongLong()]);
    }
    picker_.picked_ = items::CollectPickedCommodities(picked);
    picker_.cancel_ = false;
    accept();
  }

  // Unlike the picker's results, the sort state below ends with the window, so each new window
  // starts unsorted.
  frmSelectItems& picker_;
  int sortColumn_ = -1;  // the first click on any column sorts it ascending
  int sortOrder_ = 0;
};

frmSelectItems::frmSelectItems() = default;

frmSelectItems::~frmSelectItems() {
  // Without an application object widgets can't be destroyed, so the window is then left alone.
  if (window_ && QCoreApplication::instance()) delete window_.data();
}

frmSelectItems::View& frmSelectItems::EnsureWindow() {
  if (!window_) {
    window_ = new View(*this);
    // Esc and the window frame don't set the flag, so it must already be True when a window opens.
    cancel_ = true;
  }
  return *window_;
}

QDialog* frmSelectItems::Window() const { return window_.data(); }

void frmSelectItems::SetCaption(const std::string& caption) {
  EnsureWindow().setWindowTitle(QString::fromStdString(caption));
}

void frmSelectItems::BeforeShow(dao::Database& db, const std::string& region,
                                const std::vector<std::string>& itemsAlreadyInSpread,
                                const std::string& commodityTypeSpecified) {
  View& window = EnsureWindow();
  // The choices are replaced only when the read has succeeded; if it throws, the old ones still
  // match the rows listed.
  choices_ = items::ReadCommodityChoices(db, region, itemsAlreadyInSpread, commodityTypeSpecified);
  window.ShowChoices();
}

void frmSelectItems::OkEnable(bool enabled) { EnsureWindow().ui.cmdOK->setEnabled(enabled); }

void frmSelectItems::Show() {
  View& window = EnsureWindow();
  modFormUtilities::RestoreFormPosition(&window);
  window.exec();
  // Saving the place needs the living window, so it comes before the delete, which also sets
  // window_ to null.
  modFormUtilities::SaveFormPosition(&window);
  delete window_.data();
}

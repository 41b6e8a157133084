/*
 * Lists the scenarios of one case in three columns, filled once while the dialog is being built.
 * The widths of "Name" and "Modified" are set first, and "Description" is computed from them and
 * the width of the list. An event filter on the list repeats that computation whenever the list is
 * resized. The position of the window is restored when it is shown and saved when it closes.
 */
#include "scenarios/forms/frm_scenario_details.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

#include "scenarios/scenario_details.h"
#include "ui_frmScenarioDetails.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

frmScenarioDetails::frmScenarioDetails(dao::Database& db, std::string caseName, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmScenarioDetails>()), caseName_(std::move(caseName)) {
  ui_->setupUi(this);
  setMinimumSize(size());
  setWindowTitle(QString::fromStdString(scenarios::ScenarioDetailsCaption(caseName_)));
  QTreeWidget* list = ui_->lvScenarios;
  list->header()->setSectionsClickable(true);
  // Stretching would let Qt widen "Modified" to fill the list, while SizeDescriptionColumn reads
  // that column's width to work out the one before it.
  list->header()->setStretchLastSection(false);
  connect(list->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { ListUtils::SortListViewByColumn(ui_->lvScenarios, column, sortColumn_, sortOrder_); });
  list->installEventFilter(this);
  connect(ui_->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  FillScenarioList(db);
}

frmScenarioDetails::~frmScenarioDetails() = default;

void frmScenarioDetails::FillScenarioList(dao::Database& db) {
  QTreeWidget* list = ui_->lvScenarios;
  list->setColumnWidth(0, widgets::Pixels(scenarios::kDetailsNameTwips));
  list->setColumnWidth(2, widgets::Pixels(scenarios::kDetailsModifiedTwips));
  SizeDescriptionColumn();
  list->clear();
  for (const scenarios::ScenarioDetailsRow& row : scenarios::ScenarioDetailsRows(db, caseName_)) {
    auto* item = new QTreeWidgetItem(list, {QString::fromStdString(row.name), QString::fromStdString(row.description),
                                            QString::fromStdString(row.modified)});
    ListUtils::SetItemIcon(item, row.icon);
  }
  // The designed width of "Modified" holds its dates only in the designed font.
  const int designed = list->columnWidth(2);
  // This needs the rows to be in place, as it measures their contents. The larger width wins: with
  // 120 pixels designed, contents of 135 give 135, and contents of 100 go back to 120.
  list->resizeColumnToContents(2);
  list->setColumnWidth(2, std::max(designed, list->columnWidth(2)));
  // Repeated because "Modified" may have become wider since the first call.
  SizeDescriptionColumn();
}

// Widths the user has dragged stay for "Name" and "Modified".
void frmScenarioDetails::SizeDescriptionColumn() {
  QTreeWidget* list = ui_->lvScenarios;
  // Qt gives pixels and the formula works in twips, so the widths are converted on the way in and
  // the result on the way out.
  list->setColumnWidth(1, widgets::Pixels(scenarios::DetailsDescriptionTwips(widgets::Twips(list->width()),
                                                                             widgets::Twips(list->columnWidth(0)),
                                                                             widgets::Twips(list->columnWidth(2)))));
}

bool frmScenarioDetails::eventFilter(QObject* watched, QEvent* event) {
  // The list already has its new width when the event arrives. The event is not consumed, so the
  // list still handles it itself.
  if (watched == ui_->lvScenarios && event->type() == QEvent::Resize) SizeDescriptionColumn();
  return QDialog::eventFilter(watched, event);
}

void frmScenarioDetails::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored; the window then stays where the user had moved it.
  if (!event->spontaneous()) modFormUtilities::RestoreFormPosition(this);
}

void frmScenarioDetails::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

/*
 * Lists the model's regions and runs New, Edit, Delete and the internal/external switch on the
 * current row. New, Edit and Delete go to the database through other code and then read the whole
 * list again, while the switch repaints only its own row. The button handlers gather what the main
 * window must follow in result_, whose flags are only ever set, so one dialog session reports the
 * sum of its changes. ShowRegionManagement runs the dialog modally and returns that result.
 */
#include "regions/forms/frm_region.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include "core/settings.h"
#include "database/open_model.h"
#include "regions/forms/frm_edit_region.h"
#include "regions/region_maintenance.h"
#include "ui_frmRegion.h"
#include "widgets/contact_images.h"
#include "widgets/form_placement.h"

namespace {

constexpr int kImageRole = Qt::UserRole;
// A twip is 1/1440 inch, so 1440 twips are one inch, which is 96 pixels at 96 dpi.
constexpr int kNameColumnWidth = 96;  // 1440 twips

// The picture number is stored beside the icon because a QIcon cannot be turned back into it, and
// the double click needs it to tell the region's kind.
std::int16_t ImageOf(const QTreeWidgetItem* item) {
  return static_cast<std::int16_t>(item->data(0, kImageRole).toInt());
}

}  // namespace

frmRegion::frmRegion(ui::Prompt& prompt, database::OpenModel& model, const core::FamilyConstants& family,
                     QWidget* parent)
    : QDialog(parent), prompt_(prompt), model_(model), family_(family), ui_(std::make_unique<Ui::frmRegion>()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  ui_->lvRegions->header()->resizeSection(0, kNameColumnWidth);
  ui_->lvRegions->header()->setStretchLastSection(true);
  connect(ui_->lvRegions, &QTreeWidget::currentItemChanged, this,
          [this](const QTreeWidgetItem* item) { lvRegions_ItemClick(item); });
  connect(ui_->lvRegions, &QTreeWidget::itemDoubleClicked, this, [this] { lvRegions_DblClick(); });
  connect(ui_->cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(ui_->cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
  connect(ui_->cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  modFormUtilities::RestoreFormPosition(this);
  // Comes after the connections and setupUi, since filling sets the current row and the state of
  // Edit and Delete.
  FillRegionList("");
  ui_->lblToggleMessage->setVisible(TimesFamily());
}

frmRegion::~frmRegion() = default;

frmEditRegion& frmRegion::EditDialog() {
  // Made on first use and then reused by New and Edit. This dialog is its Qt parent and destroys
  // it, so edit_ must not be deleted by hand.
  if (!edit_) edit_ = new frmEditRegion(prompt_, model_, family_, this);
  return *edit_;
}

void frmRegion::FillRegionList(const std::string& region) {
  QTreeWidget& list = *ui_->lvRegions;
  list.clear();
  const std::vector<regions::RegionListEntry> entries =
      regions::ReadRegionList(database::DatabaseOf(model_), TimesFamily());
  for (const regions::RegionListEntry& entry : entries) {
    auto* item = new QTreeWidgetItem(&list, {QString::fromStdString(entry.name), QString::fromStdString(entry.description)});
    item->setIcon(0, widgets::ilContactImages(entry.image));
    item->setData(0, kImageRole, entry.image);
  }
  const std::optional<size_t> selected = regions::EntryToSelect(entries, region);
  // With no row to select, lvRegions_ItemClick has no item to judge, so both buttons are switched
  // off here.
  if (!selected) {
    ui_->cmdDelete->setEnabled(false);
    ui_->cmdEdit->setEnabled(false);
    return;
  }
  // The index counts entries, so it finds the right row only while the list keeps their order.
  QTreeWidgetItem* item = list.topLevelItem(static_cast<int>(*selected));
  list.setCurrentItem(item);
  // Called directly because currentItemChanged fires only when the current row really changes; the
  // buttons are then right in either case.
  lvRegions_ItemClick(item);
}

void frmRegion::lvRegions_ItemClick(const QTreeWidgetItem* item) {
  if (!item) return;
  const bool enabled = regions::EditAndDeleteEnabled(item->text(0).toStdString());
  ui_->cmdDelete->setEnabled(enabled);
  ui_->cmdEdit->setEnabled(enabled);
}

std::string frmRegion::SelectedRegion() const {
  const QTreeWidgetItem* item = ui_->lvRegions->currentItem();
  // A row can be current without being selected, for instance after a Ctrl+click on it; that
  // counts as no region and gives the empty text.
  return item && item->isSelected() ? item->text(0).toStdString() : std::string();
}

void frmRegion::cmdNew_Click() {
  frmEditRegion& edit = EditDialog();
  edit.SetupAndShow(false, "", "", "");
  if (!edit.OKPressed()) return;
  const std::string region = edit.RegionName();
  // The list is refilled before the advice is shown, so the new region is already selected behind
  // the message.
  FillRegionList(region);
  result_.RegionAdded = true;
  if (const auto advice =
          regions::NewRegionAdvice(model_.Flags, TimesFamily(), region, edit.InternalRegionCreated()))
    prompt_.Show(*advice);
}

void frmRegion::cmdEdit_Click() {
  const std::string region = SelectedRegion();
  if (regions::RefuseGlobalEdit(prompt_, region)) return;
  frmEditRegion& edit = EditDialog();
  edit.SetupAndShow(true, region, "", "");
  if (!edit.OKPressed()) return;
  FillRegionList(edit.RegionName());
  // A changed description needs only the refill above; a changed name also affects lists outside
  // this dialog.
  if (edit.RegionNameChanged()) result_.RebuildLVsRequired = true;
}

void frmRegion::cmdDelete_Click() {
  // False means that nothing was deleted, so the list and the result stay as they are.
  if (!regions::cmdDelete(prompt_, model_, TimesFamily(), SelectedRegion())) return;
  FillRegionList("");
  result_.RebuildLVsRequired = true;
}

void frmRegion::lvRegions_DblClick() {
  if (!TimesFamily()) return;
  QTreeWidgetItem* item = ui_->lvRegions->currentItem();
  if (!item || !item->isSelected()) return;
  const std::optional<bool> internal = regions::ToggleTarget(item->text(0).toStdString(), ImageOf(item));
  // The row is repainted only after ToggleRegionStatus reports success, so a refused or failed
  // switch leaves the old picture.
  if (!internal ||
      !modMultiRegion::ToggleRegionStatus(prompt_, model_, TimesFamily(), item->text(0).toStdString(), *internal))
    return;
  const std::int16_t image = *internal ? regions::kInternalRegionImage : regions::kExternalRegionImage;
  item->setIcon(0, widgets::ilContactImages(image));
  // Must change together with the icon, or the next double click would choose its target from the
  // old kind.
  item->setData(0, kImageRole, image);
}

// No button answers Enter or Escape.
void frmRegion::keyPressEvent(QKeyEvent* event) {
  // QDialog would close on Escape and click the default button on Enter, so these keys must not
  // reach it.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    return event->ignore();
  QDialog::keyPressEvent(event);
}

// OK, through accept, and the close box, through reject, both end here, so the position is saved
// however the dialog closes.
void frmRegion::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

namespace regions {

RegionManagementResult ShowRegionManagement(ui::Prompt& prompt, database::OpenModel& model,
                                            const core::FamilyConstants& family) {
  frmRegion dialog(prompt, model, family, QApplication::activeWindow());
  dialog.exec();
  return dialog.Result();
}

}  // namespace regions

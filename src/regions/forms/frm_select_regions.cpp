/*
 * Puts a window over a picker that holds the entries, the ticks and the outcome. A tick by the
 * user goes from the tree to the picker, which decides whether it stands; changes made by code go
 * first to the picker and are then copied to the tree. The window is built on demand and deleted
 * at the end of Show, while the picker lives on, so the outcome can still be read and a later
 * window starts from the same entries.
 */
#include "regions/forms/frm_select_regions.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "ui_frm_select_regions.h"
#include "widgets/contact_images.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"

// The dialog's window: the Designer form, kept in step with the picker's entries and ticks.
class frmSelectRegions::View : public QDialog {
 public:
  explicit View(regions::RegionPicker& picker) : picker_(picker) {
    ui.setupUi(this);
    // This signal fires for any change to a row, whether by the user or by code, so code that
    // changes rows blocks the tree's signals first.
    connect(ui.lvRegions, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { TickChanged(item); });
    connect(ui.cmdSelectAll, &QPushButton::clicked, this, [this] {
      picker_.SelectAllRegions();
      ShowTicks();
    });
    connect(ui.cmdSelectNone, &QPushButton::clicked, this, [this] {
      picker_.SelectNoRegions();
      ShowTicks();
    });
    connect(ui.cmdOK, &QPushButton::clicked, this, [this] {
      // Recorded before the window closes, so the outcome is ready when exec returns.
      picker_.OK();
      accept();
    });
    connect(ui.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowEntries();
  }

  void ShowEntries() {
    // Until Show sets prompt it is null, and TickChanged dereferences it, so changes made here
    // must not raise itemChanged.
    const QSignalBlocker quiet(ui.lvRegions);
    ui.lvRegions->clear();
    for (const regions::PickerEntry& entry : picker_.Entries()) {
      auto* item = new QTreeWidgetItem(ui.lvRegions, {QString::fromStdString(entry.name)});
      ListUtils::SetItemKey(item, entry.name);
      if (entry.image) item->setIcon(0, widgets::ilContactImages(*entry.image));
    }
    ShowTicks();
  }

  void ShowTicks() {
    const QSignalBlocker quiet(ui.lvRegions);
    const auto& entries = picker_.Entries();
    // Row i stands for entry i. After the picker gets new entries, ShowEntries must rebuild the
    // rows before ticks are copied, or the index could miss or run past the end.
    for (int i = 0; i < ui.lvRegions->topLevelItemCount(); ++i)
      ui.lvRegions->topLevelItem(i)->setCheckState(0, entries[static_cast<size_t>(i)].ticked ? Qt::Checked
                                                                                              : Qt::Unchecked);
    UpdateButtons();
  }

  void UpdateButtons() {
    const regions::PickerButtons buttons = picker_.Buttons();
    ui.cmdSelectAll->setEnabled(buttons.selectAll);
    ui.cmdSelectNone->setEnabled(buttons.selectNone);
    ui.cmdOK->setEnabled(buttons.ok);
    ui.cmdCancel->setEnabled(buttons.cancel);
  }

  Ui::frmSelectRegions ui;
  ui::Prompt* prompt = nullptr;  // while shown: the user changes ticks only then

 protected:
  // No button answers Escape.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) return event->ignore();
    QDialog::keyPressEvent(event);
  }

 private:
  void TickChanged(QTreeWidgetItem* item) {
    const int index = ui.lvRegions->indexOfTopLevelItem(item);
    if (index < 0) return;
    const bool ticked = item->checkState(0) == Qt::Checked;
    // ItemCheck returns the tick that is to stand. If the user ticks a row and it returns false,
    // kept differs from ticked and the box is cleared again, with signals blocked so that the
    // correction is not taken for another click.
    const bool kept = picker_.ItemCheck(*prompt, static_cast<size_t>(index), ticked);
    if (kept != ticked) {
      const QSignalBlocker quiet(ui.lvRegions);
      item->setCheckState(0, kept ? Qt::Checked : Qt::Unchecked);
    }
    UpdateButtons();
  }

  regions::RegionPicker& picker_;
};

frmSelectRegions::frmSelectRegions() = default;

frmSelectRegions::~frmSelectRegions() {
  // The QPointer is null once the window is gone. After the application object has ended, the
  // window is left alone, since widgets need it.
  if (window_ && QCoreApplication::instance()) delete window_.data();
}

frmSelectRegions::View& frmSelectRegions::EnsureWindow() {
  // The window keeps a reference to picker_, so it must not outlive this object.
  if (!window_) window_ = new View(picker_);
  return *window_;
}

QDialog* frmSelectRegions::Window() const { return window_.data(); }

void frmSelectRegions::PopulateLV(dao::Database& db, bool timesFamily, const std::vector<std::string>& regions) {
  View& window = EnsureWindow();
  picker_.PopulateLV(db, timesFamily, regions);
  window.ShowEntries();
}

void frmSelectRegions::SelectAllRegions() {
  View& window = EnsureWindow();
  picker_.SelectAllRegions();
  window.ShowTicks();
}

void frmSelectRegions::SelectRegions(const std::vector<std::string>& regions) {
  View& window = EnsureWindow();
  picker_.SelectRegions(regions);
  window.ShowTicks();
  if (const auto selected = picker_.SelectedEntry())
    ListUtils::SelectListItemByKey(window.ui.lvRegions, picker_.Entries()[*selected].name);
}

void frmSelectRegions::SetDescription(const std::string& text) {
  EnsureWindow().ui.fraRegions->setTitle(QString::fromStdString(text));
}

void frmSelectRegions::SetOperation(const std::string& text) {
  EnsureWindow().setWindowTitle(QString::fromStdString(text));
}

void frmSelectRegions::Show(ui::Prompt& prompt) {
  View& window = EnsureWindow();
  // Must be set before exec, as the first tick by the user already uses it.
  window.prompt = &prompt;
  modFormUtilities::RestoreFormPosition(&window);
  picker_.Shown();
  // Follows Shown so that the buttons match the picker's state at that point.
  window.UpdateButtons();
  window.exec();
  modFormUtilities::SaveFormPosition(&window);
  // The position is saved first, since this destroys the window; window_ then turns null and the
  // next call that needs a window builds a new one.
  delete window_.data();
}

/*
 * Runs a modal list picker whose window is made on demand and deleted after each showing. The
 * picker keeps the cancel flag, while the nested View turns Qt signals into calls of the virtual
 * hooks. A caller fills the list with AddItems, calls Show, then reads Cancel. Since the list and
 * caption live in the window, they must be set again before another showing.
 */
#include "items/forms/single_choice_picker.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>

#include "items/list_choices.h"
#include "ui_frm_choices.h"
#include "widgets/form_placement.h"

namespace items {

class SingleChoicePicker::View : public QDialog {
 public:
  explicit View(SingleChoicePicker& picker) : picker_(picker) {
    ui.setupUi(this);
    ui.lstChoices->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(ui.lstChoices, &QListWidget::currentRowChanged, this, [this](int row) {
      // Row -1 arrives when the list is cleared or loses its current entry; it must not enable OK
      // or reach the hook.
      if (row < 0) return;
      ui.cmdOK->setEnabled(true);
      picker_.EntryMadeCurrent(row);
    });
    connect(ui.lstChoices, &QListWidget::itemDoubleClicked, this, [this] { OK(); });
    connect(ui.cmdOK, &QPushButton::clicked, this, [this] { OK(); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] {
      picker_.cancel_ = true;
      reject();
    });
  }

  Ui::frmChoices ui;

 private:
  void OK() {
    // Cleared before Accept, so a derived class can still set it again from there.
    picker_.cancel_ = false;
    const QListWidgetItem* current = ui.lstChoices->currentItem();
    picker_.Accept(ui.lstChoices->currentRow(), current ? current->text().toStdString() : std::string());
    accept();
  }

  SingleChoicePicker& picker_;
};

SingleChoicePicker::SingleChoicePicker(const char* formName, const char* caption, bool keepEmptyTexts)
    : formName_(formName), caption_(caption), keepEmptyTexts_(keepEmptyTexts) {}

SingleChoicePicker::~SingleChoicePicker() {
  // The QPointer turns null once the window is gone, which prevents a second delete; widgets must
  // not be destroyed after the application object.
  if (window_ && QCoreApplication::instance()) delete window_.data();
}

SingleChoicePicker::View& SingleChoicePicker::EnsureWindow() {
  if (!window_) {
    window_ = new View(*this);
    window_->setObjectName(formName_);
    window_->setWindowTitle(caption_);
    // Closing by Esc or the close box sets no flag, so this default makes them count as cancelled.
    cancel_ = true;
    modFormUtilities::CentreForm(window_);
  }
  return *window_;
}

QDialog* SingleChoicePicker::Window() const { return window_.data(); }

void SingleChoicePicker::AddItems(const std::vector<std::string>& items, std::int16_t currentIndex) {
  QListWidget* list = EnsureWindow().ui.lstChoices;
  list->clear();
  for (const std::string& entry : ChoiceEntries(items, keepEmptyTexts_)) list->addItem(QString::fromStdString(entry));
  OkEnable(currentIndex >= 0);
  // The index counts the listed entries: if empty texts are dropped from "a", "", "b", then 1 is
  // "b".
  list->setCurrentRow(currentIndex);
  ItemsAdded(currentIndex);
}

void SingleChoicePicker::OkEnable(bool enabled) { EnsureWindow().ui.cmdOK->setEnabled(enabled); }

void SingleChoicePicker::SetCaption(const std::string& caption) {
  EnsureWindow().setWindowTitle(QString::fromStdString(caption));
}

void SingleChoicePicker::Show() {
  View& window = EnsureWindow();
  BeforeShowing(window);
  window.exec();
  // The hook runs before the delete, while the window can still be read.
  AfterClosing(window);
  delete window_.data();
}

}  // namespace items

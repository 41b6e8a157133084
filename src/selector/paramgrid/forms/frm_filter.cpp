/*
 * Connects the filter dialog's widgets to a FilterEditor, which holds the state and makes the
 * decisions. Widget signals and grid events call the editor, and ShowEditor then copies its state
 * back into the boxes and buttons. The grids need no such copying, because the editor works
 * directly on the ones inside the two views. PopulateForm must run before the dialog is used, and
 * accepting or rejecting it passes through done, which can keep it open.
 */
#include "selector/paramgrid/forms/frm_filter.h"

#include <QCursor>
#include <QMenu>

#include "grid/forms/criteria_grid_actions.h"
#include "grid/forms/frm_filter_save.h"
#include "grid/forms/sheet_grid_tip_look.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_key_codes.h"
#include "grid/sheet_grid_services.h"
#include "grid/spread_filter_utils.h"
#include "ui_frmFilter.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace {

constexpr int kDeleteKey = 46;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// What one criteria grid tells the dialog.
class frmFilter::CriteriaListener : public grid::SheetGridListener {
 public:
  // One listener serves one grid. Both share the form's editor, and so a single validating flag.
  CriteriaListener(frmFilter& form, grid::SheetGrid& grid) : form_(form), grid_(grid) {}

  void Click(int, int) override { form_.editor_->Validating() = false; }
  // Delete clears the selected criteria and the key code is zeroed to use up the keystroke. With
  // Shift held, the key is left to the grid.
  void KeyDown(int& keyCode, int shift) override {
    if (keyCode != kDeleteKey || (shift & grid::kShiftMask)) return;
    modSpreadFilterUtils::ClearFilterGridCells(grid_);
    keyCode = 0;
  }
  // Column 0 and row 0 are headers and are not checked. A criterion that fails sets cancel to keep
  // the user in the cell; a cancel already set is not reset.
  void LeaveCell(int col, int row, int, int, bool& cancel) override {
    if (col != 0 && row != 0 &&
        !modSpreadFilterUtils::ValidateFilterCell(form_.prompt_, grid_, col, row, form_.editor_->Validating(),
                                                  grid::FilterEditor::CheckCriterion))
      cancel = true;
  }
  void RightClick(int clickType, int col, int row, int, int) override {
    if (clickType != 0) return;
    grid_.SetFocus();
    // Set before the menu can open, because the menu's actions work on this grid.
    form_.popupGrid_ = &grid_;
    modSpreadFilterUtils::LeaveFilterCell(form_.prompt_, grid_, col, row, form_.editor_->Validating(),
                                          grid::FilterEditor::CheckCriterion, {},
                                          [this](bool zoomEnabled) {
                                            form_.mnuZoom_->setEnabled(zoomEnabled);
                                            form_.mnuPopupFilter_->setDefaultAction(form_.mnuZoom_);
                                            form_.mnuPopupFilter_->exec(QCursor::pos());
                                          });
  }

 private:
  frmFilter& form_;
  grid::SheetGrid& grid_;
};

frmFilter::frmFilter(ui::Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      ui_(std::make_unique<Ui::frmFilter>()),
      saveDialog_(std::make_unique<frmFilterSave>(this)) {
  // Creates the widgets, so it must come before the editor, which takes references to the grids
  // inside them.
  ui_->setupUi(this);
  // The size from the form's design becomes the smallest one the user can set.
  setMinimumSize(size());
  ui_->cboRowComp->addItems({grid::FilterEditor::kShowAllRows, grid::FilterEditor::kHideIdenticalRows});
  editor_ =
      std::make_unique<grid::FilterEditor>(prompt, ui_->vasFiltersTS->Grid(), ui_->vasFiltersTID->Grid(),
                                           [this](grid::FilterSave& choice, bool apply, bool selectAll,
                                                  const std::string& plural, const std::string& modeWord) {
                                             saveDialog_->PopupFilterSave(choice, apply, selectAll, plural, modeWord);
                                           });
  listenerTS_ = std::make_unique<CriteriaListener>(*this, ui_->vasFiltersTS->Grid());
  listenerTID_ = std::make_unique<CriteriaListener>(*this, ui_->vasFiltersTID->Grid());
  for (grid::SheetGridView* view : {ui_->vasFiltersTS, ui_->vasFiltersTID}) {
    modUtilities::SetSpreadTextTipAppearance(*view);
    modUtilities::SetListGridOptions(view->Grid());
    // The editor's constructor has already given both grids these ten columns.
    for (int col = 1; col <= 10; ++col)
      view->Grid().SetKeyRule(prompt, col,
                              [](ui::Prompt& told, int& key) { modSpreadFilterUtils::CriteriaKeyPress(told, key); });
  }
  ui_->vasFiltersTS->Grid().SetListener(listenerTS_.get());
  ui_->vasFiltersTID->Grid().SetListener(listenerTID_.get());
  // Stops a double quote as it is typed. Pasted text can still bring one in, which the
  // editingFinished handler below turns into a single quote.
  widgets::InstallKeyFilter(prompt, ui_->txtDescription, [](ui::Prompt&, int& key) {
    if (key == '"') key = 0;
  });

  // The form is the menu's parent, so Qt deletes the menu with it.
  mnuPopupFilter_ = new QMenu(this);
  mnuPopupFilter_->setObjectName("mnuPopupFilter");
  mnuZoom_ = mnuPopupFilter_->addAction("Zoom...", this, &frmFilter::mnuZoom_Click);
  mnuPopupFilter_->addSeparator();
  mnuPopupFilter_->addAction("Cut", this, &frmFilter::mnuCut_Click);
  mnuPopupFilter_->addAction("Copy", this, &frmFilter::mnuCopy_Click);
  mnuPopupFilter_->addAction("Paste", this, &frmFilter::mnuPaste_Click);
  mnuPopupFilter_->addSeparator();
  grid::AddEasyFillEntries(mnuPopupFilter_, modSpreadFilterUtils::kEasyFillExamples, [this](const std::string& example) {
    if (grid::SheetGrid* grid = ActiveGrid()) grid::EasyFillCriteria(*grid, example);
  });

  // activated fires for a choice by the user and not for setCurrentIndex, so ShowEditor can refill
  // the box without loading a filter again.
  connect(ui_->cboCurrentFilter, &QComboBox::activated, this, &frmFilter::cboCurrentFilter_Click);
  connect(ui_->cboRowComp, &QComboBox::activated, this,
          [this] { editor_->SetRowComparison(ui_->cboRowComp->currentText().toStdString()); });
  connect(ui_->txtDescription, &QLineEdit::textEdited, this,
          [this](const QString& text) { editor_->SetDescription(text.toStdString()); });
  connect(ui_->txtDescription, &QLineEdit::editingFinished, this, [this] {
    QString text = ui_->txtDescription->text();
    ui_->txtDescription->setText(text.replace('"', '\''));
    // setText does not emit textEdited, so the corrected text has to be handed to the editor here.
    editor_->SetDescription(text.toStdString());
  });
  connect(ui_->cmdSave, &QPushButton::clicked, this, [this] {
    editor_->SaveFilter(false, false);
    // Runs whatever the result: a completed save has changed the list and the chosen entry, and
    // otherwise the boxes are set to the values the editor still has.
    ShowEditor();
  });
  for (const auto& [button, selectAll] : {std::pair{ui_->cmdSaveApply, false}, {ui_->cmdSaveApplySelectAll, true}})
    connect(button, &QPushButton::clicked, this, [this, selectAll = selectAll] {
      if (editor_->SaveAndApply(selectAll)) {
        // accept goes through done and its check for changes. No question appears, because the
        // snapshot matches the grids after a successful SaveAndApply.
        accept();
        return;
      }
      ShowEditor();
    });
  connect(ui_->cmdDelete, &QPushButton::clicked, this, [this] {
    editor_->DeleteFilter();
    ShowEditor();
  });
  connect(ui_->cmdCopyTStoTID, &QPushButton::clicked, this, [this] { editor_->CopyTSToTID(); });
  connect(ui_->cmdClearTS, &QPushButton::clicked, this,
          [this] { grid::FilterEditor::ClearGrid(ui_->vasFiltersTS->Grid()); });
  connect(ui_->cmdClearTID, &QPushButton::clicked, this,
          [this] { grid::FilterEditor::ClearGrid(ui_->vasFiltersTID->Grid()); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the generated form class and CriteriaListener are complete types, as the
// owning pointers need to destroy them.
frmFilter::~frmFilter() = default;

void frmFilter::PopulateForm(const database::OpenModel& model, int& dataMode, grid::ColumnFilters& FiltersTS,
                             grid::ColumnFilters& FiltersTID, bool bSelectAll, selector::SelectorState* CSel,
                             std::vector<selector::SelectorState*> colSels) {
  editor_->Populate(model, dataMode, FiltersTS, FiltersTID, bSelectAll, CSel, std::move(colSels));
  ShowEditor();
}

// Blocks until the dialog closes, so the references passed in must stay valid until then. The
// result of exec is not passed on.
void frmFilter::PopulateAndShowFilterForm(const database::OpenModel& model, int& dataMode, grid::ColumnFilters& FiltersTS,
                                          grid::ColumnFilters& FiltersTID, bool bSelectAll,
                                          selector::SelectorState* CSel,
                                          std::vector<selector::SelectorState*> colSels) {
  PopulateForm(model, dataMode, FiltersTS, FiltersTID, bSelectAll, CSel, std::move(colSels));
  exec();
}

// Must follow any editor call that can change the list, the description or the options. The box is
// refilled before its index is set, since clearing it loses the selection.
void frmFilter::ShowEditor() {
  ui_->txtAppliedFilter->setText(Q(editor_->AppliedFilter()));
  ui_->cboCurrentFilter->clear();
  for (const grid::FilterEditor::ListEntry& entry : editor_->FilterList())
    ui_->cboCurrentFilter->addItem(Q(entry.name), QVariant::fromValue<qlonglong>(entry.id));
  ui_->cboCurrentFilter->setCurrentIndex(editor_->CurrentIndex());
  ui_->txtDescription->setText(Q(editor_->Description()));
  ui_->cboRowComp->setCurrentText(Q(editor_->RowComparison()));
  ui_->cmdDelete->setEnabled(editor_->DeleteEnabled());
  ui_->cmdSaveApply->setEnabled(editor_->SaveApplyEnabled());
}

// Loading replaces the grids' contents, and ShowEditor then brings the description, row comparison
// and Delete button in line with the chosen filter.
void frmFilter::cboCurrentFilter_Click(int index) {
  editor_->ChooseFilter(index);
  ShowEditor();
  ui_->cboRowComp->setFocus();
}

// accept and reject both end here, as do Escape and the window's close button through reject.
// Returning without calling the base class keeps the dialog open, and the position is saved only
// when it really closes.
void frmFilter::done(int result) {
  if (!editor_->ConfirmClose()) return;
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmFilter::showEvent(QShowEvent* event) {
  modFormUtilities::RestoreFormPosition(this);
  QDialog::showEvent(event);
}

// Gives the grid that was last right-clicked, not the one that has the focus. The menu actions
// test it for null before use.
grid::SheetGrid* frmFilter::ActiveGrid() const { return popupGrid_; }

void frmFilter::mnuZoom_Click() {
  // The validating flag goes along by reference, so the zoom dialog and the cell checks share the
  // same state.
  if (grid::SheetGrid* grid = ActiveGrid()) grid::ZoomCriteriaCell(this, *grid, editor_->Validating());
}

void frmFilter::mnuCopy_Click() {
  if (grid::SheetGrid* grid = ActiveGrid()) grid::CopyCriteriaBlock(*grid);
}

void frmFilter::mnuCut_Click() {
  if (grid::SheetGrid* grid = ActiveGrid()) grid::CutCriteriaBlock(*grid);
}

void frmFilter::mnuPaste_Click() {
  if (grid::SheetGrid* grid = ActiveGrid()) grid::PasteCriteriaBlock(*grid);
}

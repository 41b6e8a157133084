/*
 * Lists the locations and changes one at a time. BeforeShow must come first: it sets the mode and
 * model that later edits use and builds the rows, keyed by their names. The Modify button or a
 * double click leads to ModifyRow, which asks by text prompt, file dialog or folder dialog
 * depending on the key, applies the choice at once and refreshes that row. Closing therefore has
 * nothing left to save and undoes nothing.
 */
#include "shell/frm_folder_locations.h"

#include <QPushButton>
#include <QTreeWidget>

#include <exception>

#include "core/error_text.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "shell/folder_locations.h"
#include "shell/frm_folder_select.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

#include "ui_frmFolderLocations.h"

using widgets::Pixels;

frmFolderLocations::frmFolderLocations(ui::Prompt& prompt, core::Settings& settings, QWidget* parent)
    : QDialog(parent), prompt_(prompt), settings_(settings), ui_(std::make_unique<Ui::frmFolderLocations>()) {
  ui_->setupUi(this);
  ui_->lvList->setColumnWidth(0, Pixels(2000));
  ui_->lvList->setColumnWidth(1, Pixels(6000));
  // Wide enough for both columns together, with 8 pixels to spare.
  ui_->lvList->setMinimumWidth(Pixels(2000) + Pixels(6000) + 8);
  connect(ui_->cmdModify, &QPushButton::clicked, this, &frmFolderLocations::cmdModify_Click);
  connect(ui_->cmdClose, &QPushButton::clicked, this, &frmFolderLocations::cmdClose_Click);
  // The signal's item and column are dropped; the slot works from the selection, as it does for
  // the button.
  connect(ui_->lvList, &QTreeWidget::itemDoubleClicked, this, &frmFolderLocations::cmdModify_Click);
}

frmFolderLocations::~frmFolderLocations() = default;

// The model pointer is kept for later edits, so it must stay valid while the dialog is in use. A
// null model is accepted here and leaves the database name in the title empty.
void frmFolderLocations::BeforeShow(bool defaultModelVariantMode, database::OpenModel* model) {
  defaultMode_ = defaultModelVariantMode;
  model_ = model;
  setWindowTitle(QString::fromStdString(
      defaultMode_ ? std::string("Default File Locations - apply at New Database creation")
                   : "File Locations - for current database " +
                         modUtilities::GetFileBaseName(model ? model->ModelDatabasePath : std::string()) + ".mdb"));
  // Cleared first, so that a second call does not double the rows.
  ui_->lvList->clear();
  for (const char* row : shell::kLocationRows) {
    const std::string location = shell::LocationOfRow(settings_, row, defaultMode_);
    // Constructing the item with the list as parent appends it and gives the list ownership.
    auto* item = new QTreeWidgetItem(ui_->lvList, {row, QString::fromStdString(location)});
    ListUtils::SetItemKey(item, row);
  }
  ui_->lvList->setCurrentItem(ui_->lvList->topLevelItem(0));
  adjustSize();
  modFormUtilities::CentreForm(this);
}

// Changes only the shown text in the second column; a key that is not in the list is ignored.
void frmFolderLocations::SetLocation(const std::string& row, const std::string& location) {
  if (QTreeWidgetItem* item = ListUtils::FindItemByKey(ui_->lvList, row))
    item->setText(1, QString::fromStdString(location));
}

void frmFolderLocations::cmdModify_Click() {
  if (!ListUtils::ListViewHasSelection(ui_->lvList)) {
    prompt_.Say("Please select an Item to modify!", ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }
  // Keeps errors from leaving a Qt slot. Applying a folder for the open database with a null
  // model, for example, ends here as a message with error 91.
  try {
    ModifyRow(ListUtils::ItemKey(ui_->lvList->selectedItems().front()));
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say("Error in frmFolderLocations, cmdModify_Click: " + std::to_string(info.number) + " " + info.description,
                ui::Buttons::OK, ui::Icon::Exclamation);
  }
}

void frmFolderLocations::ModifyRow(const std::string& row) {
  if (row == shell::kTerminalRow) {
    const std::optional<std::string> command =
        prompt_.Input("Command of the terminal window that model runs are shown in, the run following it (for "
                      "example xterm -hold -e). Leave it empty for the desktop's terminal.",
                      "Terminal for Model Runs", shell::TerminalSetting());
    // No value means the prompt was cancelled. An empty text is a real answer and goes on to be
    // stored.
    if (!command) return;
    shell::SetTerminalSetting(*command);
    // Asks for the location again instead of showing the typed text, because an empty command
    // resolves to another terminal or to the background note.
    SetLocation(row, shell::LocationOfRow(settings_, row, defaultMode_));
    return;
  }
  if (row == shell::kTextEditorRow) {
    ui::FileDialog dialog;
    dialog.title = "Select Text Editor";
    dialog.folder = modUtilities::GetFolderOfPath(settings_.TextEditorPath);
    dialog.fileName = settings_.TextEditorPath;
    // Programs here carry no ".exe"; every file is offered.
    dialog.filters = {"All Files (*.*)|*"};
    const std::optional<std::string> chosen = prompt_.OpenFile(dialog);
    if (!chosen) return;
    // The editor is set the same way in both modes and needs no model.
    settings_.TextEditorPath = *chosen;
    SetLocation(row, *chosen);
    return;
  }
  frmFolderSelect select(prompt_, this);
  select.BeforeShow(shell::LocationOfRow(settings_, row, defaultMode_));
  select.exec();
  if (select.Cancel()) return;
  // Applied before the row is refreshed, so an exception leaves the old location on display.
  shell::ApplyFolderChoice(prompt_, settings_, model_, row, select.Path(), defaultMode_);
  SetLocation(row, select.Path());
}

void frmFolderLocations::cmdClose_Click() { accept(); }

/*
 * Keeps one process-wide set of callbacks that open the dialogs, so code here can show windows it
 * does not know. The setters fill or clear the set, and the show functions call what is there or
 * fall back quietly.
 */
#include "filters/home_commands.h"

#include <utility>

namespace filters {

namespace {

struct InstalledOpeners {
  ItemsFilterFileDialogOpener exportDialog;
  ItemsFilterFileDialogOpener importDialog;
  ItemsFilterManagementOpener management;
};

// Built on the first call, so a setter may run at any time, even during static initialisation.
InstalledOpeners& Installed() {
  static InstalledOpeners openers;
  return openers;
}

}  // namespace

void ShowExportItemsFilters() {
  if (Installed().exportDialog) Installed().exportDialog();
}

void ShowImportItemsFilters() {
  if (Installed().importDialog) Installed().importDialog();
}

void SetItemsFilterFileDialogOpeners(ItemsFilterFileDialogOpener exportDialog, ItemsFilterFileDialogOpener importDialog) {
  Installed().exportDialog = std::move(exportDialog);
  Installed().importDialog = std::move(importDialog);
}

ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem, const std::string& callerCode) {
  if (const ItemsFilterManagementOpener& opener = Installed().management) return opener(selectedItem, callerCode);
  return {false, selectedItem};
}

void SetItemsFilterManagementOpener(ItemsFilterManagementOpener opener) { Installed().management = std::move(opener); }

}  // namespace filters

// The parts of the main window's start-up that prepare its controls: the display combos, the
// recent databases of the File menu, the entries that depend on the model family and the help
// context of the home page.
#include <QAction>
#include <QComboBox>

#include "core/settings.h"
#include "database/model_family.h"
#include "selector/forms/data_page.h"
#include "shell/frm_home.h"
#include "ui_frmHome.h"

namespace {

// Clears first, so a second call does not double the entries. Adding to an empty combo makes its
// first entry current, which sends change signals; the caller has to allow for them.
void Fill(QComboBox* combo, std::initializer_list<const char*> entries) {
  combo->clear();
  for (const char* entry : entries) combo->addItem(entry);
}

}  // namespace

void frmHome::FillDisplayCombos() {
  // Raised while the two display combos are filled, since filling and choosing send change signals
  // that would otherwise run as if the user had made a choice. The selection is therefore told the
  // same values directly.
  dataPage_->SuppressControlEvents = true;
  Fill(ui_->cboDisplayParams, {"Parameters: Non-BASE", "Parameters: All", "Parameters: BASE"});
  // The index is also the mode: 1 is "All" both in the combo and in SetParamsDisplayMode. The
  // items combo below follows the same rule, so the order of the entries must not change by
  // itself.
  ui_->cboDisplayParams->setCurrentIndex(1);
  Selection().SetParamsDisplayMode(1);
  Fill(ui_->cboHomeDisplayWhat, {"Items: Modified", "Items: All", "Items: BASE"});
  ui_->cboHomeDisplayWhat->setCurrentIndex(1);
  Selection().SetItemsDisplayOption(1);
  dataPage_->SuppressControlEvents = false;

  auto* view = client_->findChild<QComboBox*>("cboTypeData");
  view->clear();
  // Each entry carries its number as item data, so the code can be read without relying on the
  // text or the position.
  view->addItem("TS data", 0);
  view->addItem("TID data", 1);
  view->addItem("TS,TID data", 2);
  // Adding the first entry has made it current; -1 takes that back and leaves the combo with no
  // choice.
  view->setCurrentIndex(-1);
}

// Sets captions and visibility by one test, TIMES or not. The closing block acts in one direction
// for each family: it hides two Tools entries for TIMES and renames the Help entries otherwise, so
// it counts on a form in its initial state.
void frmHome::AdaptMenusToFamily() {
  const bool times = core::IsTimesFamily(settings_.Family);
  ui_->mnuFileImportGAMSDD->setText(times ? "TIMES &GAMS DD..." : "&GAMS DD...");
  ui_->mnuEditRegionGenTemplate->setVisible(!times);
  ui_->mnuCheckIntegrityOfTimeSlices->setVisible(true);
  ui_->mnuGenerateGlobalTimeSlices->setVisible(true);
  ui_->mnuEditGlobalTSOrder->setVisible(true);
  ui_->mnuEditGlobalTSOrder->setText(times ? "Edit Global TimeSlice Order (SET ALL_TS)..."
                                           : "Edit Report &Directives File (RUNRPT.INC)...");
  // A submenu's place in its parent menu belongs to its menuAction. Calling setVisible on the menu
  // itself would act on the popup window instead.
  ui_->mnuRunNameModelVariants->menuAction()->setVisible(!times);
  ui_->mnuRunDefaultMilestoneYearsBandE->setVisible(times);
  ui_->mnuRunMode->menuAction()->setVisible(!times);
  ui_->mnuRunSeparator2->setVisible(!times);
  ui_->mnuViewCaseFile->setVisible(!times);
  if (times) {
    ui_->mnuToolsItem_0->setVisible(false);
    ui_->mnuToolsItem_1->setVisible(false);
  } else {
    ui_->mnuHelpItem_1->setText("ZAZUVAd6-MARKAL &User Manual");
    ui_->mnuHelpItem_2->setText("ZAZUVAd6-MARKAL &Load Templates Manual");
    ui_->mnuHelpItem_2->setEnabled(true);
  }
}

// The topics of the help file that belong to the scenario frame and its buttons.
void frmHome::SetHelpContextIds() {
  const std::pair<QWidget*, qlonglong> topics[] = {{ui_->fraScenarios, 1000000576},
                                                   {ui_->cmdHomeEditScen, 1000000640},
                                                   {ui_->cmdHomeDeleteScen, 1000000624},
                                                   {ui_->cmdAddScen, 1000000672},
                                                   {ui_->cmdAddAllScen, 1000000672}};
  // The form declares no such property, so Qt keeps it as a dynamic one, to be read back under the
  // same name.
  for (const auto& [control, topic] : topics) control->setProperty("HelpContextID", topic);
}

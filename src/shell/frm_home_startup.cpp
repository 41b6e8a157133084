// The parts of the main window's start-up that prepare its controls: the display combos, the
// recent databases of the File menu, the entries that depend on the model family and the help
// context of the home page.
#include <QAction>
#include <QComboBox>

#include "core/settings.h"
#include "database/model_family.h"
#include "selector/forms/data_page.h"
#include "shell/frm_home.h"

namespace {

void Fill(QComboBox* combo, std::initializer_list<const char*> entries) {
  combo->clear();
  for (const char* entry : entries) combo->addItem(entry);
}

}  // namespace

void frmHome::FillDisplayCombos() {
  dataPage_->SuppressControlEvents = true;
  auto* params = client_->findChild<QComboBox*>("cboDisplayParams");
  Fill(params, {"Parameters: Non-BASE", "Parameters: All", "Parameters: BASE"});
  params->setCurrentIndex(1);
  Selection().SetParamsDisplayMode(1);
  auto* items = client_->findChild<QComboBox*>("cboHomeDisplayWhat");
  Fill(items, {"Items: Modified", "Items: All", "Items: BASE"});
  items->setCurrentIndex(1);
  Selection().SetItemsDisplayOption(1);
  dataPage_->SuppressControlEvents = false;

  auto* view = client_->findChild<QComboBox*>("cboTypeData");
  view->clear();
  view->addItem("TS data", 0);
  view->addItem("TID data", 1);
  view->addItem("TS,TID data", 2);
  view->setCurrentIndex(-1);
}

void frmHome::AdaptMenusToFamily() {
  const bool times = core::IsTimesFamily(settings_.Family);
  MenuEntry("mnuFileImportGAMSDD")->setText(times ? "TIMES &GAMS DD..." : "&GAMS DD...");
  MenuEntry("mnuEditRegionGenTemplate")->setVisible(!times);
  MenuEntry("mnuCheckIntegrityOfTimeSlices")->setVisible(true);
  MenuEntry("mnuGenerateGlobalTimeSlices")->setVisible(true);
  QAction* order = MenuEntry("mnuEditGlobalTSOrder");
  order->setVisible(true);
  order->setText(times ? "Edit Global TimeSlice Order (SET ALL_TS)..." : "Edit Report &Directives File (RUNRPT.INC)...");
  MenuEntry("mnuRunNameModelVariants")->setVisible(!times);
  MenuEntry("mnuRunDefaultMilestoneYearsBandE")->setVisible(times);
  MenuEntry("mnuRunMode")->setVisible(!times);
  MenuEntry("mnuRunSeparator2")->setVisible(!times);
  MenuEntry("mnuViewCaseFile")->setVisible(!times);
  if (times) {
    MenuEntry("mnuToolsItem(0)")->setVisible(false);
    MenuEntry("mnuToolsItem(1)")->setVisible(false);
  } else {
    MenuEntry("mnuHelpItem(1)")->setText("ZAZUVAd6-MARKAL &User Manual");
    MenuEntry("mnuHelpItem(2)")->setText("ZAZUVAd6-MARKAL &Load Templates Manual");
    MenuEntry("mnuHelpItem(2)")->setEnabled(true);
  }
}

// The topics of the help file that belong to the scenario frame and its buttons.
void frmHome::SetHelpContextIds() {
  const std::pair<const char*, qlonglong> topics[] = {{"fraScenarios", 1000000576},
                                                      {"cmdHomeEditScen", 1000000640},
                                                      {"cmdHomeDeleteScen", 1000000624},
                                                      {"cmdAddScen", 1000000672},
                                                      {"cmdAddAllScen", 1000000672}};
  for (const auto& [control, topic] : topics) client_->findChild<QWidget*>(control)->setProperty("HelpContextID", topic);
}

/*
 * Puts the home form's controls into their starting state: combo entries, menu texts, visibility
 * and help topics. The display combos are filled while the data page's event flag is up, and the
 * choice they show is written straight to the selection, so the two agree from the start. The menu
 * entries follow a single flag, true for TIMES.
 */
#include "shell/home_startup.h"

#include <QAction>
#include <QComboBox>

#include "scenarios/selection/selection.h"
#include "selector/forms/data_page.h"
#include "ui_frmHome.h"

namespace shell {

namespace {

void Fill(QComboBox* combo, std::initializer_list<const char*> entries) {
  combo->clear();
  for (const char* entry : entries) combo->addItem(entry);
}

}  // namespace

void FillDisplayCombos(Ui::frmHome& form, QComboBox& typeData, selector::DataPage& page,
                       scenarios::Selection& selection) {
  // The flag stays up until both combos are done, since clear, addItem and setCurrentIndex can
  // each signal a change of index.
  page.SuppressControlEvents = true;
  Fill(form.cboDisplayParams, {"Parameters: Non-BASE", "Parameters: All", "Parameters: BASE"});
  form.cboDisplayParams->setCurrentIndex(1);
  // Written here to match index 1, "Parameters: All", and not left to a combo event.
  selection.SetParamsDisplayMode(1);
  Fill(form.cboHomeDisplayWhat, {"Items: Modified", "Items: All", "Items: BASE"});
  form.cboHomeDisplayWhat->setCurrentIndex(1);
  selection.SetItemsDisplayOption(1);
  page.SuppressControlEvents = false;

  typeData.clear();
  typeData.addItem("TS data", 0);
  typeData.addItem("TID data", 1);
  typeData.addItem("TS,TID data", 2);
  // Qt selects the first entry added to an empty combo, so that choice is taken back; -1 means
  // none.
  typeData.setCurrentIndex(-1);
}

void AdaptMenusToFamily(Ui::frmHome& form, bool times) {
  form.mnuFileImportGAMSDD->setText(times ? "TIMES &GAMS DD..." : "&GAMS DD...");
  form.mnuEditRegionGenTemplate->setVisible(!times);
  form.mnuCheckIntegrityOfTimeSlices->setVisible(true);
  form.mnuGenerateGlobalTimeSlices->setVisible(true);
  form.mnuEditGlobalTSOrder->setVisible(true);
  form.mnuEditGlobalTSOrder->setText(times ? "Edit Global TimeSlice Order (SET ALL_TS)..."
                                           : "Edit Report &Directives File (RUNRPT.INC)...");
  // A submenu is hidden through its menu action; setVisible on the QMenu would act on the popup
  // window itself.
  form.mnuRunNameModelVariants->menuAction()->setVisible(!times);
  form.mnuRunDefaultMilestoneYearsBandE->setVisible(times);
  form.mnuRunMode->menuAction()->setVisible(!times);
  form.mnuRunSeparator2->setVisible(!times);
  form.mnuViewCaseFile->setVisible(!times);
  // Neither branch undoes the other: a call with false after one with true leaves both tools
  // entries hidden.
  if (times) {
    form.mnuToolsItem_0->setVisible(false);
    form.mnuToolsItem_1->setVisible(false);
  } else {
    form.mnuHelpItem_1->setText("ZAZUVAd6-MARKAL &User Manual");
    form.mnuHelpItem_2->setText("ZAZUVAd6-MARKAL &Load Templates Manual");
    form.mnuHelpItem_2->setEnabled(true);
  }
}

void SetHelpContextIds(Ui::frmHome& form) {
  const std::pair<QWidget*, qlonglong> topics[] = {{form.fraScenarios, 1000000576},
                                                   {form.cmdHomeEditScen, 1000000640},
                                                   {form.cmdHomeDeleteScen, 1000000624},
                                                   {form.cmdAddScen, 1000000672},
                                                   {form.cmdAddAllScen, 1000000672}};
  for (const auto& [control, topic] : topics) control->setProperty("HelpContextID", topic);
}

}  // namespace shell

// Every dialog formview shows opens, on the demonstration model, at a size that shows each text of
// its labels, buttons, boxes and column headings whole.

#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "formview/cut_texts.h"
#include "formview/form_registry.h"
#include "formview/form_session.h"
#include "platform/dao/database.h"
#include "support/model_fixture.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace {

// Checks each window as it shows, once its layout has settled, then closes it, so that the dialog
// that formview waits for ends; a message box is answered with its default button, as a user
// answers it with Return, and not checked: it sizes itself to its text.
class WindowsCheckedAsTheyShow : public QObject {
 public:
  WindowsCheckedAsTheyShow() { qApp->installEventFilter(this); }
  ~WindowsCheckedAsTheyShow() override { qApp->removeEventFilter(this); }

  std::vector<std::string> cuts;
  int checked = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow() &&
        (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Window)) {
      QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] { CheckAndClose(window); });
    }
    return false;
  }

 private:
  void CheckAndClose(const QPointer<QWidget>& window) {
    if (!window || !window->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(window.data())) {
      QAbstractButton* answer = box->defaultButton();
      if (!answer && !box->buttons().isEmpty()) answer = box->buttons().first();
      if (answer) answer->click();
      return;
    }
    ++checked;
    for (const formtexts::CutText& cut : formtexts::CutTexts(*window))
      cuts.push_back(window->objectName().toStdString() + ": " + formtexts::Describe(cut));
    window->close();
    if (window && window->isVisible()) window->hide();  // a window that refuses to close
  }
};

struct Shown {
  std::string form;
  std::string argument;
};

// Each dialog with its default filling (the run control file's editor on the built template: the
// program root made for the test has none), and the item dialogs as the gallery shows them.
std::vector<Shown> DialogsToOpen() {
  std::vector<Shown> shown;
  for (const formview::FormEntry* form : formview::Forms())
    shown.push_back({form->name, form->name == "frmEditor" ? testsupport::BuiltDatabaseFile("Template.GEN") : ""});
  for (const Shown& more :
       {Shown{"frmAddItem", "C edit"}, Shown{"frmAddItemTIMES", "Edit PPCOAL!REGION1"},
        Shown{"frmAddItemTIMES", "Copy PPCOAL!REGION1"}, Shown{"frmAddItemTIMESTimeSlice", "Edit S!REGION1"}})
    shown.push_back(more);
  return shown;
}

// The cut texts of the windows the dialog shows on the database, each window at its first-time size.
std::vector<std::string> CutTextsOf(const Shown& dialog, const std::string& database) {
  const testsupport::TempSettings noStoredPlaces;
  WindowsCheckedAsTheyShow windows;
  EXPECT_TRUE(formview::ShowForm(*formview::FindForm(dialog.form), database, dialog.argument));
  EXPECT_GT(windows.checked, 0) << "no window showed";
  return windows.cuts;
}

TEST(DialogTexts, EveryDialogOpensWithItsTextsWhole) {
  const std::string demo = testsupport::BuiltDatabaseFile("DemoModel.mdb");
  for (const Shown& dialog : DialogsToOpen()) {
    SCOPED_TRACE(dialog.form + " " + dialog.argument);
    for (const std::string& cut : CutTextsOf(dialog, demo)) ADD_FAILURE() << cut;
  }
}

// A scenario description of the longest the database takes: every item dialog widens for it.
TEST(DialogTexts, ItemDialogsShowALongScenarioDescriptionWhole) {
  const testsupport::TempDir folder;
  const std::string database = folder.File("DemoModel.mdb");
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), database);
  dao::Database::Open(database)->Execute(
      "UPDATE tblScenarios SET Description = 'Base scenario of the demonstration model: its years, regions, "
      "commodities and processes as delivered' WHERE ScenarioName = 'BASE'");
  for (const Shown& dialog : {Shown{"frmAddItem", "E edit"}, Shown{"frmAddItemTIMES", "Edit PPCOAL!REGION1"},
                              Shown{"frmAddItemTIMESTimeSlice", "Edit S!REGION1"},
                              Shown{"frmAddItemTIMESTradeProcess", "Edit TRDELC"}}) {
    SCOPED_TRACE(dialog.form + " " + dialog.argument);
    for (const std::string& cut : CutTextsOf(dialog, database)) ADD_FAILURE() << cut;
  }
}

}  // namespace

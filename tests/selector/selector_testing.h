#pragma once
// What the data page's tests share: the main window's test set-up (shell/shell_testing.h) and a
// fixture database opened in a main window as File, Open opens it.

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "database/open_recordsets.h"
#include "scenarios/home_page.h"
#include "scenarios/list_rows.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "session/open_database.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell/shell_testing.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"

namespace selectortest {

// The data page's tabs that the tests show.
inline constexpr int kProcessesTab = 2;
inline constexpr int kParametersTab = 8;

class DataPageTest : public shelltest::ShellTest {
 protected:
  explicit DataPageTest(testsupport::FixtureOptions options = {}) : model(std::move(options)) {
    model.FollowModel([this] { return home_ ? home_->OpenModelOrNull() : nullptr; });
  }
  void TearDown() override {
    home_.reset();
    ShellTest::TearDown();
  }

  // Opens the test's fixture in a new main window; `beforeOpen` changes the fixture first.
  frmHome& Open(const std::function<void(dao::Database&)>& beforeOpen = {}) {
    if (beforeOpen) beforeOpen(model.Db());
    home_ = std::make_unique<shelltest::ProgramHome>(prompt);
    OpenIn(*home_, model);
    return *home_;
  }
  // Opens a fixture in the window, as File, Open does, the first time for that database.
  void OpenIn(frmHome& home, testsupport::ModelFixture& fixture) {
    fixture.Close();
    prompt.Press(ui::Answer::OK);  // the database status, shown at a database's first open
    session::OpenDatabase(home.Session(), fixture.Path());
  }

  frmHome& Home() { return *home_; }
  // The model the window opened, and its database.
  database::OpenModel& TheModel() { return home_->Model(); }
  dao::Database& Db() { return database::DatabaseOf(TheModel()); }
  // The settings and the selection the window keeps.
  core::Settings& ProgramSettings() { return home_->ProgramSettings(); }
  scenarios::Selection& Selection() { return home_->Selection(); }
  selector::DataPage& Page() { return home_->DataPageController(); }
  CSelector& Selector(const std::string& component) { return *Page().GetCsel(component); }
  template <class T = QWidget>
  T* Control(const char* name) {
    return home_->findChild<T*>(name);
  }
  QTabWidget* Tabs() { return Control<QTabWidget>("tabDataTabs"); }
  // Chooses the combo's entry as a user does.
  void Choose(const char* combo, int index) {
    QComboBox* box = Control<QComboBox>(combo);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Scenarios and cases selected, BASE editable (the first selected scenario, with its mark):
  // every data mode is offered.
  void SelectScenariosAndCases() {
    Selection().SetSelectedScenariosPresent(true);
    Selection().SetSelectedCasesPresent(true);
    Selection().SetEditScenarioName("BASE");
    home_->Home().lvSelectedScenarios().SetIcon(0, scenarios::icon::kEditableBase);
  }

  testsupport::ModelFixture model;

 private:
  std::unique_ptr<frmHome> home_;
};

}  // namespace selectortest

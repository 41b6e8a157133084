#pragma once
// Tests of the period dialogs: a TIMES program with the fixture's database open through the open
// sequence (data and results years 2005 to 2030), and a main window whose period commands show the
// real dialogs.

#include <QListWidget>

#include <initializer_list>
#include <string>
#include <vector>

#include "newdb/forms/period_commands.h"
#include "session/main_window_session.h"
#include "session/open_test.h"
#include "support/query_rows.h"

namespace newdbtest {

// The main window of the session tests, showing the period dialogs of the File menu on the model of
// its own session.
class PeriodDialogsPort : public sessiontest::RecordingPort {
 public:
  explicit PeriodDialogsPort(ui::Prompt& prompt) : session{prompt, *this} {}

  bool ShowDatabaseChangeDialog(session::DatabaseChange change) override {
    calls.push_back("ShowDatabaseChangeDialog");
    const auto closeGrids = [this] { CloseGridDataControls(); };
    return change == session::DatabaseChange::AddPeriods
               ? newdb::ShowAddPeriods(session.Prompt(), session.Model(), settings, closeGrids)
               : newdb::ShowDeletePeriods(session.Prompt(), session.Model(), settings, closeGrids);
  }

  session::MainWindowSession session;
};

class PeriodDialogTest : public sessiontest::OpenTest {
 protected:
  void SetUp() override {
    OpenTest::SetUp();
    OpenFirstTime();
    prompt.Clear();
  }
  // Closes the database and opens it again in the session of `port`, whose File menu shows the real
  // period dialogs; the port's calls so far are forgotten.
  void ReopenIn(PeriodDialogsPort& port) {
    port.settings = home.settings;
    OpenTest::ReopenIn(port.session);
    port.calls.clear();
  }
  // The year columns of a table of the open database, in table order.
  std::vector<std::string> YearColumns(const std::string& table) {
    std::vector<std::string> years;
    for (const std::string& name :
         testsupport::QueryColumn(Db(), "SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
      if (name.size() == 5 && name[0] == 'T') years.push_back(name.substr(1));
    return years;
  }
};

inline std::vector<std::string> Entries(const QListWidget* list) {
  std::vector<std::string> entries;
  for (int row = 0; row < list->count(); ++row) entries.push_back(list->item(row)->text().toStdString());
  return entries;
}

inline void Select(QListWidget* list, std::initializer_list<const char*> entries) {
  for (const char* entry : entries) {
    const auto found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry;
    found.front()->setSelected(true);
  }
}

}  // namespace newdbtest

// The Excel export dialog's workbooks imported back through `xchg import-excel`: a scenario with
// two regions and _GLOBAL, comments, Null values, I/E codes and trade rows, exported in each layout
// with all the model's years, comes back with the same rows into a new scenario of the same
// database and into a fresh database.

#include <filesystem>

#include "exchange/forms/frm_export_data_xl.h"
#include "export_dialog_test.h"
#include "platform/launcher/scripted_launcher.h"
#include "scenarios/home_commands.h"
#include "support/command_output.h"
#include "support/environment.h"
#include "support/qt_application.h"
#include "ui_frmExportDataXL.h"

namespace exchangetest {
namespace {

using Lines = std::vector<std::string>;

// The rows of a table or query whose ScenarioName is the scenario, without it, in key order.
Lines Keyed(dao::Database& db, const std::string& table, const std::string& scenario) {
  Lines rows;
  for (auto reader = db.OpenReader("SELECT * FROM " + table + " WHERE ScenarioName = ?", {dao::Value(scenario)});
       reader.Next();) {
    std::string row;
    for (int i = 0; i < reader.FieldCount(); ++i) {
      if (reader.FieldName(i) == "ScenarioName" || reader.FieldName(i) == "ID") continue;
      const dao::Value value = reader.Get(i);
      row += reader.FieldName(i) + "=" + (value.IsNull() ? "null" : value.ToText()) + ";";
    }
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Every row of a table, in key order.
Lines All(dao::Database& db, const std::string& table) {
  Lines rows;
  for (auto reader = db.OpenReader("SELECT * FROM " + table); reader.Next();) {
    std::string row;
    for (int i = 0; i < reader.FieldCount(); ++i)
      if (reader.FieldName(i) != "ID") row += reader.FieldName(i) + "=" + reader.Get(i).TextOr("null") + ";";
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

class ExportDataXLRoundTrip : public ExportDialogTest {
 protected:
  void SetUp() override {
    ExportDialogTest::SetUp();
    ieColumn_ = TheModel().Flags.IEColumn;
    Exec("UPDATE tblITEMS SET Description = Item WHERE Description IS NULL OR Description = ''");
    Exec("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES "
         "('BASE', 'REGION1', 'PP1', 'line one'), ('BASE', 'REGION1', 'ELC', 'a comment')");
    Exec("INSERT OR IGNORE INTO tblUNITS (UnitID) VALUES ('GW'), ('PJ')");
    Exec("INSERT INTO tblItemsUnits (Region, Item, UnitComponent, UnitID) VALUES "
         "('REGION1', 'PP1', 'TCAP', 'GW'), ('REGION1', 'ELC', 'COMM', 'PJ')");
    const std::vector<std::string>& years = TheModel().Periods.PeriodColumnNames;
    Exec("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
         "LibraryOperator, IEOptCode, HasComment, " + years[0] + ", " + years[1] + ") VALUES "
         "('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', NULL, 3, 1, 0.1, NULL), "
         "('REGION2', '-', 'PP2', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', NULL, 2, 0, 12, 3), "
         "('REGION1', 'REGION2', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', NULL, 3, 0, 5, NULL)");
    Exec("INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
         "Parameter, Comment) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', '10 years')");
    Exec("UPDATE tblPARAMDATA SET GroupFlags = 1 WHERE Parameter = 'LIFE'");
    Exec("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
         "HasComment, Value) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'LIFE', 1, 30), "
         "('REGION2', '-', 'PP2', '-', '-', '-', '-', '-', 'BASE', 'LIFE', 0, NULL)");
    Exec("INSERT INTO tblTIDDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
         "Parameter, Comment) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'LIFE', 'thirty')");
  }

  // BASE exported from the dialog with every region and year; the workbook's path.
  std::string ExportFromDialog(bool oldLayout) {
    launcher::ScriptedLauncher launcher;
    frmExportDataXL dialog{prompt, launcher, TheModel(), home.settings, home.selection};
    dialog.FormLoad();
    Ui::frmExportDataXL& ui = dialog.Controls();
    ui.cboScenario->setCurrentIndex(ui.cboScenario->findText("BASE"));
    ui.txtScenarioDisk->setText(oldLayout ? "ROUNDOLD" : "ROUNDNEW");
    (oldLayout ? ui.optOldFormat : ui.optNewFormat)->setChecked(true);
    prompt.Press(ui::Answer::OK);
    dialog.cmdOK_Click();
    const std::string path = WorkFile(oldLayout ? "roundold.xlsx" : "roundnew.xlsx");
    EXPECT_TRUE(std::filesystem::exists(path)) << prompt.Texts().back();
    return path;
  }

  testsupport::CommandOutput ImportExcel(const std::string& database, const std::string& book,
                                         const std::string& scenario) {
    return testsupport::RunCommand(testsupport::BuildFolder() + "/tools/xchg/xchg " + database + " import-excel " +
                                   book + " --scenario " + scenario + (ieColumn_ ? " --ie" : "") +
                                   " --in-place 2>&1");
  }

  // Known differences, made in the source before comparing. As in the scenario file's round trip: a
  // row without a library operator comes back with "N", as an import without that column writes.
  // The old layout's readers keep six sets of an item and three of a region: no item or region of
  // the fixture has more.
  static void KnownDifferences(dao::Database& db) {
    for (const char* table : {"tblTDATA", "tblTIDDATA"})
      db.Execute(std::string("UPDATE ") + table +
                 " SET LibraryOperator = 'N' WHERE ScenarioName = 'BASE' AND LibraryOperator IS NULL");
  }

  // The tables compared, each as far as the export writes it.
  static std::vector<std::string> Exported() {
    const std::string regions = " Region IN ('REGION1', 'REGION2', '_GLOBAL')";
    return {"(SELECT tblSETS.* FROM tblSETS INNER JOIN tblITEMS ON tblSETS.Item = tblITEMS.Item AND tblSETS.Region = "
            "tblITEMS.Region WHERE tblSETS." + regions + " AND tblSETS.Item NOT IN ('_', 'TOTAL_COM', 'TOTAL_PRC') "
            "AND Component IN ('C', 'D', 'E', 'S', 'T', 'W', '5') AND NOT (Component = 'D' AND GroupFlags = 5))",
            "(SELECT * FROM tblItemsComments WHERE" + regions + ")",
            "(SELECT * FROM tblTDATA WHERE" + regions + ")",
            "(SELECT * FROM tblTIDDATA WHERE" + regions + ")",
            "(SELECT * FROM tblTDataComments WHERE" + regions + ")",
            "(SELECT * FROM tblTIDDataComments WHERE" + regions + ")"};
  }

  bool ieColumn_ = false;  // the model's, read while it is open
};

TEST_F(ExportDataXLRoundTrip, BothLayoutsComeBackIntoANewScenario) {
  const std::string newBook = ExportFromDialog(false);
  const std::string oldBook = ExportFromDialog(true);
  Exec("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('COPYN', 'n'), ('COPYO', 'o')");
  CloseModel();
  for (const auto& [book, target] : {std::pair{newBook, "COPYN"}, std::pair{oldBook, "COPYO"}}) {
    SCOPED_TRACE(target);
    const testsupport::CommandOutput run = ImportExcel(model.Path(), book, target);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\nbad: 0\n"), std::string::npos) << run.out;
    auto db = dao::Database::Open(model.Path(), dao::OpenMode::Exclusive);
    KnownDifferences(*db);
    for (const std::string& table : Exported())
      EXPECT_EQ(Keyed(*db, table, target), Keyed(*db, table, "BASE")) << table;
  }
}

TEST_F(ExportDataXLRoundTrip, BothLayoutsComeBackIntoAFreshDatabase) {
  // Every item with its units, so that the import adds no unit defaults (nor their capacity rows).
  Exec("INSERT INTO tblItemsUnits (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'DEMA', 'COMM', 'PJ'), "
       "('REGION1', 'DEMP', 'COMM', 'PJ'), ('REGION1', 'UC1', 'USRCON', 'none'), ('REGION2', 'ELC', 'COMM', 'PJ'), "
       "('REGION2', 'PP2', 'TACT', 'PJ'), ('REGION2', 'PP2', 'TCAP', 'GW')");
  const std::string newBook = ExportFromDialog(false);
  const std::string oldBook = ExportFromDialog(true);
  CloseModel();
  auto source = dao::Database::Open(model.Path(), dao::OpenMode::Exclusive);
  KnownDifferences(*source);
  const std::string items =
      "(SELECT tblITEMS.*, tblSETS.ScenarioName AS ScenarioName, GroupFlags FROM tblITEMS INNER JOIN tblSETS ON "
      "tblSETS.Item = tblITEMS.Item AND tblSETS.Region = tblITEMS.Region WHERE tblITEMS.Region IN ('REGION1', "
      "'REGION2', '_GLOBAL') AND tblITEMS.Item NOT IN ('_', 'TOTAL_COM', 'TOTAL_PRC') AND Component IN ('C', 'D', "
      "'E', 'S', 'T', 'W', '5') AND NOT (Component = 'D' AND GroupFlags = 5))";
  std::vector<std::string> tables = Exported();
  tables.push_back(items);
  tables.push_back("(SELECT u.*, i.ScenarioName FROM tblItemsUnits AS u INNER JOIN " + items +
                   " AS i ON u.Region = i.Region AND u.Item = i.Item)");
  for (const auto& [book, layout] : {std::pair{newBook, "new"}, std::pair{oldBook, "old"}}) {
    SCOPED_TRACE(layout);
    testsupport::ModelFixture fresh;
    PrepareCopyTarget(fresh);
    const testsupport::CommandOutput run = ImportExcel(fresh.Path(), book, "COPY");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\nbad: 0\n"), std::string::npos) << run.out;
    ASSERT_EQ(Keyed(fresh.Db(), "tblTDATA", "COPY").size(), 3u);  // the trade row too
    for (const std::string& table : tables)
      EXPECT_EQ(Keyed(fresh.Db(), table, "COPY"), Keyed(*source, table, "BASE")) << table;
    EXPECT_EQ(All(fresh.Db(), "tblRegions"), All(*source, "tblRegions"));
    fresh.Close();
  }
}

}  // namespace
}  // namespace exchangetest

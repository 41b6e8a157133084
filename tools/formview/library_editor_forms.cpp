// The library parameter editor that formview shows. The filler makes a library of its own (a copy
// of the open database flagged as a library, with a FLO_DELIV row for PPCOAL and COA), links the
// open database to it and makes PPCOAL of REGION1 a library technology of three instances in the
// editable scenario BASE: NCAP_COST "×" 1.1, PRC_CAPACT (time-independent) "+" 0.5 and FLO_DELIV
// on COA "L". "0:<technology>" shows mode 0 for the technology in REGION1, "2" mode 2 on the
// technology's time-series rows, selected whole in a data grid of their own.

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "database/grid_column_widths.h"
#include "formview/form_registry.h"
#include "grid/sheet_grid.h"
#include "library/attached_tables.h"
#include "library/editor/library_editor.h"
#include "library/forms/frm_edit_lib_tech_params.h"
#include "platform/dao/database.h"
#include "platform/folders/file_copy.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace {

constexpr const char* kTechnology = "PPCOAL";

void MakeLibrary(const database::OpenModel& model, const std::string& path) {
  folders::CopyFileComplete(database::DatabaseOf(model).Path(), path);
  std::unique_ptr<dao::Database> library = dao::Database::Open(path);
  library->Execute("DELETE FROM tblUniversal WHERE [Key] = 'IsLibraryDatabase'");
  library->Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('IsLibraryDatabase', 'True')");
  std::string columns, values;
  double value = 0.8;
  for (const std::string& column : model.Periods.PeriodColumnNames) {
    columns += ", " + dao::QuoteIdent(column);
    values += ", " + std::to_string(value);
    value += 0.05;
  }
  library->Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
                   "Parameter, LibraryOperator" + columns + ") VALUES ('REGION1', '-', ?, 'COA', '-', '-', '-', '-', "
                   "'BASE', 'FLO_DELIV', 'N'" + values + ")",
                   {kTechnology});
  library->Close();
}

// The three map rows and the local rows that follow them.
void LinkTechnology(const database::OpenModel& model) {
  dao::Database& db = database::DatabaseOf(model);
  const database::PeriodColumns& periods = model.Periods;
  const auto map = [&](const char* parameter, const char* item2, const char* operation, const std::vector<double>& numbers) {
    std::string columns, marks;
    dao::Params params = {parameter, kTechnology, item2, kTechnology, item2, operation};
    for (size_t j = 0; j < numbers.size() && j < periods.PeriodColumnNames.size(); ++j) {
      columns += ", " + dao::QuoteIdent(periods.PeriodColumnNames[j]);
      marks += ", ?";
      params.emplace_back(numbers[j]);
    }
    db.Execute("INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, "
               "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation" + columns +
                   ") VALUES (?, ?, ?, '-', '-', 'BASE', 'REGION1', ?, ?, '-', '-', ?" + marks + ")",
               params);
  };
  map("NCAP_COST", "-", "×", std::vector<double>(periods.PeriodColumnNames.size(), 1.1));
  map("PRC_CAPACT", "-", "+", {0.5});
  map("FLO_DELIV", "COA", "L", {});
  db.Execute("UPDATE tblTDATA SET LibraryOperator = '×' WHERE Region = 'REGION1' AND ScenarioName = 'BASE' AND "
             "Item1 = ? AND Parameter = 'NCAP_COST'", {kTechnology});
  db.Execute("UPDATE tblTIDDATA SET LibraryOperator = '+' WHERE Region = 'REGION1' AND ScenarioName = 'BASE' AND "
             "Item1 = ? AND Parameter = 'PRC_CAPACT'", {kTechnology});
  std::string columns;
  for (const std::string& column : periods.PeriodColumnNames) columns += ", " + dao::QuoteIdent(column);
  db.Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
             "Parameter, LibraryOperator" + columns + ") SELECT 'REGION1', '-', Item1, Item2, '-', '-', '-', '-', "
             "'BASE', Parameter, 'L'" + columns + " FROM tblTDataLibrary WHERE Parameter = 'FLO_DELIV' AND Item1 = ?",
             {kTechnology});
}

// The technology's time-series rows of REGION1 as the data grid shows them, every one selected, and
// the add row.
void FillDataGrid(dao::Database& db, grid::SheetGrid& data) {
  std::vector<std::vector<std::string>> rows;
  for (dao::Reader reader = db.OpenReader(
           "SELECT ScenarioName, Parameter, '', Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, '', "
           "LibraryOperator FROM tblTDATA WHERE Region = 'REGION1' AND Item1 = ? ORDER BY Parameter, ScenarioName",
           {kTechnology});
       reader.Next();) {
    std::vector<std::string> row;
    for (int i = 0; i < reader.FieldCount(); ++i) row.push_back(reader.Get(i).TextOr(""));
    rows.push_back(row);
  }
  data.SetMaxCols(14);
  data.SetMaxRows(static_cast<int>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      data.SetCellText(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
  data.SetSelection({-1, 1, -1, static_cast<int>(rows.size())});
}

void ShowEditLibTechParams(formview::FormContext& context, const std::string& argument) {
  QTemporaryDir folder;
  const std::string libraryPath = folder.filePath("FormviewLibrary.mdb").toStdString();
  MakeLibrary(context.model, libraryPath);
  library::RepointAttachedTables(context.Db(), libraryPath);
  database::OpenModel& openModel = context.model;
  context.selection.SetEditScenarioName("BASE");
  context.selection.SetSelectedScenarioNames({"BASE"});
  openModel.TechnologyLibraryLinked = true;
  // The standard widths, as the main window loads them at start-up.
  ListUtils::LoadGridColumnWidths(context.settings.gdColWidths, &openModel, 0);
  LinkTechnology(openModel);

  grid::SheetGrid data;
  library::LibraryEditor editor;
  editor.BeforeShow();
  editor.Subject = {&context.services.Prompt(), &openModel, &context.selection, context.settings.gdColWidths};
  if (argument.rfind("0:", 0) == 0) {
    editor.EditLibTechParamMode = 0;
    editor.ItemSelected = argument.substr(2);
    editor.RegionSelected = "REGION1";
  } else {
    FillDataGrid(context.Db(), data);
    editor.EditLibTechParamMode = argument.empty() ? 2 : std::stoi(argument);
    editor.VasUsed = &data;
  }
  frmEditLibTechParams dialog(editor);
  dialog.exec();
}

[[maybe_unused]] const bool libraryEditorFormsRegistered = formview::RegisterForms({
    {"frmEditLibTechParams",
     "\"0:<technology>\" (mode 0 in REGION1, e.g. 0:PPCOAL) or \"2\" (PPCOAL's time-series rows selected), on a "
     "library that the filler makes and links",
     ShowEditLibTechParams},
});

}  // namespace

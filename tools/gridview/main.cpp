// gridview DATABASE [SQL]: shows a sheet grid bound to a query of DATABASE (opened read-only), and
// prints the grid's events. Without SQL the grid shows the time-series rows with their
// parameters as the data page's grid does, with a row rule that marks and colours the rows, the
// details buttons, a drop-down I/E column and the comment flag hidden. Given SQL, its rows are
// copied into a temporary table and shown as they come.

#include <QFileInfo>
#include <cstdio>
#include <iostream>
#include <regex>

#include "grid/forms/sheet_grid_view.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "widgets/application_start.h"

namespace {

constexpr grid::Colour kBrowse = 0xC0C0C0, kEdit = 0xFFFFFF;

// Prints what the user does, as the controller would hear it.
class PrintingListener : public grid::SheetGridListener {
 public:
  void Change(int col, int row) override { Print("Change", col, row); }
  void Click(int col, int row) override { Print("Click", col, row); }
  void DblClick(int col, int row) override { Print("DblClick", col, row); }
  void RightClick(int, int col, int row, int, int) override { Print("RightClick", col, row); }
  void KeyDown(int& keyCode, int shift) override { Print("KeyDown", keyCode, shift); }
  void ColWidthChange(int col1, int col2) override { Print("ColWidthChange", col1, col2); }
  void LeaveCell(int col, int row, int newCol, int newRow, bool&) override {
    std::printf("LeaveCell %d %d -> %d %d\n", col, row, newCol, newRow);
  }

 private:
  static void Print(const char* event, int a, int b) { std::printf("%s %d %d\n", event, a, b); }
};

std::vector<std::string> YearColumns(const dao::Database& db) {
  std::vector<std::string> years;
  const std::regex year("T[0-9]{4}");
  for (const auto& field : db.GetTableDef("tblTDATA").fields)
    if (std::regex_match(field.name, year)) years.push_back(field.name);
  return years;
}

// The time-series rows of every scenario, as the data page's grid selects them.
grid::RecordSource DataSource(const dao::Database& db) {
  grid::RecordSource source;
  source.columns = {{"ScenarioName", "Scenario"}, {"tblTDATA.Parameter", "Parameter"}, {"Decimals", ""},
                    {"Region", ""}, {"Region2", ""}};
  for (int i = 1; i <= 6; ++i) source.columns.push_back({"Item" + std::to_string(i), ""});
  source.columns.push_back({"IEOptCode", "I/E"});
  for (const std::string& column : YearColumns(db)) source.columns.push_back({column, column.substr(1)});
  source.columns.push_back({"LibraryOperator", ""});
  source.columns.push_back({"HasComment", ""});
  source.from = "(tblPARAMDATA INNER JOIN tblTDATA ON tblPARAMDATA.Parameter = tblTDATA.Parameter)";
  source.orderBy = {"tblTDATA.Parameter", "Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6",
                    "ScenarioName"};
  source.baseTable = "tblTDATA";
  source.readOnlyColumns = {"Decimals"};
  return source;
}

// The rows of any query, copied into a temporary table.
grid::RecordSource QuerySource(dao::Database& db, const std::string& sql) {
  db.Execute("CREATE TEMP TABLE gridview_rows AS " + sql);
  grid::RecordSource source;
  auto reader = db.OpenReader("SELECT * FROM gridview_rows LIMIT 0");
  for (int c = 0; c < reader.FieldCount(); ++c) source.columns.push_back({"\"" + reader.FieldName(c) + "\"", reader.FieldName(c)});
  source.from = "gridview_rows";
  source.baseTable = "gridview_rows";
  return source;
}

// The look of the data page's grid: rows of BASE locked in the browse colour, the others editable
// in their value columns, marks in the row headers, details buttons, the I/E codes as a list.
void DecorateDataGrid(grid::SheetGrid& grid, dao::Database& db) {
  const int last = grid.MaxCols();
  const int operatorColumn = last - 1, commentColumn = last, firstValue = 12;
  grid.SetLock({-1, -1, -1, -1}, true);
  grid.SetBackColour({-1, -1, -1, -1}, kEdit);
  grid.SetCellKind({3, -1, 3, -1}, grid::CellKind::Button);
  grid.SetButtonCaption({3, -1, 3, -1}, "?");
  std::string codes;
  if (db.TableExists("tblInterExtrapolateOptions"))
    for (auto r = db.OpenReader("SELECT IEOptCode FROM tblInterExtrapolateOptions ORDER BY IEOptCode"); r.Next();)
      codes += r.Get(0).TextOr() + "\t";
  grid.SetCellKind({firstValue, -1, firstValue, -1}, grid::CellKind::ComboList);
  grid.SetComboList({firstValue, -1, firstValue, -1}, codes.empty() ? "0\t1\t2\t" : codes);
  grid.SetRowRule([=](const grid::SheetGridRow& row) {
    grid::RowFormat format;
    const bool base = row.Text(1) == "BASE";
    const std::string tag = row.Text(operatorColumn);
    format.header = (tag == "N" ? "" : tag) + (base ? "" : "M");
    if (base) format.spans.push_back({1, -1, {.backColour = kBrowse}});
    else format.spans.push_back({firstValue, operatorColumn - 1, {.locked = false}});
    if (row.Value(commentColumn).BoolOr(false)) format.spans.push_back({3, 3, {.buttonCaption = "C"}});
    return format;
  });
  grid.SetColumnHidden(commentColumn, true);
  grid.SetHeaderAlignment(1, 11, grid::HeaderAlign::Left);
  grid.SetHeaderAlignment(firstValue, last, grid::HeaderAlign::Centre);
  grid.SetColWidth(-1, 9);
  grid.SetColWidth(0, 4);
  grid.SetColWidth(2, 12);
  grid.SetColWidth(3, 3);
  grid.SetColWidth(firstValue, 5);
  grid.SetColumnCaption(3, "");
}

}  // namespace

int main(int argc, char** argv) {
  const auto app = widgets::StartApplication(argc, argv, "gridview");
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: gridview DATABASE [SQL]\n");
    return 2;
  }
  try {
    auto db = dao::Database::Open(argv[1], dao::OpenMode::ReadOnly);
    grid::SheetGridView view;
    PrintingListener listener;
    view.Grid().SetListener(&listener);
    view.Grid().SetRecordSource(*db, argc == 3 ? QuerySource(*db, argv[2]) : DataSource(*db));
    view.Grid().Refresh();
    if (argc == 2) DecorateDataGrid(view.Grid(), *db);
    view.Grid().SetTextTips(true, 500);
    view.setWindowTitle("gridview - " + QFileInfo(argv[1]).fileName());
    view.resize(1250, 600);
    view.show();
    const int result = QApplication::exec();
    view.Grid().ClearRecordSource();
    return result;
  } catch (const dao::DbError& error) {
    std::fprintf(stderr, "gridview: %d %s\n", error.Number(), error.Description().c_str());
    return 1;
  }
}

/*
 * Loads the library-linked parameter instances of the edit scenario into a grid, three rows to an
 * instance: the library's values, the operation with its numbers, and the local values. BeforeShow
 * clears the state of the last showing, then Form_Activate picks a loader by EditLibTechParamMode.
 * Both loaders find map rows, size the grid from mnInstanceCount and hand each instance to
 * LoadParamInstance. When there is nothing to load, ReportNoRecords sets mblnNothingToEdit, which
 * Form_Activate turns into a request to close. After a load the editable texts are kept as the
 * baseline for InstanceValuesChanged.
 */
#include "library/editor/library_editor.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/error_text.h"
#include "core/range_list.h"
#include "core/value_helpers.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_services.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace library {

namespace {

// Columns of the data grids (grid/grid_controller.h): scenario, parameter, region, Item1 to Item4;
// LibraryOperator is the last but one.
constexpr int kDataScenarioColumn = 1, kDataParameterColumn = 2, kDataRegionColumn = 4, kDataItem1Column = 6;

// The search resumes after the inserted name, so a scenario name that itself holds the marker is
// not expanded again and the loop ends.
std::string ReplaceScenarioName(std::string text, const std::string& scenario) {
  const std::string marker = "{ScenarioName}";
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + scenario.size()))
    text.replace(at, marker.size(), scenario);
  return text;
}

std::string Text(const dao::Value& value) { return modUtilities::NullToEmpty(value); }

// The map row the reader stands on, with its parameter's TID flag when the query gives one.
ParameterInstance InstanceOf(const dao::Reader& row, const std::vector<std::string>& periodColumns) {
  // Operation is kept as stored; LoadParamInstance normalises it when it writes the cell.
  ParameterInstance instance;
  instance.parameter = Text(row.Get("Parameter"));
  instance.item1Library = Text(row.Get("Item1Library"));
  instance.item2Library = Text(row.Get("Item2Library"));
  instance.item3Library = Text(row.Get("Item3Library"));
  instance.item4Library = Text(row.Get("Item4Library"));
  instance.scenario = Text(row.Get("ScenarioName"));
  instance.region = Text(row.Get("Region"));
  instance.item1 = Text(row.Get("Item1"));
  instance.item2 = Text(row.Get("Item2"));
  instance.item3 = Text(row.Get("Item3"));
  instance.item4 = Text(row.Get("Item4"));
  instance.operation = row.Get("Operation");
  for (const std::string& column : periodColumns) {
    // A period column the map lacks adds a Null instead of being skipped, so numbers[j] stays the
    // value of period column j.
    const int index = row.FieldIndex(column);
    instance.numbers.push_back(index < 0 ? dao::Value() : row.Get(index));
  }
  if (const int tid = row.FieldIndex("TID"); tid >= 0) instance.tid = row.Get(tid).ToBool();
  return instance;
}

// The value columns of a data table as a select list: "Value", or the period columns that the
// table has (Null for the others: the library may have other years).
std::string ValueColumns(const database::OpenModel& model, const std::string& table, bool tid) {
  // A time-independent row has a single value, whatever the model's periods. Otherwise the list
  // has one entry for each period column, in model order, so that the result can be written to the
  // grid by position.
  if (tid) return "[Value]";
  dao::Database& db = database::DatabaseOf(model);
  std::string list;
  for (const std::string& column : model.Periods.PeriodColumnNames)
    list += (list.empty() ? "" : ", ") + (db.FieldExists(table, column) ? dao::QuoteIdent(column) : std::string("NULL"));
  return list;
}

// The value columns of the first row of the table that meets the condition; none when no row does.
std::vector<dao::Value> FirstValues(const database::OpenModel& model, const std::string& table, bool tid,
                                    const std::string& where, const dao::Params& params) {
  // An empty result means that no row matched, while a matching row with no data gives a list of
  // Nulls. The table name and condition go into the SQL as text, so values belong in params, in
  // the order of the question marks.
  std::vector<dao::Value> values;
  dao::Reader reader = database::DatabaseOf(model).OpenReader(
      "SELECT " + ValueColumns(model, table, tid) + " FROM " + table + " WHERE " + where + " LIMIT 1", params);
  if (reader.Next())
    for (int i = 0; i < reader.FieldCount(); ++i) values.push_back(reader.Get(i));
  return values;
}

}  // namespace

// Brings the spellings of an operation to one sign each: "X" gives "×", a backslash gives "÷", and
// the digit 0 gives the letter "O". Null, empty and unknown texts all fall through to "L".
std::string NormalisedOperation(const dao::Value& stored) {
  const std::string op = stored.IsNullOrEmpty() ? std::string() : stored.ToText();
  if (op == "x" || op == "X" || op == "×") return "×";
  if (op == "/" || op == "\\" || op == "÷") return "÷";
  if (op == "+") return "+";
  if (op == "o" || op == "0" || op == "O") return "O";
  return "L";
}

// Throws when no prompt has been set, so callers can use the reference without a test; EditedModel
// and EditedSelection do the same for theirs.
ui::Prompt& LibraryEditor::Prompt() const {
  if (!Subject.prompt) throw dao::DbError(91, "Object variable or With block variable not set", "Prompt");
  return *Subject.prompt;
}

const database::OpenModel& LibraryEditor::EditedModel() const {
  if (!Subject.model) throw dao::DbError(91, "Object variable or With block variable not set", "OpenModel");
  return *Subject.model;
}

const scenarios::Selection& LibraryEditor::EditedSelection() const {
  if (!Subject.selection) throw dao::DbError(91, "Object variable or With block variable not set", "Selection");
  return *Subject.selection;
}

int LibraryEditor::PeriodCount() const { return EditedModel().Periods.PeriodCount; }

// Must run before Form_Activate: a mblnNothingToEdit left over from an earlier showing would close
// the window again right after a good load.
void LibraryEditor::BeforeShow() {
  DataUpdated = false;
  mblnNothingToEdit = false;
  controls_ = {};
  ReadGridColours();
}

// Modes 2 and 3 start from the rows selected in a data grid, modes 0 and 1 from the item chosen;
// another mode loads nothing. An exception from a loader is shown as a warning under the loader's
// name and then treated like an empty result.
void LibraryEditor::Form_Activate() {
  ShowInstructions();
  const bool selectedRows = EditLibTechParamMode == 2 || EditLibTechParamMode == 3;
  const char* loader = selectedRows ? "LoadSelectedGridRows" : "LoadLibraryTechnologyParams";
  try {
    if (selectedRows)
      LoadSelectedGridRows();
    else if (EditLibTechParamMode == 0 || EditLibTechParamMode == 1)
      LoadLibraryTechnologyParams();
  } catch (const std::exception& error) {
    controls_.hidden = true;
    core::ShowWarning(Prompt(), core::UnexpectedErrorText(std::string("frmEditLibTechParams::") + loader, error));
    mblnNothingToEdit = true;
  }
  // Leaves before the grid is measured and the baseline taken, as neither has a meaning without
  // loaded instances.
  if (mblnNothingToEdit) {
    controls_.closeRequested = true;
    return;
  }
  vasELP().WidenColumnsToText(kFirstValueColumn, vasELP().MaxCols());
  // Taken once the load is complete, so the baseline holds the loaded texts and later differences
  // are the user's edits.
  mcolLoadedTexts = CollectEditableCellTexts();
  mblnChanged = false;
}

void LibraryEditor::ShowInstructions() {
  controls_.cmdOKEnabled = false;
  if (grid_) {
    modUtilities::SetListGridOptions(*grid_);
    // SetupGrid runs later, in the loader, so the grid may still have fewer columns than
    // LastColumn; the larger count covers both cases.
    grid_->SetHeaderAlignment(1, std::max(grid_->MaxCols(), LastColumn()), grid::HeaderAlign::Left);
  }
  std::string part;
  switch (EditLibTechParamMode) {
    case 0:
      part = "Parameters for Library Technology " + ItemSelected + ", in region " + RegionSelected +
             " and editable scenario {ScenarioName}.";
      break;
    case 1: part = "Parameters for parameter " + ItemSelected + ", and editable scenario {ScenarioName}."; break;
    case 2: part = "Parameters for the selected Time Series Data row(s), and editable scenario {ScenarioName}."; break;
    case 3:
      part = "Parameters for the selected Time Independent Data row(s), and editable scenario {ScenarioName}.";
      break;
    default: break;
  }
  // The marker is replaced in the assembled text, so the parts chosen by mode can carry it as
  // plain text.
  controls_.lblMessage = ReplaceScenarioName(
      "The spread displays Library Technology " + part +
      "\r\nFor any parameter, alter row 2 operation and associated numeric values, and row 3 Commodity setting, as "
      "appropriate.",
      EditScenarioName());
}

void LibraryEditor::cmdCancel_Click() { controls_.closeRequested = true; }

void LibraryEditor::Form_Unload() { grid_ = nullptr; }

// An empty message asks for the standard one for the mode, and the title passed is then replaced
// too. The window is hidden before the prompt appears, and the flag set at the end makes
// Form_Activate request the close.
void LibraryEditor::ReportNoRecords(std::string message, std::string title) {
  controls_.hidden = true;
  if (message.empty()) {
    std::string part;
    switch (EditLibTechParamMode) {
      case 0: part = "Library Technology " + ItemSelected + " in region " + RegionSelected; break;
      case 1: part = "parameter " + ItemSelected; break;
      case 2: part = "the selected Time Series Data rows"; break;
      case 3: part = "the selected Time Independent Data rows"; break;
      default: break;
    }
    message = ReplaceScenarioName("There are no Library Technology Parameter records for " + part +
                                  ", and editable scenario {ScenarioName}.",
                                  EditScenarioName());
    title = "No Records Exist";
  }
  Prompt().Say(message, ui::Buttons::OK, ui::Icon::Exclamation, title);
  mblnNothingToEdit = true;
}

void LibraryEditor::LoadLibraryTechnologyParams() {
  // The values must follow the question marks of the query: the scenario first, then region and
  // item in mode 0, or the parameter alone in mode 1.
  dao::Params params = {EditScenarioName()};
  std::string criteria;
  if (EditLibTechParamMode == 0) {
    criteria = "(M.Region = ?) AND (M.Item1 = ?)";
    params.push_back(RegionSelected);
    params.push_back(ItemSelected);
  } else {
    criteria = "(M.Parameter = ?)";
    params.push_back(ItemSelected);
  }
  std::vector<ParameterInstance> instances;
  // The instances are read in full before the grid is touched, because SetupGrid needs their count
  // and an empty result must end in the report instead.
  for (dao::Reader map = Db().OpenReader(
           "SELECT M.*, P.TID FROM tblPARAMDATA AS P INNER JOIN tblMapLibraryTechnologyParametersToDatabase AS M "
           "ON P.Parameter = M.Parameter WHERE (M.ScenarioName = ?) AND " + criteria +
               " ORDER BY M.Parameter, M.Item1Library, M.Item2Library, M.Item3Library, M.Item4Library, M.Item1",
           params);
       map.Next();)
    instances.push_back(InstanceOf(map, EditedModel().Periods.PeriodColumnNames));
  if (instances.empty()) return ReportNoRecords("", "");
  mnInstanceCount = static_cast<int>(instances.size());
  SetupGrid();
  for (int k = 0; k < mnInstanceCount; ++k) {
    // Set before the load, because LoadParamInstance takes the flag from IsTimeIndependent(k) and
    // not from the instance it is given.
    mblnIsTID[static_cast<size_t>(k)] = instances[static_cast<size_t>(k)].tid;
    LoadParamInstance(k, instances[static_cast<size_t>(k)]);
  }
}

// Works from the selection in VasUsed, which must be set. Selected rows are filtered by scenario
// and operator, then looked up in the map; a row without a map entry is passed over without a
// message unless none is left.
void LibraryEditor::LoadSelectedGridRows() {
  const grid::SheetGrid& data = *VasUsed;
  const std::vector<grid::Block> blocks = data.SelectedBlocks();
  if (blocks.empty()) return ReportNoRecords("You have not selected any rows to edit.", "No Rows Selected");
  std::vector<int> starts, ends;
  for (const grid::Block& block : blocks) {
    // A first column of -1 marks a block of whole rows; one partial block rejects the entire
    // selection.
    if (block.col1 != -1)
      return ReportNoRecords(
          "Your selection contains one or more partial rows. Please make sure you have selected only whole rows.",
          "Invalid Selection");
    int first = block.row1, last = block.row2;
    // A first row of -1 means that the block spans all rows, so it becomes 1 to MaxRows.
    if (first == -1) first = 1, last = data.MaxRows();
    modUtilities::AddRangeToRangeList(first, last, starts, ends);
  }

  const std::string& scenario = EditScenarioName();
  const int operatorColumn = data.MaxCols() - 1;
  std::vector<int> rows;
  int taken = 0;  // the last row looked at: a row of overlapping blocks is taken once
  // With ranges 2 to 5 and 4 to 8 the second starts at row 6, since taken is then 5. This needs
  // the ranges in ascending order: a range lying before taken would be skipped. The grid's last
  // row is left out, as are rows of other scenarios and rows tagged "N".
  for (size_t range = 0; range < starts.size(); ++range)
    for (int r = std::max(starts[range], taken + 1); r <= ends[range]; taken = r++)
      if (r > 0 && r < data.MaxRows() && data.CellText(kDataScenarioColumn, r) == scenario &&
          data.CellText(operatorColumn, r) != "N")
        rows.push_back(r);
  // An upper bound for SetupGrid; it is lowered below to the number of rows found in the map.
  mnInstanceCount = static_cast<int>(rows.size());
  if (rows.empty()) return ReportNoRecords("", "");

  dao::Database& db = Db();
  // A scenario with no map rows at all is reported here, before the grid is set up and a query is
  // run for each row.
  if (db.Scalar("SELECT count(*) FROM tblMapLibraryTechnologyParametersToDatabase WHERE ScenarioName = ?", {scenario})
          .ToLong() == 0)
    return ReportNoRecords("", "");
  SetupGrid();
  int k = 0;
  for (int r : rows) {
    const auto cell = [&](int col) { return Text(data.CellValue(col, r)); };
    dao::Reader map = db.OpenReader(
        "SELECT * FROM tblMapLibraryTechnologyParametersToDatabase WHERE ScenarioName = ? AND Region = ? AND "
        "Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? AND Parameter = ? LIMIT 1",
        {scenario, cell(kDataRegionColumn), cell(kDataItem1Column), cell(kDataItem1Column + 1),
         cell(kDataItem1Column + 2), cell(kDataItem1Column + 3), cell(kDataParameterColumn)});
    // k does not advance here, so the next instance found takes this block and the grid has no
    // gaps.
    if (!map.Next()) continue;  // not a library-linked instance
    // The query does not join tblPARAMDATA, so the flag comes from the mode: 3 is time-independent
    // data, 2 time series.
    mblnIsTID[static_cast<size_t>(k)] = EditLibTechParamMode == 3;
    LoadParamInstance(k, InstanceOf(map, EditedModel().Periods.PeriodColumnNames));
    ++k;
  }
  mnInstanceCount = k;
  if (k == 0) return ReportNoRecords("", "");
  // Cuts off the blocks reserved for rows that were not in the map: with 5 rows chosen and 3
  // found, 9 grid rows remain.
  vasELP().SetMaxRows(3 * k);
  mblnIsTID.resize(static_cast<size_t>(k));
}

// Looks the instance up by its library item names, which can differ from the local ones used by
// LocalValues. An empty result leaves the library row without values.
std::vector<dao::Value> LibraryEditor::LibraryValues(const ParameterInstance& instance) const {
  return FirstValues(EditedModel(), instance.tid ? "tblTIDDataLibrary" : "tblTDataLibrary", instance.tid,
                     "Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? AND Parameter = ? AND ScenarioName = 'BASE'",
                     {instance.item1Library, instance.item2Library, instance.item3Library, instance.item4Library,
                      instance.parameter});
}

// Second region, Item5 and Item6 must be "-", as the map identifies an instance by four items and
// one region. Rows tagged "N" are passed over, and so are rows whose LibraryOperator is Null,
// since the SQL comparison is not true for them.
std::vector<dao::Value> LibraryEditor::LocalValues(const ParameterInstance& instance) const {
  return FirstValues(EditedModel(), instance.tid ? "tblTIDDATA" : "tblTDATA", instance.tid,
                     "Region = ? AND Region2 = '-' AND Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? AND "
                     "Item5 = '-' AND Item6 = '-' AND Parameter = ? AND ScenarioName = ? AND LibraryOperator <> 'N'",
                     {instance.region, instance.item1, instance.item2, instance.item3, instance.item4,
                      instance.parameter, EditScenarioName()});
}

// Value j goes to column kFirstValueColumn + j, so the list must be in period order; a
// time-independent row takes the first value alone.
void LibraryEditor::FillValues(int row, bool tid, const std::vector<dao::Value>& values) {
  for (size_t j = 0; j < values.size() && (!tid || j == 0); ++j)
    vasELP().SetCellText(kFirstValueColumn + static_cast<int>(j), row, Text(values[j]));
}

// Fills the three rows of block k, counted from 0: for k = 2 these are rows 7, 8 and 9. The grid
// must already have them.
void LibraryEditor::LoadParamInstance(int k, const ParameterInstance& loaded) {
  grid::SheetGrid& grid = vasELP();
  ParameterInstance instance = loaded;
  // The flag held for the block decides which data tables are read and how many values are filled
  // in.
  instance.tid = IsTimeIndependent(k);
  const std::string& scenario = EditScenarioName();
  const int libraryRow = 3 * k + 1, operationRow = 3 * k + 2, localRow = 3 * k + 3;

  const std::string libraryItems[] = {"Library", instance.parameter, "-", instance.item1Library,
                                      instance.item2Library, instance.item3Library, instance.item4Library};
  for (int col = 1; col <= 7; ++col) grid.SetCellText(col, libraryRow, libraryItems[col - 1]);
  FillValues(libraryRow, instance.tid, LibraryValues(instance));

  for (size_t j = 0; j < instance.numbers.size(); ++j)
    grid.SetCellText(kFirstValueColumn + static_cast<int>(j), operationRow, Text(instance.numbers[j]));
  grid.SetCellText(kOperationColumn, operationRow, NormalisedOperation(instance.operation));
  // Gets the row and not the operation, so it is called once the operation stands in its cell.
  ApplyOperationToNumberCells(operationRow);

  grid.SetCellText(kScenarioColumn, localRow, scenario);
  grid.SetCellText(kParameterColumn, localRow, instance.parameter);
  grid.SetCellText(kRegionColumn, localRow, instance.region);
  grid.SetCellText(kTechnologyColumn, localRow, instance.item1);
  // An Item2 of "-" means that the instance has no commodity, so its cell stays a plain one
  // without a list to choose from.
  if (instance.item2 != "-") {
    MakeCommodityComboCell(kCommodityColumn, localRow);
    grid.SetComboList({kCommodityColumn, localRow, kCommodityColumn, localRow},
                      BuildCommodityChoiceList(instance.parameter, instance.item2, scenario, instance.region));
    grid.SetComboChoice(kCommodityColumn, localRow, 0);
  }
  // Written after the combo's first choice is set, so the stored commodity is the last text put in
  // the cell.
  grid.SetCellText(kCommodityColumn, localRow, instance.item2);
  grid.SetCellText(6, localRow, instance.item3);
  grid.SetCellText(7, localRow, instance.item4);
  FillValues(localRow, instance.tid, LocalValues(instance));
}

// The texts must be in the order of CollectEditableCellTexts, with LastColumn() - 6 of them to an
// instance. With a last column of 10 that is 4, so instance 2 covers entries 8 to 11. LastColumn()
// must not be below 6, as the count is unsigned.
bool LibraryEditor::InstanceValuesChanged(int k, const std::vector<std::string>& texts) const {
  const size_t n = static_cast<size_t>(LastColumn() - 6);
  for (size_t i = static_cast<size_t>(k) * n; i < static_cast<size_t>(k + 1) * n; ++i) {
    // An entry found in just one of the lists counts as a change; one beyond the end of both does
    // not.
    const bool inTexts = i < texts.size(), inLoaded = i < mcolLoadedTexts.size();
    if (inTexts != inLoaded || (inTexts && texts[i] != mcolLoadedTexts[i])) return true;
  }
  return false;
}

}  // namespace library

#pragma once
// The library parameter editor "Edit Library Technology Parameters" without its window: for the
// editable scenario, the library-linked parameter instances of one library technology in its
// region (mode 0), of one parameter (mode 1), or of the whole rows selected in the time-series (2)
// or time-independent (3) data grid. Instance k fills three rows of the grid: the library row
// 3k + 1 (the library's items and values), the operation row 3k + 2 (the operation in column 8,
// its numbers in the value columns) and the local row 3k + 3 (the local items, the commodity
// choice in column 5 and the local values). Columns 1 to 8 are frozen; column 8 + j holds period j.
//
// The window (frmEditLibTechParams) hands its grid over and forwards its events; tests drive the
// same events on a grid of their own. The caller that shows it owns the editor and keeps it
// between shows: it reads DataUpdated after the window closed, and BeforeShow prepares the next
// use. What the editor works on (Subject) is given by the program's library
// dialogs as they show it.
//
//   editor.BeforeShow();
//   editor.EditLibTechParamMode = 0;  editor.ItemSelected = "T1";  editor.RegionSelected = "R1";
//   dialogs.ShowLibraryEditor(editor);  // library::LibraryDialogs: the window, modally, on its subject
//   if (editor.DataUpdated) ...reload

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "grid/sheet_grid_listener.h"
#include "grid/sheet_grid_types.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"

namespace grid {
class SheetGrid;
}

namespace library {

// Grid columns of an instance's rows.
inline constexpr int kScenarioColumn = 1;
inline constexpr int kParameterColumn = 2;
inline constexpr int kRegionColumn = 3;
inline constexpr int kTechnologyColumn = 4;
inline constexpr int kCommodityColumn = 5;
inline constexpr int kOperationColumn = 8;
inline constexpr int kFixedColumns = 8;
inline constexpr int kFirstValueColumn = 9;

// The design colours of the grid (0x00BBGGRR).
inline constexpr grid::Colour kWarningColour = 0x00E0E0FF;     // RGB(255,224,224)
inline constexpr grid::Colour kFirstInstanceColour = 0x00E0FFFF;  // RGB(255,255,224)
inline constexpr grid::Colour kSecondInstanceColour = 0x00E0FFE0;  // RGB(224,255,224)
inline constexpr grid::Colour kWhite = 0x00FFFFFF;

// The five operations in the order the operation cells offer them, a TAB after each.
inline constexpr const char* kOperationList = "L\t×\t÷\t+\tO\t";

// One row of tblMapLibraryTechnologyParametersToDatabase as the editor shows it.
struct ParameterInstance {
  std::string parameter;
  std::string item1Library, item2Library, item3Library, item4Library;
  std::string scenario, region;
  std::string item1, item2, item3, item4;
  dao::Value operation;
  std::vector<dao::Value> numbers;  // one per model period; Empty where the map table lacks it
  bool tid = false;
};

// The stored operation as the operation cell shows it: "x", "X", "×" give "×"; "/", "\", "÷" give
// "÷"; "+" stays; "o", "0", "O" give "O"; anything else (Null and "L" too) "L".
std::string NormalisedOperation(const dao::Value& stored);

// The query of the candidate commodities of the region: the items of the component with their
// memberships in the selection's editable scenario or BASE, of its selected scenarios, in item
// order (`scenario` is not used, as designed).
dao::BoundSql BuildCommodityChoiceSql(const scenarios::Selection& selection, const std::string& component,
                                      const std::string& scenario, const std::string& region);

// What the editor works on: the prompt it speaks through, the open model, the user's selection (the
// editable scenario and the selected ones) and the widths of the data grids' column kinds
// (core::Settings::gdColWidths).
struct LibraryEditorSubject {
  ui::Prompt* prompt = nullptr;
  const database::OpenModel* model = nullptr;
  const scenarios::Selection* selection = nullptr;
  std::array<double, 18> columnWidths{};
};

// What the window shows besides the grid.
struct LibraryEditorControls {
  std::string lblMessage;
  bool cmdOKEnabled = false;
  bool hidden = false;          // a notice hid the window
  bool closeRequested = false;  // the window is to unload
};

class LibraryEditor : public grid::SheetGridListener {
 public:
  // --- Public members, set or read by the callers ---
  std::int32_t EditLibTechParamMode = 0;
  std::string ItemSelected;    // modes 0 and 1
  std::string RegionSelected;  // mode 0
  grid::SheetGrid* VasUsed = nullptr;  // modes 2 and 3; not owned
  bool DataUpdated = false;
  LibraryEditorSubject Subject;
  // Prepares a new use: DataUpdated and the nothing-to-edit flag cleared, the colours read.
  void BeforeShow();

  // --- The window ---
  // The grid vasELP (not owned; nullptr when the window goes).
  void AttachGrid(grid::SheetGrid* grid) { grid_ = grid; }
  grid::SheetGrid& vasELP() { return *grid_; }
  const LibraryEditorControls& Controls() const { return controls_; }
  // The instruction text, OK disabled, then the loader of the mode and the snapshot of the
  // editable texts; when there is nothing to edit (or loading failed) the window is to close.
  void Form_Activate();
  void cmdCancel_Click();
  // The window unloads: nothing is held for it any more.
  void Form_Unload();

  // --- Grid model and cell operations ---
  void SetupGrid();
  // Locks and empties the numbers of the operation row under "L", else unlocks and whitens the
  // number cells the instance uses.
  void ApplyOperationToNumberCells(int row);
  void MakeCommodityComboCell(int col, int row);
  std::string BuildCommodityChoiceList(const std::string& parameter, const std::string& commodity,
                                       const std::string& scenario, const std::string& region);
  // Per instance the displayed texts of the operation row from column 8 on, then of the commodity.
  std::vector<std::string> CollectEditableCellTexts() const;
  void ReportNoRecords(std::string message, std::string title);

  // --- Loading ---
  void LoadLibraryTechnologyParams();
  void LoadSelectedGridRows();
  void LoadParamInstance(int k, const ParameterInstance& instance);
  // True when any of instance k's entries of `texts` differs from the loaded ones.
  bool InstanceValuesChanged(int k, const std::vector<std::string>& texts) const;

  // --- Editing: the grid's events (a key handled here is swallowed) ---
  void Change(int col, int row) override;
  void ComboSelChange(int col, int row) override;
  void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) override;
  void KeyDown(int& keyCode, int shift) override;
  // OK enabled exactly while the editable texts differ from the loaded ones.
  void UpdateOKEnabled();
  // The local row of the operation row from the library values, the operation and the numbers.
  void RecomputeLocalValues(int row);
  void FillValueToLaterYears();  // F2
  void ClearSelectedNumbers();   // Delete
  void ClearNumberCell(int col, int row);
  // The numbers under "+", "×" and "÷": each that is no number (or 0 under "÷") painted and counted.
  bool CheckOperationValues();

  // --- OK: the checks, then the save ---
  void cmdOK_Click();
  bool CheckNoDuplicateCommodities();
  bool CheckCommoditiesNotAlreadyMapped();
  bool MapRowExists(const std::string& scenario, const std::string& parameter, const std::string& region,
                    const std::string& item1, const std::string& item2, const std::string& item3,
                    const std::string& item4) const;
  // False when nothing could be saved (the work scenario held rows, or the staged rows could not
  // be moved back); every change is then undone and the window stays open.
  bool SaveParameterInstances();
  // Called after the grid's events changed the controls (the window shows them).
  std::function<void()> onControlsChanged;

  // --- State, for the window and the tests ---
  int InstanceCount() const { return mnInstanceCount; }
  bool IsTimeIndependent(int k) const { return mblnIsTID.at(static_cast<size_t>(k)); }
  const std::vector<std::string>& LoadedTexts() const { return mcolLoadedTexts; }
  bool NothingToEdit() const { return mblnNothingToEdit; }

 private:
  // The subject's prompt, model and selection; error 91 while none is given.
  ui::Prompt& Prompt() const;
  const database::OpenModel& EditedModel() const;
  const scenarios::Selection& EditedSelection() const;
  dao::Database& Db() const { return database::DatabaseOf(EditedModel()); }
  const std::string& EditScenarioName() const { return EditedSelection().EditScenarioName(); }
  int PeriodCount() const;
  int LastColumn() const { return kFixedColumns + PeriodCount(); }
  void ShowInstructions();
  void ReadGridColours();
  grid::Colour InstanceColour(int k) const { return mlngInstanceColours[k % 2]; }
  // The first data row of the instance: library values (no region condition) or local values.
  std::vector<dao::Value> LibraryValues(const ParameterInstance& instance) const;
  std::vector<dao::Value> LocalValues(const ParameterInstance& instance) const;
  void FillValues(int row, bool tid, const std::vector<dao::Value>& values);
  bool HasCommodityCombo(int row) const;
  std::string CellString(int col, int row) const;  // the cell's unformatted value as text

  grid::SheetGrid* grid_ = nullptr;
  LibraryEditorControls controls_;
  bool mblnNothingToEdit = false;
  bool mblnChanged = false;
  int mnInstanceCount = 0;
  std::vector<bool> mblnIsTID;
  std::vector<std::string> mcolLoadedTexts;
  grid::Colour mlngWarningColour = kWarningColour;
  grid::Colour mlngInstanceColours[2] = {kFirstInstanceColour, kSecondInstanceColour};
};

// True when the counts differ or any pair at the same place differs (exact comparison).
bool CollectionsDiffer(const std::vector<std::string>& first, const std::vector<std::string>& second);

}  // namespace library

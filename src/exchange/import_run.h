#pragma once
// One import run: everything the readers, checks and writers of an import share, held once instead
// of being handed from call to call. The scenario, units and workbook imports each make one per
// run; nothing of it outlives the run. The run does not begin, commit or roll back: its driver
// holds the one transaction of the import.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "database/fixed_labels.h"
#include "database/open_model.h"
#include "exchange/data_row_fields.h"
#include "exchange/import_log.h"
#include "exchange/import_record.h"
#include "exchange/parameter_definitions.h"
#include "platform/dao/database.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/folders/text_streams.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}

namespace exchange {

// Layouts of import records (ExportImportFormat).
inline constexpr int kOldLayout = 2;
inline constexpr int kNewLayout = 3;
inline constexpr int kWorkbookLayoutV2 = 4;

// The section keywords of the kind of file being read, in the order the kind gives them, each
// with its compulsory flag. Indexes run from 0 to N; N + 1 stands for "no keyword".
struct SectionHeaderTable {
  std::vector<std::string> Keywords;
  std::vector<bool> Compulsory;

  int UpperBound() const { return static_cast<int>(Keywords.size()) - 1; }
  int NotFound() const { return static_cast<int>(Keywords.size()); }
};

struct ImportRunOptions {
  int Format = kNewLayout;
  std::string TargetScenario;
  std::string LogPath;                      // created anew; written whole when the run closes it
  core::Progress* Progress = nullptr;       // none: nothing is shown and cancel is never asked
  bool StrongChecking = false;              // check the set memberships of data items
  std::vector<std::string> SelectedRegions; // the regions chosen for the import
  // The model family's constants: the capacity parameter of new items, and the other family's ways
  // of reading workbooks.
  core::FamilyConstants Family;
  std::string TextEditor;  // the user's text editor, which shows the log when asked
  // Starts the text editor; where none is provided, asking to see the log raises naming it.
  launcher::Launcher* Launcher = nullptr;
};

class ImportRun {
 public:
  // Reads the parameter definitions and scenario names of the model's database, and takes its
  // period columns and capability flags. Raises when the log cannot be created. The run's
  // warnings and questions go to `prompt`.
  ImportRun(ui::Prompt& prompt, database::OpenModel& model, ImportRunOptions options);

  ui::Prompt& Prompt;
  database::OpenModel& Model;
  dao::Database& Db;
  int Format;  // a workbook's is known once its sheets are classified
  const std::string TargetScenario;
  std::vector<std::string> SelectedRegions;
  const bool StrongChecking;
  const core::FamilyConstants Family;
  const std::string TextEditor;  // shows the log when the user asks
  launcher::Launcher* const Launcher;  // starts the text editor
  bool LibraryOperatorInfo = false;  // the records carry a library operator
  bool FileHasIEOptCodes = false;    // time-series records carry an I/E option code behind Item6
  int PeriodsToRead = 0;             // value fields of a time-series record; the period count at first
  int FilePeriodCount = 0;           // years of the scenario file's "Time Periods:" line
  // Regions whose creation or update failed: their later sections are skipped.
  std::vector<std::string> UnwrittenRegions;
  SectionHeaderTable Sections;
  ImportLog Log;

  long RecordNumber = 0;  // lines (or worksheet rows) read so far
  long GoodRecordCount = 0;
  long BadRecordCount = 0;
  bool Cancelled = false;  // the user asked to stop
  ImportRecord Record;     // the record last read from the input file

  // --- The input file -----------------------------------------------------------------
  bool OpenInput(const std::string& path, std::string& error);
  bool AtEnd();
  // The next line; RecordNumber counts it. False at the end of the file.
  bool ReadLine(std::string& line);
  // Gives the line last read back to the input: the next ReadLine reads it again, and counts it
  // again.
  void PutBackLine(std::string line);
  // The next line split into Record; False at the end of the file.
  bool ReadRecord();
  // Why the input is no text in UTF-8 or Windows-1252 (folders::WhyNotText), or "".
  const std::string& InputNotText() const { return input_.WhyNotText(); }
  // Why the input's lines end in a CR alone (folders::WhyNoLineEnds), or "".
  const std::string& InputWithoutLineEnds() const { return input_.WhyNoLineEnds(); }

  // --- Progress -----------------------------------------------------------------------
  // Every caption and share of the run reach the display through here: a new caption keeps the
  // share last shown, and a new share keeps the caption.
  // The caption, shown at once.
  void ShowCaption(const std::string& caption);
  // The activity, a line break and "Record count = " with RecordNumber, shown at once.
  void ShowActivity(std::string_view activity);
  // The same every 100th record, with the share of the file read; True (and Cancelled set) once
  // the user asked to cancel.
  bool ShowProgress(std::string_view activity);
  // Asks the display whether the user wants to stop; True (and Cancelled set) once asked.
  bool CheckCancel();

  // --- Log and counters ---------------------------------------------------------------
  // "Record <n> has error: <problem>" with the record; one more bad record.
  void RejectRecord(const ImportRecord& record, std::string_view problem);
  // Moves a line counted as good to the refused records, logging `message` with it.
  void RefuseCountedLine(const std::string& message, const std::string& line);
  // Puts the log under its name; the driver calls it before its end message.
  bool CloseLog(std::string& error) { return Log.Close(error); }

  // --- What the checks and writers read -----------------------------------------------
  const ParameterDefinitions& Parameters() const { return parameters_; }
  const std::vector<std::string>& ScenarioNames() const { return scenarioNames_; }
  // Reads the scenario names again (every name but _DELETED, in name order).
  void ReloadScenarioNames();
  const database::PeriodColumns& Periods() const { return periods_; }
  bool HasIEColumn() const { return ieColumn_; }
  // The labels of the sets whose members TIMES fixes, read at the first use and kept for the run.
  const database::FixedLabels& FixedLabels();

  // Table recordsets on "PrimaryKey", opened at their first use and kept for the run.
  dao::Recordset& Items();            // tblITEMS
  dao::Recordset& Sets();             // tblSETS
  dao::Recordset& TData();            // tblTDATA
  dao::Recordset& TIDData();          // tblTIDDATA
  dao::Recordset& TDataComments();    // tblTDataComments
  dao::Recordset& TIDDataComments();  // tblTIDDataComments
  dao::Recordset& ItemsUnits();       // tblITEMSUNITS
  dao::Recordset& ItemsComments();    // tblItemsComments
  // The field ordinals of TData(), its period columns the value fields, and of TIDData(), "Value"
  // its value field.
  const DataRowFields& TDataFields();
  const DataRowFields& TIDDataFields();

  // An item of a region as tblITEMS holds it: its stored name and its component.
  struct StoredItem {
    std::string Name;
    std::string Component;
  };
  // The item of the region (letter case ignored); nullopt when the region has no such item. Found
  // items are remembered while a reader holds an ItemsRemembered: it renames and deletes no item,
  // and tells the run of each item it writes, which is then read again at its next look-up.
  std::optional<StoredItem> FindStoredItem(const std::string& region, const std::string& item);
  std::optional<std::string> ItemComponent(const std::string& region, const std::string& item);
  void NoteItemWritten(const std::string& region, const std::string& item);
  class ItemsRemembered {
   public:
    explicit ItemsRemembered(ImportRun& run) : run_(run) { run_.rememberItems_ = true; }
    ~ItemsRemembered() {
      run_.rememberItems_ = false;
      run_.rememberedItems_.clear();
    }
    ItemsRemembered(const ItemsRemembered&) = delete;
    ItemsRemembered& operator=(const ItemsRemembered&) = delete;

   private:
    ImportRun& run_;
  };

  // Abandons a pending Edit or AddNew of every table recordset, after a failed write.
  void CancelPendingEdits();

  // Lookups of the item and region checks, dynasets opened at their first use and kept for the
  // run; they are searched with bound values.
  dao::Recordset& SetNames();        // tblGROUPS by Component, Group
  dao::Recordset& SetTree();         // tblCREATEITEM by Component, FlagsSelected
  dao::Recordset& UnitComponents();  // tblUNITCOMPONENTS by UnitComponent
  dao::Recordset& Units();           // tblUNITS by UnitID
  dao::Recordset& UnitGroups();      // tblUNITGROUPS by UnitComponent, UnitID
  // Makes UnitGroups() the lookup of an import of several files, which outlives the run.
  void ShareUnitGroups(dao::Recordset& lookup) { sharedUnitGroups_ = &lookup; }
  dao::Recordset& UnitDefaults();    // tblUNITDEFAULTS by Component, GroupFlags DESC, UnitComponent
  dao::Recordset& CapunitDefaults(); // tblCAPUNITDEFAULTS by Component, GroupFlags

  // A set list's group flags and problems (set_lists.h), on SetNames() and, when `withTree`,
  // SetTree(). Each list is converted once per run for its component, separator and layout: an
  // import changes no set table.
  struct SetListFlags {
    std::int32_t Flags = 0;
    std::string Problems;
  };
  const SetListFlags& GroupFlagsOfSetList(bool withTree, std::string_view component, std::string_view setList,
                                          char separator);
  // Whether the unit component, unit and their pair were all found before in this run: an import
  // removes no unit, so a pair found once stays valid.
  bool UnitPairFound(std::string_view unitComponent, std::string_view unitId) const;
  void RememberUnitPair(std::string_view unitComponent, std::string_view unitId);

  // --- Processes whose first-period RESID is 0 --------------------------------------------
  // Adds the pair unless it is there already (letter case ignored).
  void AddFPRESID0(std::string_view region, std::string_view process);
  const std::vector<std::pair<std::string, std::string>>& FPRESID0List() const { return fpresid0_; }

 private:
  dao::Recordset& Table(std::optional<dao::Recordset>& table, std::string_view name);
  dao::Recordset& Lookup(std::optional<dao::Recordset>& lookup, std::string_view sql);

  ParameterDefinitions parameters_;
  std::vector<std::string> scenarioNames_;
  database::PeriodColumns periods_;
  bool ieColumn_ = false;
  std::optional<database::FixedLabels> fixedLabels_;
  core::Progress* progress_ = nullptr;
  std::string caption_;   // the caption last shown
  double fraction_ = -1;  // the share last shown; negative while none was
  folders::LineReader input_;
  std::optional<std::string> putBack_;
  std::optional<dao::Recordset> items_, sets_, tdata_, tiddata_, tdataComments_, tiddataComments_;
  std::optional<dao::Recordset> itemsUnits_, itemsComments_;
  std::optional<DataRowFields> tdataFields_, tiddataFields_;
  std::optional<dao::Recordset> setNames_, setTree_, unitComponents_, units_, unitGroups_, unitDefaults_,
      capunitDefaults_;
  dao::Recordset* sharedUnitGroups_ = nullptr;
  std::vector<std::pair<std::string, std::string>> fpresid0_;
  std::unordered_set<std::string> fpresid0Keys_;
  bool rememberItems_ = false;
  template <typename Mapped>
  using NoCaseMap = std::unordered_map<std::string, Mapped, dao::HashNoCase, dao::EqualNoCase>;
  NoCaseMap<NoCaseMap<StoredItem>> rememberedItems_;  // by region, then item
  std::unordered_map<std::string, SetListFlags> setListFlags_;   // by layout, tree use, separator, component, list
  std::unordered_set<std::string> unitPairs_;                    // unit component TAB unit
};

// Drops an edit or an addition left open on the table by a failed write.
void CancelPendingEdit(dao::Recordset& table);

}  // namespace exchange

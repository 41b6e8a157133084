/*
 * Carries the shared state of an import while records are read, checked and written. Text comes in
 * through ReadLine, which serves a put-back line before the file and keeps RecordNumber in step,
 * and ReadRecord splits that text into Record. Recordsets open at their first request and are then
 * reused, so callers share not only the table but also its current position. On top of them lie
 * caches of stored items, converted set lists and found unit pairs, which stay right only while
 * the rows behind them are unchanged or a change is reported. OpenInput comes before any reading.
 */
#include "exchange/import_run.h"

#include "exchange/set_lists.h"
#include "platform/dao/nocase.h"

namespace exchange {

namespace {

std::vector<std::string> ScenarioNamesOf(dao::Database& db) {
  std::vector<std::string> names;
  for (auto row = db.OpenReader("SELECT ScenarioName FROM tblScenarios WHERE ScenarioName <> '_DELETED' "
                                "ORDER BY ScenarioName");
       row.Next();)
    names.push_back(row.Get(0).TextOr());
  return names;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list. Db
// is therefore bound before parameters_ and scenarioNames_ read through it, and the log is set up
// before either query runs. The prompt, model, launcher and progress display are only referred to,
// so they must outlive the run.
ImportRun::ImportRun(ui::Prompt& prompt, database::OpenModel& model, ImportRunOptions options)
    : Prompt(prompt),
      Model(model),
      Db(database::DatabaseOf(model)),
      Format(options.Format),
      TargetScenario(std::move(options.TargetScenario)),
      SelectedRegions(std::move(options.SelectedRegions)),
      StrongChecking(options.StrongChecking),
      Family(std::move(options.Family)),
      TextEditor(std::move(options.TextEditor)),
      Launcher(options.Launcher),
      Log(std::move(options.LogPath)),
      parameters_(ParameterDefinitions::Read(Db)),
      scenarioNames_(ScenarioNamesOf(Db)),
      periods_(model.Periods),
      ieColumn_(model.Flags.IEColumn),
      progress_(options.Progress) {
  PeriodsToRead = periods_.PeriodCount;
}

void ImportRun::ReloadScenarioNames() { scenarioNames_ = ScenarioNamesOf(Db); }

bool ImportRun::OpenInput(const std::string& path, std::string& error) { return input_.Open(path, error); }

// A put-back line still counts as input when the file itself is exhausted; otherwise a loop on
// AtEnd would drop a last line that was handed back.
bool ImportRun::AtEnd() { return !putBack_ && input_.AtEnd(); }

bool ImportRun::ReadLine(std::string& line) {
  if (putBack_) {
    line = std::move(*putBack_);
    putBack_.reset();
  } else if (!input_.ReadLine(line)) {
    return false;
  }
  // Reached only when a line was delivered, so a failed read at the end leaves the count alone.
  ++RecordNumber;
  return true;
}

// Holds a single line: a second call before the next read would replace the first line yet lower
// the count twice. With record 12 just read, putting it back gives 11, and reading it again gives
// 12.
void ImportRun::PutBackLine(std::string line) {
  putBack_ = std::move(line);
  --RecordNumber;
}

bool ImportRun::ReadRecord() {
  std::string line;
  // At the end of the file Record keeps the record read before.
  if (!ReadLine(line)) return false;
  SplitRecord(line, Record);
  return true;
}

void ImportRun::ShowCaption(const std::string& caption) {
  caption_ = caption;
  if (progress_) progress_->Show(caption_, fraction_);
}

void ImportRun::ShowActivity(std::string_view activity) {
  ShowCaption(std::string(activity) + "\nRecord count = " + std::to_string(RecordNumber));
}

bool ImportRun::ShowProgress(std::string_view activity) {
  // Between the hundreds the display is not asked, and the answer is whatever an earlier check
  // found.
  if (!progress_ || RecordNumber % 100 != 0) return Cancelled;
  // The new share is stored first because ShowActivity ends in ShowCaption, which sends caption
  // and share in one call.
  fraction_ = input_.Fraction();
  ShowActivity(activity);
  return CheckCancel();
}

bool ImportRun::CheckCancel() {
  // Cancelled is never taken back here, and once it is set the display is not asked again.
  if (progress_ && !Cancelled && progress_->CancelRequested()) Cancelled = true;
  return Cancelled;
}

void ImportRun::RejectRecord(const ImportRecord& record, std::string_view problem) {
  Log.WriteRecordEntry("Record " + std::to_string(RecordNumber) + " has error: " + std::string(problem), record.Text);
  ++BadRecordCount;
}

// Only for a line already added to GoodRecordCount: good and bad together stay the same, whereas
// RejectRecord adds a bad record without touching the good count.
void ImportRun::RefuseCountedLine(const std::string& message, const std::string& line) {
  --GoodRecordCount;
  ++BadRecordCount;
  Log.WriteRecordEntry(message, line);
}

// The name matters only at the first call for a member. Opening on the primary key index is what
// lets FindStoredItem use Seek.
dao::Recordset& ImportRun::Table(std::optional<dao::Recordset>& table, std::string_view name) {
  if (!table) table.emplace(Db.OpenTable(name, "PrimaryKey"));
  return *table;
}

dao::Recordset& ImportRun::Lookup(std::optional<dao::Recordset>& lookup, std::string_view sql) {
  if (!lookup) {
    lookup.emplace(Db.OpenDynaset(sql));
    // In DAO a move within an empty recordset raises an error, hence the count is tested first.
    if (lookup->RecordCount() > 0) lookup->MoveFirst();
  }
  return *lookup;
}

void ImportRun::CancelPendingEdits() {
  // Tables not opened yet are skipped. A table recordset added to the class must join this list,
  // or its open edit would survive a failed write.
  for (std::optional<dao::Recordset>* table :
       {&items_, &sets_, &tdata_, &tiddata_, &tdataComments_, &tiddataComments_, &itemsUnits_, &itemsComments_})
    if (*table) CancelPendingEdit(**table);
}

void CancelPendingEdit(dao::Recordset& table) {
  // DAO refuses CancelUpdate when no Edit or AddNew is pending, so the edit mode is asked first.
  if (table.IsOpen() && table.EditMode()) table.CancelUpdate();
}

dao::Recordset& ImportRun::Items() { return Table(items_, "tblITEMS"); }
dao::Recordset& ImportRun::Sets() { return Table(sets_, "tblSETS"); }

const database::FixedLabels& ImportRun::FixedLabels() {
  if (!fixedLabels_) fixedLabels_ = database::FixedLabels::Read(Db);
  return *fixedLabels_;
}
dao::Recordset& ImportRun::TData() { return Table(tdata_, "tblTDATA"); }
dao::Recordset& ImportRun::TIDData() { return Table(tiddata_, "tblTIDDATA"); }
dao::Recordset& ImportRun::TDataComments() { return Table(tdataComments_, "tblTDataComments"); }
dao::Recordset& ImportRun::TIDDataComments() { return Table(tiddataComments_, "tblTIDDataComments"); }
dao::Recordset& ImportRun::ItemsUnits() { return Table(itemsUnits_, "tblITEMSUNITS"); }
dao::Recordset& ImportRun::ItemsComments() { return Table(itemsComments_, "tblItemsComments"); }

const DataRowFields& ImportRun::TDataFields() {
  if (!tdataFields_) tdataFields_.emplace(TData(), periods_.PeriodColumnNames);
  return *tdataFields_;
}
const DataRowFields& ImportRun::TIDDataFields() {
  if (!tiddataFields_) tiddataFields_.emplace(TIDData(), std::vector<std::string>{"Value"});
  return *tiddataFields_;
}

// An answer from memory does not move Items(), while a Seek does. Callers must therefore not count
// on Items() standing on the item found, nor hold a position there across this call.
std::optional<ImportRun::StoredItem> ImportRun::FindStoredItem(const std::string& region, const std::string& item) {
  if (rememberItems_)
    if (const auto inRegion = rememberedItems_.find(region); inRegion != rememberedItems_.end())
      if (const auto found = inRegion->second.find(item); found != inRegion->second.end()) return found->second;
  dao::Recordset& items = Items();
  items.Seek("=", {dao::Value(region), dao::Value(item)});
  // A miss is not remembered, so an item added later in the run is found at the next look-up.
  if (items.NoMatch()) return std::nullopt;
  StoredItem stored{items.Get("Item").TextOr(), items.Get("Component").TextOr()};
  if (rememberItems_) rememberedItems_[region].emplace(item, stored);
  return stored;
}

std::optional<std::string> ImportRun::ItemComponent(const std::string& region, const std::string& item) {
  std::optional<StoredItem> found = FindStoredItem(region, item);
  if (!found) return std::nullopt;
  return std::move(found->Component);
}

void ImportRun::NoteItemWritten(const std::string& region, const std::string& item) {
  // Without this, FindStoredItem would keep returning the name and component from before the
  // write. Outside ItemsRemembered the map is empty and nothing happens.
  if (const auto inRegion = rememberedItems_.find(region); inRegion != rememberedItems_.end()) inRegion->second.erase(item);
}

dao::Recordset& ImportRun::SetNames() {
  return Lookup(setNames_, "SELECT * FROM tblGROUPS ORDER BY Component, [Group]");
}
dao::Recordset& ImportRun::SetTree() {
  return Lookup(setTree_, "SELECT * FROM tblCREATEITEM ORDER BY Component, FlagsSelected");
}
dao::Recordset& ImportRun::UnitComponents() {
  return Lookup(unitComponents_, "SELECT * FROM tblUNITCOMPONENTS ORDER BY UnitComponent");
}
dao::Recordset& ImportRun::Units() { return Lookup(units_, "SELECT * FROM tblUNITS ORDER BY UnitID"); }
dao::Recordset& ImportRun::UnitGroups() {
  // The shared lookup wins even if the run has opened its own; the run neither owns nor closes it.
  if (sharedUnitGroups_) return *sharedUnitGroups_;
  return Lookup(unitGroups_, "SELECT * FROM tblUNITGROUPS ORDER BY UnitComponent, UnitID");
}
dao::Recordset& ImportRun::UnitDefaults() {
  return Lookup(unitDefaults_, "SELECT * FROM tblUNITDEFAULTS ORDER BY Component, GroupFlags DESC, UnitComponent");
}
dao::Recordset& ImportRun::CapunitDefaults() {
  return Lookup(capunitDefaults_, "SELECT * FROM tblCAPUNITDEFAULTS ORDER BY Component, GroupFlags");
}

const ImportRun::SetListFlags& ImportRun::GroupFlagsOfSetList(bool withTree, std::string_view component,
                                                               std::string_view setList, char separator) {
  // Everything that can change the result is in the key, Format too because it may be set after
  // the run is made. Layout 3 with the tree, a comma, component T and the list "A,B" gives "3T,T",
  // a TAB and "A,B".
  std::string key = std::to_string(Format) + (withTree ? "T" : "-") + separator + std::string(component) + '\t' +
                    std::string(setList);
  if (const auto found = setListFlags_.find(key); found != setListFlags_.end()) return found->second;
  SetListFlags converted;
  converted.Flags = withTree ? ListUtils::SetListToGroupFlagsWithTree(Model, SetNames(), SetTree(), component, setList,
                                                                      separator, converted.Problems, Format)
                             : ListUtils::SetListToGroupFlags(Model, SetNames(), component, setList, separator,
                                                              converted.Problems, Format);
  // Problems are stored with the flags, so a faulty list reports the same text each time. The
  // reference stays valid as more lists are added, since unordered_map does not move its elements.
  // A conversion that throws stores nothing and is tried again.
  return setListFlags_.emplace(std::move(key), std::move(converted)).first->second;
}

bool ImportRun::UnitPairFound(std::string_view unitComponent, std::string_view unitId) const {
  // False means only that the pair is not known yet. The key keeps letter case, so another
  // spelling goes through the lookups once more.
  return unitPairs_.contains(std::string(unitComponent) + '\t' + std::string(unitId));
}

void ImportRun::RememberUnitPair(std::string_view unitComponent, std::string_view unitId) {
  unitPairs_.insert(std::string(unitComponent) + '\t' + std::string(unitId));
}

void ImportRun::AddFPRESID0(std::string_view region, std::string_view process) {
  // The folded keys decide what is a duplicate, while the list keeps the first spelling and the
  // order of arrival: after "Reg1", "P1", the pair "REG1", "p1" adds nothing.
  if (fpresid0Keys_.insert(dao::FoldedKey(region) + '\t' + dao::FoldedKey(process)).second)
    fpresid0_.emplace_back(region, process);
}

}  // namespace exchange

#include <array>
#include <optional>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "database/money_units.h"
#include "exchange/import_run.h"
#include "exchange/refused_records.h"
#include "exchange/section_file.h"
#include "exchange/set_lists.h"
#include "exchange/units_file.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace ListUtils {

namespace {

// VB's "File not found", for a units file that cannot be opened.
constexpr long kFileNotFound = 53;

constexpr std::array<int, 5> kFieldCounts = {3, 2, 2, 4, 3};

enum Section { kComponents, kUnits, kGroups, kDefaults, kCapacityDefaults };

bool IsMoneyGroup(const std::string& group) { return group == "MONY" || group == "M-MONY"; }

dao::Value NullIfEmpty(const std::string& text) { return text.empty() ? dao::Value::Null() : dao::Value(text); }

// A number as the whole field; empty is Null where `blankIsNull`. Anything else (a text that is no
// number as a whole, one beyond the range of a double) is a type mismatch.
dao::Value NumberField(const std::string& text, bool blankIsNull = true) {
  const ListUtils::FieldNumber number = ListUtils::ReadFieldNumber(text);
  if (number.reading == ListUtils::FieldNumber::Reading::Number) return number.value;
  if (number.reading == ListUtils::FieldNumber::Reading::Blank && blankIsNull) return dao::Value::Null();
  throw dao::DbError(dao::err::kTypeMismatch, "Type mismatch");
}

// "True", "False" or a number (0 False); anything else is a type mismatch.
bool BooleanField(const std::string& text) {
  if (dao::EqualsNoCase(text, "True")) return true;
  if (dao::EqualsNoCase(text, "False")) return false;
  return NumberField(text, false).ToDouble() != 0;
}

class UnitsImport {
 public:
  UnitsImport(exchange::ImportRun& run, const UnitsImportOptions& options)
      : run_(run), options_(options), groups_(run.Db.OpenDynaset("SELECT * FROM tblGROUPS ORDER BY Component, Flag")) {}

  // Reads the records of the section until the next header (its index) or the end of the file.
  int ReadSection(int section) {
    const exchange::SectionHeaderTable& sections = run_.Sections;
    if (section == kGroups) groupsRead_ = true;
    while (run_.ReadRecord()) {
      const exchange::ImportRecord& record = run_.Record;
      const int count = FieldCount(record, kFieldCounts[static_cast<size_t>(section)]);
      if (count == 0) continue;
      if (count == kFieldCounts[static_cast<size_t>(section)]) {
        TakeRecord(section, record);
        continue;
      }
      const int header = GetSectionIndex(sections, record.Field(1));
      if (header != sections.NotFound()) return header;
      ++run_.BadRecordCount;
      run_.Log.WriteRecordEntry("Record " + std::to_string(run_.RecordNumber) + " has wrong number of arguments",
                                record.Text);
    }
    return sections.NotFound();
  }

  // After the reading: offers the file's money units when it names exactly one of each.
  void OfferMoneyUnits() {
    if (!groupsRead_ || money_.count != 1 || macroMoney_.count != 1 || !options_.note.empty()) return;
    dao::Value moneyUnit;
    dao::Value macroMoneyUnit;
    modUnits::GetMoneyUnit(run_.Db, false, moneyUnit);
    modUnits::GetMoneyUnit(run_.Db, true, macroMoneyUnit);
    if (moneyUnit.TextOr() == money_.unit && macroMoneyUnit.TextOr() == macroMoney_.unit) return;
    const std::string question = "The Money and Macro Money Units in the .UNT file are:\r\n    " + money_.unit +
                                 " and " + macroMoney_.unit +
                                 " respectively.\r\n\r\nDo you wish these to become the new Money and Macro Money "
                                 "Units in the target database?";
    if (run_.Prompt.Say(question, ui::Buttons::YesNo, ui::Icon::Question,
                        "New Money and Macro Money Units taken from .UNT file?") != ui::Answer::Yes)
      return;
    // Both units change or neither; a refusal rejects both lines, which were counted as taken.
    dao::Recordset unitGroups = run_.Db.OpenDynaset("SELECT * FROM tblUNITGROUPS ORDER BY UnitComponent, UnitID");
    try {
      dao::TransactionGuard savepoint(run_.Db);
      modUnits::ChangeMoneyUnit(run_.Db, unitGroups, false, money_.unit);
      modUnits::ChangeMoneyUnit(run_.Db, unitGroups, true, macroMoney_.unit);
      savepoint.Commit();
    } catch (const dao::DbError& failure) {
      const bool moneyFirst = money_.recordNumber < macroMoney_.recordNumber;
      for (const FileMoneyUnit* line : {moneyFirst ? &money_ : &macroMoney_, moneyFirst ? &macroMoney_ : &money_})
        run_.RefuseCountedLine(
            "Record " + std::to_string(line->recordNumber) + " has error: " + core::ErrorOf(failure).description,
            line->text);
    }
  }

 private:
  struct FileMoneyUnit {
    int count = 0;
    std::string unit;
    long recordNumber = 0;  // of the line that named the unit, and its text
    std::string text;
  };

  // The record's fields; a line ending in TAB just short of the section's count has an empty last
  // field (a Null written at the line's end).
  static int FieldCount(const exchange::ImportRecord& record, int expected) {
    if (record.Count == expected - 1 && !record.Text.empty() && record.Text.back() == '\t') return expected;
    return record.Count;
  }

  // A record is taken whole or not at all: its first failure rejects it once.
  void TakeRecord(int section, const exchange::ImportRecord& record) {
    try {
      if (const std::string problem = record.Problem(); !problem.empty()) throw dao::DbError(0, problem);
      if (Process(section, record)) ++run_.GoodRecordCount;
    } catch (const std::exception& failure) {
      run_.RejectRecord(record, core::ErrorOf(failure).description);
    }
  }

  // False for a record passed over without counting.
  bool Process(int section, const exchange::ImportRecord& record) {
    const auto field = [&record](int k) { return record.Field(k); };
    switch (section) {
      case kComponents:
        Upsert("tblUNITCOMPONENTS", {"UnitComponent"}, {"Description", "Display"},
               {field(1), NullIfEmpty(field(2)), BooleanField(field(3))});
        return true;
      case kUnits:
        Upsert("tblUNITS", {"UnitID"}, {"UnitDesc"}, {field(1), NullIfEmpty(field(2))});
        return true;
      case kGroups:
        if (IsMoneyGroup(field(1))) {
          FileMoneyUnit& money = field(1) == "MONY" ? money_ : macroMoney_;
          if (++money.count == 1) money = {1, field(2), run_.RecordNumber, record.Text};
        } else {
          Upsert("tblUNITGROUPS", {"UnitComponent", "UnitID"}, {}, {field(1), field(2)});
        }
        return true;
      case kDefaults: {
        if (IsMoneyGroup(field(3))) return false;
        const std::optional<std::int32_t> flags = Flags(record);
        if (!flags) return false;
        Upsert("tblUNITDEFAULTS", {"Component", "GroupFlags", "UnitComponent"}, {"UnitDefault"},
               {field(1), *flags, field(3), NullIfEmpty(field(4))});
        return true;
      }
      default: {
        const std::optional<std::int32_t> flags = Flags(record);
        if (!flags) return false;
        Upsert("tblCAPUNITDEFAULTS", {"Component", "GroupFlags"}, {"CapUnitDefault"},
               {field(1), *flags, NumberField(field(3))});
        return true;
      }
    }
  }

  // The flags of the record's set names; nothing, after the record's rejection, for unknown sets.
  std::optional<std::int32_t> Flags(const exchange::ImportRecord& record) {
    std::string problems;
    const std::int32_t flags =
        SetListToGroupFlags(run_.Model, groups_, record.Field(1), record.Field(2), '+', problems, options_.format);
    if (problems.empty()) return flags;
    ++run_.BadRecordCount;
    run_.Log.WriteRecordEntry(
        "Record " + std::to_string(run_.RecordNumber) + " contains unknown sets as follows:\r\n" + problems,
        record.Text);
    return std::nullopt;
  }

  // The row of the key gets the values, or is added; in the add-only form a row that exists stays.
  void Upsert(const std::string& table, const std::vector<std::string>& keys,
              const std::vector<std::string>& fields, const dao::Params& values) {
    std::string columns;
    std::string marks;
    for (const std::string& name : keys) columns += (columns.empty() ? "" : ", ") + name;
    for (const std::string& name : fields) columns += ", " + name;
    for (size_t i = 0; i < values.size(); ++i) marks += i == 0 ? "?" : ", ?";
    std::string sql = "INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ") ON CONFLICT DO ";
    if (fields.empty() || options_.addOnly) {
      sql += "NOTHING";
    } else {
      std::string conflict;
      for (const std::string& name : keys) conflict += (conflict.empty() ? "" : ", ") + name;
      sql.replace(sql.size() - 3, 3, "(" + conflict + ") DO UPDATE SET ");
      for (size_t i = 0; i < fields.size(); ++i)
        sql += (i == 0 ? "" : ", ") + fields[i] + " = excluded." + fields[i];
    }
    run_.Db.Execute(sql, values);
  }

  exchange::ImportRun& run_;
  const UnitsImportOptions& options_;
  dao::Recordset groups_;
  bool groupsRead_ = false;
  FileMoneyUnit money_;
  FileMoneyUnit macroMoney_;
};

// After a complete reading: the user's decision on rejected records, then the closing message.
bool Conclude(exchange::ImportRun& run, const UnitsImportOptions& options) {
  if (run.BadRecordCount != 0) {
    if (!exchange::ProceedDespiteRefusedRecords(run, "units settings records", "Import Units Settings")) {
      if (!options.addOnly) ui::Inform(run.Prompt, "Import Units Settings cancelled.");
      return false;
    }
    if (!options.addOnly)
      ui::Inform(run.Prompt, std::to_string(run.GoodRecordCount) + " units records were successfully imported.");
    return true;
  }
  std::string message = std::to_string(run.GoodRecordCount) + " units settings records were successfully imported.";
  if (!options.note.empty()) message += "\r\n\r\n" + options.note;
  if (!options.addOnly) ui::Inform(run.Prompt, message);
  return true;
}

}  // namespace

bool ImportUnits(ui::Prompt& prompt, database::OpenModel& model, const UnitsImportOptions& options) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    // Unwinding rolls the transaction back before the failure is shown.
    dao::TransactionGuard transaction(db);
    exchange::ImportRun run(prompt, model,
                            {.Format = options.format,
                             .LogPath = options.logPath,
                             .TextEditor = options.textEditor,
                             .Launcher = options.launcher});
    for (const std::string& header : UnitsFileSections()) {
      run.Sections.Keywords.push_back(header);
      run.Sections.Compulsory.push_back(true);
    }
    std::string error;
    if (!run.OpenInput(options.filePath, error)) throw dao::DbError(kFileNotFound, error);
    UnitsImport units(run, options);
    int expected = 0;
    bool missing = false;
    for (int index = ReadSectionFileRecord(run);; index = units.ReadSection(index)) {
      missing = CheckCompulsorySection(run, index, expected);
      if (missing || index == run.Sections.NotFound()) break;
    }
    if (!missing) units.OfferMoneyUnits();
    if (options.counts != nullptr)
      *options.counts = {.records = run.RecordNumber, .good = run.GoodRecordCount, .bad = run.BadRecordCount};
    if (!run.CloseLog(error)) throw dao::DbError(kFileNotFound, error);
    if (missing) {
      transaction.Rollback();
      std::string problem = InputProblem(run);
      if (problem.empty())
        problem = "compulsory section " + UnitsFileSections()[static_cast<size_t>(expected)] + " is missing!";
      core::ShowWarning(run.Prompt, "Fatal error: " + problem + "\r\nImport Units Settings will be cancelled.");
      return false;
    }
    if (!Conclude(run, options)) {
      transaction.Rollback();
      return false;
    }
    transaction.Commit();
    return true;
  } catch (const std::exception& failure) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("ListUtils::ImportUnits", failure));
    return false;
  }
}

}  // namespace ListUtils

/*
 * Applies record changes described on a worksheet to the tables of a database and keeps a log with
 * counts. Commands take two rows each: the first names the command, the table and any keys, the
 * second holds the new field values. ProcessCommands walks these pairs, and both record methods
 * fill a pending record through AssignValueRow, then save it or cancel it as a whole. A command
 * that fails is logged and the next pair is still processed. UpdateSummaryText turns the final
 * counts into the closing question.
 */
#include "newdb/system_table_update.h"

#include <optional>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/workbook/cell.h"
#include "platform/workbook/serial_dates.h"

namespace newdb {

namespace {

// The error message for too many keys spells out the 10 itself, so both have to change together.
constexpr size_t kMaxKeyPairs = 10;

// Expects the command row and names the value row below it: a command in row 5 gives "Skipping
// over row 6."
std::string Skipping(std::int32_t r) { return " Skipping over row " + std::to_string(r + 1) + "."; }

std::string NumberAndDescription(const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return "Error " + std::to_string(info.number) + " - " + info.description;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "+") + part;
  return text;
}

bool IsText(const dao::FieldDef& field) {
  return field.type == dao::FieldType::Text || field.type == dao::FieldType::Memo;
}

bool IsWholeNumber(const dao::FieldDef& field) {
  return field.type == dao::FieldType::Long || field.type == dao::FieldType::Integer ||
         field.type == dao::FieldType::AutoNumber;
}

// The number a key begins with; 0 when it begins with none.
double KeyNumber(const std::string& key) { return ListUtils::ReadFieldNumber(key).value; }

// A Yes/No key: "True" and "False" as written, else the leading number (non-zero true).
bool KeyIsTrue(const std::string& key) {
  if (dao::EqualsNoCase(key, "True")) return true;
  if (dao::EqualsNoCase(key, "False")) return false;
  return KeyNumber(key) != 0;
}

// A required text field takes the empty text for Null: the engine's fallback for a field that
// refuses Null.
dao::Value Assignable(const dao::Value& value, const dao::FieldDef& field) {
  if (value.IsNull() && field.required && IsText(field)) return dao::Value(std::string());
  return value;
}

// Whether the value set from the value row keeps the key: texts exactly, numbers by value.
bool KeepsKey(const dao::Value& value, const dao::FieldDef& field, const std::string& key) {
  if (value.IsNull()) return false;
  // Only the truth value matters, so a -1 in the value row keeps the key "True".
  if (field.type == dao::FieldType::YesNo) return value.IsNumeric() && (value.ToDouble() != 0) == KeyIsTrue(key);
  if (IsText(field)) return value.ToText() == key;
  return value.IsNumeric() && value.ToDouble() == KeyNumber(key);
}

}  // namespace

SystemTableUpdate::SystemTableUpdate(dao::Database& target, const workbook::Sheet& sheet, bool date1904)
    : target_(target), sheet_(sheet), date1904_(date1904) {}

void SystemTableUpdate::ProcessCommands() {
  std::int32_t r = 1;
  // The first blank command cell ends the run, even if further commands follow below it. An
  // invalid command also uses up two rows, which keeps the pairs aligned.
  for (std::string command = DisplayedText(r, 1); !command.empty(); r += 2, command = DisplayedText(r, 1)) {
    if (command == "AddNew")
      AddNewRecord(r);
    else if (command == "Edit")
      EditOrRenameRecord(r, Mode::Edit);
    else if (command == "Rename")
      EditOrRenameRecord(r, Mode::Rename);
    else
      LogError(r, "Invalid Command.  Found '" + command + "'. Must be AddNew or Edit or Rename.");
  }
  // Two commands in rows 1 and 3 leave r at 5, so the last row is 4, the value row of the second;
  // an empty sheet gives 0.
  lastRow_ = r - 1;
}

void SystemTableUpdate::AddNewRecord(std::int32_t r) {
  const std::string t = DisplayedText(r, 2);
  if (t.empty()) return LogError(r, "Missing table for AddNew." + Skipping(r));
  LogUpdateOperation(r, "Add new record to table " + t + ".");
  dao::TableDef def;
  std::optional<dao::Recordset> table;
  try {
    // A linked view is treated like a missing table. The exception only serves to reach the
    // handler below, so all failures to open share one message.
    if (!target_.TableExists(t) || target_.IsLinkedView(t)) throw dao::DbError(dao::err::kTableNotFound, "", t);
    def = target_.GetTableDef(t);
    table.emplace(target_.OpenDynaset("SELECT * FROM " + dao::QuoteIdent(def.name)));
    table->AddNew();
  } catch (const std::exception&) {
    return LogError(r, "Could not open table '" + t + "' for AddNew." + Skipping(r));
  }
  // Sized in advance because AssignValueRow writes its entries by index.
  std::vector<dao::Value> assigned(def.fields.size());
  const std::optional<std::string> lastFailure =
      AssignValueRow(*table, r + 1, def, "Error in inserting value in field '", t, assigned);
  if (lastFailure) {
    // The pending record must be dropped before leaving, so that no partly filled row is saved.
    table->CancelUpdate();
    return LogError(r + 1, "Error inserting values in fields for table '" + t + "'. " + *lastFailure);
  }
  if (HasSurplusValues(r + 1, static_cast<int>(def.fields.size()))) {
    table->CancelUpdate();
    return LogError(r + 1, "Too many fields in AddNew for table '" + t + "'.");
  }
  try {
    table->Update();
  } catch (const dao::DbError& error) {
    // A duplicate key is not reported: the record is already there, and the code goes on to count
    // it, which is why the summary says "added/already present". Other database errors become a
    // warning and are not counted as added.
    if (error.Number() != dao::err::kDuplicateKey)
      return LogWarning(r + 1, "Could not add new record to table '" + t + "'. " + NumberAndDescription(error));
  }
  ++counts_.added;
}

void SystemTableUpdate::EditOrRenameRecord(std::int32_t r, Mode mode) {
  const std::string o = mode == Mode::Edit ? "Edit" : "Rename";
  const std::string t = DisplayedText(r, 2);
  if (t.empty()) return LogError(r, "Missing table entry for " + o + "." + Skipping(r));
  std::vector<std::string> names{DisplayedText(r, 3)};
  if (names[0].empty()) return LogError(r, "Missing 'key' entry for " + o + "." + Skipping(r));
  std::vector<std::string> values{DisplayedText(r, 4)};
  if (values[0].empty()) return LogError(r, "Missing 'value(1)' entry for " + o + "." + Skipping(r));
  // Key names stand in columns 3, 5, 7 and so on, each with its value to the right, and the first
  // blank name ends the list. A name without a value stops the command, since the selection would
  // otherwise be wider than intended.
  for (int c = 5; !DisplayedText(r, c).empty(); c += 2) {
    // Tested before the next name is stored, so ten pairs are accepted and an eleventh name, in
    // column 23, is refused.
    if (names.size() == kMaxKeyPairs) return LogError(r, "More than 10 key pairs for " + o + "." + Skipping(r));
    names.push_back(DisplayedText(r, c));
    values.push_back(DisplayedText(r, c + 1));
    if (values.back().empty())
      return LogError(r, "Missing 'value(" + std::to_string(names.size()) + ")' entry for " + o + "." + Skipping(r));
  }
  const std::string keys = Joined(names), keyValues = Joined(values);
  // Logged before the table is looked up, so the operation count includes commands that fail
  // later, but not those refused above for missing entries.
  LogUpdateOperation(r, o + " record in table " + t + " for which field(s) " + keys + " has/have value(s) '" +
                            keyValues + "'.");
  const std::string cannotOpen = "Could not open table '" + t + "' for " + o + "." + Skipping(r);
  if (!target_.TableExists(t) || target_.IsLinkedView(t)) return LogError(r, cannotOpen);
  dao::TableDef def;
  try {
    def = target_.GetTableDef(t);
  } catch (const std::exception&) {
    return LogError(r, cannotOpen);
  }

  std::string sql = "SELECT * FROM " + dao::QuoteIdent(def.name);
  dao::Params params;
  std::vector<int> keyFields;
  for (size_t j = 0; j < names.size(); ++j) {
    const dao::FieldDef* field = def.Field(names[j]);
    if (!field) return LogError(r, cannotOpen);
    // Field returns a pointer into def.fields, so the difference is the field's position. Edit
    // mode uses it below to find the value assigned to that key.
    keyFields.push_back(static_cast<int>(field - def.fields.data()));
    std::string term = "(" + dao::QuoteIdent(field->name);
    if (field->type == dao::FieldType::Text) {
      term += " = ?)";
      params.emplace_back(values[j]);
    } else if (IsWholeNumber(*field)) {
      term += " = ?)";
      params.emplace_back(KeyNumber(values[j]));
    } else if (field->type == dao::FieldType::YesNo) {
      // Compared with 0 instead of a parameter, because a true value may be stored as -1 and not
      // as 1.
      term += KeyIsTrue(values[j]) ? " <> 0)" : " = 0)";
    } else {
      // Memo, date and floating-point fields end up here and cannot serve as keys.
      return LogError(r, "Could not open table '" + t + "' for " + o + " because Key " + names[j] +
                             " is neither Text nor Integer nor Boolean.");
    }
    sql += (j == 0 ? " WHERE " : " AND ") + term;
  }

  std::optional<dao::Recordset> selection;
  try {
    selection.emplace(target_.OpenDynaset(sql, params));
  } catch (const std::exception&) {
    return LogError(r, cannotOpen);
  }
  // There is no loop over the selection: when several records match, only the one it opens on is
  // changed.
  if (selection->Eof())
    return LogWarning(r, "There is no record in table " + t + " for which field(s) " + keys + " has/have value(s) '" +
                             keyValues + "' for " + o + "." + Skipping(r));

  try {
    selection->Edit();
  } catch (const std::exception&) {
    return LogError(r + 1, "Could not " + o + " record for table '" + t + "'.");
  }
  std::vector<dao::Value> assigned(def.fields.size());
  const std::optional<std::string> lastFailure =
      AssignValueRow(*selection, r + 1, def, "Error editing value in field '", t, assigned);
  if (lastFailure) {
    selection->CancelUpdate();
    return LogError(r + 1, "Error editing values in fields of table '" + t + "'. " + *lastFailure);
  }
  if (HasSurplusValues(r + 1, static_cast<int>(def.fields.size()))) {
    selection->CancelUpdate();
    return LogError(r + 1, "Too many fields in " + o + " for table '" + t + "'.");
  }
  // Rename skips this check, and that is its real difference from Edit. With the key "REG1" and
  // "REG2" in the value row, Edit cancels the record while Rename saves it.
  if (mode == Mode::Edit)
    for (size_t j = 0; j < names.size(); ++j) {
      const auto k = static_cast<size_t>(keyFields[j]);
      if (!KeepsKey(assigned[k], def.fields[k], values[j])) {
        selection->CancelUpdate();
        return LogError(r + 1, "Attempt to change '" + names[j] + "' for table '" + t + "' not allowed in Edit mode.");
      }
    }
  try {
    selection->Update();
  } catch (const std::exception&) {
    return LogError(r + 1, "Could not " + o + " record for table '" + t + "'.");
  }
  // Both branches name a counter, so the increment applies to the chosen one, and only after the
  // record was saved.
  ++(mode == Mode::Edit ? counts_.edited : counts_.renamed);
}

// Field k takes its value from column 3 + k, so the value row must follow the table's field order.
// A refused field does not end the loop: each one gets its own log line, and the last failure is
// returned to make the caller cancel the record.
std::optional<std::string> SystemTableUpdate::AssignValueRow(dao::Recordset& record, std::int32_t valueRow,
                                                             const dao::TableDef& def, const std::string& refusal,
                                                             const std::string& t, std::vector<dao::Value>& assigned) {
  std::optional<std::string> lastFailure;
  for (size_t k = 0; k < def.fields.size(); ++k) {
    const dao::FieldDef& field = def.fields[k];
    try {
      // Blank cells are assigned too, so in an Edit a blank clears the field instead of leaving
      // its old value.
      assigned[k] = Assignable(CellValue(valueRow, static_cast<int>(3 + k), field), field);
      record.Set(static_cast<int>(k), assigned[k]);
    } catch (const std::exception& error) {
      lastFailure = NumberAndDescription(error);
      LogError(valueRow, refusal + field.name + "' of table '" + t + "'. " + *lastFailure);
    }
  }
  return lastFailure;
}

void SystemTableUpdate::LogUpdateOperation(std::int32_t row, const std::string& message) {
  WriteLogLine(row, message, "Update Operation");
  ++counts_.operations;
}

void SystemTableUpdate::LogWarning(std::int32_t row, const std::string& message) {
  WriteLogLine(row, message, "Warning");
  ++counts_.warnings;
}

void SystemTableUpdate::LogError(std::int32_t row, const std::string& message) {
  WriteLogLine(row, message, "Error");
  ++counts_.errors;
}

void SystemTableUpdate::WriteLogLine(std::int32_t row, const std::string& message, const char* kind) {
  log_ += std::string(kind) + " in row " + std::to_string(row) + ": " + message + "\n";
}

std::string SystemTableUpdate::DisplayedText(std::int32_t row, int column) const {
  const workbook::Cell cell = sheet_.At(row, column);
  // An error cell yields its own text, so it is not mistaken for a blank that ends a list.
  if (cell.kind == workbook::CellKind::Error) return std::string(cell.text);
  return workbook::CellText(cell);
}

bool SystemTableUpdate::HasSurplusValues(std::int32_t valueRow, int fieldCount) const {
  // Looks at the three columns after the last field: with 4 fields the values fill columns 3 to 6,
  // and 7 to 9 are checked. Entries further right go unnoticed.
  for (int column = fieldCount + 3; column <= fieldCount + 5; ++column)
    if (!DisplayedText(valueRow, column).empty()) return true;
  return false;
}

dao::Value SystemTableUpdate::CellValue(std::int32_t row, int column, const dao::FieldDef& field) const {
  const workbook::Cell cell = sheet_.At(row, column);
  switch (cell.kind) {
    case workbook::CellKind::Empty: return dao::Value::Null();
    case workbook::CellKind::Text: {
      // An empty text is treated like an empty cell; Assignable turns the Null back into an empty
      // text where the field requires one.
      if (cell.text.empty()) return dao::Value::Null();
      std::string text(cell.text);
      // Line breaks within a cell become CR LF. A text that already contains a CR is left alone,
      // since replacing its LF would double the CR.
      if (text.find('\r') == std::string::npos) text = modUtilities::ReplaceAll(text, "\n", "\r\n");
      return dao::Value(std::move(text));
    }
    case workbook::CellKind::Number:
      // The same number means different days in the 1900 and 1904 date systems, so the workbook's
      // setting is passed along. For other field types the number is stored as it is.
      if (field.type == dao::FieldType::Date) return dao::Value(workbook::DateFromSerial(cell.number, date1904_));
      return dao::Value(cell.number);
    case workbook::CellKind::Bool: return dao::Value(cell.number != 0);
    case workbook::CellKind::Error: break;
  }
  // Reached for error cells; AssignValueRow catches this and logs it against the field.
  throw dao::DbError(dao::err::kTypeMismatch, "Type mismatch", std::string(cell.text));
}

std::string UpdateSummaryText(const UpdateCounts& counts, std::int32_t lastRow) {
  const std::string crlf = "\r\n";
  const bool findings = counts.errors > 0 || counts.warnings > 0;
  return "Update Completed." + crlf + crlf + "    Last record found on row: " + std::to_string(lastRow) + crlf + crlf +
         "    " + std::to_string(counts.added) + " record(s) added/already present" + crlf + "    " +
         std::to_string(counts.edited) + " record(s) edited" + crlf + "    " + std::to_string(counts.renamed) +
         " record(s) renamed" + crlf + "    " + std::to_string(counts.warnings) + " warnings found" + crlf + "    " +
         std::to_string(counts.errors) + " error(s) found" + crlf + crlf +
         (findings ? "Do you wish to view the Error/Warning messages?"
                   : "Do you wish to view the file UpdateSystemTables.log?");
}

// Uses the same test as the closing question of UpdateSummaryText, so the two have to be changed
// together.
int UpdateSummaryDefaultButton(const UpdateCounts& counts) { return counts.errors > 0 || counts.warnings > 0 ? 1 : 2; }

}  // namespace newdb

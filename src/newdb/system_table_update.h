#pragma once
// The command engine of the system table update: an update sheet of command rows ("AddNew",
// "Edit", "Rename" with a table name and key pairs), each followed by its value row, applied to
// a model database row by row. Each command saves its own record or cancels it; a failed command
// never undoes an earlier one. Every event is a log line "<kind> in row <row>: <message>".
//
// Fields by position are the table's own field order (the templates' schema is the update
// workbook's contract); table and field names are checked against the target and quoted, every
// value is bound.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/workbook/sheet.h"

namespace newdb {

struct UpdateCounts {
  std::int32_t errors = 0;
  std::int32_t warnings = 0;
  std::int32_t operations = 0;
  std::int32_t added = 0;  // AddNew saved, or refused as a duplicate key
  std::int32_t edited = 0;
  std::int32_t renamed = 0;
};

class SystemTableUpdate {
 public:
  // `date1904`: the workbook's date system, for numbers that go into Date fields.
  SystemTableUpdate(dao::Database& target, const workbook::Sheet& sheet, bool date1904 = false);

  // Runs every command pair from row 1 down to the first command row whose first cell displays
  // no text.
  void ProcessCommands();

  const UpdateCounts& Counts() const { return counts_; }
  // The value row of the last command; 0 when row 1 holds none.
  std::int32_t LastRow() const { return lastRow_; }
  // The log lines, each ended by LF.
  const std::string& LogText() const { return log_; }

 private:
  enum class Mode { Edit = 1, Rename = 2 };
  void AddNewRecord(std::int32_t r);
  void EditOrRenameRecord(std::int32_t r, Mode mode);
  // Sets the record's fields, in table order, from the value row's cells (`assigned` gets the values
  // set); each refused field is logged as `refusal` + "<field>' of table '<t>'. Error <n> - <text>".
  // The last failure's number and description, nothing when every field took its value.
  std::optional<std::string> AssignValueRow(dao::Recordset& record, std::int32_t valueRow, const dao::TableDef& def,
                                            const std::string& refusal, const std::string& t,
                                            std::vector<dao::Value>& assigned);
  void LogUpdateOperation(std::int32_t row, const std::string& message);
  void LogWarning(std::int32_t row, const std::string& message);
  void LogError(std::int32_t row, const std::string& message);
  void WriteLogLine(std::int32_t row, const std::string& message, const char* kind);
  // The text a cell displays; an error cell its error text.
  std::string DisplayedText(std::int32_t row, int column) const;
  // Text in any of the three cells after the last field of the value row.
  bool HasSurplusValues(std::int32_t valueRow, int fieldCount) const;
  // The value-row cell converted for the field: empty as Null, LF as CR LF in a text without CR,
  // a number into a Date field as the date of its serial; an error cell raises 13.
  dao::Value CellValue(std::int32_t row, int column, const dao::FieldDef& field) const;

  dao::Database& target_;
  const workbook::Sheet& sheet_;
  bool date1904_;
  UpdateCounts counts_;
  std::int32_t lastRow_ = 0;
  std::string log_;
};

// The closing summary of a run, lines separated by CR LF, and the default button of its Yes/No
// box: 1 (Yes) after errors or warnings, else 2 (No).
std::string UpdateSummaryText(const UpdateCounts& counts, std::int32_t lastRow);
int UpdateSummaryDefaultButton(const UpdateCounts& counts);

}  // namespace newdb

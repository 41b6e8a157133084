/*
 * Decides, before a transfer writes anything, whether the target can take the source region, and
 * words the refusal when it cannot. RefusedTransfer first compares the period columns of the two
 * databases, then measures the region's item names against the target's column widths. The first
 * objection found is the answer, and nullopt lets the transfer go on. Both steps only read, so a
 * refusal leaves the two databases as they were.
 */
#include "regions/region_transfer_checks.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/windows1252.h"

namespace regions {

namespace {

// "T2005" and "t2005" pass, "T" and "TID" do not. The size test is needed because all_of is true
// for an empty range, which would let a bare "T" through.
bool IsPeriodColumn(const std::string& name) {
  return name.size() > 1 && (name[0] == 'T' || name[0] == 't') &&
         std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::vector<std::string> PeriodColumns(const dao::Database& db) {
  std::vector<std::string> columns;
  for (const dao::FieldDef& field : db.GetTableDef("tblTDATA").fields)
    if (IsPeriodColumn(field.name)) columns.push_back(field.name);
  return columns;
}

// The years of the first list's columns that the second lacks, as "2005, 2010".
std::string YearsLacking(const std::vector<std::string>& columns, const std::vector<std::string>& in) {
  std::string years;
  // Cutting off the first character turns the column "T2005" into the year "2005"; an empty result
  // means that nothing is lacking.
  for (const std::string& column : columns)
    if (std::find(in.begin(), in.end(), column) == in.end()) years += (years.empty() ? "" : ", ") + column.substr(1);
  return years;
}

// Every time-series column the open database copies must be in the other; an import must also find
// every year of the file it reads, else the values of those years would stay behind unnoticed.
std::optional<TransferMessage> PeriodsRefusal(const std::vector<std::string>& open, const dao::Database& other,
                                             const std::string& path, bool importMode) {
  // With T2005 and T2010 open and T2005 and T2015 in the file, an import gets both sentences
  // (2010, then 2015) and an export only the first.
  const std::vector<std::string> theirs = PeriodColumns(other);
  std::string text;
  if (const std::string lacking = YearsLacking(open, theirs); !lacking.empty())
    text = "The file '" + path + "' lacks the period years " + lacking + " of the open database.";
  if (const std::string lacking = YearsLacking(theirs, open); importMode && !lacking.empty())
    text += (text.empty() ? "" : " ") + std::string("The open database lacks the period years ") + lacking +
            " of the file '" + path + "'.";
  if (text.empty()) return std::nullopt;
  return TransferMessage{"Different Period Years", text};
}

struct NameColumn {
  std::string table;
  std::string column;
  std::string where;  // the rows copied, with the source region as the one parameter
};

std::vector<NameColumn> CopiedNameColumns() {
  std::vector<NameColumn> columns = {{"tblITEMS", "Item", "Region = ?"}};
  // Six item columns in each of two tables, with tblITEMS above, make thirteen columns to measure.
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    for (int i = 1; i <= 6; ++i)
      columns.push_back({table, "Item" + std::to_string(i), "ScenarioName = 'BASE' AND Region = ? AND Region2 = '-'"});
  return columns;
}

// The first name of the source region that a column of the target cannot hold.
std::optional<TransferMessage> WidthRefusal(dao::Database& source, const dao::Database& target,
                                            const std::string& sourceRegion, const std::string& targetName) {
  for (const NameColumn& name : CopiedNameColumns()) {
    const auto width = static_cast<size_t>(target.FieldSize(name.table, name.column));
    // A source column no wider than the target's cannot hold a name that is too long, so its rows
    // are not read: 50 into 50 is skipped, 50 into 30 is scanned.
    if (static_cast<size_t>(source.FieldSize(name.table, name.column)) <= width) continue;
    dao::Reader rows = source.OpenReader("SELECT DISTINCT " + name.column + " FROM " + name.table + " WHERE " + name.where,
                                         {dao::Value(sourceRegion)});
    while (rows.Next()) {
      const std::string item = rows.Get(0).TextOr();
      // Characters are counted, not bytes, to compare like with like: the message states both
      // numbers as characters.
      const size_t length = core::CharacterCount(item);
      if (length > width)
        return TransferMessage{"Item Name Too Long", "The item '" + item + "' of region '" + sourceRegion + "' has " +
                                                         std::to_string(length) + " characters; " + targetName +
                                                         " holds item names of at most " + std::to_string(width) +
                                                         " characters."};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TransferMessage> RefusedTransfer(dao::Database& source, dao::Database& target,
                                               const std::vector<std::string>& openPeriodColumns,
                                               const std::string& sourceRegion, const std::string& path,
                                               bool importMode) {
  // The external file is the source of an import and the target of an export, so PeriodsRefusal is
  // handed the file's side either way.
  if (auto refused = PeriodsRefusal(openPeriodColumns, importMode ? source : target, path, importMode)) return refused;
  return WidthRefusal(source, target, sourceRegion, importMode ? "the open database" : "the file '" + path + "'");
}

}  // namespace regions

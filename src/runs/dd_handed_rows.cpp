/*
 * Carries row keys from a region file to the trade file through the text of the region file
 * itself. WriteHandedOnList puts the keys and then their count at the end, and ReadHandedOnList
 * works back from that count, so both must keep the same field order. WriteRowsHandedOn then
 * fetches the row of each key afresh and sends it through the table's layout under the caller's
 * gate. LaterRowsOfRun works apart from the lists: it tells a gate which values of a row the run's
 * later scenarios give as well.
 */
#include "runs/dd_handed_rows.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/paths.h"
#include "platform/folders/text_files.h"
#include "runs/dd_queries.h"
#include "runs/dd_tid_layout.h"
#include "runs/dd_ts_layout.h"

namespace runs {

namespace {

constexpr std::string_view kCountLine = "* Rows left to the run's trade file: ";

// The rows of the later scenarios with the key of `row`, read with `columns`.
dao::Reader ReadLaterRows(dao::Database& db, const std::vector<std::string>& later, const ParamDataRow& row,
                          const std::string& columns) {
  dao::Params params;
  // The placeholders are bound by position: the scenarios first, then region, region2 and
  // parameter, then the items. A condition added here needs its parameter at the same place in the
  // order.
  std::string sql = "SELECT " + columns + " FROM " + (row.timeSeries ? "tblTDATA" : "tblTIDDATA") +
                    " WHERE ScenarioName IN (" + dao::BindInList(later, params) +
                    ") AND Region = ? AND Region2 = ? AND Parameter = ?";
  params.insert(params.end(), {row.region, row.region2, row.parameter});
  for (size_t i = 0; i < row.items.size(); ++i) {
    sql += " AND Item" + std::to_string(i + 1) + " = ?";
    params.emplace_back(row.items[i]);
  }
  return db.OpenReader(sql, params);
}

// Splits at each tab and keeps empty fields, so "a", two tabs and "b" give three fields. A key
// with blank items thus still has its full number of fields.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  for (size_t at = 0;;) {
    const size_t tab = line.find('\t', at);
    fields.emplace_back(line.substr(at, tab == std::string_view::npos ? tab : tab - at));
    if (tab == std::string_view::npos) return fields;
    at = tab + 1;
  }
}

// The last bytes of the file, at least `size` of them when it has as many.
std::string Tail(std::ifstream& in, std::streamoff size) {
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  // A file of 10000 bytes asked for 4096 is read from byte 5904; one of 3000 bytes is read from
  // its start and gives fewer bytes than asked, by which the caller knows it has the whole file.
  const std::streamoff from = std::max<std::streamoff>(0, length - size);
  in.seekg(from);
  std::string bytes(static_cast<size_t>(length - from), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace

void WriteHandedOnList(RunFileWriter& file, const std::vector<RowKey>& keys) {
  if (keys.empty()) return;
  file.Tab(1).Write("* These rows need more than this scenario and BASE give: the run's trade file writes them.").EndLine();
  for (const RowKey& key : keys) {
    // Eleven fields in all: the star, the table letter, the parameter, two regions and six items.
    // ReadHandedOnList refuses a line with any other number.
    file.Tab(1).Write("*\t").Write(key.timeSeries ? "T" : "I").Write("\t").Write(key.parameter).Write("\t");
    file.Write(key.region).Write("\t").Write(key.region2);
    for (const std::string& item : key.items) file.Write("\t").Write(item);
    file.EndLine();
  }
  // The count comes last, so that a reader can find the list from the end of the file without
  // going through the data before it.
  file.Tab(1).Write(kCountLine).Write(std::to_string(keys.size())).EndLine();
}

std::vector<RowKey> ReadHandedOnList(const std::string& path) {
  std::ifstream in(folders::FromStoredPath(path), std::ios::binary);
  if (!in) return {};
  std::vector<RowKey> keys;
  // The list's lines are short: the tail holds the count line, then as much of the list as it needs.
  for (std::streamoff size = 4096;; size *= 4) {
    const std::string bytes = Tail(in, size);
    // A file of exactly `size` bytes does not count as whole yet; if its lines do not suffice, the
    // next, larger round settles it.
    const bool whole = static_cast<std::streamoff>(bytes.size()) < size;
    const std::string tail = folders::DecodeText(bytes);
    std::vector<std::string_view> lines = folders::SplitLines(tail);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || !lines.back().starts_with(kCountLine)) return {};
    const std::optional<int> number =
        ListUtils::ReadWholeNumber(modUtilities::BlanksTrimmed(lines.back().substr(kCountLine.size())));
    if (!number || *number < 0) return {};
    const size_t count = static_cast<size_t>(*number);
    // The first line of the tail may be cut: the list must start after it, unless the tail is the file.
    if (lines.size() < count + (whole ? 1 : 2)) {
      if (whole) return {};
      continue;
    }
    for (size_t i = lines.size() - 1 - count; i + 1 < lines.size(); ++i) {
      const std::vector<std::string> fields = Fields(lines[i]);
      // One malformed line discards the whole list, also the keys already read.
      if (fields.size() != 11 || fields[0] != "*") return {};
      RowKey key{fields[1] == "T", fields[2], fields[3], fields[4], {}};
      std::copy(fields.begin() + 5, fields.end(), key.items.begin());
      keys.push_back(std::move(key));
    }
    return keys;
  }
}

// A time-independent row has one value, so a single later row that gives it turns the verdict to
// Elsewhere. A time series is judged year by year: the verdict is left alone and the admission
// gets one flag per year, besides the one for the option code.
void LaterRowsOfRun::Given(const ParamDataRow& row, Admission& admission) const {
  if (later_.empty()) return;
  // A later row writes an empty value where its text is not blank, as this row would.
  const std::string emptyText =
      EmptyValueText(context_, row, !row.timeSeries,
                     row.timeSeries && modRunModelUtils::IsRHSParameter(row.parameter, context_.timesFamily));
  const auto gives = [&](const dao::Value& value) { return !value.IsNull() || !IsBlank(emptyText); };
  if (!row.timeSeries) {
    for (dao::Reader rows = ReadLaterRows(db_, later_, row, "Value"); rows.Next();)
      if (gives(rows.Get(0))) admission.verdict = Admission::Verdict::Elsewhere;
    return;
  }
  // The constant 0 holds the first place when there is no option code column, so that year i is at
  // column i + 1 either way.
  std::string columns = context_.ieColumn ? "IEOptCode" : "0";
  for (std::int32_t year : context_.dataYears) columns += ", T" + std::to_string(year);
  admission.yearsGivenLater.assign(row.yearValues.size(), false);
  // The flags add up over the later scenarios: a year counts as given when at least one of them
  // gives it.
  for (dao::Reader rows = ReadLaterRows(db_, later_, row, columns); rows.Next();) {
    admission.optionCodeGivenLater = admission.optionCodeGivenLater || rows.Get(0).LongOr(0) != 0;
    for (size_t i = 0; i < admission.yearsGivenLater.size(); ++i)
      if (gives(rows.Get(static_cast<int>(i + 1)))) admission.yearsGivenLater[i] = true;
  }
}

void WriteRowsHandedOn(DdFile& file, const std::string& scenario, const std::vector<RowKey>& keys,
                       const DdRowGate& gate) {
  const std::string_view extraColumns = " tblPARAMDATA.RegionInDD, ";
  // The keys of both tables come mixed, so each pass picks those of its own table: first the
  // time-independent rows, then the time series.
  for (const bool timeSeries : {false, true}) {
    std::vector<ParamDataRow> rows;
    for (const RowKey& key : keys) {
      if (key.timeSeries != timeSeries) continue;
      const BoundSql query = modRunModelUtils::BuildKeyedRowSQL(extraColumns, scenario, key);
      dao::Reader reader = file.db.OpenReader(query.text, query.params);
      const ParamDataRowReader read(reader, file.context, timeSeries);
      if (reader.Next()) read.Read(rows.emplace_back());
    }
    // The order of the data queries: by GAMSArgs, regions and items.
    std::sort(rows.begin(), rows.end(), [](const ParamDataRow& a, const ParamDataRow& b) {
      return std::tie(a.gamsArgs, a.region, a.region2, a.items) < std::tie(b.gamsArgs, b.region, b.region2, b.items);
    });
    // Generic because the two layouts are different types. The warnings are asked for only after
    // Finish, when the layout has taken in every row.
    const auto write = [&](auto&& layout) {
      for (const ParamDataRow& row : rows) layout.Add(row);
      layout.Finish();
      for (const std::string& warning : layout.LeftOut().Warnings(file.lines.Path()))
        core::ShowWarning(file.prompt, warning);
    };
    if (timeSeries)
      write(TsLayout(file.lines, file.context, gate));
    else
      write(TidLayout(file.lines, file.context, gate));
  }
}

}  // namespace runs

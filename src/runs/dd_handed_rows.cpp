#include "runs/dd_handed_rows.h"

#include "core/error_text.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_queries.h"
#include "runs/dd_tid_layout.h"
#include "runs/dd_ts_layout.h"

namespace runs {

namespace {

// The rows of the later scenarios with the key of `row`, read with `columns`.
dao::Reader ReadLaterRows(dao::Database& db, const std::vector<std::string>& later, const ParamDataRow& row,
                          bool timeSeries, const std::string& columns) {
  dao::Params params;
  std::string sql = "SELECT " + columns + " FROM " + (timeSeries ? "tblTDATA" : "tblTIDDATA") +
                    " WHERE ScenarioName IN (" + dao::BindInList(later, params) +
                    ") AND Region = ? AND Region2 = ? AND Parameter = ?";
  params.insert(params.end(), {row.region, row.region2, row.parameter});
  for (size_t i = 0; i < row.items.size(); ++i) {
    sql += " AND Item" + std::to_string(i + 1) + " = ?";
    params.emplace_back(row.items[i]);
  }
  return db.OpenReader(sql, params);
}

}  // namespace

void LaterRowsOfRun::Given(const ParamDataRow& row, Admission& admission) const {
  if (later_.empty()) return;
  const bool timeSeries = row.timeSeries;
  // A later row writes an empty value where its text is not blank, as this row would.
  const std::string emptyText =
      EmptyValueText(context_, row, !timeSeries,
                     timeSeries && modRunModelUtils::IsRHSParameter(row.parameter, context_.timesFamily));
  const auto gives = [&](const dao::Value& value) { return !value.IsNull() || !IsBlank(emptyText); };
  if (!timeSeries) {
    for (dao::Reader rows = ReadLaterRows(db_, later_, row, false, "Value"); rows.Next();)
      if (gives(rows.Get(0))) admission.verdict = Admission::Verdict::Elsewhere;
    return;
  }
  std::string columns = context_.ieColumn ? "IEOptCode" : "0";
  for (std::int32_t year : context_.dataYears) columns += ", T" + std::to_string(year);
  admission.yearsGivenLater.assign(row.yearValues.size(), false);
  for (dao::Reader rows = ReadLaterRows(db_, later_, row, true, columns); rows.Next();) {
    admission.optionCodeGivenLater = admission.optionCodeGivenLater || rows.Get(0).LongOr(0) != 0;
    for (size_t i = 0; i < admission.yearsGivenLater.size(); ++i)
      if (gives(rows.Get(static_cast<int>(i + 1)))) admission.yearsGivenLater[i] = true;
  }
}

bool WriteRowsHandedOn(DdFile& file, const HandedOnRun& run, const DdRowGate& gate) {
  const auto write = [&](auto& layout, std::string_view dataTable, bool timeSeries) {
    const BoundSql query = modRunModelUtils::BuildHandedOnSQL(dataTable, file.context, run.scenario, run.baseScenario,
                                                              run.regions, run.ruleRegions,
                                                              file.context.directedParameters);
    dao::Reader rows = file.db.OpenReader(query.text, query.params);
    const ParamDataRowReader read(rows, file.context, timeSeries);
    ParamDataRow row;
    while (rows.Next()) {
      read.Read(row);
      layout.Add(row);
    }
    layout.Finish();
    for (const std::string& warning : layout.LeftOut().Warnings(file.lines.Path())) core::ShowWarning(warning);
  };
  TidLayout timeIndependent(file.lines, file.context, gate);
  write(timeIndependent, "tblTIDData", false);
  if (file.progress && !file.progress()) return false;
  TsLayout timeSeries(file.lines, file.context, gate);
  write(timeSeries, "tblTData", true);
  return true;
}

}  // namespace runs

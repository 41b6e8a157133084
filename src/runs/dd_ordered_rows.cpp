#include "runs/dd_ordered_rows.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/nocase.h"
#include "runs/dd_queries.h"

namespace runs {

namespace {

// The written parameters in the order of their GAMSArgs, those of one GAMSArgs together.
std::vector<std::vector<std::string>> ParametersByGamsArgs(dao::Database& db) {
  std::vector<std::vector<std::string>> groups;
  std::string gamsArgs;
  for (dao::Reader rows = db.OpenReader(modRunModelUtils::WrittenParametersSQL()); rows.Next();) {
    const std::string_view args = rows.GetText(1);
    if (groups.empty() || !dao::EqualsNoCase(args, gamsArgs)) {
      groups.emplace_back();
      gamsArgs.assign(args);
    }
    groups.back().emplace_back(rows.GetText(0));
  }
  return groups;
}

dao::Params WithParameter(const dao::BoundSql& query, const std::string& parameter) {
  dao::Params params = query.params;
  params.emplace_back(parameter);
  return params;
}

// The order of the file within a GAMSArgs.
int CompareKeys(const ParamDataRow& a, const ParamDataRow& b) {
  if (const int c = dao::CompareNoCase(a.region, b.region)) return c;
  if (const int c = dao::CompareNoCase(a.region2, b.region2)) return c;
  for (size_t i = 0; i < a.items.size(); ++i)
    if (const int c = dao::CompareNoCase(a.items[i], b.items[i])) return c;
  return 0;
}

// One parameter's rows, its current row read ahead.
struct Stream {
  Stream(dao::Database& db, const dao::BoundSql& query, const std::string& parameter, const DdContext& context,
         bool timeSeries)
      : rows(db.OpenReader(query.text, WithParameter(query, parameter))), read(rows, context, timeSeries) {
    Advance();
  }
  void Advance() {
    more = rows.Next();
    if (more) read.Read(row);
  }

  dao::Reader rows;
  ParamDataRowReader read;
  ParamDataRow row;
  bool more = false;
};

// The rows of parameters of one GAMSArgs, key by key; of one key, the earlier parameter's first.
bool MergeRows(std::vector<std::unique_ptr<Stream>>& streams, const std::function<bool(const ParamDataRow&)>& add) {
  for (;;) {
    Stream* next = nullptr;
    for (const auto& stream : streams)
      if (stream->more && (!next || CompareKeys(stream->row, next->row) < 0)) next = stream.get();
    if (!next) return true;
    if (!add(next->row)) return false;
    next->Advance();
  }
}

}  // namespace

bool ForEachRowInFileOrder(dao::Database& db, const dao::BoundSql& parameterRows, const DdContext& context,
                           bool timeSeries, const std::function<bool(const ParamDataRow&)>& add) {
  // One statement serves the parameters that have their GAMSArgs alone, run again for each.
  std::optional<dao::Reader> rows;
  std::optional<ParamDataRowReader> read;
  ParamDataRow row;
  for (const std::vector<std::string>& group : ParametersByGamsArgs(db)) {
    if (group.size() > 1) {
      std::vector<std::unique_ptr<Stream>> streams;
      for (const std::string& parameter : group)
        streams.push_back(std::make_unique<Stream>(db, parameterRows, parameter, context, timeSeries));
      if (!MergeRows(streams, add)) return false;
      continue;
    }
    if (rows) {
      rows->Rerun(WithParameter(parameterRows, group.front()));
    } else {
      rows.emplace(db.OpenReader(parameterRows.text, WithParameter(parameterRows, group.front())));
      read.emplace(*rows, context, timeSeries);
    }
    while (rows->Next()) {
      read->Read(row);
      if (!add(row)) return false;
    }
  }
  return true;
}

}  // namespace runs

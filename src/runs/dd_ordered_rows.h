#pragma once
// The data rows of a data-dictionary section in the order its file lists them: by GAMSArgs, then
// by region, second region and items, names compared as the database compares them. Each
// parameter's rows come in that order from the data table's index on (ScenarioName, Region,
// Parameter, Region2, Item1 .. Item6), so that a region's section is one pass over its rows with no
// sort; the rows of parameters that share a GAMSArgs (a constraint and its rule form) are merged.

#include <functional>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_context.h"
#include "runs/dd_rows.h"

namespace runs {

// Hands `add` the rows of every written parameter, read by `parameterRows` (the query of one
// parameter's rows in order, the parameter bound last: modRunModelUtils::BuildParamDataSQL), in
// the file's order; `timeSeries` as for ParamDataRowReader. False when `add` asked to stop.
bool ForEachRowInFileOrder(dao::Database& db, const dao::BoundSql& parameterRows, const DdContext& context,
                           bool timeSeries, const std::function<bool(const ParamDataRow&)>& add);

}  // namespace runs

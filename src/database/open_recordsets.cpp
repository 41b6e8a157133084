#include "database/open_recordsets.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "core/program_state.h"
#include "database/current_model.h"

namespace basGlob {

namespace {

template <class Step>
void RunReported(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning("basGlob::OpenRecordsets - unexpected error " + std::to_string(info.number) + " " +
                      info.description + "\nContact Veltrane!");
  }
}

void OpenOnPrimaryKey(std::optional<dao::Recordset>& recordset, const char* table) {
  recordset.reset();
  recordset.emplace(database::ModelDatabase().OpenTable(table, "PrimaryKey"));
}

// The other family's databases may still hold two bilateral-trade parameters under old names.
void RenameOldBilateralTradeParameter(dao::Recordset& paramData, const char* oldName, const char* newName) {
  paramData.Seek("=", {dao::Value(oldName)});
  if (paramData.NoMatch()) return;
  paramData.Edit();
  paramData.Set("Parameter", dao::Value(newName));
  paramData.Update();
}

int IndexPositionCount(const dao::Recordset& parameter, bool times) {
  int positions = 0;
  const std::int64_t cluster6 = parameter.Get("Cluster6").LongOr(0);
  if (cluster6 == 41)
    positions += times ? 1 : 2;
  else if (cluster6 == 42)
    positions += 1;
  if (times && parameter.Get("RegionInDD").BoolOr(false)) ++positions;
  for (int i = 1; i <= 6; ++i) {
    const std::string component = parameter.Get("Component" + std::to_string(i)).TextOr("");
    if (component != "G" && component != "X") ++positions;
  }
  return positions;
}

}  // namespace

void OpenRecordsets() {
  database::GlobalRecordsets& recordsets = database::Model().Recordsets;
  RunReported([&] { OpenOnPrimaryKey(recordsets.ParamData, "tblParamData"); });
  if (!core::IsTimesFamily()) {
    RunReported([&] {
      RenameOldBilateralTradeParameter(database::ParamDataRecordset(), "BI_TRDELC(Z)(Y)", "BI_TRD(ELC)");
      RenameOldBilateralTradeParameter(database::ParamDataRecordset(), "BI_TRDCSTELC", "BI_TRDCSTE");
    });
  }
  RunReported([&] { OpenOnPrimaryKey(recordsets.InputOutputParams, "tblINPUT_OUTPUT_PARAMS"); });
  RunReported([&] { OpenOnPrimaryKey(recordsets.ParamResults, "tblParamResults"); });
  RunReported([&] { OpenOnPrimaryKey(recordsets.Universal, "tblUniversal"); });
  BuildDataParamArgCountCollection();
}

void CloseRecordsets() {
  database::OpenModel* model = database::CurrentModel();
  if (!model) return;
  database::OpenModel& state = *model;
  for (auto* recordset : {&state.Recordsets.ParamData, &state.Recordsets.InputOutputParams,
                          &state.Recordsets.ParamResults, &state.Recordsets.Universal}) {
    try {
      if (*recordset) (*recordset)->Close();
    } catch (...) {
    }
    recordset->reset();
  }
  state.gcolDataParamIndexWidth.Clear();
}

void BuildDataParamArgCountCollection() {
  database::OpenModel& state = database::Model();
  auto& widths = state.gcolDataParamIndexWidth;
  widths.Clear();
  try {
    dao::Recordset& parameters = database::ParamDataRecordset();
    const bool times = core::IsTimesFamily();
    if (parameters.Bof() && parameters.Eof()) return;
    for (parameters.MoveFirst(); !parameters.Eof(); parameters.MoveNext()) {
      const int positions = IndexPositionCount(parameters, times);
      const int width = positions == 0 ? 0 : positions * (state.ItemNameWidth + 3) - 1;
      widths.Add(parameters.Get("Parameter").ToText(), static_cast<std::int16_t>(width));
    }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning("Unexpected error in basGlob::BuildDataParamArgCountCollection " + std::to_string(info.number) +
                      " " + info.description + ".\nPlease contact Veltrane!");
  }
}

}  // namespace basGlob

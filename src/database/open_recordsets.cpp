/*
 * Opens and closes the model's long-lived recordsets and derives the index widths from
 * tblParamData. Opening runs as a chain of separately reported steps, so one table that fails does
 * not keep the others shut. The widths come last because they walk the ParamData recordset opened
 * at the start and use ItemNameWidth. Closing releases the recordsets and the widths together.
 */
#include "database/open_recordsets.h"

#include <exception>
#include <string>

#include "core/error_text.h"

namespace basGlob {

namespace {

template <class Step>
void RunReported(ui::Prompt& prompt, Step step) {
  // The exception ends here, so the caller goes on with its next step after the warning.
  try {
    step();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "basGlob::OpenRecordsets - unexpected error " + std::to_string(info.number) + " " +
                                  info.description + "\nContact Veltrane!");
  }
}

void OpenOnPrimaryKey(const database::OpenModel& model, std::optional<dao::Recordset>& recordset, const char* table) {
  // Emptied first: when OpenTable raises, the optional stays empty and later use gives error 91
  // instead of reaching an old recordset.
  recordset.reset();
  recordset.emplace(database::DatabaseOf(model).OpenTable(table, "PrimaryKey"));
}

// The other family's databases may still hold two bilateral-trade parameters under old names.
void RenameOldBilateralTradeParameter(dao::Recordset& paramData, const char* oldName, const char* newName) {
  paramData.Seek("=", {dao::Value(oldName)});
  if (paramData.NoMatch()) return;
  paramData.Edit();
  paramData.Set("Parameter", dao::Value(newName));
  paramData.Update();
}

// Counts the index positions of the current row. With `times` set, Cluster6 41, RegionInDD true
// and two components other than "G" and "X", the result is 1 + 1 + 2 = 4; without `times` it is 2
// + 2 = 4, as RegionInDD is then ignored. A Null component reads as "" and counts as a position.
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

void OpenRecordsets(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  database::GlobalRecordsets& recordsets = model.Recordsets;
  RunReported(prompt, [&] { OpenOnPrimaryKey(model, recordsets.ParamData, "tblParamData"); });
  if (!timesFamily) {
    // Both renames run before the widths are built, so the widths are keyed by the new names. If
    // tblParamData did not open, ParamDataOf raises here and a second warning follows.
    RunReported(prompt, [&] {
      RenameOldBilateralTradeParameter(database::ParamDataOf(model), "BI_TRDELC(Z)(Y)", "BI_TRD(ELC)");
      RenameOldBilateralTradeParameter(database::ParamDataOf(model), "BI_TRDCSTELC", "BI_TRDCSTE");
    });
  }
  RunReported(prompt, [&] { OpenOnPrimaryKey(model, recordsets.InputOutputParams, "tblINPUT_OUTPUT_PARAMS"); });
  RunReported(prompt, [&] { OpenOnPrimaryKey(model, recordsets.ParamResults, "tblParamResults"); });
  RunReported(prompt, [&] { OpenOnPrimaryKey(model, recordsets.Universal, "tblUniversal"); });
  BuildDataParamArgCountCollection(prompt, model, timesFamily);
}

void CloseRecordsets(database::OpenModel& model) {
  for (auto* recordset : {&model.Recordsets.ParamData, &model.Recordsets.InputOutputParams,
                          &model.Recordsets.ParamResults, &model.Recordsets.Universal}) {
    try {
      // A failing Close is swallowed so that the remaining recordsets are still closed and this
      // one is still released below.
      if (*recordset) (*recordset)->Close();
    } catch (...) {
    }
    recordset->reset();
  }
  model.gcolDataParamIndexWidth.Clear();
}

void BuildDataParamArgCountCollection(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  auto& widths = model.gcolDataParamIndexWidth;
  widths.Clear();
  try {
    dao::Recordset& parameters = database::ParamDataOf(model);
    // Both ends at once means an empty table, where DAO's MoveFirst would raise.
    if (parameters.Bof() && parameters.Eof()) return;
    for (parameters.MoveFirst(); !parameters.Eof(); parameters.MoveNext()) {
      const int positions = IndexPositionCount(parameters, timesFamily);
      // With an ItemNameWidth of 16, three positions give 3 * 19 - 1 = 56. Zero is handled apart
      // because the formula would give -1.
      const int width = positions == 0 ? 0 : positions * (model.ItemNameWidth + 3) - 1;
      widths.Add(parameters.Get("Parameter").ToText(), static_cast<std::int16_t>(width));
    }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Unexpected error in basGlob::BuildDataParamArgCountCollection " +
                                  std::to_string(info.number) + " " + info.description + ".\nPlease contact Veltrane!");
  }
}

}  // namespace basGlob

#include "database/current_model.h"
#include "runs/dd_context.h"

namespace runs {

DdContext DdContextFromState() {
  const core::ProgramState& state = core::State();
  const database::OpenModel& openModel = database::Model();
  DdContext context;
  context.timesFamily = core::IsTimesFamily();
  context.itemNameWidth = openModel.ItemNameWidth;
  context.parameterWidths = openModel.gcolDataParamIndexWidth;
  context.dataYears = openModel.Periods.PeriodYears;
  context.nullTexts = state.NullMaps;
  context.ieColumn = openModel.Flags.IEColumn;
  context.biTradeTabAware = openModel.Flags.BiTradeTabAware;
  context.flexTSLAware = openModel.Flags.FlexTSLAware;
  context.ruleAware = openModel.Flags.RATRULEAware;
  context.isGlobalParam = openModel.Flags.IsGlobalParam;
  context.srcencpSetFlag = openModel.SrcencpSetFlag;
  context.ruleConstraintSetFlag = openModel.RuleBasedConstraintSetFlag;
  context.externalRegions = openModel.gcolExternalRegions.Items();
  return context;
}

}  // namespace runs

#include "runs/dd_context.h"

namespace runs {

DdContext DdContextFromState() {
  const core::ProgramState& state = core::State();
  DdContext context;
  context.timesFamily = core::IsTimesFamily();
  context.itemNameWidth = state.ItemNameWidth;
  context.parameterWidths = state.gcolDataParamIndexWidth;
  context.dataYears = state.Periods.PeriodYears;
  context.nullTexts = state.NullMaps;
  context.ieColumn = state.Flags.IEColumn;
  context.biTradeTabAware = state.Flags.BiTradeTabAware;
  context.flexTSLAware = state.Flags.FlexTSLAware;
  context.ruleAware = state.Flags.RATRULEAware;
  context.isGlobalParam = state.Flags.IsGlobalParam;
  context.srcencpSetFlag = state.SrcencpSetFlag;
  context.ruleConstraintSetFlag = state.RuleBasedConstraintSetFlag;
  context.externalRegions = state.gcolExternalRegions.Items();
  return context;
}

}  // namespace runs

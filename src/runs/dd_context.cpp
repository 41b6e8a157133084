#include "runs/dd_context.h"

#include "core/program_state.h"

namespace runs {

DdContext DdContextOf(const database::OpenModel& model, const core::NullMappings& nullTexts) {
  DdContext context;
  context.timesFamily = core::IsTimesFamily();
  context.itemNameWidth = model.ItemNameWidth;
  context.parameterWidths = model.gcolDataParamIndexWidth;
  context.dataYears = model.Periods.PeriodYears;
  context.nullTexts = nullTexts;
  context.ieColumn = model.Flags.IEColumn;
  context.biTradeTabAware = model.Flags.BiTradeTabAware;
  context.flexTSLAware = model.Flags.FlexTSLAware;
  context.ruleAware = model.Flags.RATRULEAware;
  context.isGlobalParam = model.Flags.IsGlobalParam;
  context.srcencpSetFlag = model.SrcencpSetFlag;
  context.ruleConstraintSetFlag = model.RuleBasedConstraintSetFlag;
  context.externalRegions = model.gcolExternalRegions.Items();
  return context;
}

}  // namespace runs

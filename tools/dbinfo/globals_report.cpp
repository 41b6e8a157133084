#include "dbinfo/globals_report.h"

#include <iomanip>
#include <sstream>

#include "core/program_state.h"

namespace dbinfo {

namespace {

template <class Range>
std::string Joined(const Range& values) {
  std::ostringstream text;
  bool first = true;
  for (const auto& value : values) {
    text << (first ? "" : " ") << value;
    first = false;
  }
  return text.str();
}

std::string Names(const dao::KeyedCollection<std::string>& names) { return Joined(names.Items()); }

class Lines {
 public:
  explicit Lines(std::ostream& out) : out_(out) {}
  template <class Value>
  Lines& operator()(const char* name, const Value& value) {
    out_ << std::left << std::setw(32) << name << value << "\n";
    return *this;
  }

 private:
  std::ostream& out_;
};

}  // namespace

void PrintGlobals(std::ostream& out) {
  const core::ProgramState& s = core::State();
  const core::CapabilityFlags& f = s.Flags;
  out << std::boolalpha;
  Lines line(out);
  line("ModelDatabasePath", s.ModelDatabasePath)("ModelDatabase", s.ModelDatabase ? "open" : "none");
  line("ItemNameWidth", s.ItemNameWidth)("ScenarioNameWidth", s.ScenarioNameWidth)(
      "ScenarioNameColumnTwips", s.ScenarioNameColumnTwips)("DescriptionWidths", Joined(s.DescriptionWidths));
  line("FixedDataColumnCount", s.Periods.FixedDataColumnCount)("PeriodCount", s.Periods.PeriodCount)(
      "PeriodYears", Joined(s.Periods.PeriodYears))("ResultsPeriodCount", s.Periods.ResultsPeriodCount)(
      "ResultsPeriodYears", Joined(s.Periods.ResultsPeriodYears));
  line("SameTimeSlicesInEveryRegion", f.SameTimeSlicesInEveryRegion)("FlexTSLAware", f.FlexTSLAware)(
      "BiTradeTabAware", f.BiTradeTabAware)("RATRULEAware", f.RATRULEAware)("NewGroup", f.NewGroup)(
      "IsGlobalParam", f.IsGlobalParam)("GlobalRegion", f.GlobalRegion)("ExcelImportSettings", f.ExcelImportSettings)(
      "HideForSingleRegion", f.HideForSingleRegion)("IEColumn", f.IEColumn)("IEOptCodes", Joined(s.IEOptCodes));
  line("LibraryRegionDatabase", s.LibraryRegionDatabase)("RuleBasedConstraintSetFlag", s.RuleBasedConstraintSetFlag)(
      "StorageProcessSetFlags", Joined(s.StorageProcessSetFlags))("SrcencpSetFlag", s.SrcencpSetFlag)(
      "CaseMilestoneYearsInUse", s.CaseMilestoneYearsInUse);
  line("gcolRegions", Names(s.gcolRegions))("gcolInternalRegions", Names(s.gcolInternalRegions))(
      "gcolExternalRegions", Names(s.gcolExternalRegions))("ParameterIndexWidths", s.gcolDataParamIndexWidth.Count());
  line("GamsSourceFolder", s.GamsSourceFolder)("GamsWorkFolder", s.GamsWorkFolder)("GamsSaveFolder", s.GamsSaveFolder)(
      "WorkFolder", s.WorkFolder)("DatabasesFolder", s.DatabasesFolder)("SageModelAvailable", s.SageModelAvailable);
  line("DefaultModel", s.DefaultModelName + " / " + s.DefaultModelDescription + " / " + s.DefaultModelOptimizer);
  line("AutoDBCompactFrequency", s.AutoCompact.AutoDBCompactFrequency)(
      "AutoDBCompactSize", s.AutoCompact.AutoDBCompactSize)("CreateRunModelTimingLog",
                                                            s.AutoCompact.CreateRunModelTimingLog);
  line("TechnologyLibraryFile", s.TechnologyLibraryFile)("TechnologyLibraryLinked", s.TechnologyLibraryLinked);
}

}  // namespace dbinfo

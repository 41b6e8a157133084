/*
 * Writes what an opened database left in the model and the settings as plain text, one padded name
 * and its value per line, in a fixed order. PrintGlobals passes each value to a small writer whose
 * calls chain, so several lines can come from one statement. Lists and name collections are first
 * joined into a single string, which keeps each of them on one line.
 */
#include "dbinfo/globals_report.h"

#include <iomanip>
#include <sstream>

namespace dbinfo {

namespace {

// Takes any range whose elements can be streamed. The years 2005 and 2010 give "2005 2010", with
// no space at the end, and an empty range gives "". The text has a stream of its own, so format
// flags set on the report's output do not reach the elements.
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

// Keeps a reference, so the stream must outlive the writer.
class Lines {
 public:
  explicit Lines(std::ostream& out) : out_(out) {}
  template <class Value>
  Lines& operator()(const char* name, const Value& value) {
    // setw holds for the next output only: the name is padded and the value written as it is.
    // "ItemNameWidth" has 13 characters and gets 19 spaces; a name of 32 or more would touch its
    // value.
    out_ << std::left << std::setw(32) << name << value << "\n";
    return *this;
  }

 private:
  std::ostream& out_;
};

}  // namespace

void PrintGlobals(std::ostream& out, const database::OpenModel& openModel, const core::Settings& settings) {
  const database::CapabilityFlags& f = openModel.Flags;
  // Makes flags print as true and false. The setting is sticky and stays on the caller's stream
  // after the return.
  out << std::boolalpha;
  Lines line(out);
  line("ModelDatabasePath", openModel.ModelDatabasePath)("ModelDatabase", openModel.ModelDatabase ? "open" : "none");
  line("ItemNameWidth", openModel.ItemNameWidth)("ScenarioNameWidth", openModel.ScenarioNameWidth)(
      "ScenarioNameColumnTwips", openModel.ScenarioNameColumnTwips)("DescriptionWidths", Joined(openModel.DescriptionWidths));
  line("FixedDataColumnCount", openModel.Periods.FixedDataColumnCount)("PeriodCount", openModel.Periods.PeriodCount)(
      "PeriodYears", Joined(openModel.Periods.PeriodYears))("ResultsPeriodCount", openModel.Periods.ResultsPeriodCount)(
      "ResultsPeriodYears", Joined(openModel.Periods.ResultsPeriodYears));
  line("SameTimeSlicesInEveryRegion", f.SameTimeSlicesInEveryRegion)("FlexTSLAware", f.FlexTSLAware)(
      "BiTradeTabAware", f.BiTradeTabAware)("RATRULEAware", f.RATRULEAware)("NewGroup", f.NewGroup)(
      "IsGlobalParam", f.IsGlobalParam)("GlobalRegion", f.GlobalRegion)("ExcelImportSettings", f.ExcelImportSettings)(
      "HideForSingleRegion", f.HideForSingleRegion)("IEColumn", f.IEColumn)("IEOptCodes", Joined(openModel.IEOptCodes));
  line("LibraryRegionDatabase", openModel.LibraryRegionDatabase)("RuleBasedConstraintSetFlag", openModel.RuleBasedConstraintSetFlag)(
      "StorageProcessSetFlags", Joined(openModel.StorageProcessSetFlags))("SrcencpSetFlag", openModel.SrcencpSetFlag)(
      "CaseMilestoneYearsInUse", openModel.CaseMilestoneYearsInUse);
  line("gcolRegions", Names(openModel.gcolRegions))("gcolInternalRegions", Names(openModel.gcolInternalRegions))(
      "gcolExternalRegions", Names(openModel.gcolExternalRegions))("ParameterIndexWidths", openModel.gcolDataParamIndexWidth.Count());
  line("GamsSourceFolder", settings.GamsSourceFolder)("GamsWorkFolder", settings.GamsWorkFolder)(
      "GamsSaveFolder", settings.GamsSaveFolder)("WorkFolder", settings.WorkFolder)(
      "DatabasesFolder", settings.DatabasesFolder)("SageModelAvailable", settings.SageModelAvailable);
  // The separators are written even for empty parts, so the three positions can still be told
  // apart.
  line("DefaultModel", openModel.DefaultModelName + " / " + openModel.DefaultModelDescription + " / " + openModel.DefaultModelOptimizer);
  line("AutoDBCompactFrequency", openModel.AutoCompact.AutoDBCompactFrequency)(
      "AutoDBCompactSize", openModel.AutoCompact.AutoDBCompactSize)("CreateRunModelTimingLog",
                                                            openModel.AutoCompact.CreateRunModelTimingLog);
  line("TechnologyLibraryFile", openModel.TechnologyLibraryFile)("TechnologyLibraryLinked", openModel.TechnologyLibraryLinked);
}

}  // namespace dbinfo

/*
 * Exports one scenario from the model's database to a tab-separated text file or an Excel
 * workbook, in the old or the new layout. ExportScenario picks the target and runs a
 * ScenarioFileWriter, which queries the database section by section and sends each value through
 * Cell and Row, the two places where the targets are told apart. A cancel is thrown from Progress
 * between sections and caught in ExportScenario, before anything is saved or committed. Comment
 * lines that an import would misread are altered on the way, and their owners are collected for
 * one warning after the file is complete.
 */
#include "exchange/scenario_export.h"

#include <QDateTime>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/text_helpers.h"
#include "database/overwrite_refusal.h"
#include "exchange/comment_blocks.h"
#include "exchange/scenario_file_format.h"
#include "exchange/set_lists.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace exchange {

namespace {

// Thrown to end a run whose cancel was asked for.
struct Cancelled {};

// Null and empty both become empty text here, so a caller that must keep them apart, as DataLines
// does for its values, has to test for null first.
std::string ValueText(const dao::Value& value) {
  if (value.IsNullOrEmpty()) return "";
  if (value.Type() == dao::ValueType::Double) return core::GeneralNumberText(value.ToDouble());
  return value.ToText();
}

// The empty text gives no piece: an empty comment writes no line, an empty list no field.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  if (text.empty()) return {};
  return modUtilities::SplitAt(text, separator);
}

// Regions R1 and R2 give "R1,R2"; an empty list gives the empty text.
std::string JoinedRegions(const std::vector<std::string>& regions) {
  std::string joined;
  for (const std::string& region : regions) joined += (joined.empty() ? "" : ",") + region;
  return joined;
}

// One object writes one export. Just one target is live: a given `file` makes workbook_ null, and
// every later choice between the targets tests workbook_. The model, the settings and the database
// are held by reference, so they must outlive the writer.
class ScenarioFileWriter {
 public:
  ScenarioFileWriter(const database::OpenModel& model, const ExportScenarioSettings& settings,
                     folders::FileWriter* file)
      : s_(settings), file_(file), workbook_(file ? nullptr : settings.Workbook), db_(database::DatabaseOf(model)),
        periods_(model.Periods),
        old_(settings.Format == kOldLayout),
        sections_(ScenarioFileSections(settings.Format)),
        ie_(model.Flags.IEColumn),
        newGroup_(model.Flags.NewGroup),
        groups_(db_.OpenDynaset("SELECT * FROM tblGROUPS ORDER BY Component, Flag")) {}

  // Writes every section; gives where a comment line was written in parentheses.
  std::vector<std::string> Write() {
    // A workbook has no scenario section; its first sheet is the one RegionsInfo starts.
    if (!workbook_) {
      Progress("Exporting Scenario Information");
      ScenarioInfo();
    }
    RegionsInfo();
    for (const std::string& region : s_.Regions) {
      Progress("Exporting " + region + " Items");
      ItemsInfo(region);
      Progress("Exporting " + region + " TSData");
      DataSection(region, false);
      Progress("Exporting " + region + " TIDData");
      DataSection(region, true);
    }
    Progress("Exporting Trade TSData");
    TradeSection(false);
    Progress("Exporting Trade TIDData");
    TradeSection(true);
    return alteredComments_;
  }

 private:
  // The only place where a cancel is noticed, so one asked for in the middle of a long section
  // takes effect when the next section begins. The text is kept because Row repeats it in its row
  // captions.
  void Progress(const std::string& text) {
    progressText_ = text;
    if (!s_.Progress) return;
    if (s_.Progress->CancelRequested()) throw Cancelled{};
    s_.Progress->Show(text, -1);
  }

  // A workbook cell keeps the value's type, so a number stays a number in Excel; the text file
  // gets ValueText. In the text file a tab goes before every field but the first of a line, which
  // lineStart_ marks until Row sets it again.
  void Cell(const dao::Value& value) {
    if (workbook_) {
      cells_.push_back(value.IsNull() ? dao::Value() : value);
      return;
    }
    if (lineStart_) lineStart_ = false;
    else file_->Write("\t");
    file_->Write(ValueText(value));
  }
  void Fields(const std::vector<std::string>& fields) {
    for (const std::string& field : fields) Cell(dao::Value(field));
  }
  // Ends the current line. Fields already added through Cell or Fields come first and `fields`
  // after them, so a line can be built in pieces and closed with an empty call; with nothing
  // pending, that call writes an empty line.
  void Row(const std::vector<std::string>& fields = {}) {
    Fields(fields);
    if (!workbook_) {
      file_->Write("\n");
      lineStart_ = true;
      return;
    }
    workbook_->AppendRow(cells_);
    cells_.clear();
    // The row counts run 100 to 1000 within each block of 1000 rows, then start again.
    if (const long shown = ++sheetRows_ % 1000 + 1; shown % 100 == 0 && s_.Progress)
      s_.Progress->Show(progressText_ + "   -   Row: " + std::to_string(shown), -1);
  }
  // Does nothing for a text file, where the sections simply follow one another. The row count
  // restarts so that the captions count within the sheet.
  void Sheet(const std::string& name) {
    if (!workbook_) return;
    workbook_->StartSheet(name);
    sheetRows_ = 0;
  }
  // A comment block of the old layout: each line of the comment a line of its own in a text file,
  // the whole comment one cell in a workbook. A line (or cell) that the import would take for the
  // end of the block (its closing line, or a line that opens a group or section) is written in
  // parentheses, and `owner` is kept for the warning.
  void CommentLines(const std::string& comment, const std::string& owner) {
    // A line "End Comment:" is written as "(End Comment:)". Comparing with the last owner alone is
    // enough to list each comment once, because all lines of a comment are written in one call.
    const auto written = [&](const std::string& line) {
      if (!ListUtils::EndsCommentBlock(line, sections_, {"Region:", "Item:"})) return line;
      if (alteredComments_.empty() || alteredComments_.back() != owner) alteredComments_.push_back(owner);
      return "(" + line + ")";
    };
    // In a workbook the comment is judged as one text, so a closing line in the middle of a longer
    // cell is not looked at separately.
    if (workbook_) return Row({written(comment)});
    for (const std::string& line : SplitAt(LineBreaksAsLF(comment), '\n')) Row({written(line)});
  }
  // Comments and descriptions of the new layout are escaped in a text file only.
  std::string Escaped(const std::string& text) const { return workbook_ ? text : EscapeComment(text); }
  std::string Description(const dao::Value& value) const {
    const std::string text = ValueText(value);
    return old_ ? OldLayoutDescription(text) : Escaped(text);
  }
  // The layout's keyword of a section named by its new-layout keyword.
  std::string Keyword(std::string_view section) const {
    for (const std::string& keyword : ScenarioFileSections(s_.Format).Keywords)
      if (PlainSectionKeyword(keyword) == section) return keyword;
    // The section names are literals in this class, so getting here means that a name and the
    // layout's table disagree, not that the data is bad.
    throw std::logic_error("no section " + std::string(section));
  }
  // The separator suits the layout: old-layout callers split the result at the tabs into one field
  // per set, while the new layout keeps a comma list in a single field. Null or empty flags count
  // as 0.
  std::string SetNames(const dao::Value& component, const dao::Value& flags, bool groupNames) {
    return ListUtils::GroupFlagsToSetList(groups_, ValueText(component), flags.IsNullOrEmpty() ? 0 : flags.ToInt32(),
                                          old_ ? "\t" : ",", groupNames, newGroup_);
  }
  // With regions R1 and R2 the old layout writes the keyword and two more fields, "R1" and "R2";
  // the new one writes the keyword and the single field "R1,R2".
  void RegionsHeader(const std::string& keyword) {
    Fields({keyword});
    if (old_) Fields(s_.Regions);
    else Fields({JoinedRegions(s_.Regions)});
    Row();
  }

  void ScenarioInfo() {
    auto row = db_.OpenReader("SELECT Description, Comment FROM tblSCENARIOS WHERE ScenarioName = ?", {s_.ScenarioName});
    // A scenario without a row in tblSCENARIOS is still exported, with an empty description and
    // comment.
    const bool found = row.Next();
    const dao::Value description = found ? row.Get(0) : dao::Value();
    const std::string comment = found ? ValueText(row.Get(1)) : "";
    RegionsHeader(Keyword("SCENARIO"));
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(s_.Clock);
    Row({"Creation Date:", clock.toString("yyyy/MM/dd").toStdString(), clock.toString("HH:mm:ss").toStdString()});
    Row({"Created By:", "Export from database " + s_.DatabaseFileName});
    Row({"ZORVEL Version:", s_.ProgramVersion});
    Fields({"Scenario:", s_.ScenarioName, Description(description)});
    if (!old_) Fields({EscapeComment(modUtilities::TrimBlanks(comment))});
    // Ends the scenario line, with a marker field when library operator information is exported.
    // The same setting adds a field to the item and data lines, so the marker and those fields
    // must be switched together.
    Row(s_.LibraryOperatorInfo ? std::vector<std::string>{kLibraryOperatorInfo} : std::vector<std::string>{});
    Fields({"Time Periods:"});
    // This extra field stands before the years just as DataLines puts IEOptCode before the period
    // values, so both lines have the same number of fields from there on.
    if (ie_) Fields({"0"});
    const database::PeriodColumns& periods = periods_;
    // Period numbers start at 1 and the vector at 0, so StartPeriod 1 takes PeriodYears[0]. A
    // period outside the model's list makes at() throw and ends the export.
    for (int index = s_.StartPeriod; index <= s_.FinalPeriod; ++index)
      Fields({std::to_string(periods.PeriodYears.at(index - 1))});
    Row();
    if (old_) {
      Row({"Comment:"});
      if (comment.empty()) Row();
      else CommentLines(comment, "scenario " + s_.ScenarioName);
      Row({"End Comment:"});
    }
    Row();
  }

  void RegionsInfo() {
    Sheet("RegionInfo");
    RegionsHeader(Keyword("REGIONS"));
    for (const std::string& region : s_.Regions) {
      auto row = db_.OpenReader("SELECT Region, Description, Component, GroupFlags, Comment FROM tblRegions "
                                "WHERE Region = ?",
                                {region});
      // A region in the settings that tblRegions lacks is left out of this section without a
      // message, though the header line still names it.
      if (!row.Next()) continue;
      const std::string sets = SetNames(row.Get(2), row.Get(3), false);
      const std::string comment = ValueText(row.Get(4));
      if (!old_) {
        Row({ValueText(row.Get(0)), Description(row.Get(1)), sets, Escaped(comment)});
        continue;
      }
      Row({"Region:", ValueText(row.Get(0)), Description(row.Get(1))});
      Fields({"Sets:"});
      Fields(SplitAt(sets, '\t'));
      Row();
      Row({"Comment:"});
      if (const std::string trimmed = modUtilities::TrimBlanks(comment); !trimmed.empty())
        CommentLines(trimmed, "region " + region);
      Row({"End Comment:"});
      Row({"*"});
    }
    if (!old_ && !workbook_) Row();
  }

  // A missing row and a unit of blanks both give the empty text, which Units takes as "no unit".
  std::string Unit(const std::string& region, const std::string& item, const char* unitComponent) {
    auto row = db_.OpenReader("SELECT UnitID FROM tblItemsUnits WHERE Region = ? AND Item = ? AND UnitComponent = ?",
                              {region, item, std::string(unitComponent)});
    return row.Next() ? modUtilities::TrimBlanks(ValueText(row.Get(0))) : std::string();
  }

  // The old layout's unit fields (TAB-separated) or the new layout's units field.
  std::string Units(const std::string& region, const std::string& item, const std::string& component) {
    // In the old layout a unit is two fields, label and name, joined by a tab that ItemsInfo
    // splits again; in the new layout it is the name alone.
    const auto pair = [&](const char* unitComponent, const char* label) {
      const std::string unit = Unit(region, item, unitComponent);
      if (unit.empty()) return std::string();
      return old_ ? std::string(label) + "\t" + unit : unit;
    };
    if (component == "C") return pair("USRCON", "USRCON=");
    if (component == "D" || component == "E") return pair("COMM", "COMM=");
    if (component != "T") return "";
    const std::string activity = pair("TACT", "TACT=");
    const std::string capacity = pair("TCAP", "TCAP=");
    if (capacity.empty()) return activity;
    if (old_) return activity.empty() ? capacity : activity + "\t" + capacity;
    // The comma stays even when the activity unit is empty, because position alone tells the units
    // apart here. Units PJ and GW give "PJ,GW", a capacity unit alone ",GW"; the old layout can
    // drop the missing one since its labels remain.
    return activity + "," + capacity;
  }

  void ItemsInfo(const std::string& region) {
    dao::Params params{region, s_.ScenarioName};
    // BindInList adds the components to params behind the region and the scenario, which is the
    // order of the placeholders in the query; moving one means moving the other. A workbook leaves
    // out components X and @.
    const std::string components =
        dao::BindInList(workbook_ ? std::vector<std::string>{"C", "D", "E", "S", "T", "W", "5"}
                                  : std::vector<std::string>{"C", "D", "E", "S", "T", "W", "X", "@", "5"},
                        params);
    const std::string sql =
        "SELECT Component, tblITEMS.Item AS Item, Description, IsLibraryTechnology, GroupFlags FROM tblITEMS "
        "INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
        "WHERE tblITEMS.Region = ? AND tblSETS.ScenarioName = ? AND Component IN (" + components +
        ") AND tblITEMS.Item NOT IN ('_', 'TOTAL_COM', 'TOTAL_PRC') AND NOT (Component = 'D' AND GroupFlags = 5) "
        "ORDER BY Component, tblITEMS.Item";
    Sheet(region + "-Items");
    Row({Keyword("ITEMS"), region});
    for (auto row = db_.OpenReader(sql, params); row.Next();) {
      const std::string component = ValueText(row.Get(0));
      // For _GLOBAL only components C, W and S are written. The query admits only one-character
      // components, so searching the string works as a membership test.
      if (region == "_GLOBAL" && std::string("CWS").find(component) == std::string::npos) continue;
      const std::string item = ValueText(row.Get(1));
      const std::string sets = SetNames(row.Get(0), row.Get(4), old_);
      const std::string units = Units(region, item, component);
      auto commentRow = db_.OpenReader(
          "SELECT Comment FROM tblItemsComments WHERE ScenarioName = ? AND Region = ? AND Item = ?",
          {s_.ScenarioName, region, item});
      const std::string comment = commentRow.Next() ? modUtilities::TrimBlanks(ValueText(commentRow.Get(0))) : "";
      if (!old_) {
        // The new layout writes component 5 as "U"; the old layout below writes it unchanged.
        Row({"", component == "5" ? "U" : component, item, Description(row.Get(2)), units, sets,
             Escaped(comment)});
        continue;
      }
      Fields({"Item:"});
      if (s_.LibraryOperatorInfo) Fields({row.Get(3).BoolOr() ? "Y" : "N"});
      Row({component, item, Description(row.Get(2))});
      Fields({"Sets:"});
      // Split rather than written whole, so that a workbook gets one cell per set; in a text file
      // the tabs come out the same either way. An empty list adds no field.
      Fields(SplitAt(sets, '\t'));
      Row();
      Fields({"Units:"});
      Fields(SplitAt(units, '\t'));
      Row();
      Row({"Comment:"});
      if (!comment.empty()) CommentLines(comment, "item " + item + " in region " + region);
      Row({"End Comment:"});
      Row({"*"});
    }
    Row();
  }

  // A workbook's time-series sheet names its columns in its second row, so that an import takes
  // each value by its year whatever columns a modeller moves or deletes. Column A begins with "*":
  // a reader that knows no headings takes the row for a comment row.
  void HeadingRow(bool trade) {
    // The names must stand in the order in which DataLines writes its fields, under the same
    // conditions; a column added or moved in one has to be changed in the other.
    std::vector<std::string> names;
    if (!trade && !old_) names.push_back("");
    if (s_.LibraryOperatorInfo) names.push_back("LibraryOperator");
    if (!trade || old_) names.push_back("Parameter");
    if (trade) names.insert(names.end(), {"Region", "Region2"});
    if (trade && !old_) names.push_back("Parameter");
    names.insert(names.end(), {"Item1", "Item2", "Item3", "Item4", "Item5", "Item6"});
    if (ie_) names.push_back("IEOptCode");
    // The star joins whatever name comes first. A new-layout data sheet starts with an empty name,
    // giving "*"; without library operators an old-layout sheet starts with "*Parameter" and a
    // new-layout trade sheet with "*Region".
    names.front().insert(0, "*");
    Fields(names);
    const std::vector<std::int32_t>& years = periods_.PeriodYears;
    // Years go in as numbers through Cell, since Fields would turn them into text.
    for (int index = s_.StartPeriod; index <= s_.FinalPeriod; ++index)
      Cell(dao::Value(static_cast<double>(years.at(index - 1))));
    // The old layout has no comment column, because its comments follow the data line as rows of
    // their own.
    Row(old_ ? std::vector<std::string>{} : std::vector<std::string>{"Comment"});
  }

  // The data lines of one query, then the section's closing empty line.
  void DataLines(const std::string& sql, const dao::Params& params, bool tid, bool trade) {
    if (workbook_ && !tid) HeadingRow(trade);
    const std::string commentTable = tid ? "tblTIDDataComments" : "tblTDataComments";
    const std::vector<std::string>& periodNames = periods_.PeriodColumnNames;
    for (auto row = db_.OpenReader(sql, params); row.Next();) {
      // From here to the period values the fields follow the order of HeadingRow. A new-layout
      // data line starts with an empty field, while a trade line starts with its regions, or with
      // the library operator when that is exported.
      if (!trade && !old_) Fields({""});
      if (s_.LibraryOperatorInfo) Fields({ValueText(row.Get("LibraryOperator"))});
      if (!trade || old_) Fields({ValueText(row.Get("Parameter"))});
      if (trade) Fields({ValueText(row.Get("Region")), ValueText(row.Get("Region2"))});
      if (trade && !old_) Fields({ValueText(row.Get("Parameter"))});
      for (const char* field : {"Item1", "Item2", "Item3", "Item4", "Item5", "Item6"})
        Fields({ValueText(row.Get(field))});
      const auto value = [&](std::string_view column) {
        // A null value is written as the word "null" in both targets, so that it does not read as
        // an empty field.
        const dao::Value v = row.Get(column);
        Cell(v.IsNull() ? dao::Value(std::string("null")) : v);
      };
      if (tid) value("Value");
      else {
        if (ie_) Fields({ValueText(row.Get("IEOptCode"))});
        for (int index = s_.StartPeriod; index <= s_.FinalPeriod; ++index) value(periodNames.at(index - 1));
      }
      std::string comment;
      // The flag saves a query for each row without a comment. A row that is flagged but has no
      // comment record is written as one without a comment.
      if (row.Get("HasComment").BoolOr()) {
        auto found = db_.OpenReader("SELECT Comment FROM " + commentTable +
                                        " WHERE Region = ? AND Region2 = ? AND Item1 = ? AND Item2 = ? AND Item3 = ? "
                                        "AND Item4 = ? AND Item5 = ? AND Item6 = ? AND ScenarioName = ? AND "
                                        "Parameter = ?",
                                    {row.Get("Region"), row.Get("Region2"), row.Get("Item1"), row.Get("Item2"),
                                     row.Get("Item3"), row.Get("Item4"), row.Get("Item5"), row.Get("Item6"),
                                     row.Get("ScenarioName"), row.Get("Parameter")});
        if (found.Next()) comment = modUtilities::TrimBlanks(ValueText(found.Get(0)));
      }
      // In the new layout the comment field is written even when empty, so it ends every data
      // line. In the old layout the data line must be closed first, and the block follows only if
      // there is a comment.
      if (!old_) {
        Row({Escaped(comment)});
      } else if (comment.empty()) {
        Row();
      } else {
        Row();
        Row({"Comment:"});
        const std::string regions = trade ? "regions " + ValueText(row.Get("Region")) + " and " +
                                                ValueText(row.Get("Region2"))
                                          : "region " + ValueText(row.Get("Region"));
        CommentLines(comment, "parameter " + ValueText(row.Get("Parameter")) + " of " + ValueText(row.Get("Item1")) +
                                  " in " + regions);
        Row({"End Comment:"});
      }
    }
    Row();
  }

  // The scenario's placeholder comes after those in `where`, so callers must pass its value last.
  // `order` is put directly before Item1 and needs its own closing comma, as in "Region, Region2,
  // ". Records whose parameter is not in tblParamData, or has group flags of 0, are left out.
  static std::string DataQuery(bool tid, const std::string& where, const std::string& order) {
    const std::string table = tid ? "tblTIDDATA" : "tblTDATA";
    return "SELECT " + table + ".* FROM " + table + " INNER JOIN tblParamData ON (" + table +
           ".Parameter = tblParamData.Parameter) WHERE (tblParamData.GroupFlags <> 0) AND " + where +
           " AND (ScenarioName = ?) ORDER BY " + table + ".Parameter, " + order +
           "Item1, Item2, Item3, Item4, Item5, Item6";
  }

  // Region2 "-" marks a record that belongs to one region; records between two regions are left to
  // TradeSection.
  void DataSection(const std::string& region, bool tid) {
    Sheet(region + (tid ? "-TIDData" : "-TSData"));
    Row({Keyword(tid ? "TID DATA" : "TS DATA"), region});
    DataLines(DataQuery(tid, "(Region = ?) AND (Region2 = '-')", ""), {region, s_.ScenarioName}, tid, false);
  }

  // Both regions of a record must be among the exported ones, so trade with a region outside the
  // list is not written. The list is bound twice: regions R1 and R2 give the parameters R1, R2,
  // R1, R2 and then the scenario.
  void TradeSection(bool tid) {
    Sheet(tid ? "Trade-TIDData" : "Trade-TSData");
    RegionsHeader(Keyword(tid ? "TID TRADE" : "TS TRADE"));
    dao::Params params;
    const std::string regions = dao::BindInList(s_.Regions, params);
    const std::string regions2 = dao::BindInList(s_.Regions, params);
    params.push_back(s_.ScenarioName);
    DataLines(DataQuery(tid, "Region IN (" + regions + ") AND Region2 IN (" + regions2 + ")", "Region, Region2, "),
              params, tid, true);
  }

  const ExportScenarioSettings& s_;
  folders::FileWriter* file_;
  ExportWorkbook* workbook_;
  dao::Database& db_;
  const database::PeriodColumns& periods_;
  const bool old_;
  const SectionHeaderTable sections_;  // whose keywords the import takes for the end of a comment block
  const bool ie_;
  const bool newGroup_;  // sets are named by NewGroup
  dao::Recordset groups_;
  bool lineStart_ = true;
  std::vector<dao::Value> cells_;  // the workbook row being filled
  // Row raises it before testing, so captions appear at the 99th, 199th and 999th row as 100, 200
  // and 1000, and at the 1099th as 100 again.
  long sheetRows_ = 0;
  std::string progressText_;
  std::vector<std::string> alteredComments_;  // the owners of comments written in parentheses
};

void WarnOfAlteredComments(ui::Prompt& prompt, const std::vector<std::string>& owners) {
  if (owners.empty()) return;
  std::string text = "Comment lines that read \"End Comment:\" would end their comment when the file is imported; "
                     "they are written in parentheses in the comments of:";
  for (const std::string& owner : owners) text += "\r\n" + owner;
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Exclamation);
}

}  // namespace

// Mode 0 writes a text file, any other mode a workbook, and from 2 on the saved workbook is also
// shown. False means a cancel or a workbook that could not be saved, which the user has been told
// about; a text file that cannot be opened or committed throws instead, so callers must handle
// both.
bool clsExportScenario::ExportScenario(ui::Prompt& prompt, const database::OpenModel& model,
                                       const ExportScenarioSettings& settings) {
  const bool workbook = settings.Mode != 0;
  if (workbook && !settings.Workbook) throw std::invalid_argument("a workbook export needs a workbook writer");
  std::vector<std::string> alteredComments;
  if (workbook) {
    try {
      alteredComments = ScenarioFileWriter(model, settings, nullptr).Write();
    } catch (const Cancelled&) {
      return false;
    }
    if (std::string error; !settings.Workbook->Save(settings.FilePath, error)) {
      prompt.Say("An error occurred whilst saving the Excel Workbook:\r\n" + error, ui::Buttons::OK,
                 ui::Icon::Exclamation, "Error Saving Excel Workbook");
      return false;
    }
  } else {
    folders::FileWriter file;
    std::string error;
    if (!file.Open(settings.FilePath, error, database::FilesInUse(&model))) throw std::runtime_error(error);
    try {
      alteredComments = ScenarioFileWriter(model, settings, &file).Write();
    } catch (const Cancelled&) {
      return false;  // the unfinished temporary file goes with `file`
    }
    // Until this call the output is only a temporary file, so leaving the block earlier, by a
    // cancel or an exception, produces no finished export.
    if (!file.Commit(error)) throw std::runtime_error(error);
  }
  if (settings.Progress)
    settings.Progress->Show("Finished exporting scenario " + settings.ScenarioName + " as " +
                                folders::GetFileBaseNameToFirstDot(settings.FilePath) + (workbook ? ".xlsx" : ".IMP"),
                            1);
  // Comes after the save or commit, so the user is warned only about a file that exists.
  WarnOfAlteredComments(prompt, alteredComments);
  prompt.Say(std::string("Scenario information") +
                 (settings.LibraryOperatorInfo ? " (including Library Operator information)" : "") + " for scenario " +
                 settings.ScenarioName + " exported to disk as " + (workbook ? "Excel file " : "text file ") +
                 settings.FilePath + ".",
             ui::Buttons::OK, ui::Icon::Information);
  if (settings.Mode >= 2) settings.Workbook->Show();
  return true;
}

}  // namespace exchange

// The data and trade section readers of a scenario file: one reader, the four sections'
// differences (writers, field positions, regions) taken from their table.

#include "exchange/scenario_data_sections.h"

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "exchange/comment_blocks.h"
#include "exchange/data_record_writers.h"
#include "exchange/data_row_comments.h"
#include "exchange/scenario_file_format.h"
#include "exchange/scenario_header_reader.h"
#include "exchange/section_file.h"
#include "regions/region_collections.h"

namespace ListUtils {

namespace {

using exchange::DataSection;

bool IsTimeSeries(DataSection section) { return section == DataSection::TSData || section == DataSection::TSTrade; }

// Reads one section, from the line after its keyword line to the next keyword line. One object
// serves one section: regions_ and handOver_ carry over from line to line, so an old-layout
// comment block, which stands on lines of its own, is still written for the data record before it.
class DataSectionReader {
 public:
  // The line format is fixed here for the whole section. IE codes are allowed for only in a
  // time-series section of a file that has them, so the TID sections take no account of
  // FileHasIEOptCodes.
  DataSectionReader(exchange::ImportRun& run, DataSection section, std::string_view activity,
                    const std::string& region)
      : run_(run),
        section_(section),
        activity_(activity),
        line_(exchange::DataLineFormatFor(section, run.Format, run.LibraryOperatorInfo,
                                          IsTimeSeries(section) && run.FileHasIEOptCodes, run.FilePeriodCount)) {
    regions_.Region = region;
    regions_.Trade = line_.IsTrade();
  }

  // The index of the keyword line that ended the section; `currentRegion` takes its region.
  int Read(std::string& currentRegion) {
    // The shorter of the two period lists sets how many values are read: a file of 12 periods and
    // a model of 10 give 10, a file of 8 gives 8.
    run_.PeriodsToRead = std::min<int>(run_.FilePeriodCount, run_.Periods().PeriodCount);
    run_.ReloadScenarioNames();
    int result = run_.Sections.NotFound();
    while (run_.ReadRecord()) {
      if (run_.ShowProgress(activity_)) return run_.Sections.NotFound();
      if (run_.Record.Count == 0) continue;
      try {
        if (const int index = ReadLine(); index != run_.Sections.NotFound()) {
          result = index;
          if (!line_.IsTrade()) EndOfSection(run_, index, currentRegion);
          break;
        }
      } catch (const std::exception& error) {
        // Never counted: the record engine takes off the records it counted and failed itself.
        run_.RejectRecord(run_.Record, core::ErrorOf(error).description);
        handOver_.RecordFailed = true;
      }
    }
    // The end of the file gives the last index, while a cancel has already returned NotFound
    // above, so the caller can tell the two apart.
    return run_.AtEnd() ? run_.Sections.UpperBound() : result;
  }

 private:
  // Handles the line; the index of its keyword when it is a section's keyword line, else N + 1.
  int ReadLine() {
    exchange::ImportRecord& record = run_.Record;
    const int count = record.Count;
    // The order of the tests matters. A line is data when its field count fits and its first field
    // does not start with "*** "; only lines that fail this are tried as comment block or keyword,
    // so a starred line is never written as data, however many fields it has.
    if (!record.Field(1).starts_with("*** ") && line_.FitsFieldCount(count)) {
      // An inline comment is the last field, so its number is passed to leave its quotes out of
      // the check; 0 leaves out no field.
      if (const std::string problem = record.Problem(line_.HasComment(count) ? count : 0); !problem.empty())
        Refuse(problem);
      else
        WriteDataLine(record);
      return run_.Sections.NotFound();
    }
    if (run_.Format == exchange::kOldLayout && record.Field(1) == "Comment:") {
      long lines = 0;
      const std::string comment = ReadCommentLinesFromFile(run_, lines);
      WriteComment(comment, lines);
      return run_.Sections.NotFound();
    }
    // The keyword is looked up before the quotes are checked, so a recognised keyword line ends
    // the section even if Problem would object to it.
    const int index = GetSectionIndex(run_.Sections, record.Field(1));
    if (index != run_.Sections.NotFound()) return index;
    if (const std::string problem = record.Problem(); !problem.empty()) {
      Refuse(problem);
    } else {
      run_.Log.WriteRecordEntry(RecordHeading() + " has wrong number of arguments", record.Text);
      ++run_.BadRecordCount;
      handOver_.RecordFailed = true;
    }
    return run_.Sections.NotFound();
  }

  void WriteDataLine(exchange::ImportRecord& record) {
    if (line_.IsTrade()) {
      // A trade line names its own regions, which replace those of the line before and stay for a
      // comment block that follows. Region must exist; Region2 may also be "-". A line refused
      // here returns before its inline comment is written.
      regions_.Region = modUtilities::UpperCase(record.Field(line_.Region));
      regions_.Region2 = modUtilities::UpperCase(record.Field(line_.Region2));
      if (!modMultiRegion::RegionExists(run_.Model, regions_.Region) ||
          (regions_.Region2 != "-" && !modMultiRegion::RegionExists(run_.Model, regions_.Region2))) {
        run_.Log.WriteRecordEntry(RecordHeading() + " contains an invalid Region or Region2", record.Text);
        ++run_.BadRecordCount;
        handOver_.RecordFailed = true;
        return;
      }
    }
    if (IsTimeSeries(section_)) ProcessScenarioThisTSDataRecord(run_, record, regions_, handOver_);
    else ProcessScenarioThisTIDDataRecord(run_, record, regions_, handOver_);
    // Comes after the data writer because the comment goes with that record's hand-over. The 0 is
    // the number of extra lines: an inline comment takes none, a block passes the count it read.
    if (line_.HasComment(record.Count)) WriteComment(exchange::UnescapeComment(record.CommentField(record.Count)), 0);
  }

  void WriteComment(const std::string& comment, long recordCount) {
    if (IsTimeSeries(section_))
      ProcessScenarioThisTSDataComment(run_, handOver_, comment, recordCount, regions_.Region, regions_.Region2);
    else
      ProcessScenarioThisTIDDataComment(run_, handOver_, comment, recordCount, regions_.Region, regions_.Region2);
  }

  void Refuse(const std::string& problem) {
    run_.RejectRecord(run_.Record, problem);
    handOver_.RecordFailed = true;
  }

  std::string RecordHeading() const { return "Record " + std::to_string(run_.RecordNumber); }

  exchange::ImportRun& run_;
  const DataSection section_;
  const std::string activity_;
  const exchange::DataLineFormat line_;
  exchange::DataRecordRegions regions_;
  exchange::DataRowHandOver handOver_;  // of the last data record of this section
};

int ReadDataSection(exchange::ImportRun& run, DataSection section, std::string_view activity,
                    std::string& currentRegion, bool& fatal) {
  // No line of these sections is fatal: a bad one is rejected and reading goes on. The region is
  // copied into the reader before Read may replace currentRegion.
  fatal = false;
  return DataSectionReader(run, section, activity, currentRegion).Read(currentRegion);
}

}  // namespace

int ProcessScenarioTSDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                              bool& fatal) {
  return ReadDataSection(run, DataSection::TSData, activity, currentRegion, fatal);
}

int ProcessScenarioTIDDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal) {
  return ReadDataSection(run, DataSection::TIDData, activity, currentRegion, fatal);
}

int ProcessScenarioTSTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal) {
  return ReadDataSection(run, DataSection::TSTrade, activity, currentRegion, fatal);
}

int ProcessScenarioTIDTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                                bool& fatal) {
  return ReadDataSection(run, DataSection::TIDTrade, activity, currentRegion, fatal);
}

}  // namespace ListUtils

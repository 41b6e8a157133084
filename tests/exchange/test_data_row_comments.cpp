/*
 * Checks how a comment joins the data row written just before it, in the time-series and in the
 * time-independent tables. A record writer fills a DataRowHandOver and the comment writer is then
 * given that same hand-over, so the record has to be written first. The outcome is read back from
 * the comment table, the data table's HasComment flag, the run's good and bad counts and the log.
 */
#include <gtest/gtest.h>

#include "engine_test.h"
#include "exchange/data_record_writers.h"
#include "exchange/data_row_comments.h"

namespace exchangetest {
namespace {

using exchange::DataRowHandOver;
using Texts = std::vector<std::string>;

// The writer and comment writer of one data table.
struct Twin {
  std::string dataTable;
  std::string commentTable;
  std::string parameter;
  void (*write)(exchange::ImportRun&, exchange::ImportRecord&, const exchange::DataRecordRegions&,
                DataRowHandOver&);
  void (*comment)(exchange::ImportRun&, const DataRowHandOver&, const std::string&, long, std::string_view,
                  std::string_view);
};

// Fits the call to the four-parameter void signature that Twin::write points to.
void WriteTS(exchange::ImportRun& run, exchange::ImportRecord& record, const exchange::DataRecordRegions& regions,
             DataRowHandOver& handOver) {
  ListUtils::ProcessScenarioThisTSDataRecord(run, record, regions, handOver);
}

const Twin kTwins[] = {
    {"tblTDATA", "tblTDataComments", "NCAP_TLIFE", WriteTS, ListUtils::ProcessScenarioThisTSDataComment},
    {"tblTIDDATA", "tblTIDDataComments", "PRC_CAPACT", ListUtils::ProcessScenarioThisTIDDataRecord,
     ListUtils::ProcessScenarioThisTIDDataComment},
};

// Stands for a refused record: the flag is set and the other fields keep their defaults.
DataRowHandOver Failed() {
  DataRowHandOver handOver;
  handOver.RecordFailed = true;
  return handOver;
}

class DataRowComments : public EngineTest {
 protected:
  // The record of the twin's parameter for the item, written in a fresh run.
  DataRowHandOver WriteRecord(const Twin& twin, const std::string& item) {
    exchange::ImportRun& r = NewRun();
    // An empty first field, the parameter, Item1, dashes for Item2 to Item6 and the value 1. The
    // row's region comes from the list passed to the writer, not from the text.
    exchange::ImportRecord record = Record("\t" + twin.parameter + "\t" + item + "\t-\t-\t-\t-\t-\t1");
    DataRowHandOver handOver;
    twin.write(r, record, {"REGION1"}, handOver);
    return handOver;
  }
  // The comment rows: key, then the comment.
  Texts Comments(const Twin& twin) {
    Texts rows;
    for (auto row = Db().OpenReader("SELECT Region || ' ' || Region2 || ' ' || Item1 || ' ' || Item2 || ' ' || "
                                    "ScenarioName || ' ' || Parameter || ': ' || Comment FROM " +
                                    twin.commentTable + " ORDER BY rowid");
         row.Next();)
      rows.push_back(row.Get(0).ToText());
    return rows;
  }
  long HasComment(const Twin& twin) {
    return Db().Scalar("SELECT count(*) FROM " + twin.dataTable + " WHERE HasComment = 1").ToLong();
  }
};

TEST_F(DataRowComments, AddedEditedAndDeleted) {
  for (const Twin& twin : kTwins) {
    SCOPED_TRACE(twin.dataTable);
    const DataRowHandOver handOver = WriteRecord(twin, "pp1");
    const std::string key = "REGION1 - PP1 - NEWS " + twin.parameter + ": ";
    // The steps build on one another: add, replace, replace by blanks, delete, delete again. Three
    // blanks are still a comment, the empty text removes it, and removing one that is already gone
    // is no error.
    const struct {
      std::string comment;
      long count;
      Texts rows;
      long flagged;
    } steps[] = {
        {"first note", 0, {key + "first note"}, 1},
        {"block line 1\r\nline 2", 2, {key + "block line 1\r\nline 2"}, 1},
        {"   ", 1, {key + "   "}, 1},
        {"", 0, {}, 0},
        {"", 0, {}, 0},
    };
    // The data record is the first good one. The steps add 0, 2, 1, 0 and 0, so the run ends at 4.
    long good = 1;
    for (const auto& step : steps) {
      twin.comment(*run, handOver, step.comment, step.count, "REGION1", "-");
      good += step.count;
      EXPECT_EQ(Comments(twin), step.rows) << step.comment;
      EXPECT_EQ(HasComment(twin), step.flagged) << step.comment;
    }
    EXPECT_EQ(run->GoodRecordCount, good);
    EXPECT_EQ(run->BadRecordCount, 0);
    EXPECT_EQ(LogText(), "");
  }
}

TEST_F(DataRowComments, ACommentOfARejectedRecordOrWithoutADataRowTouchesNothing) {
  const Twin& twin = kTwins[0];
  // This hand-over outlives its run: the last part of the test uses it after several calls of
  // NewRun.
  DataRowHandOver written = WriteRecord(twin, "PP1");
  const struct {
    std::string name;
    DataRowHandOver handOver;
    std::string comment;
    long count;
    std::string entry;
  } cases[] = {
      {"rejected record, inline comment", Failed(), "note", 0,
       "Comment near record 7 skipped over\nnote\n\n"},
      {"rejected record, three-line block", Failed(), "A\r\nB\r\nC", 3,
       "Comment near record 7 skipped over\nA\nB\nC\n\n"},
      {"no data row written yet", {}, "A\r\nB\r\nC", 3,
       "Comment near record 7 has error: no data row to attach the comment to\nA\nB\nC\n\n"},
  };
  // The bad count grows by the lines of the block, so an inline comment with count 0 is logged
  // without counting as bad. The log has LF where the comment has CR LF.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exchange::ImportRun& r = NewRun();
    twin.comment(r, c.handOver, c.comment, c.count, "REGION1", "-");
    EXPECT_EQ(r.GoodRecordCount, 0);
    EXPECT_EQ(r.BadRecordCount, c.count);
    EXPECT_EQ(LogText(), c.entry);
    EXPECT_EQ(Comments(twin), Texts{});
    EXPECT_EQ(HasComment(twin), 0);
  }

  // Here the hand-over is good and the insert itself fails, so the database's own message has to
  // reach the log.
  Exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.tblTDataComments BEGIN SELECT RAISE(ABORT, 'no room'); END");
  exchange::ImportRun& r = NewRun();
  twin.comment(r, written, "A\r\nB", 2, "REGION1", "-");
  EXPECT_EQ(r.GoodRecordCount, 0);
  EXPECT_EQ(r.BadRecordCount, 2);
  EXPECT_EQ(LogText(), "Comment near record 7 has error: no room\nA\nB\n\n");
  EXPECT_EQ(Comments(twin), Texts{});
}

}  // namespace
}  // namespace exchangetest

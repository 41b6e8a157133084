/*
 * Attaches a comment to the data row written last, which it finds through the bookmark in the
 * hand-over. The two public functions choose the tables, ProcessDataComment decides, counts and
 * logs, and StoreComment does the writing. The data writer must have run for the record first,
 * since its RecordFailed and RowBookmark steer everything here.
 */
#include "exchange/data_row_comments.h"

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"

namespace ListUtils {

namespace {

void StoreComment(exchange::ImportRun& run, dao::Recordset& data, dao::Recordset& comments,
                  const exchange::DataRowHandOver& handOver, const std::string& comment, std::string_view region,
                  std::string_view region2) {
  // Edit works on the current row, so the recordset is first brought back to the bookmarked one.
  // The bookmark must be set, which ProcessDataComment tests before the call.
  data.SetBookmark(*handOver.RowBookmark);
  data.Edit();
  data.Set("HasComment", dao::Value(!comment.empty()));
  data.Update();
  dao::Params key{dao::Value(region), dao::Value(region2)};
  // Items, scenario and parameter come from the stored data row, so the key carries the values as
  // the table holds them. The order of the parts has to follow the index that Seek uses.
  for (int n = 1; n <= 6; ++n) key.push_back(data.Get("Item" + std::to_string(n)));
  key.push_back(data.Get("ScenarioName"));
  key.push_back(data.Get("Parameter"));
  comments.Seek("=", key);
  if (comments.NoMatch()) {
    // An empty comment without a comment row needs no more than the flag cleared above.
    if (comment.empty()) return;
    comments.AddNew();
    comments.Set("Parameter", dao::Value(handOver.Parameter));
    comments.Set("Region", dao::Value(region));
    comments.Set("Region2", dao::Value(region2));
    // AddOrChangeDataRow stores items in upper case as well, so the comment row's key agrees with
    // its data row.
    for (int n = 1; n <= 6; ++n)
      comments.Set("Item" + std::to_string(n),
                   dao::Value(modUtilities::UpperCase(handOver.Items[static_cast<size_t>(n - 1)])));
    comments.Set("ScenarioName", dao::Value(run.TargetScenario));
    comments.Set("Comment", dao::Value(comment));
    comments.Update();
  } else if (comment.empty()) {
    comments.Delete();
  } else {
    comments.Edit();
    comments.Set("Comment", dao::Value(comment));
    comments.Update();
  }
}

void ProcessDataComment(exchange::ImportRun& run, dao::Recordset& data, dao::Recordset& comments,
                        const exchange::DataRowHandOver& handOver, const std::string& comment, long recordCount,
                        std::string_view region, std::string_view region2) {
  const std::string near = "Comment near record " + std::to_string(run.RecordNumber);
  // Must be tested before the bookmark: after a failed record it may still point to an earlier
  // row, which would then receive this comment.
  if (handOver.RecordFailed) {
    run.BadRecordCount += recordCount;
    run.Log.WriteRecordEntry(near + " skipped over", comment);
    return;
  }
  std::string failure;
  if (!handOver.RowBookmark) {
    failure = "no data row to attach the comment to";
  } else {
    try {
      StoreComment(run, data, comments, handOver, comment, region, region2);
    } catch (const std::exception& error) {
      // The failure may have come from either table, so a pending edit is dropped on both before
      // the next record uses them.
      exchange::CancelPendingEdit(data);
      exchange::CancelPendingEdit(comments);
      failure = core::ErrorOf(error).description;
    }
  }
  if (failure.empty()) {
    run.GoodRecordCount += recordCount;
    return;
  }
  run.BadRecordCount += recordCount;
  run.Log.WriteRecordEntry(near + " has error: " + failure, comment);
}

}  // namespace

void ProcessScenarioThisTSDataComment(exchange::ImportRun& run, const exchange::DataRowHandOver& handOver,
                                      const std::string& comment, long recordCount, std::string_view region,
                                      std::string_view region2) {
  ProcessDataComment(run, run.TData(), run.TDataComments(), handOver, comment, recordCount, region, region2);
}

void ProcessScenarioThisTIDDataComment(exchange::ImportRun& run, const exchange::DataRowHandOver& handOver,
                                       const std::string& comment, long recordCount, std::string_view region,
                                       std::string_view region2) {
  ProcessDataComment(run, run.TIDData(), run.TIDDataComments(), handOver, comment, recordCount, region, region2);
}

}  // namespace ListUtils

/*
 * Turns the check's titles, findings and totals into lines of text, which all go through
 * WriteTopologyLogLine and so share the log's good_ flag. A failed open or write clears the flag;
 * later writes then do nothing and Close does not commit. Callers can therefore write without
 * testing each line and learn the outcome at the end.
 */
#include "database/topology_log.h"

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"

namespace modDatabase {

namespace {

void WriteTitleAndDashes(TopologyLog& log, const std::string& title) {
  WriteTopologyLogLine(log, title);
  // The size counts bytes, so the dashes match the title's width only while titles are plain
  // ASCII.
  WriteTopologyLogLine(log, std::string(title.size(), '-'));
}

void WriteHeader(TopologyLog& log, const std::string& title, bool deleting) {
  // The suffix is added before the dashes are measured, so they run under it too.
  WriteTitleAndDashes(log, title + (deleting ? " - and DELETED" : ""));
  WriteTopologyLogLine(log, "Scenarios:  All currently selected Scenarios");
  WriteTopologyLogLine(log, "Regions:    All Internal Regions");
  WriteTopologyLogLine(log, "Processes:  All non-IRE Processes");
  WriteTopologyLogLine(log, "");
}

}  // namespace

std::string TopologyLogPath(std::string_view workFolder, std::string_view fileName) {
  return modUtilities::CombinePath(folders::ProgramPath(workFolder), fileName);
}

TopologyLog::TopologyLog(std::string path) : path_(std::move(path)) {
  std::string error;
  good_ = file_.Open(path_, error);
}

bool TopologyLog::Close() {
  if (!good_) return false;  // the unfinished log is discarded with the object
  std::string error;
  // The flag takes the commit's result, so Good() after closing also tells whether the log reached
  // its place.
  good_ = file_.Commit(error);
  return good_;
}

void WriteTopologyLogLine(TopologyLog& log, std::string_view text) {
  if (!log.good_) return;
  log.good_ = log.file_.Write(std::string(text) + '\n');
}

void WriteTopologyLogHeader(TopologyLog& log, bool deleting) {
  WriteHeader(log, "Display of TS and TID parameter instances with Commodities not matching their Process's topology",
              deleting);
}

void WriteCOM_GMAPTopologyLogHeader(TopologyLog& log, bool deleting) {
  WriteHeader(log,
              "Display of COM_GMAP parameter instances for True CGs with Commodities not matching their Process's "
              "topology",
              deleting);
}

void WriteTopologyLogSection(TopologyLog& log, std::string_view title) {
  WriteTopologyLogLine(log, "");
  WriteTitleAndDashes(log, std::string(title));
}

void WriteTopologyLogTotal(TopologyLog& log, long long count) {
  WriteTopologyLogLine(log, "");
  WriteTopologyLogLine(log, "Total no. of TS and TID parameter instances not matching their Process's topology:  " +
                                std::to_string(count));
}

void WriteCOM_GMAPTopologyLogTotal(TopologyLog& log, long long count) {
  WriteTopologyLogLine(log, "");
  WriteTopologyLogLine(log,
                       "Total no. of COM_GMAP parameter instances for True CGs with Commodities not matching their "
                       "Process's topology:  " +
                           std::to_string(count));
}

void WriteParamInstanceLogLine(TopologyLog& log, const ParamInstanceKey& key, std::string_view suffix) {
  std::string line;
  for (const std::string& column : key) {
    line += column;
    line += "  ";
  }
  line += suffix;
  WriteTopologyLogLine(log, line);
}

}  // namespace modDatabase

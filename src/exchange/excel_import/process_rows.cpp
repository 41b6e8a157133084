/*
 * Gathers the commodities of one process while its rows are read, adds their topology rows, and
 * hands the gathered state on for PCG creation when the process ends. A row naming a new process
 * needs NewProcessNamed and then StartProcess, which settles the ended process before clearing the
 * state. Within a row, AddRowTopology must come before MarkPcgCommodity, because a mark counts
 * only for a commodity already accepted. EndSheet settles the last process, which no later row
 * closes.
 */
#include "exchange/excel_import/process_rows.h"

#include <algorithm>

#include "core/collections.h"
#include "exchange/excel_import/process_checks.h"
#include "platform/workbook/cell.h"

namespace DataImport {

void ProcessRows::LogError(const std::string& text) {
  run_.Log.Write(text + "\r\n");
  ++run_.BadRecordCount;
}

// The ended process keeps its own side, so side_ is copied into previous_ before it is
// overwritten. The gathered commodities stay untouched until StartProcess.
void ProcessRows::NewProcessNamed(const std::string& endingProcess, const std::string& regionsBefore,
                                  const std::string& sideIndicator) {
  previous_ = {endingProcess, side_, regionsBefore};
  side_ = sideIndicator;
}

void ProcessRows::StartProcess(int row) {
  // GeneratePcg reads the lists and mark flags that are cleared below, so it must run first. An
  // empty name means no process came before.
  if (!previous_.Name.empty()) GeneratePcg(previous_, row);
  inputs_.clear();
  outputs_.clear();
  markedCommodities_.clear();
  marked_ = false;
  marksUsable_ = true;
  topologyAdded_.clear();
}

void ProcessRows::AddRowTopology(int row, const std::string& regions, const std::string& process,
                                 const std::string& commIn, const std::string& commOut) {
  const std::vector<std::string> regionList = ListUtils::CommaListToCollection(regions);
  const auto add = [&](const char* parameter, const std::string& commodity, std::vector<std::string>& side) {
    if (commodity.empty()) return;
    // The region text is part of the key as written, so the same commodity under another region
    // list still gets its own rows.
    const std::string added = std::string(parameter) + '\t' + process + '\t' + regions + '\t' + commodity;
    if (topologyAdded_.contains(added)) {
      side.push_back(commodity);
      return;
    }
    std::string message;
    modDatabase::AddTopologyRows(run_, regionList, parameter, process, commodity, message);
    // Only a success is remembered: a failed commodity is tried, and its failure logged, again on
    // the next row that repeats it.
    if (message.empty()) {
      side.push_back(commodity);
      topologyAdded_.insert(added);
    } else {
      LogError("Error in row " + std::to_string(row) + " when auto-generating " + parameter + ". " + message);
    }
  };
  add("TOP-IN", commIn, inputs_);
  add("TOP-OUT", commOut, outputs_);
}

void ProcessRows::MarkPcgCommodity(int row, int column, const std::string& commIn, const std::string& commOut) {
  const bool output = OutputBased(side_);
  const std::string& commodity = output ? commOut : commIn;
  if (!commodity.empty()) {
    // A commodity whose topology row failed (its error is logged) stays out of the PCG.
    marked_ = true;
    const std::vector<std::string>& accepted = output ? outputs_ : inputs_;
    if (std::find(accepted.begin(), accepted.end(), commodity) != accepted.end())
      markedCommodities_.push_back(commodity);
    return;
  }
  // One mark without a commodity on the process's side blocks the PCG of the whole process, even
  // when its other rows have good marks.
  marksUsable_ = false;
  LogError("Error in row " + std::to_string(row) + " and column " + workbook::ColumnLetters(column) +
           (output ? ": must have CommOUT in row when using PRC_ACTUNT to specify PCG for output-based process."
                   : ": must have CommIN in row when using PRC_ACTUNT to specify PCG for input-based process."));
}

// The emitted commodity is not put into outputs_, so this call alone doesn't make it a PCG
// candidate of an output-based process.
void ProcessRows::AddEmissionTopology(int row, const std::vector<std::string>& regions, const std::string& process,
                                      const std::string& parameterPart, const std::string& commodity) {
  std::string message;
  modDatabase::AddTopologyRows(run_, regions, "TOP-OUT", process, commodity, message);
  if (!message.empty())
    LogError("Error in row " + std::to_string(row) + " when auto-generating TOP-OUT for " + parameterPart +
             " for commodity " + commodity + ". " + message);
}

void ProcessRows::EndSheet(int row, const std::string& process, const std::string& regions) {
  if (!process.empty()) GeneratePcg({process, side_, regions}, row);
}

void ProcessRows::GeneratePcg(const Process& process, int row) {
  const bool output = OutputBased(process.Side);
  const std::string near = std::to_string(row);
  if (!marksUsable_) {
    LogError("Error near row " + near + " when when using PRC_ACTUNT column to specify PCG and PRC_ACTUNT for process " +
             process.Name + ". No PCG generated because a PRC_ACTUNT mark stands in a row without " +
             (output ? "CommOUT." : "CommIN."));
    return;
  }
  const std::vector<std::string> regions = ListUtils::CommaListToCollection(process.Regions);
  // When marks exist but none was accepted, an empty list is passed on; there is no fallback to
  // all inputs or outputs.
  const bool fromMarks = marked_;
  std::string pcg, message;
  modDatabase::CreateProcessPCG(run_, fromMarks, output, regions, process.Name,
                                fromMarks ? markedCommodities_ : (output ? outputs_ : inputs_), pcg, message);
  if (message.empty()) return;
  LogError("Error in row " + near +
           (fromMarks ? " when carrying out generation of PCG specified in PRC_ACTUNT column. "
                      : " when carrying out default auto-generation of PCG and PRC_ACTUNT. ") +
           message);
}

}  // namespace DataImport

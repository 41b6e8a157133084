#pragma once
// What a "ProcData" sheet adds besides data rows: the TOP-IN and TOP-OUT rows of each process
// row's input and output commodities, and at each process's end its primary commodity group (PCG)
// and PRC_ACTUNT row, from the commodities the process's rows mark in a "PRC_ACTUNT" column or,
// without marks, from all its inputs (input-based process, "I" in column G of its first row) or
// outputs. Every problem is one log entry and one error; the reader goes on.

#include <string>
#include <unordered_set>
#include <vector>

#include "exchange/import_run.h"

namespace DataImport {

class ProcessRows {
 public:
  explicit ProcessRows(exchange::ImportRun& run) : run_(run) {}

  // A row names a new process: the one that ends is remembered with the region list as it stood
  // before this row, and the new process's side indicator is read.
  void NewProcessNamed(const std::string& endingProcess, const std::string& regionsBefore,
                       const std::string& sideIndicator);
  // The same row, once its regions are known: the ended process's PCG, and a fresh state.
  void StartProcess(int row);
  // A row of a valid process: its CommIN and CommOUT (trimmed, blank for none) get their topology rows.
  void AddRowTopology(int row, const std::string& regions, const std::string& process, const std::string& commIn,
                      const std::string& commOut);
  // A "PRC_ACTUNT" mark in the row: its commodity on the process's side joins the PCG when its
  // topology row was written.
  void MarkPcgCommodity(int row, int column, const std::string& commIn, const std::string& commOut);
  // A "FLO_EMIS-I" or "FLO_EMIS-O" combination: the emitted commodity's TOP-OUT rows.
  void AddEmissionTopology(int row, const std::vector<std::string>& regions, const std::string& process,
                           const std::string& parameterPart, const std::string& commodity);
  // After the last row: the PCG of the process in hand, `row` one past the sheet's last.
  void EndSheet(int row, const std::string& process, const std::string& regions);

 private:
  struct Process {
    std::string Name, Side, Regions;
  };
  bool OutputBased(const std::string& side) const { return side != "I"; }
  void GeneratePcg(const Process& process, int row);
  void LogError(const std::string& text);

  exchange::ImportRun& run_;
  Process previous_;
  std::string side_;  // of the process in hand
  std::vector<std::string> inputs_, outputs_, markedCommodities_;
  bool marked_ = false;  // some row marks a commodity, valid or not: the PCG comes from the marks
  bool marksUsable_ = true;
  // The topology rows the process in hand has added, as parameter, process, regions and commodity:
  // its rows mostly repeat their commodities, whose rows are then there already.
  std::unordered_set<std::string> topologyAdded_;
};

}  // namespace DataImport

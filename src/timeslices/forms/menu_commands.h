#pragma once
// The time-slice commands of the main window's File, Edit and Run menus, registered by the names of
// their entries: the export of the time-slice settings, the integrity check, the global region's
// time slices and their order, and the restore of missing season-time of day time slices. In the
// MARKAL family the Run entries open run templates instead.

#include <functional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "services/command_table.h"

namespace timeslices {

// What the commands ask of the main window and of the parts of the program above this one.
struct WindowHooks {
  // Opens the run template of the GAMS source folder in the text editor.
  std::function<void(const std::string& fileName)> editTemplate;
  // Gives each slice of the list its position in the global order of the level `parameter`
  // (TS_ORD_SEASON, TS_ORD_WEEKLY, TS_ORD_DAYNITE); false after the failure's warning.
  std::function<bool(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& timeSlices,
                     const std::string& parameter)>
      saveOrder;
  // The data page's time-slice or parameter list follows a change of the time slices.
  std::function<void()> timeSlicesChanged;
  // The selection's editable scenario.
  std::function<std::string()> editScenario;
  // Restores the missing season-time of day time slices of the editable scenario, for every region.
  std::function<void()> restoreMissingZYs;
};

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window, const WindowHooks& hooks);

// Run, "Check Integrity of TimeSlices...": the check and its log; MARKAL: RegionTemplate.RPT.
void mnuCheckIntegrityOfTimeSlices_Click(const services::CommandContext& window, const WindowHooks& hooks);
// Run, "Generate Global Region TimeSlices from Region TimeSlices...": only when each name has one level
// in every region, as the user is told; MARKAL: RegionTemplate.SLV.
void mnuGenerateGlobalTimeSlices_Click(const services::CommandContext& window, const WindowHooks& hooks);
// Run, "Edit Global TimeSlice Order (SET ALL_TS)...": the order dialog, whose three levels are stored
// together or not at all; MARKAL: RUNRPT.INC.
void mnuEditGlobalTSOrder_Click(const services::CommandContext& window, const WindowHooks& hooks);
// Edit, "Restore Missing Season-Time of Day TimeSlices...": while BASE is the editable scenario.
void mnuEditRestoreMissingZYs_Click(const services::CommandContext& window, const WindowHooks& hooks);

}  // namespace timeslices

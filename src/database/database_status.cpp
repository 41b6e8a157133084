/*
 * Builds the text that tells the user which facilities the open database has, and shows it in a
 * message box. The capability flags and the family choose the sentences: a TIMES database is told
 * of its facilities outright and only its time slice flag is looked at, while for the other family
 * three flags each pick a "has" or a "lacks" sentence. Building the text is kept apart from
 * showing it, so the wording can be had without a prompt.
 */
#include "database/database_status.h"

#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace database {

namespace {

constexpr const char* kParagraph = "\n\n";

// The menu hint follows only the `lacks` sentence, so `menuEntry` goes unused when the facility is
// present.
std::string Facility(bool present, const std::string& has, const std::string& lacks, const std::string& menuEntry) {
  if (present) return has;
  return lacks + "\nIf you wish to add these facilities, invoke 'File, " + menuEntry + "' from the menu bar.";
}

}  // namespace

std::string DatabaseStatusText(const CapabilityFlags& flags, bool timesFamily, bool firstTime) {
  std::string text;
  if (timesFamily) {
    text = std::string("This ZORVEL-TIMES database has TradeProcess tab facilities, Process Items Filter and ") +
           "Rule-based Constraint facilities, and (being TIMES) has Flexible TimeSlice facilities." + kParagraph +
           (flags.SameTimeSlicesInEveryRegion ? "This database has the Same TimeSlices in Every Region."
                                              : "This database has Different TimeSlices in Different Regions.");
  } else {
    // Each facility is judged by its own flag, so one message can mix present and lacking ones.
    text = Facility(flags.BiTradeTabAware, "This database has the new BiTrade Tab facilities.",
                    "This database does not have the new BiTrade Tab facilities.", "Add BiTrade Tab Facilities") +
           kParagraph +
           Facility(flags.FlexTSLAware, "This database has Flexible TimeSlice facilities.",
                    "This database does not have Flexible TimeSlice facilities.", "Add FlexibleTimeSlice Facilities") +
           kParagraph +
           Facility(flags.RATRULEAware, "This database has Technology Filter and Rule-based Constraint facilities.",
                    "This database does not have Technology Filter and Rule-based Constraint facilities.",
                    "Add Technology Filter and Rule-based Constraint Facilities");
  }
  // The note goes last, after either family's text, and brings its own blank line before it.
  if (firstTime)
    text += std::string(kParagraph) +
            "NOTE: This status information is displayed the first time a database is opened with ZORVEL version 6.\n" +
            "To subsequently check the status of this database, invoke 'Help, Status of Current Database' from the "
            "menu bar.";
  return text;
}

void ShowDatabaseStatus(ui::Prompt& prompt, const OpenModel& model, bool timesFamily, bool firstTime) {
  // The ".mdb" is written in here, so the title ends with it whatever extension the stored path
  // has.
  prompt.Say(DatabaseStatusText(model.Flags, timesFamily, firstTime), ui::Buttons::OK, ui::Icon::Information,
             "Status of Current Database '" + modUtilities::GetFileBaseName(model.ModelDatabasePath) + ".mdb'");
}

}  // namespace database

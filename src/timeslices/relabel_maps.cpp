/*
 * Fills two mirrored dictionaries of time-slice names, one for each direction, from a table that a
 * model may lack, and gathers the rows it cannot use into a single message.
 */
#include "timeslices/relabel_maps.h"

#include <string>

#include "core/error_text.h"
#include "database/schema_queries.h"
#include "platform/dao/recordset.h"

namespace modRelabelTimeSlices {

namespace {

std::string Shown(const dao::Value& name) { return name.IsNull() ? "Null" : "'" + name.ToText() + "'"; }

}  // namespace

bool LoadTimeSliceRelabelMaps(ui::Prompt& prompt, dao::Database& db, database::RelabelMaps& maps) {
  if (!basGlob::TableExists(db, "tblMapTimeSlice")) return false;
  maps.gamsToUser.Clear();
  maps.userToGams.Clear();
  std::string skipped;
  for (dao::Reader rows = db.OpenReader("SELECT UserTimeSlice, GamsTimeSlice FROM tblMapTimeSlice ORDER BY rowid");
       rows.Next();) {
    const dao::Value user = rows.Get(0);
    const dao::Value gams = rows.Get(1);
    // Both directions are tested before either is filled, so the maps stay inverses of each other
    // and the earliest row wins: after A - X, a row B - X is skipped whole. The Null tests come
    // first so that ToText is not asked of a Null name.
    if (user.IsNull() || gams.IsNull() || maps.gamsToUser.Contains(gams.ToText()) ||
        maps.userToGams.Contains(user.ToText())) {
      skipped += "\r\n" + Shown(user) + " - " + Shown(gams);
      continue;
    }
    maps.gamsToUser.Add(gams.ToText(), user.ToText());
    maps.userToGams.Add(user.ToText(), gams.ToText());
  }
  if (!skipped.empty())
    core::ShowWarning(prompt,
                      "These rows of tblMapTimeSlice have a Null or repeated TimeSlice name and have been skipped "
                      "(UserTimeSlice - GamsTimeSlice):" +
                          skipped);
  return true;
}

}  // namespace modRelabelTimeSlices

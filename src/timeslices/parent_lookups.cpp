/*
 * Answers what the time-slice tree and its dialog ask of a model's database: the parent of a
 * slice, whether a region holds slices of a level, and which slices can be offered as parents. The
 * last two share one join of items and sets, in which GroupFlags is one higher than the level
 * number. Nothing is written and no state is kept between calls, so their order is free.
 */
#include "timeslices/parent_lookups.h"

#include "platform/dao/recordset.h"

namespace modNewTimeSliceTIMES {

namespace {

constexpr std::size_t kNameColumnWidth = 16;

// The caller puts its SELECT list in front and a GroupFlags condition behind. The region is the
// only question mark here, so it must be the first bound value.
constexpr const char* kTimeSlicesOfRegion =
    "FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = tblSETS.Item) "
    "WHERE (Component = 'W') AND (tblITEMS.Region = ?) AND (ScenarioName = 'BASE') ";

std::string EntryText(const std::string& name, const std::string& description) {
  std::string text = name;
  if (text.size() < kNameColumnWidth) text.resize(kNameColumnWidth, ' ');
  return text + "  " + description;
}

}  // namespace

std::string GetParentTimeSlice(dao::Database& db, bool timesFamily, const std::string& region,
                               const std::string& timeSlice) {
  if (!timesFamily) return {};
  dao::Params params;
  std::string regionCondition = "(Region <> '_GLOBAL') AND (Region <> '-') ";
  // The region's question mark precedes the time slice's in the text, so its value is pushed
  // first; without a region the time slice is the only value.
  if (!region.empty()) {
    regionCondition = "(Region = ?) ";
    params.push_back(dao::Value(region));
  }
  params.push_back(dao::Value(timeSlice));
  const dao::Value parent = db.Scalar("SELECT DISTINCT Item6 FROM tblTIDDATA WHERE " + regionCondition +
                                          "AND (Item5 = ?) AND (ScenarioName = 'BASE') AND (Parameter = 'TS_PARENT')",
                                      params);
  return parent.IsNullOrEmpty() ? kNoParent : parent.ToText();
}

bool RegionHasTimeSlicesAtLevel(dao::Database& db, const std::string& region, std::int32_t level) {
  return db.Scalar(std::string("SELECT COUNT(*) ") + kTimeSlicesOfRegion + "AND (GroupFlags = ?)",
                   {dao::Value(region), dao::Value(level + 1)})
             .ToLong() > 0;
}

ParentTimeSliceChoices ParentTimeSliceEntries(dao::Database& db, const std::string& region, std::int32_t level,
                                              const std::string& currentParent) {
  ParentTimeSliceChoices choices;
  for (dao::Reader rows =
           db.OpenReader(std::string("SELECT tblITEMS.Item AS Item, Description, GroupFlags ") + kTimeSlicesOfRegion +
                             "AND (GroupFlags <= ?) ORDER BY GroupFlags, tblITEMS.Item",
                         {dao::Value(region), dao::Value(level + 1)});
       rows.Next();) {
    const std::string name = rows.Get(0).ToText();
    if (rows.GetLong(2) == level + 1) {
      const int index = static_cast<int>(choices.entries.size());
      // The first slice of the level replaces the -1; a later one takes over only as the current
      // parent, letter case included. At level 2, GroupFlags 1, 2, 3, 3 select index 2, or 3 when
      // the fourth row is the parent.
      if (choices.selectIndex == -1 || (!currentParent.empty() && currentParent == name)) choices.selectIndex = index;
    }
    choices.entries.push_back({name, EntryText(name, rows.Get(1).TextOr())});
  }
  return choices;
}

dao::BoundSql RegionInClause(std::string_view prefix, std::string_view tableName,
                             const std::vector<std::string>& regions) {
  dao::BoundSql clause;
  clause.text = std::string(prefix) + " (" + std::string(tableName) + ".Region IN (" +
                dao::BindInList(regions, clause.params) + ")) ";
  return clause;
}

}  // namespace modNewTimeSliceTIMES

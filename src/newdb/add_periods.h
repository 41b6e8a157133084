#pragma once
// The rules of the dialog that adds periods to the open database (frmAddPeriodsToDatabase). Each
// kind (newdb::kDataSide, newdb::kResultsSide) has its current periods, a list of candidate years
// and its "Periods to be Added", a list of year texts kept in ascending order.

#include <optional>
#include <string>
#include <vector>

namespace newdb {

// The years of the last addition of the kind, as stored; saved after every confirmed addition,
// also when the kind got no year (then the empty text).
std::string StoredPeriodsToBeAdded(int kind);
void SavePeriodsToBeAdded(const std::vector<std::string>& dataYears, const std::vector<std::string>& resultsYears);

bool IsExistingPeriod(const std::vector<int>& currentYears, int year);
bool IsInPeriodsToBeAdded(const std::vector<std::string>& listed, const std::string& year);

// The years from 1900 to 2200 that are no current period, ascending.
std::vector<std::string> FillSourceList(const std::vector<int>& currentYears);
// The years of a stored comma list to offer again: each distinct numeric item, rounded down, from
// 1900 to 2200 and no current period, ascending.
std::vector<std::string> RestorePeriodsToBeAdded(const std::string& stored, const std::vector<int>& currentYears);
// The listed years to add: those that, rounded to the nearest whole number, are no current period.
std::vector<std::string> CollectPeriodsToAdd(const std::vector<std::string>& listed,
                                             const std::vector<int>& currentYears);

// The list commands. Each gives the message to show when nothing is selected; otherwise it changes
// the list. The selected entries are deselected in every case (by the window).
// ">>": the selected candidates that are neither listed nor current join the list.
std::optional<std::string> AddToPeriodsToBeAdded(const std::vector<std::string>& selectedCandidates,
                                                 std::vector<std::string>& listed,
                                                 const std::vector<int>& currentYears);
// "<<": the selected entries (positions in the list) leave it.
std::optional<std::string> RemoveFromPeriodsToBeAdded(const std::vector<int>& selectedPositions,
                                                      std::vector<std::string>& listed);
// Copy to the other kind: the selected entries of the kind's list that are neither in the other's
// list nor a current period of the other kind join the other's list.
std::optional<std::string> AddSelectedToOther(int kind, const std::vector<std::string>& selectedListed,
                                              std::vector<std::string>& otherListed,
                                              const std::vector<int>& otherCurrentYears);

}  // namespace newdb

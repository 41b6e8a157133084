#pragma once
// The end marker that the GAMS-side scripts write into the GAMS work folder last when a run ends:
// END_GAMS for a single run, END_GAMS.<n> for run n of a batch. Its text tells how the run went.

#include <optional>
#include <string>
#include <vector>

namespace runs {

// "END_GAMS", or "END_GAMS.<n>" for batch run n (n > 0).
std::string EndMarkerName(int batchRun);
// The path of the file of the folder whose name, upper-cased, is the marker's name; nothing when the
// folder holds none (or does not exist).
std::optional<std::string> FindEndMarker(const std::string& folder, const std::string& markerName);
// Removes every file of the folder named "END_GAMS." and an extension, in any letter case: the
// markers of an earlier batch. Raises when one cannot be removed.
void RemoveBatchEndMarkers(const std::string& folder);
// Every line of the marker, without its line end. Raises 75 when it cannot be read.
std::vector<std::string> ReadEndMarker(const std::string& path);
// True when a line of the marker tells of a failure: "ERROR", "INFEASIBLE" or "UNBOUNDED" in any
// letter case ("Error detected" among them).
bool MarkerTellsFailure(const std::vector<std::string>& lines);

}  // namespace runs

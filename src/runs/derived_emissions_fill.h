#pragma once
// The derived emissions summary that a run may put into its data-dictionary files: refilled for the
// run's regions before the files are written. The fill lives above this library; the main window
// installs it, and until then, or after it is removed, a run fills nothing.

#include <functional>
#include <string>
#include <vector>

namespace runs {

using DerivedEmissionsFill = std::function<void(const std::vector<std::string>& regions)>;
void SetDerivedEmissionsFill(DerivedEmissionsFill fill);
void FillDerivedEmissionsForRun(const std::vector<std::string>& regions);

}  // namespace runs

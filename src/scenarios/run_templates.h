#pragma once
// The run templates of the GAMS source folder ("Template.GEN", "RegionTemplate.GEN", ...): a
// missing template is made again from its default twin, "Default" followed by its name.

#include <string>

#include "platform/prompt/prompt.h"

namespace ListUtils {

// Sets `outputPath` to the template's path in the GAMS source folder `gamsSourceFolder` (under the
// program folder) and tells whether the template is there: True when it exists or has just been
// copied from its default twin (with a warning that says so); False, after an error message, when
// both are missing or the copy fails.
bool CreateMissingTemplateFromDefault(ui::Prompt& prompt, const std::string& gamsSourceFolder,
                                      const std::string& fileName, std::string& outputPath);

}  // namespace ListUtils

#pragma once
// The run templates of the GAMS source folder ("Template.GEN", "RegionTemplate.GEN", ...): a
// missing template is made again from its default twin, "Default" followed by its name, and a
// template is opened in the user's text editor.

#include <string>

#include "platform/prompt/prompt.h"

namespace core {
struct Settings;
}
namespace services {
struct Services;
}

namespace ListUtils {

// Sets `outputPath` to the template's path in the GAMS source folder `gamsSourceFolder` (under the
// program folder) and tells whether the template is there: True when it exists or has just been
// copied from its default twin (with a warning that says so); False, after an error message, when
// both are missing or the copy fails.
bool CreateMissingTemplateFromDefault(ui::Prompt& prompt, const std::string& gamsSourceFolder,
                                      const std::string& fileName, std::string& outputPath);

}  // namespace ListUtils

namespace scenarios {

// Makes sure the template is in the GAMS source folder of the settings (from its default twin) and
// opens it in the settings' text editor. A failure, of the services' prompt or launcher too, beeps and
// is told as "Error in frmHome EditTemplate: " with its number and description.
void EditTemplate(const services::Services& services, const core::Settings& settings, const std::string& fileName);

}  // namespace scenarios

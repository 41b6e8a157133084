#include "runs/rules_files.h"

#include <exception>

#include "runs/run_file_error.h"
#include "runs/whole_run_file.h"

namespace modRunModelUtils {

std::string BuildRuleConstraintList(const std::string& region) { return {}; }

void CreateSingleRulesDDSFile(const std::string& path, const std::string& caseName, const std::string& region,
                              const std::vector<std::string>& scenarios, const std::string& ruleConstraintList,
                              core::Progress* progress) {
  try {
    runs::WholeRunFile file(path);
    file.Lines().Write("* There are no Rule-based constraints for region " + region).EndLine();
    file.Commit();
  } catch (const std::exception& error) {
    runs::ShowRunFileError("CreateSingleRulesDDSFile", error);
  }
}

}  // namespace modRunModelUtils

#include "runs/model_defaults.h"

#include <exception>

#include "core/error_text.h"
#include "core/program_state.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

namespace {
constexpr const char* kWhere = "Error in modRunModelUtils::GetTIMESModelDefaults: ";
}

void GetTIMESModelDefaults() {
  try {
    dao::Database& database = core::ModelDatabase();
    if (!database.TableExists("tblSingleVariants")) {
      ui::CurrentPrompt().Say(std::string(kWhere) + "The current database does not contain tblSingleVariants.");
      return;
    }
    dao::Recordset variants = database.OpenTable("tblSingleVariants", "PrimaryKey");
    variants.Seek("=", {dao::Value("TIMES")});
    if (variants.NoMatch()) {
      ui::CurrentPrompt().Say(std::string(kWhere) + "tblSingleVariants does not contain TIMESModel information.");
      return;
    }
    core::ProgramState& state = core::State();
    state.DefaultModelName = variants.Get("VariantName").TextOr("");
    state.DefaultModelDescription = variants.Get("VariantDesc").TextOr("");
    state.DefaultModelOptimizer = variants.Get("Optimizer").TextOr("");
  } catch (const std::exception& error) {
    ui::CurrentPrompt().Say(core::UnexpectedErrorText("modRunModelUtils::GetTIMESModelDefaults", error));
  }
}

}  // namespace modRunModelUtils

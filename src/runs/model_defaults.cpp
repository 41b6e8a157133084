#include "runs/model_defaults.h"

#include <exception>

#include "core/error_text.h"
#include "database/current_model.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

namespace {

void Warn(const std::string& text) {
  ui::CurrentPrompt().Say("Error in modRunModelUtils::GetTIMESModelDefaults: " + text, ui::Buttons::OK,
                          ui::Icon::Exclamation);
}

}  // namespace

void GetTIMESModelDefaults() {
  try {
    dao::Database& database = database::ModelDatabase();
    if (!database.TableExists("tblSingleVariants")) {
      Warn("The current database does not contain tblSingleVariants.");
      return;
    }
    dao::Recordset variants = database.OpenTable("tblSingleVariants", "PrimaryKey");
    variants.Seek("=", {dao::Value("TIMES")});
    if (variants.NoMatch()) {
      Warn("tblSingleVariants does not contain TIMESModel information.");
      return;
    }
    database::OpenModel& state = database::Model();
    state.DefaultModelName = variants.Get("VariantName").TextOr("");
    state.DefaultModelDescription = variants.Get("VariantDesc").TextOr("");
    state.DefaultModelOptimizer = variants.Get("Optimizer").TextOr("");
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    Warn(std::to_string(info.number) + " " + info.description);
  }
}

}  // namespace modRunModelUtils

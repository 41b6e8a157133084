/*
 * Finds one row by its primary key and copies three of its columns into the open model; a missing
 * table, a missing row and a raised error each end in a warning, and the function returns
 * normally.
 */
#include "runs/model_defaults.h"

#include <exception>

#include "core/error_text.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

namespace {

void Warn(ui::Prompt& prompt, const std::string& text) {
  prompt.Say("Error in modRunModelUtils::GetTIMESModelDefaults: " + text, ui::Buttons::OK, ui::Icon::Exclamation);
}

}  // namespace

void GetTIMESModelDefaults(ui::Prompt& prompt, database::OpenModel& model) {
  try {
    dao::Database& database = database::DatabaseOf(model);
    // Tested first so that a missing table gets its own message instead of a database error.
    if (!database.TableExists("tblSingleVariants")) {
      Warn(prompt, "The current database does not contain tblSingleVariants.");
      return;
    }
    dao::Recordset variants = database.OpenTable("tblSingleVariants", "PrimaryKey");
    // Seek uses the index named at opening; NoMatch must be asked before columns are read.
    variants.Seek("=", {dao::Value("TIMES")});
    if (variants.NoMatch()) {
      Warn(prompt, "tblSingleVariants does not contain TIMESModel information.");
      return;
    }
    model.DefaultModelName = variants.Get("VariantName").TextOr("");
    model.DefaultModelDescription = variants.Get("VariantDesc").TextOr("");
    model.DefaultModelOptimizer = variants.Get("Optimizer").TextOr("");
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    Warn(prompt, std::to_string(info.number) + " " + info.description);
  }
}

}  // namespace modRunModelUtils

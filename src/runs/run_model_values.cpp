/*
 * Reads one model parameter for a run and settles on a fixed year when the database does not
 * supply it. A missing row, a Null and a caught exception each tell the user through the prompt
 * and then return that same default, so a run can go on without the parameter.
 */
#include "runs/run_model_values.h"

#include <exception>

#include "core/error_text.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

namespace {

// The fallback paths return this constant, but their messages spell the year out, so the two must
// be changed together.
constexpr const char* kAssumedBaseYear = "2000";

void Inform(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

}  // namespace

std::string GetG_DYEARValue(ui::Prompt& prompt, dao::Database& db) {
  try {
    // Ordered, so that rows of several regions always give the same value.
    dao::Recordset rows = db.OpenSnapshot(
        "SELECT Value AS G_DYEARValue FROM tblTIDDATA WHERE Parameter = 'G_DYEAR' AND ScenarioName = 'BASE' "
        "ORDER BY Region");
    if (rows.Eof()) {
      Inform(prompt, std::string("No G_DYEAR parameter instance is specified in the BASE scenario. ") +
                 "The default G_DYEAR value of 2000 will be assumed." + "\n\n" +
                 "You should specify a G_DYEAR parameter instance in the BASE scenario.",
             "No G_DYEAR Parameter Instance");
      return kAssumedBaseYear;
    }
    const dao::Value value = rows.Get("G_DYEARValue");
    // A row may exist and still hold Null; it is sorted out before ToText so that the user hears
    // which of the two is amiss.
    if (value.IsNull()) {
      Inform(prompt, std::string("G_DYEAR parameter instance is specified in the BASE scenario, ") +
                 "but the G_DYEAR value is null. The default G_DYEAR value of 2000 will be assumed." + "\n\n" +
                 "You should specify the appropriate value for G_DYEAR.",
             "Null G_DYEAR Value");
      return kAssumedBaseYear;
    }
    return value.ToText();
  } catch (const std::exception& error) {
    // A failed query ends here too, as a warning instead of an exception to the caller.
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Unexpected error in modRunModelUtils::GetG_DYEARValue: " + std::to_string(info.number) +
                      " - " + info.description + "\n\nThe default G_DYEAR value of 2000 will be assumed.");
    return kAssumedBaseYear;
  }
}

}  // namespace modRunModelUtils

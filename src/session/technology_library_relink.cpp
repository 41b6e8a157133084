/*
 * Decides, while a database is being opened, whether its library link is made again. The stored
 * file name and in-use mark are read first; then a file name, a mark or a Yes, and a valid library
 * are each required before OpenAndRelinkTechnologyLibrary works on the model. The closing message
 * goes by the flag found in the model after that call.
 */
#include "session/technology_library_relink.h"

#include "database/universal_settings.h"
#include "library/library_link.h"
#include "platform/prompt/prompt.h"

namespace session {

void RelinkTechnologyLibrary(ui::Prompt& prompt, library::LibraryDialogs& dialogs, launcher::Launcher* launcher,
                             database::OpenModel& state, const core::Settings& settings) {
  state.TechnologyLibraryFile = basGlob::GetTblUniversalValue(state, "TechnologyLibraryFilename").TextOr("");
  const bool wasInUse = basGlob::IsTrueText(basGlob::GetTblUniversalValue(state, "TechnologyLibraryInUse"));
  // Cleared before the early returns, so that each of them leaves the model unlinked.
  state.TechnologyLibraryLinked = false;
  const std::string& file = state.TechnologyLibraryFile;
  if (file.empty()) return;

  // The question is skipped when the link was in use, because the second operand is then not
  // evaluated.
  const bool inUse =
      wasInUse || prompt.Say("Do you wish to re-establish the link to the Technology Library Database '" + file + "'?",
                             ui::Buttons::YesNo, ui::Icon::Question,
                             "Re-establish Link to Technology Library Database?") == ui::Answer::Yes;
  if (!inUse || !modLibraryUtils::IsZorvelTechnologyDataLibraryDatabase(prompt, file)) return;
  modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, dialogs, launcher, state, settings.WorkFolder,
                                                  settings.TextEditorPath);
  if (state.TechnologyLibraryLinked)
    prompt.Say("You are now linked to the Technology Library Database '" + file + "'.", ui::Buttons::OK,
               ui::Icon::Information, "Linked to Technology Library Database");
  else
    prompt.Say("You are not linked to the Technology Library Database '" + file + "'.", ui::Buttons::OK,
               ui::Icon::Information, "Not Linked to Technology Library Database");
}

}  // namespace session

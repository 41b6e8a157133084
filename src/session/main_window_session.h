#pragma once
// The session of the main window: it owns the open model from its open to its close, and closes,
// compacts and reopens the model database as the File menu does it, for the subsystems too (the
// window hands it to them as its services' Session()).

#include <functional>
#include <memory>
#include <string>

#include "database/open_model.h"
#include "database/session_port.h"
#include "platform/prompt/prompt.h"
#include "session/main_window_port.h"

namespace session {

class MainWindowSession : public database::SessionPort {
 public:
  // The open, the close and the compaction speak through `prompt`.
  MainWindowSession(ui::Prompt& prompt, MainWindowPort& home) : prompt_(prompt), home_(home) {}
  MainWindowSession(const MainWindowSession&) = delete;
  MainWindowSession& operator=(const MainWindowSession&) = delete;

  // The window the open, the close and the compaction fill and empty.
  MainWindowPort& Home() const { return home_; }
  ui::Prompt& Prompt() const { return prompt_; }
  // The open model, which the open makes and the close ends: null while none is open; Model()
  // raises error 91 then. IsOpen: a model is open and so is its database. A reopen makes a new
  // model: read it here again afterwards.
  database::OpenModel* CurrentModel() const { return model_.get(); }
  database::OpenModel& Model() const;
  bool IsOpen() const;
  // Makes `model` the open one, ending the one before (close its handles first); returns it.
  database::OpenModel& Begin(std::unique_ptr<database::OpenModel> model);
  // Ends the open model, its handles closed first; none is open afterwards.
  void End();

  database::Compaction CompactAndReopen() override;
  database::OpenModel* ReopenDatabase() override;
  database::OpenModel* SwitchMainDatabase(const std::string& path) override;
  database::OpenModel* RunWithModelDatabaseClosed(const std::function<void()>& work) override;

 private:
  ui::Prompt& prompt_;
  MainWindowPort& home_;
  std::unique_ptr<database::OpenModel> model_;
};

// Closes the open database and opens the database at ModelDatabasePath again, without the offer to
// compact it.
void ReopenDatabase(MainWindowSession& session);

// The open database makes way for another: it is closed with the offer to compact it, and `path`
// becomes ModelDatabasePath and is opened.
void SwitchMainDatabase(MainWindowSession& session, const std::string& path);

}  // namespace session

/*
 * Binds the names of menu and toolbar entries to handlers in the command table.
 * RegisterWindowCommands runs once per table and stores closures; a later click runs one of them,
 * which opens a dialog, calls the session or shows a message. The closures hold copies of the
 * context and hooks, so what those point to must outlive the table. The Options and File Locations
 * dialogs are shared by their closures, while the password and About dialogs are built anew for
 * each click.
 */
#include "shell/window_commands.h"

#include <QAction>
#include <QWidget>

#include <memory>
#include <string>

#include "core/external_viewers.h"
#include "core/settings.h"
#include "database/database_status.h"
#include "database/model_family.h"
#include "database/passwords.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"
#include "session/compaction_commands.h"
#include "session/file_menu.h"
#include "session/main_window_session.h"
#include "shell/frm_about.h"
#include "shell/frm_change_password.h"
#include "shell/frm_folder_locations.h"
#include "shell/frm_options.h"
#include "widgets/indexed_names.h"

namespace shell {

namespace {

// The manuals of the Help menu, by entry; entry 0 is the out-of-date help, 8 and 10 separators.
const char* ManualOf(int index) {
  // An index without a manual gives null, which mnuHelpItem_Click reads as "not a manual" before
  // it tries entries 9 and 11.
  switch (index) {
    case 1: return "ZORVEL-TIMES Getting Started Manual.pdf";
    case 2: return "ZAZUVAd6-TIMES User Manual.pdf";
    case 3: return "ZAZUVAd6-TIMES Smart Excel Workbook Manual.pdf";
    case 4: return "ZAZUVAd6-TIMES Smart Excel Workbook Manual (Excel 2007 and higher).pdf";
    case 5: return "ZORVEL-TIMES Smart Excel Workbook Manual, ver1-691 (64-bit Excel Compatible).pdf";
    case 6: return "ZORVEL-TIMES Smart Excel Workbook Manual, ver2-691 (64-bit Excel Compatible).pdf";
    case 7: return "Results Analysis Tool Guide.pdf";
    default: return nullptr;
  }
}

// The Options and File Locations dialogs, made at their first show and kept for the next.
struct KeptDialogs {
  std::unique_ptr<frmOptions> options;
  std::unique_ptr<frmFolderLocations> folderLocations;
};

void mnuToolsOptions_Click(const services::CommandContext& context, const WindowCommandHooks& hooks,
                           KeptDialogs& kept) {
  // The dialog outlives the click, so BeforeShow must load the current settings each time;
  // otherwise it would open with what the last use left in it.
  if (!kept.options) kept.options = std::make_unique<frmOptions>(context.services.Prompt(), hooks.window);
  core::Settings& settings = context.settings;
  // The per-database options are the open model's; with none open, their defaults, kept nowhere.
  database::OpenModel* openModel = context.openModel();
  kept.options->BeforeShow(settings.Options, openModel ? openModel->AutoCompact : database::AutoCompactSettings{},
                           settings.Family);
  kept.options->exec();
  // Nothing has been written up to here, so Cancel leaves both the settings and the open model as
  // they were.
  if (kept.options->Cancel()) return;
  settings.Options = kept.options->Options();
  // With no model open, the per-database choices made in the dialog are dropped.
  if (openModel) openModel->AutoCompact = kept.options->PerDatabase();
  // Comes after the new options are stored, because the hook shows the text tips as the options
  // say.
  hooks.applySpreadTextTipSettings();
}

void ShowFolderLocations(const services::CommandContext& context, QWidget* window, KeptDialogs& kept,
                         bool defaultMode) {
  // One dialog serves both the default and the current locations; defaultMode is given to
  // BeforeShow at each show, so the mode of the first show does not stick.
  if (!kept.folderLocations)
    kept.folderLocations = std::make_unique<frmFolderLocations>(context.services.Prompt(), context.settings, window);
  kept.folderLocations->BeforeShow(defaultMode, context.openModel());
  kept.folderLocations->exec();
}

}  // namespace

void mnuToolsItem_Click(const services::CommandContext& context, const WindowCommandHooks& hooks, int index) {
  // Both password entries share one dialog class, and the kind goes to BeforeShow as well as
  // ShowDialog, so the two must agree. Indexes other than 0, 1 and 4 do nothing.
  if (index == 0 || index == 1) {
    const int kind = index == 0 ? database::kBaseModelEditPassword : database::kLogonPassword;
    frmChangePassword dialog(context.services.Prompt(), context.openModel(), hooks.window);
    dialog.BeforeShow(kind);
    dialog.ShowDialog(kind, context.model().ModelDatabase.get());
  } else if (index == 4) {
    session::CompactAndRepairZorvelDatabase(*hooks.session, true, false, "");
  }
}

void mnuHelpItem_Click(const services::CommandContext& context, const WindowCommandHooks& hooks, int index) {
  ui::Prompt& prompt = context.services.Prompt();
  if (index == 0) {
    prompt.Say(
        "The ZORVEL Online Help is out-of-date, and may conflict with information in the ZORVEL User Manual !"
        "\r\n\r\nRefer to the ZORVEL User Manual for up-to-date information!",
        ui::Buttons::OK, ui::Icon::Exclamation, "Online Help is out-of-date");
  } else if (const char* manual = ManualOf(index)) {
    // The path is relative to the program's folder: entry 7 opens UserManuals/Results Analysis
    // Tool Guide.pdf there.
    modFormUtilities::DisplayPDFReader(prompt, context.services.Launcher(),
                                       folders::ProgramPath(std::string("UserManuals/") + manual));
  } else if (index == 9) {
    frmAbout(context.settings, context.openModel(), hooks.window).exec();
  } else if (index == 11) {
    // The session is asked first, so that context.model() is reached only with a database open;
    // otherwise the user gets a plain message.
    if (hooks.session->IsOpen())
      database::ShowDatabaseStatus(prompt, context.model(), core::IsTimesFamily(context.settings.Family), false);
    else
      prompt.Say("Unable to provide status information, since there is no currently open database.", ui::Buttons::OK,
                 ui::Icon::Information, "No Current Database");
  }
}

void RegisterWindowCommands(services::CommandTable& table, const services::CommandContext& context,
                            const WindowCommandHooks& hooks) {
  // Held by shared pointer because three closures use it; the dialogs live until the last of those
  // closures is gone.
  const auto kept = std::make_shared<KeptDialogs>();
  for (int i = 0; i <= 5; ++i)
    table.Add({widgets::IndexedName("mnuFileItem", i)},
              [session = hooks.session, i] { session::mnuFileItem_Click(*session, i); });
  // The toolbar's Open goes straight to the session's dialog and not through an mnuFileItem index.
  table.Add({"keyOpenDatabase"}, [session = hooks.session] { session::ShowOpenDatabaseDialog(*session); });
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string name = widgets::IndexedName("mnuFileArray", slot);
    // The entry is looked up now but its caption is read at the click, so a recent list that
    // changes later still opens the database shown. The entry must exist before registration and
    // outlive the table.
    table.Add({name}, [session = hooks.session, entry = hooks.menuEntry(name)] {
      session::OpenRecentFile(*session, entry->text().toStdString());
    });
  }
  // Only the indexes that mnuToolsItem_Click handles are registered.
  for (int i : {0, 1, 4})
    table.Add({widgets::IndexedName("mnuToolsItem", i)}, [context, hooks, i] { mnuToolsItem_Click(context, hooks, i); });
  table.Add({"mnuToolsDefaultFolderLocations"},
            [context, window = hooks.window, kept] { ShowFolderLocations(context, window, *kept, true); });
  table.Add({"mnuToolsFolderLocations"},
            [context, window = hooks.window, kept] { ShowFolderLocations(context, window, *kept, false); });
  table.Add({"mnuToolsOptions"}, [context, hooks, kept] { mnuToolsOptions_Click(context, hooks, *kept); });
  // The whole range is registered, separators included; for 8 and 10 the handler finds no matching
  // branch and does nothing.
  for (int i = 0; i <= 11; ++i)
    table.Add({widgets::IndexedName("mnuHelpItem", i)},
              [context, hooks, i] { mnuHelpItem_Click(context, hooks, i); });
  // Exit takes the same route as closing the window by hand, so the window's close event can still
  // refuse it.
  table.Add({"mnuFileExit"}, [window = hooks.window] { window->close(); });
}

}  // namespace shell

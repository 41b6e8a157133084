// The commands of the main window's menus, toolbar and buttons. Most of them hand over to the
// part of the program that does the work; the few checks and messages of their own are here.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cases/forms/menu_commands.h"
#include "core/external_viewers.h"
#include "core/settings.h"
#include "database/database_status.h"
#include "database/model_family.h"
#include "exchange/forms/menu_commands.h"
#include "diagram/env_ent_tables.h"
#include "diagram/forms/menu_commands.h"
#include "filters/forms/menu_commands.h"
#include "items/forms/menu_commands.h"
#include "library/forms/menu_commands.h"
#include "newdb/forms/menu_commands.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "regions/forms/menu_commands.h"
#include "runs/forms/menu_commands.h"
#include "runs/timeslice_order.h"
#include "scenarios/forms/menu_commands.h"
#include "scenarios/home_commands.h"
#include "scenarios/run_templates.h"
#include "selector/data_page_port.h"
#include "selector/forms/data_page.h"
#include "selector/forms/menu_commands.h"
#include "selector/home_commands.h"
#include "services/command_table.h"
#include "services/services.h"
#include "session/close_database.h"
#include "shell/frm_home.h"
#include "shell/frm_info_dlg.h"
#include "shell/window_commands.h"
#include "timeslices/forms/menu_commands.h"
#include "widgets/event_guard.h"
#include "widgets/indexed_names.h"

namespace {

using widgets::IndexedName;

}  // namespace

void frmHome::On(const char* name, std::function<void()> command) {
  commands_.Add({name}, command);
  ConnectChoice(name);
}

void frmHome::ConnectChoice(const std::string& name) {
  const auto choose = [this, name] { ChooseCommand(name); };
  if (QAction* entry = MenuEntry(name))
    connect(entry, &QAction::triggered, this, choose);
  else if (auto* button = client_->findChild<QAbstractButton*>(QString::fromStdString(name)))
    connect(button, &QAbstractButton::clicked, this, choose);
  else
    throw std::logic_error("The main window has no entry or button " + name);
}

void frmHome::ChooseCommand(const std::string& name) {
  widgets::RunTellingFailure(services_.Prompt(), "frmHome::" + name, [this, &name] { commands_.Run(name); });
}

void frmHome::ConnectCommands() {
  const services::CommandContext window{services_, [this]() -> database::OpenModel& { return Model(); }, settings_,
                                        selection_, [this] { return OpenModelOrNull(); }};
  // A run's launch refills the derived emissions summary of the diagram window from the selection.
  runs::RegisterCommands(
      commands_, window,
      [this](const std::vector<std::string>& regions) {
        ListUtils::FillTblTDataENV_ENTTemp(Model(), settings_, selection_, false, "INPUT-OUTPUT", regions);
      },
      [this](std::string_view name) { return MenuEntry(name); });
  cases::RegisterCommands(commands_, window);
  diagram::RegisterCommands(commands_, window, *diagram_, [this] { return DataMode(); });
  selector::RegisterCommands(commands_, window,
                             {[this](std::string_view name) { return MenuEntry(name); }, [this] { return DataMode(); },
                              [this] { repaint(); },
                              [this](const selector::ParameterInformation& info) {
                                shell::ShowParameterInformation(services_.Prompt(), this, info);
                              }});
  scenarios::RegisterCommands(commands_, window);
  items::RegisterCommands(commands_, window, [this] { return DataMode(); });
  filters::RegisterCommands(commands_, window);
  exchange::RegisterCommands(commands_, window, [this] { Page().MarkAllSelectorsDirty(); });
  library::RegisterCommands(commands_, window, [this] { return DataMode(); });
  regions::RegisterCommands(commands_, window,
                            {[this](const regions::RegionManagementResult& result) {
                               Page().AfterRegionManagement(result.RebuildLVsRequired, result.RegionAdded);
                             },
                             [this] {
                               Page().MarkAllSelectorsDirty();
                               Page().ChangeCurrentGroup();
                             },
                             [this] { return FocusedScenario(); }});
  timeslices::RegisterCommands(
      commands_, window,
      {[this](const std::string& fileName) { scenarios::EditTemplate(services_, settings_, fileName); },
       modRunModelUtils::SaveOrderedTimeSliceCollection, [] { selector::RefreshTimeSliceOrParameterList(); },
       [this] { return Selection().EditScenarioName(); },
       [this] {
         selector::RestoreMissingZYsRegIndependent(services_.Prompt(), Page(), Model(), Selection().EditScenarioName());
       }});
  newdb::RegisterCommands(commands_, window,
                          {[this] { return DataMode(); },
                           [this] {
                             unsetCursor();
                             Page().MarkAllSelectorsDirty();
                           },
                           [this] { MenuEntry("mnuFileUpdateSysTables")->setEnabled(false); }});
  shell::RegisterWindowCommands(commands_, window, {this, &session_, [this] { ApplySpreadTextTipSettings(); }});
  for (const std::string& name : commands_.Names()) ConnectChoice(name);

  // Also when a selector shows its grids by choosing the entry in code: the grids are laid out anew.
  connect(client_->findChild<QComboBox*>("cboTypeData"), &QComboBox::currentIndexChanged, this, [this] {
    widgets::RunTellingFailure(services_.Prompt(), "frmHome::cboTypeData_Click", [this] { cboTypeData_Click(); });
  });
}

void frmHome::cboTypeData_Click() {
  if (!dataPage_->SuppressControlEvents)
    Page().cboTypeData_Click(client_->findChild<QComboBox*>("cboTypeData")->currentData().toInt());
  ResizeTables(false);
}

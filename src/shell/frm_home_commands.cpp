// The main window's side of its commands: the table is filled from the subsystems and the window's
// own (shell/program_commands.h), and each entry and button chooses its command there.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>

#include <stdexcept>
#include <string>
#include <string_view>

#include "selector/data_page_port.h"
#include "selector/forms/data_page.h"
#include "services/command_table.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/program_commands.h"
#include "widgets/event_guard.h"

void frmHome::ConnectEntriesAndButtons() {
  const services::CommandContext context{services_, [this]() -> database::OpenModel& { return Model(); }, settings_,
                                         selection_, [this] { return OpenModelOrNull(); }};
  shell::RegisterProgramCommands(commands_, context,
                                 {this, &session_, diagram_.get(), [this](std::string_view name) { return MenuEntry(name); },
                                  [this] { return DataMode(); },
                                  [this]() -> selector::DataPagePort& { return Page(); },
                                  [this] { return homePage_->FocusedScenario(); }, [this] { ApplySpreadTextTipSettings(); }});
  for (const std::string& name : commands_.Names()) {
    const auto choose = [this, name] { ChooseCommand(name); };
    if (QAction* entry = MenuEntry(name))
      connect(entry, &QAction::triggered, this, choose);
    else if (auto* button = qobject_cast<QAbstractButton*>(named_->Control(name)))
      connect(button, &QAbstractButton::clicked, this, choose);
    else
      throw std::logic_error("The main window has no entry or button " + name);
  }

  // Also when a selector shows its grids by choosing the entry in code: the grids are laid out anew.
  connect(data_.cboTypeData, &QComboBox::currentIndexChanged, this, [this] {
    widgets::RunTellingFailure(services_.Prompt(), "frmHome::cboTypeData_Click", [this] { cboTypeData_Click(); });
  });
}

void frmHome::ChooseCommand(const std::string& name) {
  widgets::RunTellingFailure(services_.Prompt(), "frmHome::" + name, [this, &name] { commands_.Run(name); });
}

void frmHome::cboTypeData_Click() {
  if (!dataPage_->SuppressControlEvents)
    Page().cboTypeData_Click(data_.cboTypeData->currentData().toInt());
  ResizeTables(false);
}

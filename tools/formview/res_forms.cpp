// The diagram window that formview shows: the item of the argument (an item-region key) drawn
// from the data of BASE and the scenarios the database keeps selected, until the window closes.

#include <QEventLoop>
#include <QPointer>

#include <string>
#include <utility>
#include <vector>

#include "diagram/diagram_host.h"
#include "diagram/forms/frm_res.h"
#include "formview/form_registry.h"
#include "platform/dao/database.h"

namespace {

// The main window's part: its current item is the argument; a walk selects nothing.
class FormviewHost : public diagram::DiagramHost {
 public:
  explicit FormviewHost(std::string item) : item_(std::move(item)) {}
  std::string CurrentItem() override { return item_; }
  void ChangeItemByName(const std::string&, const std::string& key) override { item_ = key; }
  void DiagramClosed() override {}

 private:
  std::string item_;
};

void ShowDiagram(formview::FormContext& context, const std::string& argument) {
  std::vector<std::string> selected = {"BASE"};
  for (dao::Reader row = context.Db().OpenReader(
           "SELECT ScenarioName FROM tblScenarios WHERE Selected AND ScenarioName <> 'BASE' ORDER BY ScenarioName");
       row.Next();)
    selected.push_back(row.Get(0).TextOr());
  context.selection.SetSelectedScenarioNames(std::move(selected));
  FormviewHost host(argument.empty() ? "ELC!REGION1" : argument);
  const services::ScopedMember hosted(context.services.diagramHost, host);
  QPointer<frmRES> window = new frmRES(context.services.Prompt(), context.model, context.settings, context.selection,
                                       context.services.DiagramHost());
  window->SetRESforData(true);
  window->BeforeShow();
  window->show();
  window->SetItem(host.CurrentItem());
  QEventLoop loop;
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
}

[[maybe_unused]] const bool resFormsRegistered = formview::RegisterForms({
    {"frmRES", "an item-region key (default ELC!REGION1)", ShowDiagram},
});

}  // namespace
